// Lo strato di console per Windows: tasti con _getch e pulizia con le funzioni
// della console, nessun comando dell'interprete (system("cls") eseguirebbe
// l'interprete indicato da una variabile d'ambiente). Il testo va e viene in
// UTF-8 come sugli altri sistemi: gli argomenti dalla riga di comando in UTF-16,
// l'uscita sulla console in UTF-16 (WriteConsoleW), senza toccare la code page
// della console, che resta quella dell'utente anche dopo un Ctrl-C.

#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <conio.h>
#include <windows.h>

#include <shellapi.h>  // dopo windows.h, che lo prepara

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <iostream>
#include <memory>
#include <span>
#include <streambuf>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/sistema.h"
#include "console/utf8.h"

namespace console {

namespace {

bool tastiDallaConsole = false;
bool schermoConsole = false;

constexpr int ctrlZ = 26;

bool eUnaConsole(DWORD quale) {
    DWORD modo = 0;
    return GetConsoleMode(GetStdHandle(quale), &modo) != 0;
}

}  // namespace

void pulisci() {
    if (!schermoConsole) {
        return;
    }
    std::cout.flush();
    const HANDLE schermo = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(schermo, &info) == 0) {
        return;
    }
    // tutto il buffer a spazi con i colori attuali, cursore in alto a sinistra
    const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD origine{0, 0};
    DWORD scritte = 0;
    FillConsoleOutputCharacterA(schermo, ' ', celle, origine, &scritte);
    FillConsoleOutputAttribute(schermo, info.wAttributes, celle, origine, &scritte);
    SetConsoleCursorPosition(schermo, origine);
}

bool tastiDaUnTerminale() {
    return tastiDallaConsole;
}

char tastoDalTerminale() {
    std::cout.flush();
    const int tasto = _getch();
    if (tasto == 0 || tasto == 0xE0) {
        _getch();  // frecce e tasti funzione arrivano come due codici: un tasto solo
    }
    if (tasto == ctrlZ) {
        throw FineInput{};  // Ctrl-Z, come alla richiesta di un numero
    }
    return static_cast<char>(tasto);
}

bool terminaleChiuso(int /*errore*/) {
    return false;  // chiusa la console, Windows termina il programma: nessuna scrittura lo scopre
}

namespace {

// Un testo UTF-16 in UTF-8.
std::string inUtf8(const wchar_t* largo) {
    const int byte = WideCharToMultiByte(CP_UTF8, 0, largo, -1, nullptr, 0, nullptr, nullptr);
    if (byte <= 1) {
        return {};
    }
    std::string testo(static_cast<std::size_t>(byte), '\0');
    WideCharToMultiByte(CP_UTF8, 0, largo, -1, testo.data(), byte, nullptr, nullptr);
    testo.pop_back();  // il terminatore
    return testo;
}

// Il buffer di un flusso che è la console: i byte UTF-8 ricevuti vanno sulla
// console in UTF-16, ogni a capo come CR LF (come nella modalità testo della
// libreria C). Un carattere tagliato dalla fine del buffer aspetta il suo resto.
class SullaConsole final : public std::streambuf {
public:
    explicit SullaConsole(HANDLE console) : console_{console} {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

protected:
    int_type overflow(int_type carattere) override {
        if (sync() != 0) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(carattere, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(carattere);
            pbump(1);
        }
        return traits_type::not_eof(carattere);
    }

    int sync() override {
        const auto scritti = static_cast<std::size_t>(pptr() - pbase());
        const std::size_t completi = scritti - troncati(scritti);
        const bool riuscito = scrivi(completi);
        // il carattere a metà, se c'è, all'inizio del buffer
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(completi),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(scritti), buffer_.begin());
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        pbump(static_cast<int>(scritti - completi));
        if (!riuscito) {
            errno = EIO;  // per il messaggio della scrittura non riuscita
            return -1;
        }
        return 0;
    }

private:
    // Quanti byte alla fine dei primi `scritti` sono l'inizio di un carattere UTF-8
    // che non è ancora arrivato tutto.
    [[nodiscard]] std::size_t troncati(std::size_t scritti) const {
        for (std::size_t indietro = 1; indietro <= 3 && indietro <= scritti; ++indietro) {
            const std::size_t inizio = scritti - indietro;
            const auto byte = static_cast<unsigned char>(buffer_.at(inizio));
            if ((byte & 0xC0U) != 0x80U) {  // non un byte di seguito: qui comincia l'ultimo
                const CarattereUtf8 ultimo =
                    carattereUtf8(std::as_bytes(std::span{buffer_}.subspan(inizio, indietro)));
                return ultimo.stato == CarattereUtf8::Stato::troncato ? indietro : 0;
            }
        }
        return 0;
    }

    // I primi `quanti` byte sulla console. I byte che non sono UTF-8 diventano U+FFFD.
    bool scrivi(std::size_t quanti) {
        if (quanti == 0) {
            return true;
        }
        const int lunghezza = static_cast<int>(quanti);
        const int caratteri =
            MultiByteToWideChar(CP_UTF8, 0, buffer_.data(), lunghezza, nullptr, 0);
        std::wstring largo(static_cast<std::size_t>(caratteri), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, buffer_.data(), lunghezza, largo.data(), caratteri);
        std::wstring righe;
        for (const wchar_t carattere : largo) {
            if (carattere == L'\n') {
                righe += L'\r';
            }
            righe += carattere;
        }
        for (std::size_t fatti = 0; fatti < righe.size();) {
            DWORD scritti = 0;
            const auto resto = static_cast<DWORD>(righe.size() - fatti);
            if (WriteConsoleW(console_, righe.data() + fatti, resto, &scritti, nullptr) == 0 ||
                scritti == 0) {
                return false;
            }
            fatti += scritti;
        }
        return true;
    }

    HANDLE console_;
    std::array<char, 4096> buffer_{};
};

// I flussi che scrivono sulla console, e i buffer che avevano prima.
struct FlussoSullaConsole {
    std::ostream& flusso;
    DWORD quale;
    std::streambuf* prima = nullptr;
    std::unique_ptr<SullaConsole> buffer;
};

std::array<FlussoSullaConsole, 2> flussiSullaConsole = {{
    {std::cout, STD_OUTPUT_HANDLE, nullptr, nullptr},
    {std::cerr, STD_ERROR_HANDLE, nullptr, nullptr},
}};

}  // namespace

std::vector<std::string> argomenti(std::span<char* const> argv) {
    int quanti = 0;
    LPWSTR* larghi = CommandLineToArgvW(GetCommandLineW(), &quanti);
    if (larghi == nullptr) {
        return argv.empty() ? std::vector<std::string>{}
                            : std::vector<std::string>{argv.begin() + 1, argv.end()};
    }
    const std::span<LPWSTR> tutti(larghi, static_cast<std::size_t>(quanti));
    std::vector<std::string> testi;
    for (const LPWSTR argomento : tutti.subspan(1)) {
        testi.push_back(inUtf8(argomento));
    }
    LocalFree(static_cast<HLOCAL>(larghi));
    return testi;
}

TestoUtf8::TestoUtf8() {
    for (FlussoSullaConsole& sullaConsole : flussiSullaConsole) {
        if (eUnaConsole(sullaConsole.quale)) {
            sullaConsole.buffer = std::make_unique<SullaConsole>(GetStdHandle(sullaConsole.quale));
            sullaConsole.prima = sullaConsole.flusso.rdbuf(sullaConsole.buffer.get());
        }
    }
}

TestoUtf8::~TestoUtf8() {
    for (FlussoSullaConsole& sullaConsole : flussiSullaConsole) {
        if (sullaConsole.buffer) {
            sullaConsole.buffer->pubsync();  // ciò che resta; un errore non ha più dove andare
            sullaConsole.flusso.rdbuf(sullaConsole.prima);
            sullaConsole.buffer.reset();
        }
    }
}

Sessione::Sessione() {
    tastiDallaConsole = eUnaConsole(STD_INPUT_HANDLE);
    // con i tasti da un file o da una pipe l'uscita resta testo semplice
    schermoConsole = tastiDallaConsole && eUnaConsole(STD_OUTPUT_HANDLE);
}

Sessione::~Sessione() {
    tastiDallaConsole = false;
    schermoConsole = false;
}

}  // namespace console
