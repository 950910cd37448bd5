// Il programma avviato direttamente su uno pseudo-terminale, come da uno script:
// nessuna shell interattiva ripara il terminale dopo. Pulizia dello schermo
// secondo TERM, eco, tasti di più byte e tasti in blocco, segnali, terminale
// rimesso com'era, ingresso non bloccante, attese che non consumano CPU.

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/pty.h"
#include "tests/righe.h"
#include "tests/schermate.h"

namespace {

using namespace std::chrono_literals;
using pty::Avvio;
using pty::conta;
using pty::Pty;
using pty::stesseImpostazioni;
using schermate::dallaPausaAllUscita;
using schermate::menu;
using schermate::menuSenzaPulizia;
using schermate::puliziaXterm;
using schermate::Punto;
using schermate::quadrato;
using schermate::quadratoDiLato5;
using schermate::titolo;

TEST(Terminale, PuliziaPrimaDelTitoloETastoSenzaEco) {
    Pty forme{schermate::forme()};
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
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5\r"));
    ASSERT_TRUE(forme.attendiInLettura());
    // in pausa, niente menu
    EXPECT_EQ(forme.ricevuto(), menu + puliziaXterm + titolo + quadratoDiLato5);
    forme.scrivi("x");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    EXPECT_EQ(forme.ricevuto(), menu + puliziaXterm + titolo + quadratoDiLato5 + menu);
}

TEST(Terminale, NumeroInAnticipoPerLaSchermataSeguente) {
    Pty forme{schermate::forme()};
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
TEST(Terminale, TastiDiMoltiByteAlMenu) {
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
    Pty forme{schermate::forme()};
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
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5\r"));
    forme.scrivi("\x1b[15~");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(conta(forme.ricevuto(), "e - Esci"), 2U);
    EXPECT_EQ(conta(forme.ricevuto(), "Quadrato\r\n\r\n"), 1U);
}

void raggiungi(Pty& forme, Punto punto) {
    schermate::raggiungi(forme, forme.pid(), punto);
}

// Un incolla di 100.000 caratteri che arriva a pezzi, come lo manda un terminale:
// 1000 byte alla volta, a un millisecondo l'uno dall'altro.
void incolla(Pty& forme, const std::string& testo) {
    constexpr std::size_t pezzo = 1000;
    for (std::size_t da = 0; da < testo.size(); da += pezzo) {
        forme.scrivi(testo.substr(da, pezzo));
        std::this_thread::sleep_for(1ms);
    }
}

struct CasoBlocco {
    const char* nome;
    std::string tasti;    // arrivano al menu in una sola scrittura
    bool aPezzi = false;  // o a pezzi, come un incolla grande
};

void PrintTo(const CasoBlocco& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class TastiInBlocco : public testing::TestWithParam<CasoBlocco> {};

// Più tasti in una sola scrittura al menu (un incolla, una linea lenta), o a
// pezzi: conta il primo, 1; gli altri sono scartati senza essere mai mostrati,
// anche quando sono più di quanti ne legge una lettura. Il numero è quello
// scritto dopo, con l'eco.
TEST_P(TastiInBlocco, AlMenuContaSoloIlPrimo) {
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_TRUE(forme.attendiInLettura());
    const CasoBlocco& caso = GetParam();
    if (caso.aPezzi) {
        incolla(forme, caso.tasti);
    } else {
        forme.scrivi(caso.tasti);
    }
    ASSERT_TRUE(forme.attendi("Inserisci il lato : "));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi("6\r");
    ASSERT_TRUE(forme.attendi("perimetro = 24\r\n"));
    EXPECT_NE(forme.ricevuto().find("Inserisci il lato : 6\r\n\r\n\tlato = 6\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, TastiInBlocco,
    testing::Values(CasoBlocco{"DueTasti", "15"},
                    CasoBlocco{"Incolla", "1" + std::string(200, '5')},
                    CasoBlocco{"IncollaGrandeAPezzi", std::string(100000, '1'), true}),
    [](const testing::TestParamInfo<CasoBlocco>& info) { return std::string{info.param.nome}; });

// "x1" in una sola scrittura alla pausa: x chiude la pausa, l'1 è scartato e il
// menu attende un tasto nuovo.
TEST(Terminale, TastiInBloccoAllaPausa) {
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_NO_FATAL_FAILURE(quadrato(forme, "5\r"));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi("x1");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(conta(forme.ricevuto(), "Quadrato\r\n\r\n"), 1U);
    forme.scrivi("e");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
}

struct CasoInAnticipo {
    const char* nome;
    const char* tasto;      // al menu
    const char* righe;      // scritte in una volta sola alla prima richiesta
    const char* risultato;  // la fine del risultato
};

void PrintTo(const CasoInAnticipo& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class RisultatoPrimaDellaPausa : public testing::TestWithParam<CasoInAnticipo> {};

// Ciò che è arrivato prima della pausa e che nessun numero ha preso (un Invio in
// più, il resto di un incolla di righe) è scartato quando la pausa comincia: la
// pausa attende un tasto premuto dopo che il risultato è sullo schermo.
TEST_P(RisultatoPrimaDellaPausa, LaPausaAttendeUnTastoNuovo) {
    const CasoInAnticipo& caso = GetParam();
    Pty forme{schermate::forme()};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, Punto::menu));
    forme.scrivi(caso.tasto);
    ASSERT_TRUE(forme.attendi(" : "));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi(caso.righe);
    ASSERT_TRUE(forme.attendi(caso.risultato));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(conta(forme.ricevuto(), "e - Esci"), 1U);  // ancora in pausa
    ASSERT_NO_FATAL_FAILURE(dallaPausaAllUscita(forme, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, RisultatoPrimaDellaPausa,
    testing::Values(CasoInAnticipo{"InvioInPiu", "1", "5\r\r", "perimetro = 20\r\n"},
                    CasoInAnticipo{"IncollaDiRighe", "3", "3\r4\r5\rx\r1", "perimetro = 12\r\n"}),
    [](const testing::TestParamInfo<CasoInAnticipo>& info) {
        return std::string{info.param.nome};
    });

// Alla pausa il primo carattere chiude la pausa; il resto è scartato e il menu
// attende un tasto nuovo.
TEST(Terminale, IncollaGrandeAllaPausa) {
    Pty forme{schermate::forme()};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, Punto::pausa));
    incolla(forme, "x" + std::string(99999, '1'));
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi("e");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_EQ(conta(forme.ricevuto(), "Quadrato\r\n\r\n"), 1U);
    EXPECT_EQ(conta(forme.ricevuto(), "e - Esci"), 2U);
}

struct CasoTerm {
    const char* nome;
    const char* term;     // vuoto: TERM non impostata
    const char* pulizia;  // ciò che precede il titolo
};

void PrintTo(const CasoTerm& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class PuliziaSecondoTerm : public testing::TestWithParam<CasoTerm> {};

// La pulizia viene dalla descrizione del terminale; un terminale che non la ha
// non riceve nessun byte di controllo.
TEST_P(PuliziaSecondoTerm, SequenzaDelTerminaleONulla) {
    const CasoTerm& caso = GetParam();
    Pty forme{schermate::forme(pty::ambiente(caso.term))};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    forme.scrivi("7");
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    forme.scrivi("e");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    const std::string schermata = caso.pulizia + menuSenzaPulizia;
    EXPECT_EQ(forme.ricevuto(), schermata + schermata + "\r\n");
    if (*caso.pulizia == '\0') {
        EXPECT_EQ(forme.ricevuto().find('\x1b'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Terminale, PuliziaSecondoTerm,
                         testing::Values(CasoTerm{"Xterm", "xterm", "\x1b[H\x1b[2J\x1b[3J"},
                                         CasoTerm{"ConsoleDiLinux", "linux", "\x1b[H\x1b[J\x1b[3J"},
                                         CasoTerm{"Screen", "screen", "\x1b[H\x1b[J"},  // senza E3
                                         CasoTerm{"Dumb", "dumb", ""},
                                         CasoTerm{"SenzaTerm", "", ""},
                                         CasoTerm{"Sconosciuto", "terminale-sconosciuto", ""}),
                         [](const testing::TestParamInfo<CasoTerm>& info) {
                             return std::string{info.param.nome};
                         });

struct CasoSegnale {
    const char* nome;
    Punto punto;
    const char* tasto;  // il tasto che manda il segnale, o vuoto per kill
    int segnale;
    const char* dopo;  // ciò che appare dopo il segnale
};

void PrintTo(const CasoSegnale& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class Segnali : public testing::TestWithParam<CasoSegnale> {};

// Il segnale termina il programma, per quel segnale; prima il terminale torna
// com'era e la riga è chiusa, così il prompt comincia su una riga sua.
TEST_P(Segnali, TerminanoERipristinanoIlTerminale) {
    const CasoSegnale& caso = GetParam();
    Pty forme{schermate::forme()};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, caso.punto));
    const std::size_t prima = forme.ricevuto().size();
    if (*caso.tasto != '\0') {
        forme.scrivi(caso.tasto);
    } else {
        kill(forme.pid(), caso.segnale);
    }
    const int stato = forme.attendiFine();
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(WTERMSIG(stato), caso.segnale);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
    EXPECT_EQ(forme.ricevuto().substr(prima), caso.dopo);
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, Segnali,
    testing::Values(CasoSegnale{"CtrlCAlMenu", Punto::menu, "\x03", SIGINT, "\r\n"},
                    CasoSegnale{"CtrlCAllaPausa", Punto::pausa, "\x03", SIGINT, "\r\n"},
                    CasoSegnale{"CtrlCAllaRichiesta", Punto::richiesta, "\x03", SIGINT, "^C\r\n"},
                    CasoSegnale{"CtrlBarraAlMenu", Punto::menu, "\x1c", SIGQUIT, "\r\n"},
                    CasoSegnale{"TermAlMenu", Punto::menu, "", SIGTERM, "\r\n"},
                    CasoSegnale{"TermAllaRichiesta", Punto::richiesta, "", SIGTERM, "\r\n"},
                    CasoSegnale{"HupAllaPausa", Punto::pausa, "", SIGHUP, "\r\n"},
                    CasoSegnale{"PipeAlMenu", Punto::menu, "", SIGPIPE, "\r\n"},
                    CasoSegnale{"AlrmAlMenu", Punto::menu, "", SIGALRM, "\r\n"},
                    CasoSegnale{"Usr1AlMenu", Punto::menu, "", SIGUSR1, "\r\n"},
                    CasoSegnale{"Usr2AllaPausa", Punto::pausa, "", SIGUSR2, "\r\n"},
                    CasoSegnale{"VtalrmAlMenu", Punto::menu, "", SIGVTALRM, "\r\n"},
                    CasoSegnale{"ProfAlMenu", Punto::menu, "", SIGPROF, "\r\n"},
                    CasoSegnale{"XcpuAlMenu", Punto::menu, "", SIGXCPU, "\r\n"},
                    CasoSegnale{"XfszAlMenu", Punto::menu, "", SIGXFSZ, "\r\n"},
                    CasoSegnale{"SegvAlMenu", Punto::menu, "", SIGSEGV, "\r\n"},
                    CasoSegnale{"BusAlMenu", Punto::menu, "", SIGBUS, "\r\n"},
                    CasoSegnale{"FpeAllaPausa", Punto::pausa, "", SIGFPE, "\r\n"},
                    CasoSegnale{"IllAlMenu", Punto::menu, "", SIGILL, "\r\n"},
                    CasoSegnale{"AbrtAlMenu", Punto::menu, "", SIGABRT, "\r\n"},
                    CasoSegnale{"TrapAlMenu", Punto::menu, "", SIGTRAP, "\r\n"},
                    CasoSegnale{"SysAlMenu", Punto::menu, "", SIGSYS, "\r\n"}),
    [](const testing::TestParamInfo<CasoSegnale>& info) { return std::string{info.param.nome}; });

class SegnaliIgnorati : public testing::TestWithParam<CasoSegnale> {};

// Un segnale ignorato all'avvio resta ignorato: il menu attende ancora.
TEST_P(SegnaliIgnorati, RestanoIgnorati) {
    const CasoSegnale& caso = GetParam();
    Avvio avvio = schermate::forme();
    avvio.ignorati = {caso.segnale};
    Pty forme{avvio};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, caso.punto));
    if (*caso.tasto != '\0') {
        forme.scrivi(caso.tasto);
    } else {
        kill(forme.pid(), caso.segnale);
    }
    forme.scrivi("e");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, SegnaliIgnorati,
    testing::Values(CasoSegnale{"CtrlCAlMenu", Punto::menu, "\x03", SIGINT, ""},
                    CasoSegnale{"Usr1AlMenu", Punto::menu, "", SIGUSR1, ""},
                    CasoSegnale{"HupAlMenu", Punto::menu, "", SIGHUP, ""}),
    [](const testing::TestParamInfo<CasoSegnale>& info) { return std::string{info.param.nome}; });

struct CasoRipresa {
    const char* nome;
    bool cambiate;  // mentre il programma è fermo, il terminale riceve impostazioni nuove
};

void PrintTo(const CasoRipresa& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class FermoERipreso : public testing::TestWithParam<CasoRipresa> {};

// Fermato al menu (SIGSTOP, che nessun gestore vede) e ripreso: il programma
// rilegge le impostazioni, rientra nel modo tasto e ridisegna il menu, su cui
// intanto altri possono aver scritto. Se rilegge proprio il suo
// modo tasto, come lo rimette una shell che lo aveva salvato, alla richiesta
// e alla fine torna quello trovato prima; se le impostazioni sono nuove,
// valgono quelle.
TEST_P(FermoERipreso, RileggeLeImpostazioni) {
    const CasoRipresa& caso = GetParam();
    Pty forme{schermate::forme()};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, Punto::menu));
    kill(forme.pid(), SIGSTOP);
    ASSERT_TRUE(forme.attendiChe([&] { return pty::stato(forme.pid()) == 'T'; }));
    termios attese = forme.iniziali();
    if (caso.cambiate) {
        attese.c_cc[VERASE] = '\b';
        forme.imposta(attese);
    }
    kill(forme.pid(), SIGCONT);
    ASSERT_TRUE(forme.attendiChe([&] { return (forme.impostazioni().c_lflag & ECHO) == 0; }));
    ASSERT_TRUE(forme.attendi("e - Esci", 2));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_EQ(forme.ricevuto(), menu + menu);
    forme.scrivi("1");
    ASSERT_TRUE(forme.attendi("lato : "));
    ASSERT_TRUE(forme.attendiInLettura());
    EXPECT_TRUE(stesseImpostazioni(attese, forme.impostazioni()));
    forme.scrivi("5\r");
    ASSERT_TRUE(forme.attendi("lato : 5\r\n"));  // con l'eco
    ASSERT_TRUE(forme.attendi("perimetro = 20\r\n"));
    ASSERT_NO_FATAL_FAILURE(dallaPausaAllUscita(forme, 3));
    EXPECT_TRUE(stesseImpostazioni(attese, forme.impostazioni()));
}

INSTANTIATE_TEST_SUITE_P(Terminale, FermoERipreso,
                         testing::Values(CasoRipresa{"ModoTastoRimesso", false},
                                         CasoRipresa{"ImpostazioniNuove", true}),
                         [](const testing::TestParamInfo<CasoRipresa>& info) {
                             return std::string{info.param.nome};
                         });

// Ctrl-D al menu è la fine dell'input: si esce come con "e".
TEST(Terminale, CtrlDAlMenu) {
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    forme.scrivi("\x04");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

// Il terminale che sparisce, con SIGHUP ignorato, chiude la sessione come la fine dell'input.
TEST(Terminale, TerminaleChiuso) {
    Avvio avvio = schermate::forme();
    avvio.ignorati = {SIGHUP};
    Pty forme{avvio};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.chiudiPrincipale();
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
}

// Un ingresso lasciato non bloccante da un altro programma: il programma
// attende comunque i tasti e i numeri, e alla fine lo lascia com'era.
TEST(Terminale, IngressoNonBloccante) {
    Avvio avvio = schermate::forme();
    avvio.nonBloccante = true;
    Pty forme{avvio};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, Punto::richiesta));
    EXPECT_EQ(forme.flag() & O_NONBLOCK, 0);
    forme.scrivi("5\r");
    ASSERT_TRUE(forme.attendi("perimetro = 20\r\n"));
    ASSERT_TRUE(forme.attendiInLettura());
    ASSERT_NO_FATAL_FAILURE(dallaPausaAllUscita(forme, 2));
    EXPECT_NE(forme.flag() & O_NONBLOCK, 0);
}

// Anche un segnale che termina il programma lascia l'ingresso non bloccante.
TEST(Terminale, IngressoNonBloccanteDopoUnSegnale) {
    Avvio avvio = schermate::forme();
    avvio.nonBloccante = true;
    Pty forme{avvio};
    ASSERT_NO_FATAL_FAILURE(raggiungi(forme, Punto::richiesta));
    kill(forme.pid(), SIGTERM);
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGTERM);
    EXPECT_NE(forme.flag() & O_NONBLOCK, 0);
}

// Ctrl-D dopo le cifre di un numero: il numero vale, il risultato si vede, poi
// la fine dell'input chiude la sessione senza attendere il tasto della pausa.
TEST(Terminale, CtrlDDopoUnNumero) {
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    forme.scrivi("1");
    ASSERT_TRUE(forme.attendi("lato : "));
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi("3\x04");
    ASSERT_TRUE(forme.attendiInLettura());
    forme.scrivi("\x04");
    const int stato = forme.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
    EXPECT_TRUE(forme.ricevuto().ends_with("\tperimetro = 12\r\n\r\n")) << forme.ricevuto();
    EXPECT_EQ(pty::conta(forme.ricevuto(), "e - Esci"), 1U);
    EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
}

// L'attesa al menu non consuma CPU: il programma è fermo nella lettura.
TEST(Terminale, AttesaSenzaConsumo) {
    Pty forme{schermate::forme()};
    ASSERT_TRUE(forme.attendi("e - Esci"));
    ASSERT_TRUE(forme.attendiInLettura());
    const long prima = pty::tempoCpu(forme.pid());
    std::this_thread::sleep_for(1s);
    EXPECT_LE(pty::tempoCpu(forme.pid()) - prima, 1);
    EXPECT_LT(prima, 20);  // meno di 0,2 s per arrivare al menu
}

// Una forma dalla riga di comando: solo il risultato, né pulizia né attesa di un
// tasto, e il terminale com'era; un argomento con sequenze di controllo è citato,
// mai scritto così com'è.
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
        Avvio avvio = schermate::forme();
        avvio.comando.insert(avvio.comando.end(), caso.argomenti.begin(), caso.argomenti.end());
        Pty forme{avvio};
        const int stato = forme.attendiFine();
        EXPECT_TRUE(WIFEXITED(stato));
        EXPECT_EQ(WEXITSTATUS(stato), caso.stato);
        EXPECT_EQ(forme.ricevuto(), conRitornoCarrello(caso.ricevuto));
        EXPECT_TRUE(stesseImpostazioni(forme.iniziali(), forme.impostazioni()));
    }
}

}  // namespace
