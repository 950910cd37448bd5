// Il programma come lo usa chi lavora in una shell: in una shell interattiva
// con il controllo dei job (bash -i su uno pseudo-terminale nuovo, di cui è il
// leader: &, fg, Ctrl-Z, kill %1) e dentro uno script (sh -c), anche con
// l'uscita in una pipe.

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pty.h"
#include "tests/righe.h"
#include "tests/schermate.h"

namespace {

using pty::Avvio;
using pty::Pty;
using pty::stesseImpostazioni;
using schermate::menu;
using schermate::Punto;

const std::string prompt = "prova$ ";

// Ciò che segue il segno nel testo, fatto solo dei caratteri ammessi: la prima
// volta che il segno è seguito da almeno uno di essi.
std::string seguito(const std::string& testo, const std::string& segno, const char* ammessi) {
    for (auto da = testo.find(segno); da != std::string::npos; da = testo.find(segno, da + 1)) {
        const auto inizio = da + segno.size();
        const auto fine = testo.find_first_not_of(ammessi, inizio);
        if (fine != inizio) {
            return testo.substr(inizio, fine - inizio);
        }
    }
    return {};
}

// Una shell interattiva con il controllo dei job, senza file di avvio, con un
// prompt noto: bash, che salva e rimette le impostazioni del terminale attorno
// ai job, o sh (dash), che non lo fa.
class Shell {
public:
    explicit Shell(const std::vector<std::string>& comando) : terminale_{avvio(comando)} {
        EXPECT_TRUE(attendiPrompt());
    }

    Pty& terminale() { return terminale_; }

    void scrivi(const std::string& tasti) { terminale_.scrivi(tasti); }

    // Il prompt seguente: la shell attende un comando.
    bool attendiPrompt() { return terminale_.attendi(prompt, ++prompt_); }

    // Le impostazioni del terminale che un comando riceve (stty -g).
    std::string impostazioni() {
        const std::size_t da = terminale_.ricevuto().size();
        scrivi("printf 'impostazioni=%s.\\n' \"$(stty -g)\"\r");
        EXPECT_TRUE(attendiPrompt());
        const std::string uscita = terminale_.ricevuto().substr(da);
        std::string trovate = seguito(uscita, "impostazioni=", "0123456789abcdef:");
        EXPECT_FALSE(trovate.empty()) << "stty -g non ha risposto: " << uscita;
        return trovate;
    }

    // forme in secondo piano (&): il pid che la shell annuncia.
    pid_t formeInSecondoPiano() {
        const std::size_t da = terminale_.ricevuto().size();
        scrivi(std::string{FORME_ESEGUIBILE} + " &\r");
        EXPECT_TRUE(attendiPrompt());
        const std::string uscita = terminale_.ricevuto().substr(da);
        const std::string pid = seguito(uscita, "[1] ", "0123456789");
        if (pid.empty()) {
            ADD_FAILURE() << "nessun job annunciato: " << uscita;
            return -1;
        }
        return std::stoi(pid);
    }

    // forme in primo piano, fino al primo menu: il suo pid.
    pid_t formeInPrimoPiano() {
        scrivi(std::string{FORME_ESEGUIBILE} + "\r");
        EXPECT_TRUE(terminale_.attendi("e - Esci"));
        return pty::processoDellaSessione(terminale_.pid(), "forme");
    }

    // Dalla pausa un tasto riporta al menu (il disegno numero disegni), poi "e"
    // esce e la shell torna al prompt.
    void dallaPausaAllUscita(pid_t forme, std::size_t disegni) {
        scrivi("x");
        ASSERT_TRUE(terminale_.attendi("e - Esci", disegni));
        ASSERT_TRUE(terminale_.attendiInLettura(forme));
        scrivi("e");
        ASSERT_TRUE(attendiPrompt());
    }

    // Attende che il job sia fermo (Ctrl-Z, o in attesa del primo piano).
    bool attendiFermo(pid_t forme) {
        return terminale_.attendiChe([forme] { return pty::stato(forme) == 'T'; });
    }

    // kill %1 (o kill -s SEGNALE %1), come lo scrive l'utente; vero se il job
    // finisce per quel segnale, che bash annuncia così. Bash annuncia come è
    // finito un job dopo averlo raccolto, e lo raccoglie con sicurezza quando
    // attende un altro processo: un comando esterno (sleep 0), finché l'annuncio
    // arriva. Con TERM e HUP bash manda anche SIGCONT al job fermo.
    bool uccidiIlJob(pid_t forme, const std::string& segnale = "TERM",
                     const std::string& annuncio = "Terminated") {
        scrivi("kill -s " + segnale + " %1\r");
        if (!attendiPrompt() || !terminale_.attendiChe([forme] { return pty::terminato(forme); })) {
            return false;
        }
        const std::string riga = "[1]+  " + annuncio;
        return terminale_.attendiChe([this, &riga] {
            if (pty::conta(terminale_.ricevuto(), riga) > 0) {
                return true;
            }
            scrivi("sleep 0\r");
            return attendiPrompt() && pty::conta(terminale_.ricevuto(), riga) > 0;
        });
    }

private:
    static Avvio avvio(const std::vector<std::string>& comando) {
        std::vector<std::string> variabili = pty::ambiente();
        variabili.push_back("PS1=" + prompt);
        return Avvio{comando, variabili};
    }

    Pty terminale_;
    std::size_t prompt_ = 0;
};

class Bash : public Shell {
public:
    Bash() : Shell{{"bash", "--norc", "--noprofile", "-i"}} {}
};

// Avviato in secondo piano, il programma si ferma prima di toccare lo schermo e
// il terminale; portato in primo piano, va come avviato lì: tasti senza eco,
// numeri con l'eco, Backspace che corregge, un valore rifiutato subito.
TEST(Shell, SecondoPianoPoiFg) {
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInSecondoPiano();
    ASSERT_TRUE(bash.attendiFermo(forme));
    EXPECT_EQ(bash.terminale().ricevuto().find("Calcolo"), std::string::npos);
    bash.scrivi("fg\r");
    ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(bash.terminale(), forme, Punto::menu));
    bash.scrivi("7");
    ASSERT_TRUE(bash.terminale().attendi("e - Esci", 2));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    EXPECT_TRUE(bash.terminale().ricevuto().ends_with(menu + menu));  // il 7 non appare
    bash.scrivi("1");
    ASSERT_TRUE(bash.terminale().attendi("lato : "));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    bash.scrivi("abc\r");
    ASSERT_TRUE(bash.terminale().attendi("lato : abc\r\n\tValore non valido"));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    bash.scrivi("5\x7f");
    ASSERT_TRUE(bash.terminale().attendi("lato : 5\b \b"));
    bash.scrivi("6\r");
    ASSERT_TRUE(bash.terminale().attendi("\tlato = 6\r\n\tarea = 36\r\n\tperimetro = 24\r\n"));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    ASSERT_NO_FATAL_FAILURE(bash.dallaPausaAllUscita(forme, 3));
    EXPECT_EQ(bash.impostazioni(), prima);
}

// Ctrl-Z al menu, poi fg: il menu ridisegnato subito dopo la riga di fg, nel
// modo tasto; le richieste con l'eco.
TEST(Shell, CtrlZPoiFg) {
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(bash.terminale(), forme, Punto::menu));
    bash.scrivi("\x1a");
    ASSERT_TRUE(bash.attendiFermo(forme));
    ASSERT_TRUE(bash.attendiPrompt());
    EXPECT_EQ(bash.impostazioni(), prima);
    bash.scrivi("fg\r");
    ASSERT_TRUE(bash.terminale().attendi("e - Esci", 2));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    EXPECT_TRUE(bash.terminale().ricevuto().ends_with(
        "fg\r\n\x1b[?2004l\r" FORME_ESEGUIBILE "\r\n" + menu));
    bash.scrivi("7");
    ASSERT_TRUE(bash.terminale().attendi("e - Esci", 3));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    EXPECT_TRUE(bash.terminale().ricevuto().ends_with(
        "fg\r\n\x1b[?2004l\r" FORME_ESEGUIBILE "\r\n" + menu + menu));
    bash.scrivi("1");
    ASSERT_TRUE(bash.terminale().attendi("lato : "));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    bash.scrivi("5\r");
    ASSERT_TRUE(bash.terminale().attendi("lato : 5\r\n"));
    ASSERT_TRUE(bash.terminale().attendi("perimetro = 20\r\n"));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    ASSERT_NO_FATAL_FAILURE(bash.dallaPausaAllUscita(forme, 4));
    EXPECT_EQ(bash.impostazioni(), prima);
}

struct CasoRidisegno {
    const char* nome;
    Punto punto;
    bool bg;  // prima di fg, bg: il programma riparte in secondo piano e si ferma di nuovo
};

void PrintTo(const CasoRidisegno& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class CtrlZPoiFgRidisegna : public testing::TestWithParam<CasoRidisegno> {};

// Ctrl-Z e fg (anche dopo bg): lo schermo pulito e ridisegnato come era, subito
// dopo la riga di fg: il menu; il titolo, l'intestazione, le richieste con i
// numeri già scritti e la richiesta che attende; il risultato e la pausa. Poi il
// programma va avanti da dove era.
TEST_P(CtrlZPoiFgRidisegna, LoSchermoComeEra) {
    const CasoRidisegno& caso = GetParam();
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInPrimoPiano();
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    std::string schermo = menu;
    if (caso.punto == Punto::richiesta) {
        bash.scrivi("2");
        ASSERT_TRUE(bash.terminale().attendi("base : "));
        ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
        bash.scrivi("3\r");
        ASSERT_TRUE(bash.terminale().attendi("altezza : "));
        ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
        schermo = schermate::puliziaXterm + schermate::titolo +
                  conRitornoCarrello(
                      "\n\tRettangolo\n\n\tInserisci la base : 3\n\tInserisci l'altezza : ");
    } else if (caso.punto == Punto::pausa) {
        ASSERT_NO_FATAL_FAILURE(schermate::quadrato(bash.terminale(), "5\r"));
        ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
        schermo = schermate::puliziaXterm + schermate::titolo + schermate::quadratoDiLato5;
    }
    ASSERT_TRUE(bash.terminale().ricevuto().ends_with(schermo));
    bash.scrivi("\x1a");
    ASSERT_TRUE(bash.attendiFermo(forme));
    ASSERT_TRUE(bash.attendiPrompt());
    if (caso.bg) {
        bash.scrivi("bg\r");
        ASSERT_TRUE(bash.attendiPrompt());
        ASSERT_TRUE(bash.attendiFermo(forme));
    }
    const std::size_t disegni = pty::conta(bash.terminale().ricevuto(), schermo);
    bash.scrivi("fg\r");
    ASSERT_TRUE(bash.terminale().attendi(schermo, disegni + 1));
    ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    EXPECT_TRUE(bash.terminale().ricevuto().ends_with(FORME_ESEGUIBILE "\r\n" + schermo))
        << bash.terminale().ricevuto();
    if (caso.punto == Punto::richiesta) {
        bash.scrivi("4\r");
        ASSERT_TRUE(bash.terminale().attendi("altezza : 4\r\n\r\n\tbase = 3\r\n\taltezza = 4\r\n"));
        ASSERT_TRUE(bash.terminale().attendiInLettura(forme));
    }
    const std::size_t menu = pty::conta(bash.terminale().ricevuto(), "e - Esci");
    if (caso.punto == Punto::menu) {
        bash.scrivi("e");
        ASSERT_TRUE(bash.attendiPrompt());
    } else {
        ASSERT_NO_FATAL_FAILURE(bash.dallaPausaAllUscita(forme, menu + 1));
    }
    EXPECT_EQ(bash.impostazioni(), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, CtrlZPoiFgRidisegna,
    testing::Values(CasoRidisegno{"AlMenu", Punto::menu, false},
                    CasoRidisegno{"AllaRichiesta", Punto::richiesta, false},
                    CasoRidisegno{"AllaPausa", Punto::pausa, false},
                    CasoRidisegno{"AlMenuDopoBg", Punto::menu, true},
                    CasoRidisegno{"AllaRichiestaDopoBg", Punto::richiesta, true},
                    CasoRidisegno{"AllaPausaDopoBg", Punto::pausa, true}),
    [](const testing::TestParamInfo<CasoRidisegno>& info) { return std::string{info.param.nome}; });

// Ctrl-Z al menu in una shell che non ripara il terminale (dash): il
// programma fermo lo ha già rimesso com'era; dopo fg il menu riprende.
TEST(Shell, CtrlZSenzaUnaShellCheRipari) {
    Shell dash{{"sh", "-i"}};
    const std::string prima = dash.impostazioni();
    const pid_t forme = dash.formeInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(dash.terminale(), forme, Punto::menu));
    dash.scrivi("\x1a");
    ASSERT_TRUE(dash.attendiFermo(forme));
    ASSERT_TRUE(dash.attendiPrompt());
    EXPECT_EQ(dash.impostazioni(), prima);
    dash.scrivi("fg\r");
    ASSERT_TRUE(dash.terminale().attendiInLettura(forme));
    dash.scrivi("e");
    ASSERT_TRUE(dash.attendiPrompt());
    EXPECT_EQ(dash.impostazioni(), prima);
}

// Un segnale mandato con kill al job, e come bash annuncia la sua fine.
struct CasoKill {
    const char* nome;
    Punto punto;
    const char* segnale;
    const char* annuncio;
};

void PrintTo(const CasoKill& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

std::string nomeDelCaso(const testing::TestParamInfo<CasoKill>& info) {
    return info.param.nome;
}

class CtrlZPoiKill : public testing::TestWithParam<CasoKill> {};

// Ctrl-Z, poi kill %1: il job fermo termina subito per quel segnale, senza
// fermarsi di nuovo (SIGTTOU), e il terminale resta quello della shell.
TEST_P(CtrlZPoiKill, TerminaSubito) {
    const CasoKill& caso = GetParam();
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(bash.terminale(), forme, caso.punto));
    bash.scrivi("\x1a");
    ASSERT_TRUE(bash.attendiFermo(forme));
    ASSERT_TRUE(bash.attendiPrompt());
    EXPECT_TRUE(bash.uccidiIlJob(forme, caso.segnale, caso.annuncio));
    EXPECT_EQ(bash.impostazioni(), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, CtrlZPoiKill,
    testing::Values(CasoKill{"AlMenu", Punto::menu, "TERM", "Terminated"},
                    CasoKill{"AllaRichiesta", Punto::richiesta, "TERM", "Terminated"},
                    CasoKill{"AllaPausa", Punto::pausa, "TERM", "Terminated"},
                    CasoKill{"AllaPausaConHup", Punto::pausa, "HUP", "Hangup"}),
    nomeDelCaso);

class SecondoPianoPoiKill : public testing::TestWithParam<CasoKill> {};

// Avviato in secondo piano e fermo in attesa del primo piano: kill %1 lo
// termina, senza che tocchi lo schermo.
TEST_P(SecondoPianoPoiKill, TerminaSubito) {
    const CasoKill& caso = GetParam();
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInSecondoPiano();
    ASSERT_TRUE(bash.attendiFermo(forme));
    EXPECT_TRUE(bash.uccidiIlJob(forme, caso.segnale, caso.annuncio));
    EXPECT_EQ(bash.terminale().ricevuto().find("Calcolo"), std::string::npos);
    EXPECT_EQ(bash.impostazioni(), prima);
}

INSTANTIATE_TEST_SUITE_P(Shell, SecondoPianoPoiKill,
                         testing::Values(CasoKill{"Term", Punto::menu, "TERM", "Terminated"},
                                         CasoKill{"Hup", Punto::menu, "HUP", "Hangup"}),
                         nomeDelCaso);

struct CasoFermo {
    const char* nome;
    bool secondoPiano;  // avviato con &, altrimenti fermato con Ctrl-Z al menu
    const char* segnale;
    int numero;
};

void PrintTo(const CasoFermo& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class FermoPoiKill : public testing::TestWithParam<CasoFermo> {};

// INT e QUIT a un job fermo: come per ogni programma fermo, il segnale attende
// la ripresa (bash non manda SIGCONT); a fg il programma termina subito per quel
// segnale, senza disegnare nulla, e il terminale resta quello della shell.
TEST_P(FermoPoiKill, TerminaAllaRipresa) {
    const CasoFermo& caso = GetParam();
    Bash bash;
    const std::string prima = bash.impostazioni();
    pid_t forme = -1;
    if (caso.secondoPiano) {
        forme = bash.formeInSecondoPiano();
    } else {
        forme = bash.formeInPrimoPiano();
        ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(bash.terminale(), forme, Punto::menu));
        bash.scrivi("\x1a");
        ASSERT_TRUE(bash.attendiPrompt());
    }
    ASSERT_TRUE(bash.attendiFermo(forme));
    bash.scrivi("kill -s " + std::string{caso.segnale} + " %1\r");
    ASSERT_TRUE(bash.attendiPrompt());
    const std::size_t disegni = pty::conta(bash.terminale().ricevuto(), "e - Esci");
    bash.scrivi("fg\r");
    ASSERT_TRUE(bash.attendiPrompt());
    bash.scrivi("echo \"stato=$?\"\r");
    ASSERT_TRUE(bash.attendiPrompt());
    EXPECT_NE(bash.terminale().ricevuto().find("stato=" + std::to_string(128 + caso.numero)),
              std::string::npos)
        << bash.terminale().ricevuto();
    EXPECT_EQ(pty::conta(bash.terminale().ricevuto(), "e - Esci"), disegni);
    EXPECT_EQ(bash.impostazioni(), prima);
}

INSTANTIATE_TEST_SUITE_P(Shell, FermoPoiKill,
                         testing::Values(CasoFermo{"SecondoPianoInt", true, "INT", SIGINT},
                                         CasoFermo{"SecondoPianoQuit", true, "QUIT", SIGQUIT},
                                         CasoFermo{"CtrlZInt", false, "INT", SIGINT},
                                         CasoFermo{"CtrlZQuit", false, "QUIT", SIGQUIT}),
                         [](const testing::TestParamInfo<CasoFermo>& info) {
                             return std::string{info.param.nome};
                         });

// Ctrl-Z a una richiesta, poi bg: la lettura del numero in secondo piano ferma di
// nuovo il programma (SIGTTIN dal terminale), e kill %1 lo termina.
TEST(Shell, CtrlZBgPoiKillAllaRichiesta) {
    Bash bash;
    const std::string prima = bash.impostazioni();
    const pid_t forme = bash.formeInPrimoPiano();
    ASSERT_NO_FATAL_FAILURE(schermate::raggiungi(bash.terminale(), forme, Punto::richiesta));
    bash.scrivi("\x1a");
    ASSERT_TRUE(bash.attendiFermo(forme));
    ASSERT_TRUE(bash.attendiPrompt());
    bash.scrivi("bg\r");
    ASSERT_TRUE(bash.attendiPrompt());
    ASSERT_TRUE(bash.attendiFermo(forme));
    EXPECT_TRUE(bash.uccidiIlJob(forme));
    EXPECT_EQ(bash.impostazioni(), prima);
}

// In secondo piano in un gruppo di processi orfano (il padre è già finito) il
// sistema non ferma il programma: non attende il primo piano, e la lettura del
// tasto, che il terminale gli rifiuta, finisce come la fine dell'input. Il
// terminale resta quello della shell. Il job (set -m) parte quando la subshell
// che lo ha avviato non c'è più: dall'inizio il suo gruppo è orfano.
TEST(Shell, SecondoPianoInUnGruppoOrfano) {
    Bash bash;
    const std::string prima = bash.impostazioni();
    bash.scrivi(
        "(set -m; subshell=$BASHPID; sh -c 'while kill -0 \"$1\" 2>/dev/null; do sleep 0.01; "
        "done; exec \"$0\"' " FORME_ESEGUIBILE " \"$subshell\" <&0 &)\r");
    ASSERT_TRUE(bash.attendiPrompt());
    ASSERT_TRUE(bash.terminale().attendi("e - Esci\r\n")) << bash.terminale().ricevuto();
    ASSERT_TRUE(bash.terminale().attendiChe(
        [&] { return pty::processoDellaSessione(bash.terminale().pid(), "forme") == -1; }));
    EXPECT_EQ(bash.impostazioni(), prima);
}

// Uno script che manda l'uscita a head: head finisce dopo 10 byte, e il menu
// ridisegnato dopo un tasto termina il programma per SIGPIPE, nel modo tasto.
// Nessuna shell interattiva ripara il terminale: deve restare com'era.
TEST(Script, UscitaInUnaPipeChiusa) {
    Pty script{Avvio{
        {"sh", "-c", R"({ "$0"; echo "stato di forme: $?" >&2; } | head -c 10)", FORME_ESEGUIBILE},
        pty::ambiente()}};
    ASSERT_TRUE(script.attendi("\tCalcolo "));
    ASSERT_TRUE(
        script.attendiChe([&] { return pty::processoDellaSessione(script.pid(), "head") == -1; }));
    script.scrivi("x");
    const int stato = script.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);  // lo stato di head
    EXPECT_NE(script.ricevuto().find("stato di forme: " + std::to_string(128 + SIGPIPE)),
              std::string::npos)
        << script.ricevuto();
    EXPECT_TRUE(stesseImpostazioni(script.iniziali(), script.impostazioni()));
}

// Uno script che dà i tasti da una pipe, con l'uscita sul terminale: niente
// pulizia dello schermo, l'uscita è testo semplice e il risultato resta visibile.
TEST(Script, TastiDaUnaPipeSulTerminale) {
    Pty script{
        Avvio{{"sh", "-c", R"(printf '1\n5\nx\ne\n' | "$0")", FORME_ESEGUIBILE}, pty::ambiente()}};
    const int stato = script.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_EQ(script.ricevuto().find('\x1b'), std::string::npos) << script.ricevuto();
    EXPECT_NE(script.ricevuto().find("\tlato = 5\r\n\tarea = 25\r\n\tperimetro = 20\r\n"),
              std::string::npos)
        << script.ricevuto();
}

struct CasoSegnaleScript {
    const char* nome;
    int segnale;
    const char* messaggio;  // come lo script (dash) annuncia il segnale
};

void PrintTo(const CasoSegnaleScript& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class SegnaleDaUnoScript : public testing::TestWithParam<CasoSegnaleScript> {};

// Uno script avvia il programma; un segnale al menu lo termina per quel segnale,
// con il terminale com'era e la riga del menu chiusa prima del messaggio della
// shell.
TEST_P(SegnaleDaUnoScript, TerminaERipristina) {
    const int segnale = GetParam().segnale;
    Pty script{Avvio{{"sh", "-c", R"("$0"; echo "stato di forme: $?")", FORME_ESEGUIBILE},
                     pty::ambiente()}};
    ASSERT_TRUE(script.attendi("e - Esci"));
    const pid_t forme = pty::processoDellaSessione(script.pid(), "forme");
    ASSERT_TRUE(script.attendiInLettura(forme));
    kill(forme, segnale);
    const int stato = script.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EXPECT_TRUE(script.ricevuto().ends_with("e - Esci\r\n" + std::string{GetParam().messaggio} +
                                            "\r\nstato di forme: " + std::to_string(128 + segnale) +
                                            "\r\n"))
        << script.ricevuto();
    EXPECT_TRUE(stesseImpostazioni(script.iniziali(), script.impostazioni()));
}

INSTANTIATE_TEST_SUITE_P(Script, SegnaleDaUnoScript,
                         testing::Values(CasoSegnaleScript{"Usr1", SIGUSR1,
                                                           "User defined signal 1"},
                                         CasoSegnaleScript{"Alrm", SIGALRM, "Alarm clock"},
                                         CasoSegnaleScript{"Term", SIGTERM, "Terminated"}),
                         [](const testing::TestParamInfo<CasoSegnaleScript>& info) {
                             return std::string{info.param.nome};
                         });

}  // namespace
