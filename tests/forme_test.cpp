// Le forme: risultati, stampa, setDati e l'uso attraverso l'interfaccia Forma.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "shapes/cerchio.h"
#include "shapes/forma.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"
#include "tests/flussi.h"
#include "tests/formato.h"

namespace {

using Costruttore = std::function<std::unique_ptr<Forma>()>;

template <typename F, typename... Misure>
Costruttore crea(Misure... misure) {
    return [=] { return std::make_unique<F>(static_cast<long double>(misure)...); };
}

// Un numero come lo scrive il programma: il formato predefinito del flusso.
std::string stampato(long double numero) {
    std::ostringstream testo;
    testo << numero;
    return testo.str();
}

struct CasoRisultati {
    const char* nome;
    Costruttore costruisci;
    const char* area;
    const char* perimetro;
};

class Risultati : public testing::TestWithParam<CasoRisultati> {};

TEST_P(Risultati, AreaEPerimetro) {
    const CasoRisultati& caso = GetParam();
    const std::unique_ptr<Forma> forma = caso.costruisci();
    EXPECT_EQ(stampato(forma->getArea()), caso.area);
    EXPECT_EQ(stampato(forma->getPerimetro()), caso.perimetro);
}

// Le classi calcolano con qualunque misura ricevano, anche negativa o impossibile.
INSTANTIATE_TEST_SUITE_P(
    Forme, Risultati,
    testing::Values(CasoRisultati{"QuadratoLato5", crea<Quadrato>(5), "25", "20"},
                    CasoRisultati{"QuadratoLato2e5", crea<Quadrato>(2.5L), "6.25", "10"},
                    CasoRisultati{"QuadratoLato0", crea<Quadrato>(0), "0", "0"},
                    CasoRisultati{"QuadratoNegativo", crea<Quadrato>(-2), "4", "-8"},
                    CasoRisultati{"Rettangolo3x4", crea<Rettangolo>(3, 4), "12", "14"},
                    CasoRisultati{"RettangoloDecimale", crea<Rettangolo>(2.5L, 1.2L), "3", "7.4"},
                    CasoRisultati{"RettangoloBaseZeroAltezzaNegativa", crea<Rettangolo>(0, -3),
                                  "-0", "-6"},
                    CasoRisultati{"Triangolo345", crea<Triangolo>(3, 4, 5), "6", "12"},
                    CasoRisultati{"TriangoloEquilatero", crea<Triangolo>(1, 1, 1), "0.433013", "3"},
                    CasoRisultati{"TriangoloDegenere", crea<Triangolo>(1, 2, 3), "0", "6"},
                    CasoRisultati{"TriangoloNegativo", crea<Triangolo>(-3, -4, -5), "6", "-12"},
                    CasoRisultati{"Rombo5x4", crea<Rombo>(5, 4), "20", "20"},
                    CasoRisultati{"RomboAltezzaMaggiore", crea<Rombo>(2, 3), "6", "8"},
                    CasoRisultati{"CerchioRaggio1", crea<Cerchio>(1), "3.14", "6.28"},
                    CasoRisultati{"CerchioRaggio2", crea<Cerchio>(2), "12.56", "12.56"},
                    CasoRisultati{"CerchioRaggio10", crea<Cerchio>(10), "314", "62.8"},
                    CasoRisultati{"CerchioNegativo", crea<Cerchio>(-1), "3.14", "-6.28"}),
    [](const testing::TestParamInfo<CasoRisultati>& info) { return std::string{info.param.nome}; });

// Pi greco è 3.14 in doppia precisione esteso senza cambiarlo: non 3.14L, che è
// diverso dove long double è più preciso di double (x87, quadrupla) e uguale dove
// è double (armhf).
TEST(Cerchio, PiGrecoEIlDoubleDi314) {
    const long double piDouble = 3.14;
    const Cerchio cerchio{1};
    EXPECT_EQ(cerchio.getArea(), piDouble);
    EXPECT_EQ(cerchio.getArea() == 3.14L, mantissaLongDouble == 53);
    EXPECT_EQ(cerchio.getPerimetro(), 2 * piDouble);
}

// L'area è (π r) r: con r = 8.3 l'altro ordine, π (r r), dà un risultato diverso
// in tutti e tre i formati (con 0.7 solo in x87 e in quadrupla).
TEST(Cerchio, AreaNellOrdineDato) {
    const long double piGreco = 3.14;
    const long double raggio = 8.3L;
    ASSERT_NE((piGreco * raggio) * raggio, piGreco * (raggio * raggio));
    EXPECT_EQ(Cerchio{raggio}.getArea(), (piGreco * raggio) * raggio);
}

// Erone sul semiperimetro: il perimetro va calcolato prima dell'area.
TEST(Triangolo, AreaDiEroneDopoIlPerimetro) {
    const Triangolo equilatero{1, 1, 1};
    EXPECT_EQ(equilatero.getArea(), std::sqrt(0.1875L));
    EXPECT_EQ(equilatero.getPerimetro(), 3);
    // lati che non formano un triangolo: la radice di un numero negativo
    const Triangolo impossibile{1, 1, 3};
    EXPECT_TRUE(std::isnan(impossibile.getArea()));
    EXPECT_EQ(impossibile.getPerimetro(), 5);
}

TEST(Forma, ÈAstrattaConDistruttoreVirtuale) {
    EXPECT_TRUE(std::is_abstract_v<Forma>);
    EXPECT_TRUE(std::has_virtual_destructor_v<Forma>);
    EXPECT_FALSE(std::is_copy_constructible_v<Quadrato>);
}

struct CasoStampa {
    const char* nome;
    Costruttore costruisci;
    const char* testo;
};

class Stampa : public testing::TestWithParam<CasoStampa> {};

// stampa, chiamata attraverso Forma, scrive le misure, l'area e il perimetro, poi va a capo.
TEST_P(Stampa, TestoEsatto) {
    const std::unique_ptr<Forma> forma = GetParam().costruisci();
    Flussi flussi;
    forma->stampa();
    EXPECT_EQ(flussi.scritto(), GetParam().testo);
}

INSTANTIATE_TEST_SUITE_P(
    Forme, Stampa,
    testing::Values(
        CasoStampa{"Quadrato", crea<Quadrato>(5), "\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n"},
        CasoStampa{"Rettangolo", crea<Rettangolo>(3, 4),
                   "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n"},
        CasoStampa{"Triangolo", crea<Triangolo>(3, 4, 5),
                   "\n\tlato a = 3\n\tlato b = 4\n\tlato c = 5\n\tarea = 6\n\tperimetro = 12\n"},
        CasoStampa{"Rombo", crea<Rombo>(5, 4),
                   "\n\tlato = 5\n\taltezza = 4\n\tarea = 20\n\tperimetro = 20\n"},
        CasoStampa{"Cerchio", crea<Cerchio>(2),
                   "\n\traggio = 2\n\tarea = 12.56\n\tcirconferenza = 12.56\n"}),
    [](const testing::TestParamInfo<CasoStampa>& info) { return std::string{info.param.nome}; });

// I numeri nel formato predefinito del flusso: 6 cifre significative, notazione
// scientifica fuori da 1e-4 .. 1e6, senza zeri in coda.
TEST(Stampa, Numeri) {
    const std::vector<std::pair<long double, const char*>> casi = {
        {25, "25"},          {12.56L, "12.56"},  {0.4330127L, "0.433013"}, {314, "314"},
        {0.0001L, "0.0001"}, {123456, "123456"}, {1234567, "1.23457e+06"}, {0.00001L, "1e-05"},
        {-0.0L, "-0"},
    };
    for (const auto& [numero, atteso] : casi) {
        const Quadrato quadrato{numero};
        Flussi flussi;
        quadrato.stampa();
        const std::string testo = flussi.scritto();
        EXPECT_EQ(testo.substr(0, testo.find("\n\tarea")), std::string{"\n\tlato = "} + atteso);
    }
}

struct CasoSetDati {
    const char* nome;
    Costruttore costruisci;
    const char* ingresso;
    const char* richieste;
    const char* stampa;
};

class SetDati : public testing::TestWithParam<CasoSetDati> {};

// setDati, chiamata attraverso Forma, chiede le misure, le legge e ricalcola i risultati.
TEST_P(SetDati, ChiedeLeggeERicalcola) {
    const CasoSetDati& caso = GetParam();
    const std::unique_ptr<Forma> forma = caso.costruisci();
    Flussi flussi{caso.ingresso};
    forma->setDati();
    EXPECT_EQ(flussi.scritto(), caso.richieste);
    forma->stampa();
    EXPECT_EQ(flussi.scritto(), caso.stampa);
}

INSTANTIATE_TEST_SUITE_P(
    Forme, SetDati,
    testing::Values(
        CasoSetDati{"Quadrato", crea<Quadrato>(1), "2.5\n",
                    "inserisci il lato : ", "\n\tlato = 2.5\n\tarea = 6.25\n\tperimetro = 10\n"},
        CasoSetDati{"Rettangolo", crea<Rettangolo>(1, 1), "3\n4\n",
                    "inserisci la base : inserisci l'altezza : ",
                    "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n"},
        CasoSetDati{"Triangolo", crea<Triangolo>(1, 1, 1), "3 4 5\n",
                    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ",
                    "\n\tlato a = 3\n\tlato b = 4\n\tlato c = 5\n\tarea = 6\n\tperimetro = 12\n"},
        CasoSetDati{"Rombo", crea<Rombo>(1, 1), "5\n4\n",
                    "inserisci il lato : inserisci l'altezza : ",
                    "\n\tlato = 5\n\taltezza = 4\n\tarea = 20\n\tperimetro = 20\n"},
        CasoSetDati{"Cerchio", crea<Cerchio>(1), "10\n", "\tInserisci il raggio : ",
                    "\n\traggio = 10\n\tarea = 314\n\tcirconferenza = 62.8\n"},
        // Le misure senza senso sono rifiutate e richieste di nuovo.
        CasoSetDati{"QuadratoLatoNegativo", crea<Quadrato>(1), "-2\n2\n",
                    "inserisci il lato : \tLa misura deve essere un numero positivo o zero.\n"
                    "inserisci il lato : ",
                    "\n\tlato = 2\n\tarea = 4\n\tperimetro = 8\n"},
        CasoSetDati{"TriangoloImpossibile", crea<Triangolo>(1, 1, 1), "1 1 3\n1 2 3\n",
                    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : "
                    "\tI lati non formano un triangolo: ciascun lato deve essere al massimo la "
                    "somma degli altri due.\n"
                    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ",
                    "\n\tlato a = 1\n\tlato b = 2\n\tlato c = 3\n\tarea = 0\n\tperimetro = 6\n"},
        CasoSetDati{"RomboAltezzaMaggiore", crea<Rombo>(1, 1), "2\n3\n2\n",
                    "inserisci il lato : inserisci l'altezza : "
                    "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n"
                    "inserisci l'altezza : ",
                    "\n\tlato = 2\n\taltezza = 2\n\tarea = 4\n\tperimetro = 8\n"}),
    [](const testing::TestParamInfo<CasoSetDati>& info) { return std::string{info.param.nome}; });

}  // namespace
