// Lo strato di console nella pagina web (WebAssembly). Il terminale è un widget
// della pagina, e la pagina (web/terminale.js) fa ciò che su Linux fa il driver
// del terminale: l'eco, la modifica della riga, Invio, Ctrl-D, Ctrl-C. Qui, come
// in terminale_posix.cpp, si legge un tasto senza eco e senza Invio e si puliscono
// gli schermi; i numeri arrivano a std::cin una riga alla volta. Il programma
// attende tasti e righe senza fermare la pagina: le attese sono promesse della
// pagina, e Asyncify sospende il programma finché non si compiono.

#include <emscripten.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <streambuf>
#include <string>
#include <string_view>
#include <typeinfo>

#include "console/console.h"
#include "console/sistema.h"
#include "disegno/svg.h"
#include "shapes/forma.h"

namespace console {

namespace {

// Ciò che il terminale della pagina dà a una lettura: i byte letti, 0 alla fine
// dell'input (Ctrl-D all'inizio di una riga), o questo valore per Ctrl-C.
constexpr int interrotto = -1;

// Ctrl-D al menu e alla pausa, come alla richiesta di un numero.
constexpr char fineInput = 0x04;

// La sequenza che pulisce lo schermo di xterm: cursore in alto a sinistra,
// schermo cancellato, righe già scorse cancellate (come clear e E3 in terminfo).
constexpr std::string_view pulizia = "\x1b[H\x1b[2J\x1b[3J";

// Le funzioni della pagina (Module.terminale, in web/terminale.js), scritte in
// JavaScript: clang-format non le tocca.
// clang-format off

// Una lettura dal terminale: modoTasto 1 per un tasto (tutto ciò che è arrivato,
// senza eco), 0 per una riga. Con attesaMs >= 0 non attende più di tanto e dà 0
// byte se non arriva nulla.
EM_ASYNC_JS(int, leggiDallaPagina, (int modoTasto, void* spazio, int dimensione, int attesaMs), {
    const letti = await Module.terminale.leggi(modoTasto !== 0, dimensione, attesaMs);
    if (letti === null) {
        return -1;
    }
    HEAPU8.set(letti, spazio);
    return letti.length;
});

// Il terminale entra nel modo tasto (vero) o torna al modo riga, con eco; ogni
// volta scarta ciò che il programma non ha letto, come tcflush su Linux: prima
// del tasto ciò che era arrivato prima che lo si attendesse, dopo ciò che è
// arrivato insieme a lui.
EM_JS(void, modoTastoDellaPagina, (int attivo), { Module.terminale.modoTasto(attivo !== 0); });

// Il disegno e il nome della classe della forma, come lo dà typeid ("8Quadrato").
EM_JS(void, disegnoAllaPagina, (const char* testo, int lunghezza, const char* classe), {
    Module.disegno(UTF8ToString(testo, lunghezza), UTF8ToString(classe));
});
// clang-format on

// Ctrl-C termina il programma come il segnale SIGINT su Linux: il prompt
// comincia a capo, e lo stato di uscita è quello della shell (128 + SIGINT).
[[noreturn]] void terminaPerInterruzione() {
    std::cout << '\n' << std::flush;
    std::_Exit(128 + SIGINT);
}

int leggi(bool modoTasto, void* spazio, std::size_t dimensione, int attesaMs = -1) {
    const int letti =
        leggiDallaPagina(modoTasto ? 1 : 0, spazio, static_cast<int>(dimensione), attesaMs);
    if (letti == interrotto) {
        terminaPerInterruzione();
    }
    return letti;
}

// Le righe battute nel terminale, come le dà il terminale di Linux a chi legge
// std::cin: una lettura per riga, finita da Invio (o da Ctrl-D dopo qualcosa).
class RigheDalTerminale final : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            std::cout.flush();
            const int letti = leggi(false, riga_.data(), riga_.size());
            if (letti == 0) {
                return traits_type::eof();
            }
            setg(riga_.data(), riga_.data(), riga_.data() + letti);
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    // Una riga del terminale di Linux non supera 4095 caratteri e l'a capo.
    std::array<char, 4096> riga_{};
};

RigheDalTerminale righe;
std::streambuf* ingressoTrovato = nullptr;

}  // namespace

void entraNelModoTasto() {
    modoTastoDellaPagina(1);
}

void esciDalModoTasto() {
    modoTastoDellaPagina(0);
}

std::size_t leggiByte(std::span<unsigned char> spazio, int attesaMs) {
    return static_cast<std::size_t>(leggi(true, spazio.data(), spazio.size(), attesaMs));
}

void pulisci() {
    std::cout << pulizia;
}

// Nella pagina i tasti vengono sempre dal suo terminale.
bool tastiDaUnTerminale() {
    return true;
}

char tastoDalTerminale() {
    const ModoTasto modo;
    const char tasto = leggiTastoIntero().tasto.tasto;
    if (tasto == fineInput) {
        throw FineInput{};
    }
    return tasto;
}

bool terminaleChiuso(int /*errore*/) {
    return false;
}

// Il disegno è quello di forme --svg; typeid legge la classe dall'oggetto stesso,
// attraverso il riferimento a Forma.
void disegno(const Forma& forma) {
    const std::string svg = disegnoSvg(forma);
    disegnoAllaPagina(svg.data(), static_cast<int>(svg.size()), typeid(forma).name());
}

Sessione::Sessione() {
    ingressoTrovato = std::cin.rdbuf(&righe);
}

Sessione::~Sessione() {
    std::cin.rdbuf(ingressoTrovato);
}

}  // namespace console
