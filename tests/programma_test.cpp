// Il programma intero, eseguito con uno standard input preparato: la
// trascrizione completa, byte per byte, e lo stato di uscita.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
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
const std::string latiTriangolo =
    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ";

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
        "E\n0\n6\n \n"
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

// Un input che finisce senza "e" chiude la sessione subito, come "e".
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
        const auto inizio = std::chrono::steady_clock::now();
        const Esecuzione run = forme(caso.ingresso);
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds{5});
        EXPECT_EQ(run.uscita, righe(caso.uscita)) << caso.ingresso;
        EXPECT_EQ(run.stato, 1) << caso.ingresso;
    }
}

// Oltre l'intervallo di double conta il formato di long double. Dove è double
// (armhf) 1e400 è fuori intervallo e rifiutato come 1e99999, e un'area oltre
// 1.8e308 è infinita; con x87 e con la quadrupla (fino a circa 1e4932) no.
TEST(Programma, NumeriOltreIlDouble) {
#ifdef FORME_SOTTO_VALGRIND
    GTEST_SKIP() << "valgrind esegue le operazioni x87 con la sola precisione di double";
#endif
    struct Caso {
        const char* ingresso;
        std::string conDouble;  // dove long double è double
        std::string esteso;     // x87, quadrupla
    };
    const std::string quadrato = menu + schermata("Quadrato") + "\tInserisci il lato : ";
    const std::string rifiuto = quadrato + nonValido + "\tInserisci il lato : \n";
    const std::vector<Caso> casi = {
        {"1\n1e99999\n", rifiuto, rifiuto},
        {"1\n1e400\n", rifiuto,
         quadrato + "\n\tlato = 1e+400\n\tarea = 1e+800\n\tperimetro = 4e+400\n\n"},
        {"1\n1e200\n", quadrato + "\n\tlato = 1e+200\n\tarea = inf\n\tperimetro = 4e+200\n\n",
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
#ifdef FORME_SOTTO_VALGRIND
    GTEST_SKIP() << "valgrind esegue le operazioni x87 con la sola precisione di double";
#endif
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
        "4\n2\n3\n2\nx\n"
        "5\n-0\nx\n"
        "e\n");
    const std::string atteso =
        menu + schermata("Quadrato") + "\tInserisci il lato : " + negativa +
        "\tInserisci il lato : " + "\n\tlato = 0\n\tarea = 0\n\tperimetro = 0\n" + menu +
        schermata("Triangolo") + latiTriangolo +
        "\tI lati non formano un triangolo: ciascun lato deve essere al massimo la somma "
        "degli altri due.\n" +
        "\tInserisci il lato a : \tInserisci il lato b : " + negativa +
        "\tInserisci il lato b : \tInserisci il lato c : " +
        "\n\tlato a = 1\n\tlato b = 2\n\tlato c = 3\n\tarea = 0\n\tperimetro = 6\n" + menu +
        schermata("Rombo") + "\tInserisci il lato : \tInserisci l'altezza : " +
        "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n" +
        "\tInserisci l'altezza : " + "\n\tlato = 2\n\taltezza = 2\n\tarea = 4\n\tperimetro = 8\n" +
        menu + schermata("Cerchio") +
        "\tinserisci il raggio : " + "\n\traggio = 0\n\tarea = 0\n\tcirconferenza = 0\n" + menu +
        "\n";
    EXPECT_EQ(run.uscita, righe(atteso));
    EXPECT_EQ(run.stato, 1);
}

// Con un argomento il programma non apre il menu: aiuto, versione o errore.
TEST(Programma, Argomenti) {
    const Esecuzione aiuto = forme("e\n", {"--help"});
    EXPECT_EQ(aiuto.uscita.rfind(righe("Uso: forme [--help | --version]\n"), 0), 0U)
        << aiuto.uscita;
    EXPECT_EQ(aiuto.stato, 0);

    const Esecuzione versione = forme("e\n", {"--version"});
    EXPECT_EQ(versione.uscita,
              righe("forme " FORME_VERSIONE "\naritmetica: long double, mantissa di " +
                    std::to_string(mantissaLongDouble) + " bit\n"));
    EXPECT_EQ(versione.stato, 0);

    for (const std::vector<std::string>& sbagliati :
         {std::vector<std::string>{"-x"}, {"--aiuto"}, {""}, {"--help", "--version"}}) {
        const Esecuzione run = forme("e\n", sbagliati);
        EXPECT_EQ(run.uscita, "");
        EXPECT_EQ(run.stato, 2);
        EXPECT_EQ(run.errori.find("forme: "), 0U) << run.errori;
        EXPECT_EQ(run.errori.find('\n'), run.errori.size() - 1) << "una riga sola";
        EXPECT_EQ(run.errori.find("forme: "), run.errori.rfind("forme: "));
    }
}

}  // namespace
