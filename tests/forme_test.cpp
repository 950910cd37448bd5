// Le forme: risultati, stampa, setDati e l'uso attraverso l'interfaccia Forma.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/numero.h"
#include "shapes/cerchio.h"
#include "shapes/controlli.h"
#include "shapes/forma.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"
#include "tests/flussi.h"
#include "tests/formato.h"

namespace {

using Costruttore = std::function<std::unique_ptr<Forma>()>;

// Returns a factory instead of a shape, because GoogleTest copies and stores its parameters and
// the shapes cannot be copied, as the test on Forma checks for Quadrato. The shape is built only
// when a test calls the factory, so two tests never share one.
template <typename F, typename... Misure>
Costruttore crea(Misure... misure) {
    // The measures are captured by value because the factory outlives this call. The cast lets the
    // tables mix integers and long double literals: 5 becomes 5.0L, and 2.5L passes through
    // without being narrowed to double.
    return [=] { return std::make_unique<F>(static_cast<long double>(misure)...); };
}

// Un numero come lo scrive il programma: il formato predefinito del flusso.
std::string stampato(long double numero) {
    // A new stream for each call keeps its default format, with no flags or precision left over
    // from earlier use. Its six digits also hide the last-bit rounding that differs between
    // platforms: 2 * (2.5 + 1.2) need not be exactly 7.4, but it prints as 7.4.
    std::ostringstream testo;
    testo << numero;
    return testo.str();
}

// Expected results are kept as text, not as numbers, so one table serves the three long double
// formats and can also tell -0 from 0.
struct CasoRisultati {
    const char* nome;
    Costruttore costruisci;
    const char* area;
    const char* perimetro;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the type. Without it a failure message would show the raw bytes of the case instead
// of its name.
void PrintTo(const CasoRisultati& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

// Holds no state: it only ties the test body to the parameter type, and GetParam supplies the
// current row of the table.
class Risultati : public testing::TestWithParam<CasoRisultati> {};

// Reads both results through a Forma pointer, right after construction and with no setDati in
// between, so it checks what the constructors compute.
TEST_P(Risultati, AreaEPerimetro) {
    const CasoRisultati& caso = GetParam();
    const std::unique_ptr<Forma> forma = caso.costruisci();
    // Comparing text is stricter than comparing numbers where zero is concerned. A base of 0 and a
    // height of -3 give the product -0, which equals 0 as a number but prints as "-0", the text
    // the table expects.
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
    // The literal has no L suffix on purpose: it is rounded to double first and then widened,
    // which is exact. Writing 3.14L here would change the value under test wherever long double
    // has more than 53 bits.
    const long double piDouble = 3.14;
    // With radius 1 the multiplications add no rounding, so the area is the constant itself and
    // can be compared with exact equality.
    const Cerchio cerchio{1};
    EXPECT_EQ(cerchio.getArea(), piDouble);
    // Compares two booleans: equality with 3.14L must hold when the mantissa has 53 bits and must
    // fail with 64 or 113. A plain EXPECT_NE would be wrong on the 53-bit platform.
    EXPECT_EQ(cerchio.getArea() == 3.14L, mantissaLongDouble == 53);
    // Doubling only changes the exponent, so this equality is exact too.
    EXPECT_EQ(cerchio.getPerimetro(), 2 * piDouble);
}

// L'area è (π r) r: con r = 8.3 l'altro ordine, π (r r), dà un risultato diverso
// in tutti e tre i formati (con 0.7 solo in x87 e in quadrupla).
TEST(Cerchio, AreaNellOrdineDato) {
    const long double piGreco = 3.14;
    const long double raggio = 8.3L;
    // Guards the next check: if both orders rounded to the same value for this radius, the
    // comparison below would pass whatever order the class used. Anyone changing the radius must
    // keep the two products different on all three formats.
    ASSERT_NE((piGreco * raggio) * raggio, piGreco * (raggio * raggio));
    EXPECT_EQ(Cerchio{raggio}.getArea(), (piGreco * raggio) * raggio);
}

// Erone: l'equilatero di lato 1 ha area √3 / 4, arrotondata una volta sola.
TEST(Triangolo, AreaDiErone) {
    const Triangolo equilatero{1, 1, 1};
    // Division by 4 only changes the exponent, so the expected value is rounded just once, in the
    // square root. Exact equality therefore demands that the class lose nothing more along the
    // way.
    EXPECT_EQ(equilatero.getArea(), std::sqrt(3.0L) / 4);
    EXPECT_EQ(equilatero.getPerimetro(), 3);
    // lati che non formano un triangolo: la radice di un numero negativo
    const Triangolo impossibile{1, 1, 3};
    // NaN compares unequal even to itself, so EXPECT_EQ cannot be used. For 1, 1, 3 the
    // semiperimeter is 2.5 and Heron's product is 2.5 * 1.5 * 1.5 * -0.5, which is negative. The
    // perimeter does not depend on it and stays 5.
    EXPECT_TRUE(std::isnan(impossibile.getArea()));
    EXPECT_EQ(impossibile.getPerimetro(), 5);
}

// The sides are text so that each platform rounds them to its own long double while the test runs.
// Literals such as 1e1300L would not be representable where long double is the same as double.
struct CasoTriangolo {
    const char* nome;
    std::array<const char*, 3> lati;  // come li scrive l'utente
    const char* area;                 // l'area vera dei lati memorizzati, a 6 cifre
};

// Prints the sides as well as the name, so a failure can be reproduced by typing the same three
// numbers.
void PrintTo(const CasoTriangolo& caso, std::ostream* uscita) {
    *uscita << caso.nome << ' ' << caso.lati[0] << ' ' << caso.lati[1] << ' ' << caso.lati[2];
}

class AreaTriangolo : public testing::TestWithParam<CasoTriangolo> {};

// L'area stampata è quella vera dei lati memorizzati arrotondata a 6 cifre
// significative: valori calcolati a parte, in aritmetica esatta sui lati
// memorizzati e con 80 cifre decimali per la radice. I triangoli degeneri scritti
// in decimale hanno area 0 anche quando i lati memorizzati non lo sono per poco.
TEST_P(AreaTriangolo, ComeQuellaVera) {
    const CasoTriangolo& caso = GetParam();
    std::array<long double, 3> lati{};
    for (std::size_t i = 0; i < lati.size(); ++i) {
        const auto lato = console::numeroDaTesto(caso.lati.at(i));
        // An empty result is taken to mean that the number does not fit this platform's long
        // double: 1e1300, for example, is far beyond the limit of about 1.8e308 of a 53-bit
        // format. GTEST_SKIP returns from the test body, so the incomplete array is never used.
        if (!lato) {
            GTEST_SKIP() << caso.lati.at(i) << " non è nell'intervallo dei long double qui";
        }
        lati.at(i) = *lato;
    }
    const Triangolo triangolo{lati[0], lati[1], lati[2]};
    // For the degenerate cases the text "0" asks for an exact zero: a tiny leftover such as 1e-20
    // would print as "1e-20" and fail.
    EXPECT_EQ(stampato(triangolo.getArea()), caso.area);
}

// The thin triangles catch cancellation: with 1e10, 1e10, 1e-5 the area is about 1e10 * 1e-5 / 2 =
// 50000, but the differences between sides are close to the rounding step of the long ones. The
// extreme cases catch overflow and underflow in intermediate steps: with sides of 1e2400 the area,
// 4.33013e+4799, fits the wider formats, while a product of four lengths, near 1e9600, does not.
INSTANTIATE_TEST_SUITE_P(
    Forme, AreaTriangolo,
    testing::Values(
        CasoTriangolo{"Rettangolo", {"3", "4", "5"}, "6"},
        CasoTriangolo{"Equilatero", {"1", "1", "1"}, "0.433013"},
        CasoTriangolo{"Qualunque", {"2.5", "3.5", "4.5"}, "4.35307"},
        CasoTriangolo{"Scaleno", {"7", "10", "5"}, "16.2481"},
        CasoTriangolo{"Isoscele", {"5", "5", "8"}, "12"},
        CasoTriangolo{"Sottile", {"1e10", "1e10", "1e-5"}, "50000"},
        CasoTriangolo{"AncoraPiuSottile", {"1e12", "1e12", "1e-6"}, "500000"},
        CasoTriangolo{"SottilissimoFraUguali", {"1e14", "1e14", "1e-6"}, "5e+07"},
        CasoTriangolo{"Ago", {"100", "100", "0.001"}, "0.05"},
        CasoTriangolo{"DegenereInDecimale", {"0.7", "0.9", "1.6"}, "0"},
        CasoTriangolo{"DegenereConSommaOltre", {"0.3", "0.6", "0.9"}, "0"},
        CasoTriangolo{"DegenerePiccolo", {"0.1", "0.2", "0.3"}, "0"},
        CasoTriangolo{"DegenereGrande", {"1.1", "2.2", "3.3"}, "0"},
        CasoTriangolo{"DegenereConUnLatoCorto", {"1000000.1", "1000000", "0.1"}, "0"},
        CasoTriangolo{"DegenereIntero", {"1", "2", "3"}, "0"},
        CasoTriangolo{"EquilateroEnorme", {"1e1300", "1e1300", "1e1300"}, "4.33013e+2599"},
        CasoTriangolo{"EquilateroMinuscolo", {"1e-1300", "1e-1300", "1e-1300"}, "4.33013e-2601"},
        CasoTriangolo{"EquilateroAlLimite", {"1e2400", "1e2400", "1e2400"}, "4.33013e+4799"},
        CasoTriangolo{"LatiAgliEstremi", {"1e4000", "1e4000", "1e-4000"}, "0.5"}),
    [](const testing::TestParamInfo<CasoTriangolo>& info) { return std::string{info.param.nome}; });

TEST(Forma, AstrattaConDistruttoreVirtuale) {
    EXPECT_TRUE(std::is_abstract_v<Forma>);
    // The tests destroy shapes through std::unique_ptr<Forma>. Without a virtual destructor in the
    // base, deleting a derived shape that way would be undefined behaviour.
    EXPECT_TRUE(std::has_virtual_destructor_v<Forma>);
    // This is why the parameter tables hold factories: a shape stored directly in a case could not
    // be copied into GoogleTest's list.
    EXPECT_FALSE(std::is_copy_constructible_v<Quadrato>);
}

// The expected text is the whole output, including the leading and the final newline, so a change
// in labels, tabs or order also fails.
struct CasoStampa {
    const char* nome;
    Costruttore costruisci;
    const char* testo;
};

void PrintTo(const CasoStampa& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class Stampa : public testing::TestWithParam<CasoStampa> {};

// stampa, chiamata attraverso Forma, scrive le misure, l'area e il perimetro, poi va a capo.
TEST_P(Stampa, TestoEsatto) {
    const std::unique_ptr<Forma> forma = GetParam().costruisci();
    // Created just before the call, so the captured text holds only what stampa writes. The
    // destructor gives std::cout back its own buffer even if the test ends early.
    Flussi flussi;
    forma->stampa();
    EXPECT_EQ(flussi.scritto(), GetParam().testo);
}

// The circle's last label is "circonferenza", where the other shapes write "perimetro". Radius 2
// gives the same number twice, 2 * 3.14 * 2 and 3.14 * 2 * 2, both 12.56, so only the labels tell
// the two lines apart.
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
    // The pairs sit on both sides of the format's thresholds: 123456 still fits in six digits
    // while 1234567 becomes 1.23457e+06, and 0.0001 stays decimal while 0.00001 becomes 1e-05. The
    // minus in -0.0L keeps the sign of zero, which must be printed.
    const std::vector<std::pair<long double, const char*>> casi = {
        {25, "25"},          {12.56L, "12.56"},  {0.4330127L, "0.433013"}, {314, "314"},
        {0.0001L, "0.0001"}, {123456, "123456"}, {1234567, "1.23457e+06"}, {0.00001L, "1e-05"},
        {-0.0L, "-0"},
    };
    for (const auto& [numero, atteso] : casi) {
        const Quadrato quadrato{numero};
        // Declared inside the loop so that the standard streams are restored before the next
        // number redirects them again.
        Flussi flussi;
        quadrato.stampa();
        const std::string testo = flussi.scritto();
        // Keeps only the part before the area, since this test concerns how the side is written.
        // If the area label were missing, find would return npos, the whole text would be compared
        // and the check would fail.
        EXPECT_EQ(testo.substr(0, testo.find("\n\tarea")), std::string{"\n\tlato = "} + atteso);
    }
}

// Describes a whole dialogue: what the user types, the exact prompts and refusals in answer, and
// what the shape prints afterwards.
struct CasoSetDati {
    const char* nome;
    Costruttore costruisci;
    // Raw input, newlines included. Measures may share a line, as in "3 4 5", or stand on separate
    // lines, and the last one may end with the input instead of a newline.
    const char* ingresso;
    const char* richieste;
    const char* stampa;
};

void PrintTo(const CasoSetDati& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class SetDati : public testing::TestWithParam<CasoSetDati> {};

// setDati, chiamata attraverso Forma, chiede le misure, le legge e ricalcola i risultati.
TEST_P(SetDati, ChiedeLeggeERicalcola) {
    const CasoSetDati& caso = GetParam();
    // The initial measures differ from those typed in, so a setDati that failed to store them or
    // to recompute the results would show up in the final print.
    const std::unique_ptr<Forma> forma = caso.costruisci();
    // Must exist before setDati is called, because from here on std::cin reads the prepared text.
    Flussi flussi{caso.ingresso};
    forma->setDati();
    // scritto also empties the buffer, so this call takes the prompts alone and the one after
    // stampa sees only the printed shape. Removing this call would mix the two texts.
    EXPECT_EQ(flussi.scritto(), caso.richieste);
    forma->stampa();
    EXPECT_EQ(flussi.scritto(), caso.stampa);
}

// The refused inputs lie next to accepted ones: 1 1 3 is rejected because 3 exceeds 1 + 1, while 1
// 2 3 is accepted with area 0. In the out-of-range cases the numbers can be read and only their
// product fails: 1e200 * 1e200 is 1e400, beyond a 53-bit format, and 1e3000 squared is 1e6000,
// beyond the wider two. That is why the input depends on mantissaLongDouble.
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
        CasoSetDati{"RomboAltezzaMaggiore", crea<Rombo>(1, 1), "2\n3\n3\n2\n",
                    "inserisci il lato : inserisci l'altezza : "
                    "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n"
                    "inserisci il lato : inserisci l'altezza : ",
                    "\n\tlato = 3\n\taltezza = 2\n\tarea = 6\n\tperimetro = 12\n"},
        CasoSetDati{"TriangoloDegenereInDecimale", crea<Triangolo>(1, 1, 1), "0.1 0.2 0.3\n",
                    "\tInserisci il lato a : \tInserisci il lato b : \tInserisci il lato c : ",
                    "\n\tlato a = 0.1\n\tlato b = 0.2\n\tlato c = 0.3\n\tarea = 0"
                    "\n\tperimetro = 0.6\n"},
        // Area o perimetro fuori dall'intervallo di calcolo: si richiedono tutte le misure.
        CasoSetDati{"RettangoloFuoriIntervallo", crea<Rettangolo>(1, 1),
                    mantissaLongDouble == 53 ? "1e200 1e200\n3 4\n" : "1e3000 1e3000\n3 4\n",
                    "inserisci la base : inserisci l'altezza : "
                    "\tMisure fuori dall'intervallo di calcolo: area o perimetro troppo grandi o "
                    "troppo piccoli.\n"
                    "inserisci la base : inserisci l'altezza : ",
                    "\n\tbase = 3\n\taltezza = 4\n\tarea = 12\n\tperimetro = 14\n"},
        CasoSetDati{"QuadratoConAreaArrotondataAZero", crea<Quadrato>(1),
                    mantissaLongDouble == 53 ? "1e-300\n2\n" : "1e-4930\n2\n",
                    "inserisci il lato : "
                    "\tMisure fuori dall'intervallo di calcolo: area o perimetro troppo grandi o "
                    "troppo piccoli.\n"
                    "inserisci il lato : ",
                    "\n\tlato = 2\n\tarea = 4\n\tperimetro = 8\n"},
        CasoSetDati{"CerchioNumeroTagliato", crea<Cerchio>(1), "1e\n2",
                    "\tInserisci il raggio : \tValore non valido: scrivi un numero, con il punto "
                    "come separatore decimale.\n\tInserisci il raggio : ",
                    "\n\traggio = 2\n\tarea = 12.56\n\tcirconferenza = 12.56\n"}),
    [](const testing::TestParamInfo<CasoSetDati>& info) { return std::string{info.param.nome}; });

struct CasoIntervallo {
    const char* nome;
    // May return null, which here is an expected outcome and not an error. The lambdas compute
    // their measures from the limits of the current platform.
    std::function<std::unique_ptr<Forma>()> costruisci;
    bool nellIntervallo;
};

void PrintTo(const CasoIntervallo& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class Intervallo : public testing::TestWithParam<CasoIntervallo> {};

// A null pointer means that the measures were refused. The bounds apply to the results, not to the
// measures: half the square root of the minimum is an ordinary number, but as a side it gives an
// area of about a quarter of the minimum, which is refused although it is not zero.
TEST_P(Intervallo, FormaSoloSeAreaEPerimetroCiStanno) {
    const CasoIntervallo& caso = GetParam();
    EXPECT_EQ(caso.costruisci() != nullptr, caso.nellIntervallo);
}

using limiti = std::numeric_limits<long double>;

// Misure ai limiti del formato di questa macchina: area o perimetro troppo grandi,
// o non nulli ma sotto il minimo normale (anche esattamente, o arrotondati a zero).
INSTANTIATE_TEST_SUITE_P(
    Forme, Intervallo,
    testing::Values(
        CasoIntervallo{"QuadratoNormale", [] { return formaNellIntervallo<Quadrato>(5.0L); }, true},
        CasoIntervallo{"QuadratoNullo", [] { return formaNellIntervallo<Quadrato>(0.0L); }, true},
        CasoIntervallo{"RettangoloDiBaseNulla",
                       [] { return formaNellIntervallo<Rettangolo>(0.0L, 5.0L); }, true},
        CasoIntervallo{"TriangoloDegenere",
                       [] { return formaNellIntervallo<Triangolo>(1.0L, 2.0L, 3.0L); }, true},
        CasoIntervallo{"QuadratoAlMassimo",
                       [] { return formaNellIntervallo<Quadrato>(std::sqrt(limiti::max())); },
                       true},
        CasoIntervallo{"QuadratoConAreaTroppoGrande",
                       [] { return formaNellIntervallo<Quadrato>(2 * std::sqrt(limiti::max())); },
                       false},
        CasoIntervallo{"QuadratoConPerimetroTroppoGrande",
                       [] { return formaNellIntervallo<Quadrato>(limiti::max() / 2); }, false},
        CasoIntervallo{"CerchioTroppoGrande",
                       [] { return formaNellIntervallo<Cerchio>(std::sqrt(limiti::max() / 3)); },
                       false},
        CasoIntervallo{"RettangoloTroppoGrande",
                       [] { return formaNellIntervallo<Rettangolo>(limiti::max() / 8, 16.0L); },
                       false},
        CasoIntervallo{"RomboTroppoGrande",
                       [] {
                           // The height equals the side, so the rhombus itself is possible and
                           // only the range can refuse it: the area is about four times the
                           // maximum, while the perimeter still fits.
                           const long double lato = 2 * std::sqrt(limiti::max());
                           return formaNellIntervallo<Rombo>(lato, lato);
                       },
                       false},
        CasoIntervallo{"TriangoloTroppoGrande",
                       [] {
                           // Three halves of the maximum add up to 1.5 times the maximum, so the
                           // perimeter alone is enough for the refusal.
                           const long double lato = limiti::max() / 2;
                           return formaNellIntervallo<Triangolo>(lato, lato, lato);
                       },
                       false},
        CasoIntervallo{"QuadratoAlMinimo",
                       [] { return formaNellIntervallo<Quadrato>(std::sqrt(limiti::min())); },
                       true},
        CasoIntervallo{"QuadratoConAreaSottoIlMinimoEsatta",
                       [] { return formaNellIntervallo<Quadrato>(std::sqrt(limiti::min()) / 2); },
                       false},
        CasoIntervallo{"QuadratoConAreaArrotondataAZero",
                       [] { return formaNellIntervallo<Quadrato>(limiti::min()); }, false},
        CasoIntervallo{"CerchioTroppoPiccolo",
                       [] { return formaNellIntervallo<Cerchio>(limiti::min() * 1e10L); }, false},
        CasoIntervallo{"TriangoloTroppoPiccolo",
                       [] {
                           // The perimeter, three times the minimum, is in range. The true area is
                           // positive but far too small to represent, so a computed zero must not
                           // be accepted as if the triangle were degenerate.
                           const long double lato = limiti::min();
                           return formaNellIntervallo<Triangolo>(lato, lato, lato);
                       },
                       false},
        // Un'area nulla: vera con un lato nullo o un triangolo degenere, anche di misure
        // minuscole o enormi; falsa quando il prodotto scende sotto ogni long double.
        CasoIntervallo{"RettangoloMinuscoloDiBaseNulla",
                       [] { return formaNellIntervallo<Rettangolo>(0.0L, limiti::min()); }, true},
        CasoIntervallo{"RettangoloEnormeDiBaseNulla",
                       [] { return formaNellIntervallo<Rettangolo>(0.0L, limiti::max() / 8); },
                       true},
        CasoIntervallo{
            "RettangoloEnormeESottile",
            [] { return formaNellIntervallo<Rettangolo>(limiti::max() / 8, limiti::min()); }, true},
        CasoIntervallo{"RettangoloConAreaArrotondataAZero",
                       [] { return formaNellIntervallo<Rettangolo>(1e-30L, limiti::min()); },
                       false},
        CasoIntervallo{"RomboConAreaArrotondataAZero",
                       [] { return formaNellIntervallo<Rombo>(1e-30L, limiti::min()); }, false},
        CasoIntervallo{"CerchioConAreaArrotondataAZero",
                       [] { return formaNellIntervallo<Cerchio>(limiti::min()); }, false},
        CasoIntervallo{"TriangoloDegenereMinuscolo",
                       [] {
                           // The multiples 2 and 3 of the minimum are exact, so the third side is
                           // exactly the sum of the others and the area is truly zero. The
                           // equilateral triangle with this same side is refused, which shows that
                           // the computed area alone cannot decide.
                           const long double lato = limiti::min();
                           return formaNellIntervallo<Triangolo>(lato, 2 * lato, 3 * lato);
                       },
                       true},
        CasoIntervallo{"TriangoloMinuscoloConUnLatoNullo",
                       [] {
                           // One null side and two equal ones make a degenerate triangle: the area
                           // is truly zero and the perimeter, twice the minimum, is still a normal
                           // number.
                           const long double lato = limiti::min();
                           return formaNellIntervallo<Triangolo>(0.0L, lato, lato);
                       },
                       true},
        CasoIntervallo{"TriangoloEnormeDegenere",
                       [] {
                           // Dividing by 8 leaves room for the sum: 1 + 1 + 2 eighths make a
                           // perimeter of half the maximum. The area is zero, but multiplying such
                           // lengths together would overflow, so the case also checks that
                           // intermediate steps do not cause a wrong refusal.
                           const long double lato = limiti::max() / 8;
                           return formaNellIntervallo<Triangolo>(lato, lato, 2 * lato);
                       },
                       true}),
    [](const testing::TestParamInfo<CasoIntervallo>& info) {
        // Names the instance after the case instead of its index, so it can be picked with a test
        // filter. GoogleTest requires these names to be unique within the suite and made of ASCII
        // letters, digits or underscores, so a new case must not use spaces, dots or accents.
        return std::string{info.param.nome};
    });

}  // namespace
