// Il programma intero, eseguito con uno standard input preparato: la
// trascrizione completa, byte per byte, e lo stato di uscita.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/formato.h"
#include "tests/processo.h"
#include "tests/righe.h"

#ifndef FORME_AVVIO
#define FORME_AVVIO
#endif

namespace {

const std::string titolo =
    "\n\tCalcolo dell'area e del perimetro di alcune forme geometriche\n\n"
    "\tutilizzando la classe astratta Forma\n\n";

const std::string menu = titolo +
                         "\n\t\tMenu\n"
                         "\n\t1 - Quadrato"
                         "\n\t2 - Rettangolo"
                         "\n\t3 - Triangolo"
                         "\n\t4 - Rombo"
                         "\n\t5 - Cerchio"
                         "\n\te - Esci";

// Il titolo e l'intestazione di una schermata.
std::string schermata(const std::string& nome) {
    return titolo + "\n\t" + nome + "\n\n";
}

const std::string nonValido =
    "\tValore non valido: scrivi un numero, con il punto come separatore decimale.\n";
const std::string negativa = "\tLa misura deve essere un numero positivo o zero.\n";
const std::string infinitoONan =
    "\tValore non valido: infinito e NaN non sono misure; scrivi un numero.\n";
const std::string troppoLungo = "\tValore non valido: più di 4096 caratteri.\n";

// I limiti dei long double di questa piattaforma come li scrive il programma.
const std::string massimo = mantissaLongDouble == 53 ? "1.79769e+308" : "1.18973e+4932";
const std::string minimo = mantissaLongDouble == 53 ? "2.22507e-308" : "3.3621e-4932";
const std::string troppoGrande =
    "\tValore fuori dall'intervallo: il numero più grande è circa " + massimo + ".\n";
const std::string troppoPiccolo =
    "\tValore fuori dall'intervallo: il numero più piccolo, oltre lo zero, è circa " + minimo +
    ".\n";
const std::string nonTriangolo =
    "\tI lati non formano un triangolo: ciascun lato deve essere al massimo la somma degli "
    "altri due.\n";
const std::string fuoriIntervallo =
    "\tMisure fuori dall'intervallo di calcolo: area o perimetro troppo grandi o troppo "
    "piccoli.\n";
const std::string latiTriangolo =
    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ";

// Valgrind calcola i long double x87 con la precisione del double: le trascrizioni
// che dipendono dalla precisione e dall'intervallo dei long double non valgono.
#ifdef FORME_X87_EMULATO
constexpr bool x87Emulato = true;
#else
constexpr bool x87Emulato = false;
#endif

// Le misure oltre l'intervallo del double (1e3000) si scrivono dove long double va
// più in là (x87, quadrupla), non dove è il double stesso né sotto valgrind.
constexpr bool oltreIlDouble = !x87Emulato && mantissaLongDouble > 53;

// Le righe come le scrive il programma: su Windows ogni a capo è CR LF.
std::string righe(const std::string& testo) {
#ifdef FORME_RIGHE_WINDOWS
    return conRitornoCarrello(testo);
#else
    return testo;
#endif
}

// forme, preceduto da un eventuale strumento (valgrind) con le sue opzioni.
Esecuzione forme(const std::string& ingresso, const std::vector<std::string>& argomenti = {}) {
    std::vector<std::string> comando = {FORME_AVVIO};
    comando.emplace_back(FORME_ESEGUIBILE);
    comando.insert(comando.end(), argomenti.begin(), argomenti.end());
    return esegui(comando, ingresso);
}

// Ogni tasto del menu, tasti sconosciuti, un valore rifiutato, poi "e".
TEST(Programma, TuttoIlMenu) {
    const Esecuzione run = forme(
        "1\n5\nx\n"
        "2\n3 4\nx\n"
        "3\n3\nabc\n4\n5\nx\n"
        "4\n5\n4\nx\n"
        "5\n1\nx\n"
        "E\n0\n6\n-\n"
        "e\n");
    const std::string atteso =
        menu + schermata("Quadrato") +
        "\tInserisci il lato : " + "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n" + menu +
        schermata("Rettangolo") + "\tInserisci la base : \tInserisci l'altezza : " +
        "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n" + menu +
        schermata("Triangolo") + "\tInserisci il lato a : \tInserisci il lato b : " + nonValido +
        "\tInserisci il lato b : \tInserisci il lato c : " +
        "\n\tlato a = 3\n\tlato b = 4\n\tlato c = 5\n\tarea = 6\n\tperimetro = 12\n" + menu +
        schermata("Rombo") + "\tInserisci il lato : \tInserisci l'altezza : " +
        "\n\tlato = 5\n\taltezza = 4\n\tarea = 20\n\tperimetro = 20\n" + menu +
        schermata("Cerchio") +
        "\tinserisci il raggio : " + "\n\traggio = 1\n\tarea = 3.14\n\tcirconferenza = 6.28\n" +
        menu + menu + menu + menu + menu + "\n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

TEST(Programma, EscePerSubito) {
    const Esecuzione run = forme("e\n");
    EXPECT_EQ(run.uscita, righe(menu + "\n"));
    EXPECT_EQ(run.stato, 1);
}

// Un input che finisce senza "e" chiude la sessione subito, come "e": il programma
// non attende altro (se attendesse, esegui lo ucciderebbe e lo stato non sarebbe 1).
TEST(Programma, FineDellInputSenzaE) {
    struct Caso {
        const char* ingresso;
        std::string uscita;
    };
    const std::vector<Caso> casi = {
        {"", menu + "\n"},
        {"7\n", menu + menu + "\n"},
        {"1\n", menu + schermata("Quadrato") + "\tInserisci il lato : \n"},
        {"1\nabc", menu + schermata("Quadrato") + "\tInserisci il lato : " + nonValido +
                       "\tInserisci il lato : \n"},
        {"1\n5\n", menu + schermata("Quadrato") + "\tInserisci il lato : " +
                       "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n\n"},
    };
    for (const Caso& caso : casi) {
        const Esecuzione run = forme(caso.ingresso);
        EXPECT_EQ(run.uscita, righe(caso.uscita)) << caso.ingresso;
        EXPECT_EQ(run.stato, 1) << caso.ingresso;
    }
}

// Oltre l'intervallo di double conta il formato di long double. Dove è double
// (armhf) 1e400 è fuori intervallo e rifiutato come 1e99999, e un'area oltre
// 1.8e308 è fuori dall'intervallo di calcolo; con x87 e con la quadrupla (fino a
// circa 1e4932) no.
TEST(Programma, NumeriOltreIlDouble) {
    if (x87Emulato) {
        GTEST_SKIP() << "long double calcolati come double";
    }
    struct Caso {
        const char* ingresso;
        std::string conDouble;  // dove long double è double
        std::string esteso;     // x87, quadrupla
    };
    const std::string quadrato = menu + schermata("Quadrato") + "\tInserisci il lato : ";
    const std::string rifiuto = quadrato + troppoGrande + "\tInserisci il lato : \n";
    const std::vector<Caso> casi = {
        {"1\n1e99999\n", rifiuto, rifiuto},
        {"1\n1e400\n", rifiuto,
         quadrato + "\n\tlato = 1e+400\n\tarea = 1e+800\n\tperimetro = 4e+400\n\n"},
        {"1\n1e200\n", quadrato + fuoriIntervallo + "\tInserisci il lato : \n",
         quadrato + "\n\tlato = 1e+200\n\tarea = 1e+400\n\tperimetro = 4e+200\n\n"},
    };
    for (const Caso& caso : casi) {
        const Esecuzione run = forme(caso.ingresso);
        EXPECT_EQ(run.uscita, righe(mantissaLongDouble == 53 ? caso.conDouble : caso.esteso))
            << caso.ingresso;
        EXPECT_EQ(run.stato, 1) << caso.ingresso;
    }
}

// 5710 × 77.55 è 442810.5, a metà fra due numeri di sei cifre: decide l'errore
// con cui ogni formato rappresenta 77.55. Con la mantissa di 64 bit di x87 (Linux
// x86-64 e Windows) il prodotto sta sopra, con la quadrupla e con double sotto.
TEST(Programma, UltimaCifraSecondoIlFormato) {
    if (x87Emulato) {
        GTEST_SKIP() << "long double calcolati come double";
    }
    const Esecuzione run = forme("2\n5710\n77.55\nx\ne\n");
    const std::string area = mantissaLongDouble == 64 ? "442811" : "442810";
    EXPECT_EQ(run.uscita, righe(menu + schermata("Rettangolo") +
                                "\tInserisci la base : \tInserisci l'altezza : " +
                                "\n\tbase = 5710\n\taltezza = 77.55\n\tarea = " + area +
                                "\n\tperimetro = 11575.1\n" + menu + "\n"));
    EXPECT_EQ(run.stato, 1);
}

// Misure senza senso rifiutate e richieste; i limiti (zero, triangolo degenere,
// altezza uguale al lato) accettati.
TEST(Programma, MisureRifiutateEAccettate) {
    const Esecuzione run = forme(
        "1\n-2\n0\nx\n"
        "3\n1\n1\n3\n1\n-2\n2\n3\nx\n"
        "4\n2\n3\n2\n2\nx\n"
        "5\n-0\nx\n"
        "e\n");
    const std::string atteso =
        menu + schermata("Quadrato") + "\tInserisci il lato : " + negativa +
        "\tInserisci il lato : " + "\n\tlato = 0\n\tarea = 0\n\tperimetro = 0\n" + menu +
        schermata("Triangolo") + latiTriangolo + nonTriangolo +
        "\tInserisci il lato a : \tInserisci il lato b : " + negativa +
        "\tInserisci il lato b : \tInserisci il lato c : " +
        "\n\tlato a = 1\n\tlato b = 2\n\tlato c = 3\n\tarea = 0\n\tperimetro = 6\n" + menu +
        schermata("Rombo") + "\tInserisci il lato : \tInserisci l'altezza : " +
        "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n" +
        "\tInserisci il lato : \tInserisci l'altezza : " +
        "\n\tlato = 2\n\taltezza = 2\n\tarea = 4\n\tperimetro = 8\n" + menu + schermata("Cerchio") +
        "\tinserisci il raggio : " + "\n\traggio = 0\n\tarea = 0\n\tcirconferenza = 0\n" + menu +
        "\n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

// Aree e perimetri che escono dall'intervallo di calcolo: il rifiuto e di nuovo tutte
// le misure della schermata, dalla prima; il controllo viene dopo quelli del
// triangolo e del rombo. Misure oltre il double: solo dove long double va più in là.
TEST(Programma, RisultatiFuoriDallIntervallo) {
    if (!oltreIlDouble) {
        GTEST_SKIP() << "qui long double non va oltre il double";
    }
    const Esecuzione run = forme(
        "1\n1e4932\n2\nx\n"
        "5\n1e2466\n1\nx\n"
        "2\n1e3000\n1e3000\n3\n4\nx\n"
        "1\n1e-2470\n0\nx\n"
        "3\n1 1 3\n1e-3000 1e-3000 1e-3000\n3 4 5\nx\n"
        "4\n1e3000\n1e3001\n1e3000 1e3000\n5 4\nx\n"
        "e\n");
    const std::string atteso =
        menu + schermata("Quadrato") + "\tInserisci il lato : " + fuoriIntervallo +
        "\tInserisci il lato : " + "\n\tlato = 2\n\tarea = 4\n\tperimetro = 8\n" + menu +
        schermata("Cerchio") + "\tinserisci il raggio : " + fuoriIntervallo +
        "\tinserisci il raggio : " + "\n\traggio = 1\n\tarea = 3.14\n\tcirconferenza = 6.28\n" +
        menu + schermata("Rettangolo") +
        "\tInserisci la base : \tInserisci l'altezza : " + fuoriIntervallo +
        "\tInserisci la base : \tInserisci l'altezza : " +
        "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n" + menu +
        schermata("Quadrato") + "\tInserisci il lato : " + fuoriIntervallo +
        "\tInserisci il lato : " + "\n\tlato = 0\n\tarea = 0\n\tperimetro = 0\n" + menu +
        schermata("Triangolo") + latiTriangolo + nonTriangolo + latiTriangolo + fuoriIntervallo +
        latiTriangolo +
        "\n\tlato a = 3\n\tlato b = 4\n\tlato c = 5\n\tarea = 6\n\tperimetro = 12\n" + menu +
        schermata("Rombo") + "\tInserisci il lato : \tInserisci l'altezza : " +
        "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n" +
        "\tInserisci il lato : \tInserisci l'altezza : " + fuoriIntervallo +
        "\tInserisci il lato : \tInserisci l'altezza : " +
        "\n\tlato = 5\n\taltezza = 4\n\tarea = 20\n\tperimetro = 20\n" + menu + "\n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

// I numeri ai limiti dell'intervallo: sotto il minimo normale non sono numeri, lo
// zero in ogni forma è zero; i triangoli degeneri scritti in decimale hanno area 0.
TEST(Programma, NumeriAiLimitiETriangoliDegeneri) {
    if (x87Emulato) {
        GTEST_SKIP() << "long double calcolati come double";
    }
    const Esecuzione run = forme(
        "1\n1e-4950\n1e-5000\n0e-99999\nx\n"
        "3\n0.1\n0.2\n0.3\nx\n"
        "3\n1 1 2.001\n1.1 2.2 3.3\nx\n"
        "e\n");
    const std::string atteso =
        menu + schermata("Quadrato") + "\tInserisci il lato : " + troppoPiccolo +
        "\tInserisci il lato : " + troppoPiccolo +
        "\tInserisci il lato : " + "\n\tlato = 0\n\tarea = 0\n\tperimetro = 0\n" + menu +
        schermata("Triangolo") + latiTriangolo +
        "\n\tlato a = 0.1\n\tlato b = 0.2\n\tlato c = 0.3\n\tarea = 0\n\tperimetro = 0.6\n" + menu +
        schermata("Triangolo") + latiTriangolo + nonTriangolo + latiTriangolo +
        "\n\tlato a = 1.1\n\tlato b = 2.2\n\tlato c = 3.3\n\tarea = 0\n\tperimetro = 6.6\n" + menu +
        "\n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

// Da un file: ogni spazio, anche in fondo a una riga di numeri, non è un tasto; un
// numero tagliato dalla fine dell'input è rifiutato prima che la sessione finisca.
TEST(Programma, SpaziNonSonoTastiENumeroTagliato) {
    const Esecuzione run = forme("1\n5 \n \t x\n\f\v 1\r\n1e");
    const std::string atteso =
        menu + schermata("Quadrato") +
        "\tInserisci il lato : " + "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n" + menu +
        schermata("Quadrato") + "\tInserisci il lato : " + nonValido + "\tInserisci il lato : \n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

// forme eseguito da sh con una redirezione del suo standard output (o altro
// codice di sh attorno); "$@" è il comando di forme.
Esecuzione formeDaSh(const std::string& codice, const std::string& ingresso,
                     const std::vector<std::string>& argomenti = {}) {
    std::vector<std::string> comando = {"sh", "-c", codice, "sh", FORME_AVVIO};
    comando.emplace_back(FORME_ESEGUIBILE);
    comando.insert(comando.end(), argomenti.begin(), argomenti.end());
    return esegui(comando, ingresso);
}

std::string moltiQuadrati(int quanti) {
    std::string ingresso;
    for (int i = 0; i < quanti; ++i) {
        ingresso += "1\n5\nx\n";
    }
    return ingresso + "e\n";
}

struct CasoScrittura {
    const char* nome;
    const char* codice;  // codice di sh che esegue forme ("$@")
    std::vector<std::string> argomenti;
    int quadrati;        // schermate nell'input
    const char* errore;  // il motivo detto da forme
};

void PrintTo(const CasoScrittura& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class ScritturaFallita : public testing::TestWithParam<CasoScrittura> {};

// Una scrittura che non riesce ferma il programma: una riga su standard error e
// stato 3, anche per --help e --version.
TEST_P(ScritturaFallita, StatoTreEUnaRiga) {
#ifdef FORME_RIGHE_WINDOWS
    GTEST_SKIP() << "/dev/full e i descrittori chiusi sono di Linux";
#endif
    const CasoScrittura& caso = GetParam();
    const Esecuzione run = formeDaSh(caso.codice, moltiQuadrati(caso.quadrati), caso.argomenti);
    EXPECT_EQ(run.stato, 3) << run.errori;
    EXPECT_EQ(run.errori, std::string{"forme: scrittura sullo standard output non riuscita: "} +
                              caso.errore + "\n");
    // si ferma alla scrittura fallita, senza leggere il resto dell'input
    EXPECT_LT(run.ingressoLetto, 64U * 1024U);
}

INSTANTIATE_TEST_SUITE_P(
    Programma, ScritturaFallita,
    testing::Values(CasoScrittura{"AiutoSuDiscoPieno",
                                  "exec \"$@\" >/dev/full",
                                  {"--help"},
                                  0,
                                  "spazio esaurito sul dispositivo"},
                    CasoScrittura{"VersioneSenzaUscita",
                                  "exec \"$@\" >&-",
                                  {"--version"},
                                  0,
                                  "descrittore di file non valido"},
                    CasoScrittura{"SessioneSuDiscoPieno",
                                  "exec \"$@\" >/dev/full",
                                  {},
                                  1,
                                  "spazio esaurito sul dispositivo"},
                    CasoScrittura{"FormaDaComandoSuDiscoPieno",
                                  "exec \"$@\" >/dev/full",
                                  {"quadrato", "5"},
                                  0,
                                  "spazio esaurito sul dispositivo"},
                    CasoScrittura{"DisegnoSuDiscoPieno",
                                  "exec \"$@\" >/dev/full",
                                  {"--svg", "triangolo", "3", "4", "5"},
                                  0,
                                  "spazio esaurito sul dispositivo"},
                    CasoScrittura{"LungaSessioneSuDiscoPieno",
                                  "exec \"$@\" >/dev/full",
                                  {},
                                  20000,
                                  "spazio esaurito sul dispositivo"},
                    // SIGPIPE ignorato: la pipe chiusa è un errore di scrittura come gli altri
                    CasoScrittura{
                        "PipeChiusa",
                        "stato=$(mktemp); trap '' PIPE; { \"$@\"; echo $? >\"$stato\"; } | "
                        "head -c 1 >/dev/null; s=$(cat \"$stato\"); rm -f \"$stato\"; exit \"$s\"",
                        {},
                        20000,
                        "pipe interrotta"}),
    [](const testing::TestParamInfo<CasoScrittura>& info) { return std::string{info.param.nome}; });

// Guidato attraverso le pipe da un programma che scrive ogni risposta solo dopo aver
// letto la domanda: ogni richiesta arriva prima che il programma si fermi ad attenderla.
TEST(Programma, DialogoAttraversoLePipe) {
    std::vector<std::string> comando = {FORME_AVVIO};
    comando.emplace_back(FORME_ESEGUIBILE);
    Dialogo dialogo{comando};
    const std::vector<std::pair<std::string, std::string>> passi = {
        {"e - Esci", "3\n"},
        {"Inserisci il lato a : ", "3\n"},
        {"Inserisci il lato b : ", "4\n"},
        {"Inserisci il lato c : ", "5\n"},
        {righe("perimetro = 12\n"), "x\n"},
        {"e - Esci", "4\n"},
        {"Inserisci il lato : ", "2\n"},
        {"Inserisci l'altezza : ", "3\n"},
        {righe("uguale al lato.\n") + "\tInserisci il lato : ", "3\n"},
        {"Inserisci l'altezza : ", "2\n"},
        {righe("perimetro = 12\n"), "x\n"},
        {"e - Esci", "e\n"},
    };
    for (const auto& [domanda, risposta] : passi) {
        ASSERT_TRUE(dialogo.attendi(domanda)) << "non arriva: " << domanda;
        dialogo.scrivi(risposta);
    }
    EXPECT_EQ(dialogo.fine(), 1);
}

// Con un argomento il programma non apre il menu: aiuto, versione o errore.
TEST(Programma, Argomenti) {
    const Esecuzione aiuto = forme("e\n", {"--help"});
    EXPECT_EQ(aiuto.uscita.rfind(righe("Uso: forme [-h | --help | --version]\n"), 0), 0U)
        << aiuto.uscita;
    EXPECT_EQ(aiuto.stato, 0);
    const Esecuzione h = forme("e\n", {"-h"});
    EXPECT_EQ(h.uscita, aiuto.uscita);
    EXPECT_EQ(h.stato, 0);

    const Esecuzione versione = forme("e\n", {"--version"});
    EXPECT_EQ(versione.uscita,
              righe("forme " FORME_VERSIONE "\naritmetica: long double, mantissa di " +
                    std::to_string(mantissaLongDouble) +
                    " bit\nCopyright (c) 2026 gli autori di forme\n"
                    "Licenza MIT: software libero, senza alcuna garanzia.\n"));
    EXPECT_EQ(versione.stato, 0);

    // "--" chiude le opzioni: da solo lascia il menu, prima di un'opzione la rende
    // un argomento come gli altri
    const Esecuzione soloFine = forme("e\n", {"--"});
    EXPECT_EQ(soloFine.uscita, righe(menu + "\n"));
    EXPECT_EQ(soloFine.stato, 1);
    for (const std::vector<std::string>& sbagliati : {std::vector<std::string>{"-x"},
                                                      {"--aiuto"},
                                                      {""},
                                                      {"--help", "--version"},
                                                      {"-h", "--"},
                                                      {"--", "--help"},
                                                      {"--", "-h"},
                                                      {"--", "--"},
                                                      {"--svg"},
                                                      {"--svg", "--"},
                                                      {"--svg", "--help"},
                                                      {"--svg", "--svg", "quadrato", "5"},
                                                      {"--", "--svg", "quadrato", "5"},
                                                      {"quadrato", "--svg", "5"},
                                                      {"quadrato", "5", "--help"}}) {
        const Esecuzione run = forme("e\n", sbagliati);
        EXPECT_EQ(run.uscita, "");
        EXPECT_EQ(run.stato, 2) << sbagliati[0];
        EXPECT_EQ(run.errori.find("forme: "), 0U) << run.errori;
        EXPECT_EQ(run.errori.find('\n'), run.errori.size() - 1) << "una riga sola";
        EXPECT_EQ(run.errori.find("forme: "), run.errori.rfind("forme: "));
    }
}

// Ogni argomento sbagliato è detto per ciò che è: un'opzione sconosciuta, un'opzione
// fuori posto, una forma che manca (la decisione completa è in opzioni_test.cpp).
TEST(Programma, ArgomentiSbagliatiDettiPerCioCheSono) {
    const std::string vedi = " (vedi forme --help)\n";
    struct Caso {
        std::vector<std::string> argomenti;
        std::string errore;
    };
    for (const Caso& caso : {
             Caso{{"-x"}, R"(forme: opzione sconosciuta: "-x")" + vedi},
             Caso{{"--versione"}, R"(forme: opzione sconosciuta: "--versione")" + vedi},
             Caso{{"quadrato", "--svg", "5"},
                  "forme: l'opzione --svg va scritta prima della forma" + vedi},
             Caso{{"--svg", "--help"},
                  "forme: --help va scritta da sola, senza altri argomenti" + vedi},
             Caso{{"--svg", "--"},
                  "forme: --svg vuole dopo di sé una forma e le sue misure" + vedi},
         }) {
        const Esecuzione run = forme("", caso.argomenti);
        EXPECT_EQ(run.errori, righe(caso.errore));
        EXPECT_EQ(run.stato, 2);
    }
}

// Una parola troppo lunga è rifiutata dal menu come dalla riga di comando, con la
// stessa frase; la riga di comando la mostra accorciata.
TEST(Programma, ParolaTroppoLungaComeSullaRigaDiComando) {
    const std::string cifre = std::string(5000, '0') + "5";
    const Esecuzione menuRun = forme("1\n" + cifre + "\n5\nx\ne\n");
    EXPECT_EQ(menuRun.uscita,
              righe(menu + schermata("Quadrato") + "\tInserisci il lato : " + troppoLungo +
                    "\tInserisci il lato : " + "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n" +
                    menu + "\n"));
    const Esecuzione comando = forme("", {"quadrato", cifre});
    EXPECT_EQ(comando.errori,
              righe("forme: Valore non valido: più di 4096 caratteri. (argomento \"" +
                    std::string(40, '0') + "\"... di 5001 caratteri)\n"));
    EXPECT_EQ(comando.stato, 2);
}

// Una forma dalla riga di comando: forme FORMA MISURE...

// La frase di una riga di rifiuto delle schermate, senza tabulazione e a capo.
std::string frase(const std::string& rigaDellaSchermata) {
    return rigaDellaSchermata.substr(1, rigaDellaSchermata.size() - 2);
}

// Il rifiuto sulla riga di comando: la frase della schermata, con l'argomento citato.
std::string rifiuto(const std::string& rigaDellaSchermata, const std::string& citazione = {}) {
    std::string riga = "forme: " + frase(rigaDellaSchermata);
    if (!citazione.empty()) {
        riga += " (argomento " + citazione + ")";
    }
    return riga + "\n";
}

const std::string romboImpossibile =
    "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n";

std::string uso(const std::string& forma) {
    return "forme: numero di misure sbagliato; uso: forme " + forma + "\n";
}

const std::string elencoForme =
    " (le forme sono quadrato, rettangolo, triangolo, rombo e cerchio; vedi forme --help)\n";

std::string formaSconosciuta(const std::string& citazione) {
    return "forme: forma sconosciuta: " + citazione + elencoForme;
}

// Che cosa serve a un caso oltre al programma.
enum class Richiede {
    niente,
    oltreIlDouble,  // misure oltre l'intervallo del double
    nonUtf8,  // argomenti che non sono UTF-8: la riga di comando di Windows (UTF-16) non li ha
};

struct CasoComando {
    const char* nome;
    std::vector<std::string> argomenti;
    std::string uscita;
    std::string errori;
    int stato;
    Richiede richiede = Richiede::niente;
};

void PrintTo(const CasoComando& caso, std::ostream* uscita) {
    *uscita << caso.nome;  // gli argomenti possono contenere byte di controllo
}

class FormaDaComando : public testing::TestWithParam<CasoComando> {};

// Lo standard output e lo standard error esatti e lo stato; lo standard input
// non è mai letto.
TEST_P(FormaDaComando, UscitaErroriEStato) {
    const CasoComando& caso = GetParam();
    if (!oltreIlDouble && caso.richiede == Richiede::oltreIlDouble) {
        GTEST_SKIP() << "qui long double non va oltre il double";
    }
#ifdef FORME_RIGHE_WINDOWS
    if (caso.richiede == Richiede::nonUtf8) {
        GTEST_SKIP() << "la riga di comando di Windows è UTF-16: un byte non UTF-8 non vi arriva";
    }
#endif
    const Esecuzione run = forme("e\n1\n5\n", caso.argomenti);
    EXPECT_EQ(run.uscita, righe(caso.uscita));
    EXPECT_EQ(run.errori, righe(caso.errori));
    EXPECT_EQ(run.stato, caso.stato);
    EXPECT_EQ(run.ingressoLetto, 0U);

    // dopo "--" lo stesso
    std::vector<std::string> dopoLaFine = {"--"};
    dopoLaFine.insert(dopoLaFine.end(), caso.argomenti.begin(), caso.argomenti.end());
    const Esecuzione fine = forme("e\n1\n5\n", dopoLaFine);
    EXPECT_EQ(fine.uscita, run.uscita);
    EXPECT_EQ(fine.errori, run.errori);
    EXPECT_EQ(fine.stato, run.stato);

    // con --svg gli stessi rifiuti; ciò che è accettato diventa un disegno
    std::vector<std::string> disegno = {"--svg"};
    disegno.insert(disegno.end(), caso.argomenti.begin(), caso.argomenti.end());
    const Esecuzione svg = forme("e\n1\n5\n", disegno);
    EXPECT_EQ(svg.errori, run.errori);
    EXPECT_EQ(svg.stato, run.stato);
    EXPECT_EQ(svg.ingressoLetto, 0U);
    if (caso.stato == 0) {
        EXPECT_EQ(svg.uscita.rfind("<?xml ", 0), 0U) << svg.uscita;
        EXPECT_TRUE(svg.uscita.ends_with(righe("</svg>\n"))) << svg.uscita;
    } else {
        EXPECT_EQ(svg.uscita, "");
    }
}

// I disegni del README sono quelli che il programma scrive ora.
TEST(Programma, DisegniDelReadme) {
    struct Disegno {
        const char* file;
        std::vector<std::string> argomenti;
    };
    for (const Disegno& disegno :
         {Disegno{"disegni/triangolo-3-4-5.svg", {"--svg", "triangolo", "3", "4", "5"}},
          Disegno{"disegni/rombo-5-4.svg", {"--svg", "rombo", "5", "4"}}}) {
        std::ifstream file{std::string{FORME_SORGENTI "/"} + disegno.file, std::ios::binary};
        ASSERT_TRUE(file) << disegno.file;
        const std::string salvato{std::istreambuf_iterator<char>{file}, {}};
        const Esecuzione run = forme("", disegno.argomenti);
        EXPECT_EQ(run.stato, 0);
        EXPECT_EQ(run.uscita, righe(salvato))
            << disegno.file << " non è più ciò che forme scrive: rigeneralo con forme "
            << testing::PrintToString(disegno.argomenti);
    }
}

// Gli esempi del README nella sezione del disegno (`forme --svg ...` fra apici
// inversi, anche su due righe) danno davvero un disegno. Quelli oltre il double
// valgono solo dove long double va più in là.
TEST(Programma, EsempiDelDisegnoNelReadme) {
    std::ifstream file{FORME_SORGENTI "/README.md", std::ios::binary};
    ASSERT_TRUE(file);
    const std::string tutto{std::istreambuf_iterator<char>{file}, {}};
    const auto sezione = tutto.find("### Il disegno di una forma");
    ASSERT_NE(sezione, std::string::npos);
    const std::string readme = tutto.substr(sezione, tutto.find("\n## ", sezione) - sezione);
    const std::string segno = "`forme --svg ";
    int esempi = 0;
    for (auto da = readme.find(segno); da != std::string::npos; da = readme.find(segno, da)) {
        da += 1;
        const std::string esempio = readme.substr(da, readme.find('`', da) - da);
        std::vector<std::string> argomenti;
        std::istringstream parole{esempio};
        for (std::string parola; parole >> parola;) {
            argomenti.push_back(parola);
        }
        argomenti.erase(argomenti.begin());  // "forme"
        const bool oltre = esempio.find("e4000") != std::string::npos ||
                           esempio.find("e2000") != std::string::npos ||
                           esempio.find("e-2400") != std::string::npos;
        if (oltre && !oltreIlDouble) {
            continue;
        }
        const Esecuzione run = forme("", argomenti);
        EXPECT_EQ(run.stato, 0) << esempio << ": " << run.errori;
        EXPECT_EQ(run.uscita.rfind("<?xml ", 0), 0U) << esempio;
        ++esempi;
    }
    EXPECT_GE(esempi, oltreIlDouble ? 4 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Programma, FormaDaComando,
    testing::Values(
        // ogni forma, con il testo della sua schermata
        CasoComando{
            "Quadrato", {"quadrato", "5"}, "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n", "", 0},
        CasoComando{"Rettangolo",
                    {"rettangolo", "3", "4"},
                    "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n",
                    "",
                    0},
        CasoComando{"Triangolo",
                    {"triangolo", "3", "4", "5"},
                    "\n\tlato a = 3\n\tlato b = 4\n\tlato c = 5\n\tarea = 6\n\tperimetro = 12\n",
                    "",
                    0},
        CasoComando{"Rombo",
                    {"rombo", "5", "4"},
                    "\n\tlato = 5\n\taltezza = 4\n\tarea = 20\n\tperimetro = 20\n",
                    "",
                    0},
        CasoComando{"Cerchio",
                    {"cerchio", "2"},
                    "\n\traggio = 2\n\tarea = 12.56\n\tcirconferenza = 12.56\n",
                    "",
                    0},
        // i limiti accettati dalle schermate
        CasoComando{"DecimaliEdEsponente",
                    {"rettangolo", "2.5", "12e-1"},
                    "\n\tbase = 2.5\n\taltezza = 1.2\n\tarea = 3\n\tperimetro = 7.4\n",
                    "",
                    0},
        CasoComando{"MenoZeroEZero",
                    {"cerchio", "-0"},
                    "\n\traggio = 0\n\tarea = 0\n\tcirconferenza = 0\n",
                    "",
                    0},
        CasoComando{"TriangoloDegenere",
                    {"triangolo", "1", "2", "3"},
                    "\n\tlato a = 1\n\tlato b = 2\n\tlato c = 3\n\tarea = 0\n\tperimetro = 6\n",
                    "",
                    0},
        CasoComando{"RomboAltoQuantoIlLato",
                    {"rombo", "2", "2"},
                    "\n\tlato = 2\n\taltezza = 2\n\tarea = 4\n\tperimetro = 8\n",
                    "",
                    0},
        // ogni rifiuto delle schermate, con la loro frase
        CasoComando{"NonUnNumero", {"quadrato", "abc"}, "", rifiuto(nonValido, R"("abc")"), 2},
        CasoComando{
            "VirgolaDecimale", {"rettangolo", "3,5", "4"}, "", rifiuto(nonValido, R"("3,5")"), 2},
        CasoComando{"LettereDopo", {"cerchio", "5abc"}, "", rifiuto(nonValido, R"("5abc")"), 2},
        CasoComando{"TroppoGrande",
                    {"quadrato", "1e99999"},
                    "",
                    rifiuto(troppoGrande, R"("1e99999")"),
                    2,
                    Richiede::oltreIlDouble},
        CasoComando{"Infinito", {"cerchio", "inf"}, "", rifiuto(infinitoONan, R"("inf")"), 2},
        CasoComando{"Nan", {"rombo", "5", "NaN"}, "", rifiuto(infinitoONan, R"("NaN")"), 2},
        CasoComando{"TroppoPiccolo",
                    {"quadrato", "1e-99999"},
                    "",
                    rifiuto(troppoPiccolo, R"("1e-99999")"),
                    2,
                    Richiede::oltreIlDouble},
        // la stessa regola della lettura: al più 4096 caratteri, e l'argomento accorciato
        CasoComando{"QuattromilaNovantaseiCifre",
                    {"quadrato", std::string(4095, '0') + "5"},
                    "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n",
                    "",
                    0},
        CasoComando{"TroppeCifre",
                    {"quadrato", std::string(5000, '0') + "5"},
                    "",
                    rifiuto(troppoLungo, '"' + std::string(40, '0') + "\"... di 5001 caratteri"),
                    2},
        CasoComando{"ArgomentoVuoto", {"quadrato", ""}, "", rifiuto(nonValido, R"("")"), 2},
        CasoComando{"SpazioPrima", {"quadrato", " 5"}, "", rifiuto(nonValido, R"(" 5")"), 2},
        CasoComando{"Negativo", {"quadrato", "-2"}, "", rifiuto(negativa, R"("-2")"), 2},
        CasoComando{
            "SecondaMisuraNegativa", {"rombo", "5", "-4"}, "", rifiuto(negativa, R"("-4")"), 2},
        CasoComando{"PrimoRifiutoNellOrdine",
                    {"triangolo", "3", "-4", "x"},
                    "",
                    rifiuto(negativa, R"("-4")"),
                    2},
        CasoComando{
            "TriangoloImpossibile", {"triangolo", "1", "1", "3"}, "", rifiuto(nonTriangolo), 2},
        CasoComando{"RomboPiuAltoDelLato", {"rombo", "4", "5"}, "", rifiuto(romboImpossibile), 2},
        CasoComando{"AreaTroppoGrande",
                    {"quadrato", "1e4932"},
                    "",
                    rifiuto(fuoriIntervallo),
                    2,
                    Richiede::oltreIlDouble},
        CasoComando{"AreaTroppoPiccola",
                    {"quadrato", "1e-2470"},
                    "",
                    rifiuto(fuoriIntervallo),
                    2,
                    Richiede::oltreIlDouble},
        CasoComando{"TriangoloMinuscolo",
                    {"triangolo", "1e-3000", "1e-3000", "1e-3000"},
                    "",
                    rifiuto(fuoriIntervallo),
                    2,
                    Richiede::oltreIlDouble},
        CasoComando{"TriangoloPrimaDellIntervallo",
                    {"triangolo", "1", "1", "1e4000"},
                    "",
                    rifiuto(nonTriangolo),
                    2,
                    Richiede::oltreIlDouble},
        // quante misure, quale forma
        CasoComando{"QuadratoSenzaMisure", {"quadrato"}, "", uso("quadrato LATO"), 2},
        CasoComando{
            "RettangoloConUnaMisura", {"rettangolo", "3"}, "", uso("rettangolo BASE ALTEZZA"), 2},
        CasoComando{"TriangoloConQuattroMisure",
                    {"triangolo", "3", "4", "5", "6"},
                    "",
                    uso("triangolo A B C"),
                    2},
        CasoComando{"RomboConUnaMisura", {"rombo", "5"}, "", uso("rombo LATO ALTEZZA"), 2},
        CasoComando{"CerchioConDueMisure", {"cerchio", "1", "2"}, "", uso("cerchio RAGGIO"), 2},
        CasoComando{"QuanteMisurePrimaDeiNumeri",
                    {"rettangolo", "abc"},
                    "",
                    uso("rettangolo BASE ALTEZZA"),
                    2},
        CasoComando{"FormaSconosciuta", {"esagono", "3"}, "", formaSconosciuta(R"("esagono")"), 2},
        CasoComando{"NomeComeNelMenu",
                    {"Quadrato", "5"},
                    "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n",
                    "",
                    0},
        CasoComando{"SoloUnaMisura",
                    {"5"},
                    "",
                    "forme: manca la forma: prima delle misure viene il suo nome" + elencoForme,
                    2},
        // byte di controllo e UTF-8 non valido negli argomenti, mai scritti così come sono
        CasoComando{"EscapeInUnaMisura",
                    {"quadrato", "\x1b[2J5"},
                    "",
                    rifiuto(nonValido, R"("\x1b[2J5")"),
                    2},
        CasoComando{"ACapoInUnaMisura", {"quadrato", "5\n"}, "", rifiuto(nonValido, R"("5\n")"), 2},
        CasoComando{"EscapeNelNome",
                    {"\x1b]0;forme\x07"},
                    "",
                    formaSconosciuta(R"("\x1b]0;forme\x07")"),
                    2},
        CasoComando{
            "ControlloC1", {"quadrato", "\u009b2J"}, "", rifiuto(nonValido, R"("\u009b2J")"), 2},
        CasoComando{"Utf8NonValido",
                    {"quadrato", "5\xff"},
                    "",
                    rifiuto(nonValido, R"("5\xff")"),
                    2,
                    Richiede::nonUtf8},
        CasoComando{"LettereAccentate", {"perché"}, "", formaSconosciuta(R"("perché")"), 2}),
    [](const testing::TestParamInfo<CasoComando>& info) { return std::string{info.param.nome}; });

// Gli esempi dell'aiuto, uno per forma, eseguiti come sono scritti.
TEST(Programma, EsempiDellAiuto) {
    const std::string aiuto = forme("", {"--help"}).uscita;
    const std::string segno = "per esempio  forme ";
    std::vector<std::string> formeViste;
    for (auto da = aiuto.find(segno); da != std::string::npos; da = aiuto.find(segno, da)) {
        da += segno.size();
        const std::string esempio = aiuto.substr(da, aiuto.find_first_of("\r\n", da) - da);
        std::vector<std::string> argomenti;
        std::istringstream parole{esempio};
        for (std::string parola; parole >> parola;) {
            argomenti.push_back(parola);
        }
        const Esecuzione run = forme("", argomenti);
        EXPECT_EQ(run.stato, 0) << esempio;
        EXPECT_EQ(run.errori, "") << esempio;
        EXPECT_NE(run.uscita.find(righe("\n\tarea = ")), std::string::npos) << esempio;
        formeViste.push_back(argomenti.at(0));
    }
    EXPECT_EQ(formeViste, (std::vector<std::string>{"quadrato", "rettangolo", "triangolo", "rombo",
                                                    "cerchio"}));
}

}  // namespace
