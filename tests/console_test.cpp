// Lettura dei numeri e dei tasti da un flusso (file o pipe).

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "tests/flussi.h"

namespace {

constexpr const char* richiesta = "\tInserisci il lato : ";
const std::string rifiuto =
    "\tValore non valido: scrivi un numero, con il punto come separatore decimale.\n";

// I rifiuti dei numeri fuori dall'intervallo, con i limiti dei long double di qui.
std::string fuori(const std::string& frase, long double limite) {
    std::ostringstream riga;
    riga << "\tValore fuori dall'intervallo: " << frase << limite << ".\n";
    return riga.str();
}
const std::string troppoGrande =
    fuori("il numero più grande è circa ", std::numeric_limits<long double>::max());
const std::string troppoPiccolo = fuori("il numero più piccolo, oltre lo zero, è circa ",
                                        std::numeric_limits<long double>::min());
const std::string infinito =
    "\tValore non valido: infinito e NaN non sono misure; scrivi un numero.\n";

struct CasoNumero {
    const char* nome;
    const char* ingresso;
    long double numero;
    int rifiuti;                          // quante volte la richiesta è ripetuta
    const char* nonLetto;                 // ciò che resta per la lettura seguente
    const std::string* frase = &rifiuto;  // la riga di ogni rifiuto
};

void PrintTo(const CasoNumero& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class LetturaNumero : public testing::TestWithParam<CasoNumero> {};

TEST_P(LetturaNumero, AccettaORifiuta) {
    const CasoNumero& caso = GetParam();
    Flussi flussi{caso.ingresso};
    EXPECT_EQ(console::leggiNumero(richiesta), caso.numero);
    std::string atteso = richiesta;
    for (int i = 0; i < caso.rifiuti; ++i) {
        atteso += *caso.frase + richiesta;
    }
    EXPECT_EQ(flussi.scritto(), atteso);
    EXPECT_EQ(flussi.nonLetto(), caso.nonLetto);
}

INSTANTIATE_TEST_SUITE_P(
    Console, LetturaNumero,
    testing::Values(CasoNumero{"Intero", "5\n", 5, 0, "\n"},
                    CasoNumero{"Decimale", "2.5\n", 2.5L, 0, "\n"},
                    CasoNumero{"Esponente", "1.5E3\n", 1500, 0, "\n"},
                    CasoNumero{"Negativo", "-4\n", -4, 0, "\n"},
                    CasoNumero{"SpaziERigheVuoteSaltati", " \t\n\n  7\n", 7, 0, "\n"},
                    CasoNumero{"DueNumeriSuUnaRiga", "5 6\n", 5, 0, " 6\n"},
                    CasoNumero{"FineDellInput", "8", 8, 0, ""},
                    CasoNumero{"RigaWindows", "9\r\n", 9, 0, "\r\n"},
                    CasoNumero{"Testo", "abc\n7\n", 7, 1, "\n"},
                    CasoNumero{"VirgolaDecimale", "3,5\n7\n", 7, 1, "\n"},
                    CasoNumero{"LettereDopoIlNumero", "5abc 6\n7\n", 7, 1, "\n"},
                    CasoNumero{"FuoriIntervallo", "1e99999\n7\n", 7, 1, "\n", &troppoGrande},
                    CasoNumero{"EsponenteMancante", "1e\n7\n", 7, 1, "\n"},
                    CasoNumero{"SoloSegno", "- 3\n7\n", 7, 1, "\n"},
                    CasoNumero{"DueRifiuti", "x\ny\n7 8\n", 7, 2, " 8\n"},
                    CasoNumero{"SottoIlMinimoNormale", "1e-4950\n7\n", 7, 1, "\n", &troppoPiccolo},
                    CasoNumero{"ArrotondatoAZero", "1e-5000\n7\n", 7, 1, "\n", &troppoPiccolo},
                    CasoNumero{"ZeroConEsponenteEnorme", "0e-99999\n", 0, 0, "\n"},
                    CasoNumero{"Infinito", "inf\n7\n", 7, 1, "\n", &infinito},
                    CasoNumero{"Esadecimale", "0x10\n7\n", 7, 1, "\n"}),
    [](const testing::TestParamInfo<CasoNumero>& info) { return std::string{info.param.nome}; });

// Il secondo numero di una riga è preso dalla lettura seguente senza attendere.
TEST(LetturaNumero, NumeroInAnticipo) {
    Flussi flussi{"5 6\n"};
    EXPECT_EQ(console::leggiNumero(richiesta), 5);
    EXPECT_EQ(console::leggiNumero("\tInserisci la base : "), 6);
    EXPECT_EQ(flussi.scritto(), std::string{richiesta} + "\tInserisci la base : ");
}

TEST(LetturaNumero, FineDellInputTermina) {
    const std::vector<std::string> ingressi = {"", "\n  \n"};
    for (const std::string& ingresso : ingressi) {
        Flussi flussi{ingresso};
        EXPECT_THROW(console::leggiNumero(richiesta), console::FineInput) << ingresso;
        EXPECT_EQ(flussi.scritto(), richiesta);
    }
    Flussi flussi{"8"};
    EXPECT_EQ(console::leggiNumero(richiesta), 8);
    EXPECT_THROW(console::leggiNumero(richiesta), console::FineInput);
}

// Una parola di più di 4096 caratteri è rifiutata anche se è un numero, e con
// lei il resto della riga; fino a 4096 caratteri è letta per intero.
TEST(LetturaNumero, ParolaTroppoLunga) {
    const std::string lunga = std::string(4095, '0') + "5";
    Flussi accettata{lunga + " 6\n"};
    EXPECT_EQ(console::leggiNumero(richiesta), 5);
    EXPECT_EQ(accettata.scritto(), richiesta);
    EXPECT_EQ(accettata.nonLetto(), " 6\n");

    Flussi rifiutata{"0" + lunga + " 6\n7\n"};
    EXPECT_EQ(console::leggiNumero(richiesta), 7);
    EXPECT_EQ(rifiutata.scritto(),
              std::string{richiesta} + "\tValore non valido: più di 4096 caratteri.\n" + richiesta);
    EXPECT_EQ(rifiutata.nonLetto(), "\n");
}

// Un numero tagliato dalla fine dell'input è rifiutato come se la riga finisse lì:
// il rifiuto e la richiesta, poi la fine.
TEST(LetturaNumero, NumeroTagliatoDallaFine) {
    for (const std::string ingresso : {"1e", "-", "abc", "5abc", "3,"}) {
        Flussi flussi{ingresso};
        EXPECT_THROW(console::leggiNumero(richiesta), console::FineInput) << ingresso;
        EXPECT_EQ(flussi.scritto(), std::string{richiesta} + rifiuto + richiesta) << ingresso;
    }
}

// Da un file o una pipe un tasto è il prossimo byte che non sia uno spazio.
TEST(LetturaTasto, SaltaOgniSpazio) {
    Flussi flussi{"1\n\r\nx e\t\v\f2 \r\n"};
    EXPECT_EQ(console::leggiTasto(), '1');
    EXPECT_EQ(console::leggiTasto(), 'x');
    EXPECT_EQ(console::leggiTasto(), 'e');
    EXPECT_EQ(console::leggiTasto(), '2');
    EXPECT_THROW(console::leggiTasto(), console::FineInput);
    EXPECT_EQ(flussi.scritto(), "");
}

// Uno spazio rimasto dopo un numero ("5 " su una riga) non è il tasto della pausa.
TEST(LetturaTasto, SpazioDopoUnNumero) {
    Flussi flussi{"5 \nx\n1\n"};
    EXPECT_EQ(console::leggiNumero(richiesta), 5);
    EXPECT_EQ(console::leggiTasto(), 'x');
    EXPECT_EQ(console::leggiTasto(), '1');
}

// Il tasto della pausa dopo un numero salta l'a capo che chiude il numero.
TEST(LetturaTasto, DopoUnNumero) {
    Flussi flussi{"5\nx\n6\n"};
    EXPECT_EQ(console::leggiNumero(richiesta), 5);
    EXPECT_EQ(console::leggiTasto(), 'x');
    EXPECT_EQ(console::leggiNumero(richiesta), 6);
}

// Senza terminale pulire lo schermo non scrive nulla: la trascrizione resta testo.
TEST(Pulisci, SenzaTerminaleNonScrive) {
    Flussi flussi;
    console::pulisci();
    EXPECT_EQ(flussi.scritto(), "");
}

}  // namespace
