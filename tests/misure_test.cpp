// Le misure lette per le forme: niente lunghezze negative, triangoli e rombi possibili.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "shapes/controlli.h"
#include "shapes/misure.h"
#include "tests/flussi.h"

namespace {

// Checks how measures are read from the console and which values the pure predicates accept. The
// reading tests build a Flussi with prepared input before calling the reader, then compare both
// the returned values and the exact prompts and refusals in scritto(). Tables of cases drive the
// triangle tests, once through the whole dialogue and once on the bare classification. The
// remaining tests call the checks directly, without any stream.
constexpr const char* negativa = "\tLa misura deve essere un numero positivo o zero.\n";
constexpr const char* nonTriangolo =
    "\tI lati non formano un triangolo: ciascun lato deve essere al massimo la somma degli "
    "altri due.\n";
constexpr const char* troppoAlta =
    "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n";

// Two refusals and one acceptance give three prompts. The input is not echoed, so each refusal
// follows its prompt on the same line.
TEST(LeggiMisura, RifiutaINegativiEAccettaLoZero) {
    Flussi flussi{"-2\n-0.001\n0\n"};
    const long double misura = leggiMisura("lato : ");
    EXPECT_EQ(misura, 0);
    EXPECT_EQ(flussi.scritto(),
              std::string{"lato : "} + negativa + "lato : " + negativa + "lato : ");
}

TEST(LeggiMisura, MenoZeroDiventaZero) {
    Flussi flussi{"-0\n"};
    const long double misura = leggiMisura("lato : ");
    EXPECT_EQ(misura, 0);
    // The comparison with 0 also holds for -0, so the sign bit has to be checked separately.
    EXPECT_FALSE(std::signbit(misura));
}

TEST(LeggiMisura, NumeroNonValidoPoiNegativo) {
    // The two refusals differ: abc fails as a number, -1 parses and fails as a measure. Both lead
    // back to the same prompt.
    Flussi flussi{"abc\n-1\n3\n"};
    EXPECT_EQ(leggiMisura("lato : "), 3);
    EXPECT_EQ(flussi.scritto(),
              "lato : \tValore non valido: scrivi un numero, con il punto come separatore "
              "decimale.\nlato : " +
                  std::string{negativa} + "lato : ");
}

// Dopo un'altezza maggiore del lato si richiedono entrambi: il lato può essere
// stato scritto male (qui lo zero, che altrimenti ammetterebbe solo l'altezza zero).
TEST(LeggiRombo, RichiedeLatoEAltezza) {
    // Height 3 exceeds side 0, so both are asked again. Then 5 is taken as the side, -1 is refused
    // on its own and repeats just the height prompt, and 4 is accepted.
    Flussi flussi{"0\n3\n5\n-1\n4\n"};
    const LatoEAltezza misure = leggiRombo("l : ", "h : ");
    EXPECT_EQ(misure.lato, 5);
    EXPECT_EQ(misure.altezza, 4);
    EXPECT_EQ(flussi.scritto(),
              std::string{"l : h : "} + troppoAlta + "l : h : " + negativa + "h : ");
}

TEST(LeggiRombo, AltezzaUgualeAlLato) {
    // Both measures sit on one line: a space separates them as well as a newline does.
    Flussi flussi{"2 2\n"};
    const LatoEAltezza misure = leggiRombo("l : ", "h : ");
    EXPECT_EQ(misure.lato, 2);
    EXPECT_EQ(misure.altezza, 2);
}

// One dialogue: ingresso must hold rifiuti refused triples followed by the accepted one, whose
// sides are in lati.
struct CasoTriangolo {
    const char* nome;
    const char* ingresso;
    int rifiuti;
    LatiTriangolo lati;
};

// GoogleTest finds this overload through the namespace of the parameter type; without it a failure
// would print the raw bytes of the struct.
void PrintTo(const CasoTriangolo& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class LeggiLatiTriangolo : public testing::TestWithParam<CasoTriangolo> {};

TEST_P(LeggiLatiTriangolo, RichiedeTuttiETreILati) {
    const CasoTriangolo& caso = GetParam();
    Flussi flussi{caso.ingresso};
    const LatiTriangolo lati = leggiLatiTriangolo();
    // The comparison is exact, so decimal expectations need the L suffix: a plain 0.7 would be
    // rounded to double first.
    EXPECT_EQ(lati.a, caso.lati.a);
    EXPECT_EQ(lati.b, caso.lati.b);
    EXPECT_EQ(lati.c, caso.lati.c);
    const std::string tre =
        "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ";
    std::string atteso = tre;
    // A refused triple costs the message plus all three prompts, so TreRifiuti, with rifiuti 3,
    // expects the prompts four times.
    for (int i = 0; i < caso.rifiuti; ++i) {
        atteso += nonTriangolo + tre;
    }
    EXPECT_EQ(flussi.scritto(), atteso);
}

// TreRifiuti puts the side that is too long last, first and then in the middle. The names become
// part of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Misure, LeggiLatiTriangolo,
    testing::Values(CasoTriangolo{"Rettangolo", "3 4 5\n", 0, {3, 4, 5}},
                    CasoTriangolo{"Degenere", "1 2 3\n", 0, {1, 2, 3}},
                    CasoTriangolo{"DegenereInDecimale", "0.7 0.9 1.6\n", 0, {0.7L, 0.9L, 1.6L}},
                    CasoTriangolo{"TuttiZero", "0 0 0\n", 0, {0, 0, 0}},
                    CasoTriangolo{"TreRifiuti", "1 1 3\n3 1 1\n1 3 1\n2 2 3\n", 3, {2, 2, 3}},
                    CasoTriangolo{"AppenaOltre", "1 1 2.001\n1 1 2\n", 1, {1, 1, 2}}),
    [](const testing::TestParamInfo<CasoTriangolo>& info) { return std::string{info.param.nome}; });

// Three sides and the expected class. Three zeros count as triangolo, not degenere, although 0
// equals 0 + 0.
struct CasoLati {
    const char* nome;
    long double a;
    long double b;
    long double c;
    Lati tipo;
};

void PrintTo(const CasoLati& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class TipoDiLati : public testing::TestWithParam<CasoLati> {};

// In qualunque ordine si diano i lati.
TEST_P(TipoDiLati, InOgniOrdine) {
    const CasoLati& caso = GetParam();
    // The three calls rotate the sides, so each one takes every position once: 3 4 5, then 5 3 4,
    // then 4 5 3.
    EXPECT_EQ(tipoDiLati(caso.a, caso.b, caso.c), caso.tipo);
    EXPECT_EQ(tipoDiLati(caso.c, caso.a, caso.b), caso.tipo);
    EXPECT_EQ(tipoDiLati(caso.b, caso.c, caso.a), caso.tipo);
}

// I lati scritti in decimale arrivano arrotondati: 1.6 memorizzato supera di poco
// 0.7 + 0.9 memorizzati, 0.9 resta di poco sotto 0.3 + 0.6. Sono degeneri.
INSTANTIATE_TEST_SUITE_P(
    Misure, TipoDiLati,
    testing::Values(CasoLati{"Rettangolo", 3, 4, 5, Lati::triangolo},
                    CasoLati{"Degenere", 1, 2, 3, Lati::degenere},
                    CasoLati{"DecimaliOltre", 0.7L, 0.9L, 1.6L, Lati::degenere},
                    CasoLati{"DecimaliSotto", 0.3L, 0.6L, 0.9L, Lati::degenere},
                    CasoLati{"DecimaliPiccoli", 0.1L, 0.2L, 0.3L, Lati::degenere},
                    CasoLati{"DecimaliGrandi", 1.1L, 2.2L, 3.3L, Lati::degenere},
                    CasoLati{"Impossibile", 1, 1, 3, Lati::impossibile},
                    CasoLati{"AppenaOltre", 1, 1, 2.001L, Lati::impossibile},
                    // un lato sotto la precisione degli altri due: il triangolo sottile è vero
                    CasoLati{"SottileFraUguali", 1e14L, 1e14L, 1e-6L, Lati::triangolo},
                    CasoLati{"Sottile", 1e10L, 1e10L, 1e-5L, Lati::triangolo},
                    CasoLati{"TuttiZero", 0, 0, 0, Lati::triangolo}),
    [](const testing::TestParamInfo<CasoLati>& info) { return std::string{info.param.nome}; });

TEST(ComeMisura, PositivaZeroONegativa) {
    EXPECT_EQ(comeMisura(2.5L), 2.5L);
    EXPECT_EQ(comeMisura(0), 0);
    EXPECT_FALSE(std::signbit(*comeMisura(-0.0L)));
    // An empty optional marks the refusal, and there is no tolerance below zero: even -1e-10 is
    // refused.
    EXPECT_EQ(comeMisura(-1e-10L), std::nullopt);
}

TEST(RomboPossibile, AltezzaFinoAlLato) {
    EXPECT_TRUE(romboPossibile(5, 4));
    EXPECT_TRUE(romboPossibile(5, 5));
    EXPECT_FALSE(romboPossibile(5, 5.0001L));
    // With side 0 the largest height allowed is 0, so 1 is refused.
    EXPECT_FALSE(romboPossibile(0, 1));
}

}  // namespace
