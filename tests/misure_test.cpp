// Le misure lette per le forme: niente lunghezze negative, triangoli e rombi possibili.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shapes/misure.h"
#include "tests/flussi.h"

namespace {

constexpr const char* negativa = "\tLa misura deve essere un numero positivo o zero.\n";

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
    EXPECT_FALSE(std::signbit(misura));
}

TEST(LeggiMisura, NumeroNonValidoPoiNegativo) {
    Flussi flussi{"abc\n-1\n3\n"};
    EXPECT_EQ(leggiMisura("lato : "), 3);
    EXPECT_EQ(flussi.scritto(),
              "lato : \tValore non valido: scrivi un numero, con il punto come separatore "
              "decimale.\nlato : " +
                  std::string{negativa} + "lato : ");
}

TEST(LeggiAltezzaRombo, AlPiùUgualeAlLato) {
    const char* troppoAlta = "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n";
    Flussi flussi{"2.5\n-1\n2\n"};
    EXPECT_EQ(leggiAltezzaRombo("h : ", 2), 2);
    EXPECT_EQ(flussi.scritto(), std::string{"h : "} + troppoAlta + "h : " + negativa + "h : ");
}

struct CasoTriangolo {
    const char* ingresso;
    int rifiuti;
    LatiTriangolo lati;
};

class LeggiLatiTriangolo : public testing::TestWithParam<CasoTriangolo> {};

TEST_P(LeggiLatiTriangolo, RichiedeTuttiETreILati) {
    const CasoTriangolo& caso = GetParam();
    Flussi flussi{caso.ingresso};
    const LatiTriangolo lati = leggiLatiTriangolo();
    EXPECT_EQ(lati.a, caso.lati.a);
    EXPECT_EQ(lati.b, caso.lati.b);
    EXPECT_EQ(lati.c, caso.lati.c);
    const std::string tre =
        "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ";
    std::string atteso = tre;
    for (int i = 0; i < caso.rifiuti; ++i) {
        atteso +=
            "\tI lati non formano un triangolo: ciascun lato deve essere al massimo la "
            "somma degli altri due.\n" +
            tre;
    }
    EXPECT_EQ(flussi.scritto(), atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Misure, LeggiLatiTriangolo,
    testing::Values(CasoTriangolo{"3 4 5\n", 0, {3, 4, 5}},
                    CasoTriangolo{"1 2 3\n", 0, {1, 2, 3}},  // degenere: ammesso
                    CasoTriangolo{"0 0 0\n", 0, {0, 0, 0}},
                    CasoTriangolo{"1 1 3\n3 1 1\n1 3 1\n2 2 3\n", 3, {2, 2, 3}}));

}  // namespace
