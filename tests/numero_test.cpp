// Quando un testo è un numero, e quale: la decisione pura, senza flussi.

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "console/numero.h"

namespace {

using console::numeroDaTesto;

struct CasoTesto {
    const char* nome;
    const char* testo;
    std::optional<long double> numero;  // nullopt: non è un numero
};

void PrintTo(const CasoTesto& caso, std::ostream* uscita) {
    *uscita << caso.nome << " \"" << caso.testo << '"';
}

class DaTesto : public testing::TestWithParam<CasoTesto> {};

TEST_P(DaTesto, ValoreORifiuto) {
    const CasoTesto& caso = GetParam();
    EXPECT_EQ(numeroDaTesto(caso.testo), caso.numero);
}

INSTANTIATE_TEST_SUITE_P(
    Numero, DaTesto,
    testing::Values(
        CasoTesto{"Intero", "5", 5}, CasoTesto{"ConSegnoPiu", "+5", 5},
        CasoTesto{"Negativo", "-4", -4}, CasoTesto{"Decimale", "2.5", 2.5L},
        CasoTesto{"SoloDecimali", ".5", 0.5L}, CasoTesto{"PuntoFinale", "5.", 5},
        CasoTesto{"Esponente", "1.5E3", 1500}, CasoTesto{"EsponenteConSegno", "1e+3", 1000},
        CasoTesto{"EsponenteNegativo", "25e-2", 0.25L}, CasoTesto{"ZeriIniziali", "00012", 12},
        CasoTesto{"Zero", "0", 0}, CasoTesto{"ZeroDecimale", "0.000", 0},
        CasoTesto{"ZeroConEsponenteEnorme", "0e-99999", 0},
        CasoTesto{"ZeroConEsponenteGrande", "0e99999", 0}, CasoTesto{"Vuoto", "", std::nullopt},
        CasoTesto{"SoloSegno", "-", std::nullopt}, CasoTesto{"SoloPunto", ".", std::nullopt},
        CasoTesto{"SenzaMantissa", "e5", std::nullopt},
        CasoTesto{"EsponenteMancante", "1e", std::nullopt},
        CasoTesto{"EsponenteSoloSegno", "1e+", std::nullopt},
        CasoTesto{"Parola", "abc", std::nullopt}, CasoTesto{"VirgolaDecimale", "3,5", std::nullopt},
        CasoTesto{"LettereDopo", "5abc", std::nullopt},
        CasoTesto{"SpazioPrima", " 5", std::nullopt}, CasoTesto{"DuePunti", "1..2", std::nullopt},
        CasoTesto{"EsponenteDecimale", "1e5.5", std::nullopt},
        CasoTesto{"DueSegni", "--5", std::nullopt}, CasoTesto{"Infinito", "inf", std::nullopt},
        CasoTesto{"NonUnNumero", "nan", std::nullopt},
        CasoTesto{"Esadecimale", "0x10", std::nullopt},
        CasoTesto{"TroppoGrande", "1e99999", std::nullopt},
        CasoTesto{"TroppoPiccolo", "1e-99999", std::nullopt},
        CasoTesto{"SottoIlMinimoNormale", "1e-4950", std::nullopt},
        CasoTesto{"ArrotondatoAZero", "1e-5000", std::nullopt}),
    [](const testing::TestParamInfo<CasoTesto>& info) { return std::string{info.param.nome}; });

// Perché un testo non è un numero, detto per il suo difetto vero. I limiti
// dell'intervallo sono quelli dei long double di questa macchina.
TEST(Numero, RifiutoSecondoIlDifetto) {
    using limiti = std::numeric_limits<long double>;
    const auto scritto = [](long double limite) {
        std::ostringstream testo;
        testo << limite;
        return testo.str();
    };
    const std::string nonNumero =
        "Valore non valido: scrivi un numero, con il punto come separatore decimale.";
    const std::string infinito =
        "Valore non valido: infinito e NaN non sono misure; scrivi un numero.";
    const std::string grande = "Valore fuori dall'intervallo: il numero più grande è circa " +
                               scritto(limiti::max()) + ".";
    const std::string piccolo =
        "Valore fuori dall'intervallo: il numero più piccolo, oltre lo zero, è circa " +
        scritto(limiti::min()) + ".";
    const std::string lungo = "Valore non valido: più di 4096 caratteri.";
    struct Caso {
        std::string testo;
        std::string rifiuto;
    };
    for (const Caso& caso : {
             Caso{"5", ""},
             Caso{"abc", nonNumero},
             Caso{"3,5", nonNumero},
             Caso{"0x10", nonNumero},
             Caso{"", nonNumero},
             Caso{"inf", infinito},
             Caso{"-Infinity", infinito},
             Caso{"NAN", infinito},
             Caso{"nan(123)", infinito},
             Caso{"+nan", infinito},
             Caso{"information", nonNumero},
             Caso{"1e99999", grande},
             Caso{"-1e99999", grande},
             Caso{"1e-99999", piccolo},
             Caso{"0e99999", ""},
             Caso{std::string(4095, '0') + "5", ""},
             Caso{std::string(4096, '0') + "5", lungo},
             Caso{std::string(5000, 'x'), lungo},
         }) {
        const console::Numero numero = console::numeroLetto(caso.testo);
        EXPECT_EQ(numero.rifiuto, caso.rifiuto) << caso.testo.substr(0, 20);
        EXPECT_EQ(numero.valore.has_value(), caso.rifiuto.empty()) << caso.testo.substr(0, 20);
    }
}

// Lo zero negativo resta tale qui: è la lettura delle misure che lo fa diventare zero.
TEST(Numero, MenoZero) {
    const auto zero = numeroDaTesto("-0");
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(*zero, 0);
    EXPECT_TRUE(std::signbit(*zero));
}

// Un long double scritto con tutte le cifre che servono a rileggerlo uguale.
std::string conTutteLeCifre(long double numero) {
    std::ostringstream testo;
    testo << std::scientific << std::setprecision(std::numeric_limits<long double>::max_digits10)
          << numero;
    return testo.str();
}

// I limiti dell'intervallo, nel formato dei long double di questa macchina: il più
// grande e il più piccolo normale sono numeri; appena oltre, no.
TEST(Numero, LimitiDellIntervallo) {
    using limiti = std::numeric_limits<long double>;
    EXPECT_EQ(numeroDaTesto(conTutteLeCifre(limiti::max())), limiti::max());
    EXPECT_EQ(numeroDaTesto(conTutteLeCifre(limiti::min())), limiti::min());
    // Il più grande comincia per 1 e il più piccolo normale per 2 o 3: con la stessa
    // potenza di dieci, 9 è oltre il primo e 1 sotto il secondo.
    const std::string massimo = conTutteLeCifre(limiti::max());
    const std::string minimo = conTutteLeCifre(limiti::min());
    EXPECT_EQ(numeroDaTesto("9" + massimo.substr(massimo.find('e'))), std::nullopt);
    EXPECT_EQ(numeroDaTesto("1" + minimo.substr(minimo.find('e'))), std::nullopt);
    EXPECT_EQ(numeroDaTesto(conTutteLeCifre(limiti::min() / 2)), std::nullopt);
    EXPECT_EQ(numeroDaTesto(conTutteLeCifre(limiti::denorm_min())), std::nullopt);
}

}  // namespace
