// Il programma su uno pseudo-terminale: pulizia dello schermo, eco, tasti di più
// byte, segnali, terminale rimesso com'era, attese che non consumano CPU.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/righe.h"

namespace {

using namespace std::chrono_literals;

constexpr auto limite = 10s;  // oltre, la prova fallisce: nessuna attesa fissa

const std::string pulizia = "\x1b[H\x1b[2J\x1b[3J";

const std::string titolo = conRitornoCarrello(
    "\n\tCalcolo dell'area e del perimetro di alcune forme geometriche\n\n"
    "\tutilizzando la classe astratta Forma\n\n");

const std::string menu = pulizia + titolo +
                         conRitornoCarrello(
                             "\n\t\tMenu\n\n\t1 - Quadrato\n\t2 - Rettangolo"
                             "\n\t3 - Triangolo\n\t4 - Rombo\n\t5 - Cerchio"
                             "\n\te - Esci");

std::size_t conta(const std::string& testo, const std::string& parte) {
    std::size_t volte = 0;
    for (auto da = testo.find(parte); da != std::string::npos; da = testo.find(parte, da + 1)) {
        ++volte;
    }
    return volte;
}

bool stesseImpostazioni(const termios& prima, const termios& dopo) {
    return prima.c_iflag == dopo.c_iflag && prima.c_oflag == dopo.c_oflag &&
           prima.c_cflag == dopo.c_cflag && prima.c_lflag == dopo.c_lflag &&
           std::memcmp(prima.c_cc, dopo.c_cc, sizeof prima.c_cc) == 0;
}

// forme avviato su uno pseudo-terminale nuovo, di cui è il terminale di controllo,
// con gli argomenti dati.
class FormeSuPty {
public:
    explicit FormeSuPty(bool ignoraSighup = false, std::vector<std::string> argomenti = {}) {
        if (openpty(&principale_, &secondario_, nullptr, nullptr, nullptr) != 0) {
            throw std::runtime_error{"openpty"};
        }
        tcgetattr(secondario_, &iniziali_);
        figlio_ = fork();
        if (figlio_ == 0) {
            close(principale_);
            // come una shell per un comando in primo piano: i segnali alle azioni predefinite
            for (const int segnale : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP}) {
                std::signal(segnale, SIG_DFL);
            }
            if (ignoraSighup) {
                std::signal(SIGHUP, SIG_IGN);
            }
            login_tty(secondario_);
            argomenti.insert(argomenti.begin(), FORME_ESEGUIBILE);
            std::vector<char*> parole;
            parole.reserve(argomenti.size() + 1);
            for (std::string& argomento : argomenti) {
                parole.push_back(argomento.data());
            }
            parole.push_back(nullptr);
            execv(parole.front(), parole.data());
            _exit(127);
        }
    }
    ~FormeSuPty() {
        if (figlio_ > 0 && !finito_) {
            kill(figlio_, SIGKILL);
            waitpid(figlio_, nullptr, 0);
        }
        chiudiPrincipale();
        close(secondario_);
    }
    FormeSuPty(const FormeSuPty&) = delete;
    FormeSuPty& operator=(const FormeSuPty&) = delete;
    FormeSuPty(FormeSuPty&&) = delete;
    FormeSuPty& operator=(FormeSuPty&&) = delete;

    void scrivi(const std::string& tasti) const {
        ASSERT_EQ(write(principale_, tasti.data(), tasti.size()),
                  static_cast<ssize_t>(tasti.size()));
    }

    // Attende che quanto ricevuto contenga il testo, volte volte in tutto.
    bool attendi(const std::string& testo, std::size_t volte = 1) {
        const auto scadenza = std::chrono::steady_clock::now() + limite;
        while (conta(ricevuto_, testo) < volte) {
            if (std::chrono::steady_clock::now() > scadenza) {
                return false;
            }
            ricevi(50);
        }
        return true;
    }

    // Attende che il programma sia fermo in una lettura, poi raccoglie quanto
    // ha scritto prima di fermarsi.
    bool attendiInLettura() {
        const auto scadenza = std::chrono::steady_clock::now() + limite;
        while (std::chrono::steady_clock::now() < scadenza) {
            if (fermoInLettura()) {
                while (ricevi(0)) {
                }
                return true;
            }
            ricevi(10);
        }
        return false;
    }

    // Attende la fine del programma; restituisce lo stato di waitpid.
    int attendiFine() {
        const auto scadenza = std::chrono::steady_clock::now() + limite;
        int stato = 0;
        while (waitpid(figlio_, &stato, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > scadenza) {
                ADD_FAILURE() << "il programma non è terminato";
                return -1;
            }
            ricevi(10);
        }
        finito_ = true;
        while (ricevi(0)) {
        }
        return stato;
    }

    [[nodiscard]] termios impostazioni() const {
        termios attuali{};
        tcgetattr(secondario_, &attuali);
        return attuali;
    }

    [[nodiscard]] const termios& iniziali() const { return iniziali_; }
    [[nodiscard]] const std::string& ricevuto() const { return ricevuto_; }
    [[nodiscard]] pid_t pid() const { return figlio_; }

    // Tempo di CPU del programma finora, in tick dell'orologio.
    [[nodiscard]] long tempoCpu() const {
        const std::vector<std::string> campi = campiStat();
        return std::stol(campi.at(utime)) + std::stol(campi.at(stime));
    }

    void chiudiPrincipale() {
        if (principale_ >= 0) {
            close(principale_);
            principale_ = -1;
        }
    }

private:
    bool ricevi(int millisecondi) {
        pollfd attesa{principale_, POLLIN, 0};
        if (principale_ < 0 || poll(&attesa, 1, millisecondi) <= 0) {
            return false;
        }
        std::array<char, 4096> blocco{};
        const ssize_t letti = read(principale_, blocco.data(), blocco.size());
        if (letti <= 0) {
            return false;
        }
        ricevuto_.append(blocco.data(), static_cast<std::size_t>(letti));
        return true;
    }

    // I campi di /proc/PID/stat dopo il nome del comando: il primo è lo stato.
    [[nodiscard]] std::vector<std::string> campiStat() const {
        std::ifstream stat{"/proc/" + std::to_string(figlio_) + "/stat"};
        std::string riga;
        std::getline(stat, riga);
        const auto dopoNome = riga.rfind(')');
        std::istringstream testo{dopoNome == std::string::npos ? "" : riga.substr(dopoNome + 1)};
        std::vector<std::string> campi;
        for (std::string campo; testo >> campo;) {
            campi.push_back(campo);
        }
        return campi;
    }

    // Fermo in read o in poll, in attesa dal terminale.
    [[nodiscard]] bool fermoInLettura() const {
        const std::vector<std::string> campi = campiStat();
        if (campi.empty() || campi.front() != "S") {
            return false;
        }
        std::ifstream chiamata{"/proc/" + std::to_string(figlio_) + "/syscall"};
        long numero = -1;
        chiamata >> numero;
        return numero == 0 /* read */ || numero == 7 /* poll */;
    }

    // Posizioni di utime e stime fra i campi di campiStat (campi 14 e 15 di stat).
    static constexpr std::size_t utime = 11;
    static constexpr std::size_t stime = 12;

    int principale_ = -1;
    int secondario_ = -1;
    termios iniziali_{};
    pid_t figlio_ = -1;
    bool finito_ = false;
    std::string ricevuto_;
};

// Dal menu, il quadrato: la riga data alla richiesta del lato, fino al risultato.
void quadrato(FormeSuPty& forme, const std::string& riga) {
    forme.scrivi("1");
    ASSERT_TRUE(forme.attendi("Inserisci il lato : "));
    forme.scrivi(riga);
    ASSERT_TRUE(forme.attendi("perimetro = 20\r\n"));
}

TEST(Terminale, PuliziaPrimaDelTitoloETastoSenzaEco) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    EXPECT_EQ(forme.ricevuto(), menu);
    forme.scrivi("7");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(forme.ricevuto(), menu + menu);  // il 7 non appare
    forme.scrivi("e");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_EQ(forme.ricevuto(), menu + menu + "\r\n");
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

TEST(Terminale, EcoDelNumeroEPausaSuUnTastoNuovo) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5\r"));
    ASSERT_TRUE(forme.attendiInLettura());
    const std::string schermata = conRitornoCarrello(
        "\n\tQuadrato\n\n\tInserisci il lato : 5\n\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n");
    EXPECT_EQ(forme.ricevuto(), menu + pulizia + titolo + schermata);  // in pausa, niente menu
    forme.scrivi("x");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    EXPECT_EQ(forme.ricevuto(), menu + pulizia + titolo + schermata + menu);
}

TEST(Terminale, NumeroInAnticipoPerLaSchermataSeguente) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5 6\r"));
    forme.scrivi("x");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    forme.scrivi("2");
    // la base è il 6 già scritto: si passa subito all'altezza
    ASSERT_TRUE(forme.attendi("\tInserisci la base : \tInserisci l'altezza : "));
    forme.scrivi("7\r");
    ASSERT_TRUE(forme.attendi("perimetro = 26\r\n"));
    EXPECT_NE(forme.ricevuto().find("base = 6\r\n\taltezza = 7\r\n\tarea = 42"), std::string::npos);
}

// Ogni tasto di più byte conta una volta: il menu è ridisegnato una volta sola e
// nessuna schermata si apre (F5 contiene le cifre 1 e 5).
TEST(Terminale, TastiDiPiùByteAlMenu) {
    const std::vector<std::string> tasti = {
        "\x1b[A",        // freccia su
        "\x1b[1;5C",     // Ctrl+freccia destra
        "\x1bOP",        // F1
        "\x1b[15~",      // F5
        "\x1b[24;2~",    // Maiusc+F12
        "\x1b[[E",       // F5 sulla console di Linux
        "\x1b",          // Esc da solo
        "\xc3\xa9",      // é
        "\xe2\x82\xac",  // €
        "\0331",         // Alt+1
    };
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    std::size_t disegni = 1;
    for (const std::string& tasto : tasti) {
        forme.scrivi(tasto);
        ++disegni;
        ASSERT_TRUE(forme.attendi("e - Esci", disegni));
        ASSERT_TRUE(forme.attendiInLettura());
        EXPECT_EQ(conta(forme.ricevuto(), "e - Esci"), disegni) << "tasto " << tasto.substr(1);
    }
    EXPECT_EQ(forme.ricevuto().find("Quadrato\r\n\r\n"), std::string::npos);
    EXPECT_EQ(forme.ricevuto().find("Cerchio\r\n\r\n"), std::string::npos);
}

// F5 alla pausa è il tasto della pausa e non lascia nulla dietro di sé: nessun
// quadrato (1) né cerchio (5) dopo il menu.
TEST(Terminale, TastoFunzioneAllaPausa) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5\r"));
    forme.scrivi("\x1b[15~");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(conta(forme.ricevuto(), "e - Esci"), 2U);
    EXPECT_EQ(conta(forme.ricevuto(), "Quadrato\r\n\r\n"), 1U);
}

struct CasoSegnale {
    const char* nome;
    const char* passi;   // tasti fino al punto dell'interruzione
    const char* attesa;  // ciò che il programma mostra in quel punto
    const char* tasto;   // il tasto che interrompe, o vuoto per kill
    int segnale;
};

class Segnali : public testing::TestWithParam<CasoSegnale> {};

// Il segnale termina il programma, per quel segnale, e il terminale torna com'era.
TEST_P(Segnali, TerminanoERipristinanoIlTerminale) {
    const CasoSegnale& caso = GetParam();
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    forme.scrivi(caso.passi);
    ASSERT_TRUE(forme.attendi(caso.attesa));
    ASSERT_TRUE(forme.attendiInLettura());
    if (*caso.tasto != '\0') {
        forme.scrivi(caso.tasto);
    } else {
        kill(forme.pid(), caso.segnale);
    }
    const int stato = forme.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(WTERMSIG(stato), caso.segnale);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, Segnali,
    testing::Values(CasoSegnale{"CtrlCAlMenu", "", "e - Esci", "\x03", SIGINT},
                    CasoSegnale{"CtrlCAllaPausa", "15\r", "perimetro = 20\r\n", "\x03", SIGINT},
                    CasoSegnale{"CtrlCAllaRichiesta", "1", "lato : ", "\x03", SIGINT},
                    CasoSegnale{"CtrlBarraAlMenu", "", "e - Esci", "\x1c", SIGQUIT},
                    CasoSegnale{"TermAlMenu", "", "e - Esci", "", SIGTERM},
                    CasoSegnale{"HupAllaPausa", "15\r", "perimetro = 20\r\n", "", SIGHUP}),
    [](const testing::TestParamInfo<CasoSegnale>& info) { return std::string{info.param.nome}; });

// Ctrl-D al menu è la fine dell'input: si esce come con "e".
TEST(Terminale, CtrlDAlMenu) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    forme.scrivi("\x04");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

// Il terminale che sparisce, con SIGHUP ignorato, chiude la sessione come la fine dell'input.
TEST(Terminale, TerminaleChiuso) {
    FormeSuPty forme{true};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.chiudiPrincipale();
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
}

// L'attesa al menu non consuma CPU: il programma è fermo nella lettura.
TEST(Terminale, AttesaSenzaConsumo) {
    FormeSuPty forme;
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_TRUE(forme.attendiInLettura());
    const long prima = forme.tempoCpu();
    std::this_thread::sleep_for(1s);
    EXPECT_LE(forme.tempoCpu() - prima, 1);
    EXPECT_LT(prima, 20);  // meno di 0,2 s per arrivare al menu
}

// Una forma dalla riga di comando su un terminale: il risultato o il rifiuto e
// nient'altro (né pulizia, né attese di tasti), e il terminale resta com'era; un
// byte di controllo nell'argomento arriva al terminale come testo.
TEST(Terminale, FormaDallaRigaDiComando) {
    struct Caso {
        std::vector<std::string> argomenti;
        std::string ricevuto;
        int stato;
    };
    const std::vector<Caso> casi = {
        {{"quadrato", "5"}, "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n", 0},
        {{"quadrato", "\x1b[2J\x1b]0;x\x07"},
         "forme: Valore non valido: scrivi un numero, con il punto come separatore decimale. "
         R"((argomento "\x1b[2J\x1b]0;x\x07"))"
         "\n",
         2},
    };
    for (const Caso& caso : casi) {
        FormeSuPty forme{false, caso.argomenti};
        const int stato = forme.attendiFine();
        EXPECT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), caso.stato);
        EXPECT_EQ(forme.ricevuto(), conRitornoCarrello(caso.ricevuto));
        EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
    }
}

}  // namespace
