// Il disegno SVG di ogni forma, riletto: XML ben formato, coordinate finite e
// dentro l'immagine, lati nel rapporto delle misure, angoli retti dove devono
// esserci, le scritte come le stampa la forma.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/numero.h"
#include "disegno/svg.h"
#include "shapes/cerchio.h"
#include "shapes/controlli.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"
#include "tests/flussi.h"
#include "tests/processo.h"
#include "tests/scritte_libere.h"
#include "tests/svg_letto.h"

namespace {

// Draws shapes as SVG text, parses that text back into XML elements and measures what was drawn.
// For each table case, SetUp turns the textual measures into a shape, draws it and stores the
// parsed elements, which the parameterised tests then read without changing. Those tests look at
// coordinate bounds, label placement, language, label text and geometry. Expected lengths come
// from the measures multiplied by a scale taken from the drawing itself, so no test needs to know
// the scale beforehand. A last, unparameterised test sends many combinations of measures through
// the same draw-and-parse path and checks label placement only.
struct CasoDisegno {
    const char* nome;
    std::string forma;
    std::vector<std::string> misure;
    // An empty value skips the count, while 0 demands that no right angle be found. The 1 by 1e9
    // rectangle leaves it empty: in a 640-wide image its short side is under 1e-6, too small for
    // six decimals to show its direction.
    std::optional<int> angoliRetti = std::nullopt;  // nel contorno, se si possono vedere
};

void PrintTo(const CasoDisegno& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

// La forma del caso con le sue misure, o nullptr se questi long double non le
// contengono o la forma esce dall'intervallo di calcolo.
std::unique_ptr<Forma> forma(const CasoDisegno& caso, std::vector<long double>& misure) {
    // Measures stay text until here because a literal such as 1e4000 does not fit where long
    // double is no wider than double. Values are appended in case order, so misure must arrive
    // empty; after a nullptr return it may hold only the first few.
    for (const std::string& testo : caso.misure) {
        const std::optional<long double> misura = console::numeroDaTesto(testo);
        if (!misura) {
            return nullptr;
        }
        misure.push_back(*misura);
    }
    // The at calls throw if a case lists too few measures for its shape; surplus measures are
    // ignored.
    if (caso.forma == "quadrato") {
        return formaNellIntervallo<Quadrato>(misure.at(0));
    }
    if (caso.forma == "rettangolo") {
        return formaNellIntervallo<Rettangolo>(misure.at(0), misure.at(1));
    }
    if (caso.forma == "triangolo") {
        return formaNellIntervallo<Triangolo>(misure.at(0), misure.at(1), misure.at(2));
    }
    if (caso.forma == "rombo") {
        return formaNellIntervallo<Rombo>(misure.at(0), misure.at(1));
    }
    // Any name not matched above ends up here, so a misspelt shape name in the table yields a
    // circle built from the first measure.
    return formaNellIntervallo<Cerchio>(misure.at(0));
}

struct Vettore {
    double x;
    double y;
};

// The vector runs from the first argument to the second: from (1, 2) to (4, 6) it is (3, 4), whose
// length is 5.
Vettore differenza(Vettore da, Vettore a) {
    return {a.x - da.x, a.y - da.y};
}

double lunghezza(Vettore v) {
    return std::hypot(v.x, v.y);
}

// Una lunghezza disegnata uguale all'attesa con un errore relativo di 1e-6, oltre
// all'arrotondamento delle coordinate scritte con sei decimali.
void lunghezzaGiusta(double disegnata, long double attesa, const std::string& che) {
    // The subtraction is done in long double, the type of the expected value. For an expected 400
    // the tolerance is 4e-4 + 4e-6; for an expected 0 only the fixed 4e-6 remains, which still
    // covers two endpoints each rounded to six decimals.
    const auto errore = static_cast<long double>(disegnata) - attesa;
    EXPECT_LE(std::abs(errore), 1e-6L * attesa + 4e-6L)
        << che << ": disegnata " << disegnata << ", attesa " << static_cast<double>(attesa);
}

std::vector<Vettore> punti(const std::string& attributo) {
    // Text that cannot be read as numbers becomes an empty list, and so no points; the caller
    // notices through its vertex count.
    const std::vector<double> valori = numeri(attributo).value_or(std::vector<double>{});
    std::vector<Vettore> trovati;
    // Comparing i + 1 with the size avoids an unsigned wrap on an empty list and drops an unpaired
    // last number: five numbers give two points.
    for (std::size_t i = 0; i + 1 < valori.size(); i += 2) {
        trovati.push_back({valori[i], valori[i + 1]});
    }
    return trovati;
}

// Il punto dato dai due attributi x e y dell'elemento.
Vettore punto(const Elemento& elemento, const char* x, const char* y) {
    // A missing attribute makes at throw, and a value that does not start with a number makes stod
    // throw, so either one fails the test.
    return {std::stod(elemento.attributi.at(x)), std::stod(elemento.attributi.at(y))};
}

class Disegno : public testing::TestWithParam<CasoDisegno> {
protected:
    void SetUp() override {
        // forma also fills misure_, which the geometry test later uses for its expected lengths.
        disegnata_ = forma(GetParam(), misure_);
        if (!disegnata_) {
            // Skipping returns from SetUp and keeps the test body from running, so the bodies can
            // dereference disegnata_ without a null check.
            GTEST_SKIP() << "misure fuori dall'intervallo dei long double di questa macchina";
        }
        svg_ = disegnoSvg(*disegnata_);
        std::optional<std::vector<Elemento>> elementi = LettoreXml{svg_}.elementi();
        // A fatal failure here also stops the test body, which therefore finds elementi_ filled
        // from a successful parse.
        ASSERT_TRUE(elementi.has_value()) << "non è XML ben formato:\n" << svg_;
        elementi_ = std::move(*elementi);
    }

    // The pointers refer to entries of elementi_ in their stored order and hold only while that
    // vector is left alone; after SetUp no test modifies it.
    [[nodiscard]] std::vector<const Elemento*> tutti(std::string_view nome) const {
        std::vector<const Elemento*> trovati;
        for (const Elemento& elemento : elementi_) {
            if (elemento.nome == nome) {
                trovati.push_back(&elemento);
            }
        }
        return trovati;
    }

    std::unique_ptr<Forma> disegnata_;
    std::vector<long double> misure_;
    std::string svg_;
    std::vector<Elemento> elementi_;
};

// Ogni coordinata è un numero finito dentro l'immagine, e l'immagine ha la sua misura.
TEST_P(Disegno, CoordinateFiniteDentroLImmagine) {
    ASSERT_EQ(elementi_.at(0).nome, "svg");
    EXPECT_EQ(elementi_[0].attributi.at("viewBox"), "0 0 640 480");
    int coordinate = 0;
    for (const Elemento& elemento : elementi_) {
        for (const auto& [nome, valore] : elemento.attributi) {
            const bool x = nome == "x" || nome == "x1" || nome == "x2" || nome == "cx";
            const bool y = nome == "y" || nome == "y1" || nome == "y2" || nome == "cy";
            // Attributes that are not positions, such as colours or font settings, are passed
            // over, since they need not be numbers.
            if (!x && !y && nome != "points" && nome != "r") {
                continue;
            }
            const std::optional<std::vector<double>> letti = numeri(valore);
            ASSERT_TRUE(letti.has_value()) << nome << "=\"" << valore << '"';
            for (std::size_t i = 0; i < letti->size(); ++i) {
                const double numero = (*letti)[i];
                // In points the numbers alternate x and y, so even indexes are held to the width
                // of 640 and odd ones to the height of 480.
                const bool orizzontale = x || (nome == "points" && i % 2 == 0);
                const double limite = nome == "r" ? 320 : orizzontale ? 640 : 480;
                EXPECT_TRUE(std::isfinite(numero) && numero >= 0 && numero <= limite)
                    << elemento.nome << ' ' << nome << "=\"" << valore << '"';
                ++coordinate;
            }
        }
    }
    // Without this count, a drawing with no coordinates would pass because the loops had nothing
    // to check.
    EXPECT_GT(coordinate, 0);
}

// Nessuna scritta tocca la forma, un segmento o un'altra scritta, e ognuna sta
// nell'immagine.
TEST_P(Disegno, ScritteCheNonToccanoNulla) {
    for (const std::string& difetto : scritteLibere::difetti(elementi_)) {
        ADD_FAILURE() << difetto << '\n' << svg_;
    }
}

// La lingua del disegno, per i lettori di schermo e per chi lo sillaba.
TEST_P(Disegno, InItaliano) {
    EXPECT_EQ(elementi_.at(0).attributi.at("lang"), "it");
}

// Titolo e descrizione per i lettori di schermo; le misure e i risultati scritti
// come li scrive stampa, ognuno in una scritta sua.
TEST_P(Disegno, ScritteComeLaStampa) {
    // The sizes are asserted first because the lines below index element 0.
    ASSERT_EQ(tutti("title").size(), 1U);
    ASSERT_EQ(tutti("desc").size(), 1U);
    EXPECT_FALSE(tutti("title")[0]->testo.empty());
    EXPECT_NE(tutti("desc")[0]->testo.find("Disegno in scala"), std::string::npos);
    std::string stampato;
    {
        Flussi flussi;
        disegnata_->stampa();
        stampato = flussi.scritto();
    }
    std::vector<std::string> scritte;
    for (const Elemento* testo : tutti("text")) {
        scritte.push_back(testo->testo);
    }
    std::size_t inizio = 0;
    int righe = 0;
    // Each match marks a printed line that starts with a tab; moving on by 2 drops the newline and
    // the tab. From "T\n\ta: 5\n\tb: 6\n" the loop takes "a: 5" and "b: 6". The next search starts
    // at the text of the current line, so the newline ending it can begin the next match.
    while ((inizio = stampato.find("\n\t", inizio)) != std::string::npos) {
        inizio += 2;
        const std::string riga = stampato.substr(inizio, stampato.find('\n', inizio) - inizio);
        EXPECT_NE(std::find(scritte.begin(), scritte.end(), riga), scritte.end())
            << "manca la scritta \"" << riga << "\"\n"
            << svg_;
        ++righe;
    }
    // A lower bound on the lines found keeps the loop from passing when stampa prints nothing in
    // the expected form.
    EXPECT_GE(righe, 3);
}

// I lati del contorno nel rapporto delle misure, gli angoli retti, l'altezza del
// rombo e il raggio del cerchio.
TEST_P(Disegno, GeometriaVera) {
    const CasoDisegno& caso = GetParam();
    if (caso.forma == "cerchio") {
        ASSERT_EQ(tutti("circle").size(), 1U);
        ASSERT_EQ(tutti("line").size(), 1U);
        const Elemento& cerchio = *tutti("circle")[0];
        const Elemento& raggio = *tutti("line")[0];
        const Vettore centro = punto(cerchio, "cx", "cy");
        const Vettore da = punto(raggio, "x1", "y1");
        const Vettore a = punto(raggio, "x2", "y2");
        const double r = std::stod(cerchio.attributi.at("r"));
        EXPECT_EQ(lunghezza(differenza(centro, da)), 0.0) << "il raggio parte dal centro";
        // The segment is compared with the drawn r, not with the measure, because a circle has no
        // second length from which to work out the scale.
        lunghezzaGiusta(lunghezza(differenza(da, a)), r, "raggio");
        // A tiny but positive radius, such as 1e-2000, must still be drawn with a size, and only a
        // zero radius may give r equal to 0.
        EXPECT_EQ(r > 0, misure_[0] > 0);
        return;
    }
    ASSERT_EQ(tutti("polygon").size(), 1U);
    const std::vector<Vettore> vertici = punti(tutti("polygon")[0]->attributi.at("points"));
    // A triangle's measures are already its three sides; the other shapes replace this list.
    std::vector<long double> attesi = misure_;
    if (caso.forma == "quadrato" || caso.forma == "rombo") {
        // The second measure of a rhombus is its height, not a side, so the four expected sides
        // all repeat the first one.
        attesi.assign(4, misure_[0]);
    } else if (caso.forma == "rettangolo") {
        attesi = {misure_[0], misure_[1], misure_[0], misure_[1]};
    }
    // The loops below index both lists together, so differing sizes must stop the test here.
    ASSERT_EQ(vertici.size(), attesi.size());
    std::vector<double> lati;
    for (std::size_t i = 0; i < vertici.size(); ++i) {
        // The modulo closes the outline by joining the last vertex to the first.
        lati.push_back(lunghezza(differenza(vertici[i], vertici[(i + 1) % vertici.size()])));
    }
    // Sorting pairs sides by length, so the outline may start from any side: measures 5, 3, 4 and
    // 3, 4, 5 are checked alike.
    std::sort(lati.begin(), lati.end());
    std::sort(attesi.begin(), attesi.end());
    // la scala del disegno: il lato più lungo disegnato per la misura più lunga
    const long double scala =
        attesi.back() > 0 ? static_cast<long double>(lati.back()) / attesi.back() : 0;
    // If measures 3, 4, 5 have their longest side drawn 400 long, the scale is 80 and the others
    // must be 240 and 320. When all measures are zero the scale is 0, and each side must be drawn
    // with no length.
    for (std::size_t i = 0; i < lati.size(); ++i) {
        lunghezzaGiusta(lati[i], scala * attesi[i], "lato " + std::to_string(i));
    }

    if (caso.angoliRetti) {
        int retti = 0;
        for (std::size_t i = 0; i < vertici.size(); ++i) {
            const Vettore prima = differenza(vertici[i], vertici[(i + 1) % vertici.size()]);
            // Both vectors leave the same vertex, one towards the next and one towards the
            // previous. Adding the size before subtracting 1 keeps the unsigned index from
            // wrapping at i = 0.
            const Vettore dopo =
                differenza(vertici[i], vertici[(i + vertici.size() - 1) % vertici.size()]);
            const double prodotto = lunghezza(prima) * lunghezza(dopo);
            // The dot product divided by the two lengths is the cosine of the angle, accepted as
            // right up to 1e-6. Corners with a zero-length side are excluded, which is why the
            // zero square expects 0 right angles and not 4.
            if (prodotto > 0 && std::abs(prima.x * dopo.x + prima.y * dopo.y) <= 1e-6 * prodotto) {
                ++retti;
            }
        }
        EXPECT_EQ(retti, *caso.angoliRetti);
    }

    if (caso.forma == "rombo") {
        // la distanza fra il lato in basso e il suo opposto, e il tratteggio che la mostra
        const Vettore base = differenza(vertici[0], vertici[1]);
        const Vettore opposto = differenza(vertici[0], vertici[3]);
        // The cross product of two adjacent sides is the area of the parallelogram; divided by the
        // side it gives the height. Side 5 and height 4 give 20 / 5 = 4. A zero side would divide
        // by zero, so the distance is then taken as 0.
        const double distanza =
            lati.back() > 0 ? std::abs(base.x * opposto.y - base.y * opposto.x) / lati.back() : 0;
        lunghezzaGiusta(distanza, scala * misure_[1], "distanza fra i lati opposti");
        ASSERT_EQ(tutti("line").size(), 1U);
        const Elemento& altezza = *tutti("line")[0];
        EXPECT_EQ(altezza.attributi.count("stroke-dasharray"), 1U) << "l'altezza è tratteggiata";
        const Vettore da = punto(altezza, "x1", "y1");
        const Vettore a = punto(altezza, "x2", "y2");
        lunghezzaGiusta(lunghezza(differenza(da, a)), scala * misure_[1], "tratteggio");
        // perpendicolare al lato in basso, orizzontale, e dentro la forma: a metà del
        // tratto in cui i due lati orizzontali si affacciano, anche nel quadrato
        EXPECT_NEAR(da.x, a.x, 1e-5) << "il tratteggio è perpendicolare ai lati";
        if (lati.back() > 0) {
            // With side 5 and height 4 the top side is shifted by 3: the bottom spans 0 to 5, the
            // top 3 to 8, and they overlap from 3 to 5, with middle (3 + 5) / 2 = 4.
            EXPECT_NEAR(da.x, (vertici[3].x + vertici[1].x) / 2, 1e-5);
        }
    }
}

#ifdef FORME_XMLLINT
// xmllint, il lettore di libxml2, lo legge senza errori.
TEST_P(Disegno, BenFormatoPerXmllint) {
    // The "-" argument makes xmllint read the drawing from standard input, and --noout suppresses
    // the copy it would otherwise print. Standard error is checked too, since a warning can come
    // with status 0.
    const Esecuzione run = esegui({FORME_XMLLINT, "--noout", "-"}, svg_);
    EXPECT_EQ(run.stato, 0) << run.errori;
    EXPECT_EQ(run.errori, "");
}
#endif

// Each case runs through every TEST_P of the fixture. Its name becomes part of the test name, so
// it must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forme, Disegno,
    testing::Values(
        CasoDisegno{"Quadrato", "quadrato", {"5"}, 4},
        CasoDisegno{"QuadratoZero", "quadrato", {"0"}, 0},
        CasoDisegno{"QuadratoEnorme", "quadrato", {"1e2000"}, 4},
        CasoDisegno{"Rettangolo", "rettangolo", {"3", "4"}, 4},
        CasoDisegno{"RettangoloSottile", "rettangolo", {"1", "1e9"}},
        CasoDisegno{"RettangoloEnormeEMinuscolo", "rettangolo", {"1e-4000", "1e4000"}},
        CasoDisegno{"RettangoloZero", "rettangolo", {"0", "0"}, 0},
        CasoDisegno{"Triangolo345", "triangolo", {"3", "4", "5"}, 1},
        CasoDisegno{"TriangoloRettoInAltroOrdine", "triangolo", {"5", "3", "4"}, 1},
        CasoDisegno{"TriangoloEquilatero", "triangolo", {"1", "1", "1"}, 0},
        CasoDisegno{"TriangoloDegenere", "triangolo", {"1", "2", "3"}, 0},
        CasoDisegno{"TriangoloDegenereDecimale", "triangolo", {"0.1", "0.2", "0.3"}, 0},
        CasoDisegno{"TriangoloSottile", "triangolo", {"1e10", "1e10", "1e-5"}},
        CasoDisegno{"TriangoloConUnLatoZero", "triangolo", {"1", "1", "0"}, 0},
        CasoDisegno{"TriangoloZero", "triangolo", {"0", "0", "0"}, 0},
        CasoDisegno{"TriangoloMinuscolo", "triangolo", {"3e-2000", "4e-2000", "5e-2000"}, 1},
        CasoDisegno{"TriangoloEnormeESottile", "triangolo", {"1e4000", "1e4000", "1e-1000"}},
        CasoDisegno{"Rombo", "rombo", {"5", "4"}, 0},
        CasoDisegno{"RomboQuadrato", "rombo", {"5", "5"}, 4},
        CasoDisegno{"RomboSchiacciato", "rombo", {"5", "0"}, 0},
        CasoDisegno{"RomboQuasiPiatto", "rombo", {"1", "1e-7"}},
        CasoDisegno{"RomboZero", "rombo", {"0", "0"}, 0},
        CasoDisegno{"RomboEnorme", "rombo", {"1e2400", "3e2399"}, 0},
        CasoDisegno{"Cerchio", "cerchio", {"2"}}, CasoDisegno{"CerchioZero", "cerchio", {"0"}},
        CasoDisegno{"CerchioMinuscolo", "cerchio", {"1e-2000"}},
        // scritte lunghe, o forme in cui non stanno dove starebbero meglio
        CasoDisegno{"RomboAltoMetaLato", "rombo", {"5", "2.5"}, 0},
        CasoDisegno{"RomboBassissimo", "rombo", {"5", "0.1"}},
        CasoDisegno{"RomboConDecimali", "rombo", {"12.345", "0.6789"}},
        CasoDisegno{"RomboEsponenti", "rombo", {"1.23456e+300", "1.23456e+299"}},
        CasoDisegno{"CerchioSeiCifre", "cerchio", {"0.333333"}},
        CasoDisegno{"CerchioConDecimali", "cerchio", {"1234.56"}},
        CasoDisegno{"CerchioConEsponente", "cerchio", {"123456789"}},
        CasoDisegno{"CerchioEsponenteNegativo", "cerchio", {"1.23456e-300"}},
        CasoDisegno{"RettangoloBassissimo", "rettangolo", {"123.456", "0.001"}},
        CasoDisegno{"RettangoloAltissimo", "rettangolo", {"0.001", "123.456"}},
        CasoDisegno{"RettangoloEsponenti", "rettangolo", {"1.23456e-300", "9.87654e+300"}},
        CasoDisegno{"QuadratoEsponente", "quadrato", {"1.23456e-300"}, 4},
        CasoDisegno{"TriangoloOttuso", "triangolo", {"1.23456", "1.23457", "2.46912"}},
        CasoDisegno{
            "TriangoloConEsponenti", "triangolo", {"1.23456e+100", "1.23457e+100", "1.23458e+100"}},
        CasoDisegno{"TriangoloUnLatoCorto", "triangolo", {"12345.6", "12345.6", "0.000123456"}}),
    [](const testing::TestParamInfo<CasoDisegno>& info) { return std::string{info.param.nome}; });

// Una serie di misure per ogni forma, dalle più regolari alle più schiacciate, con
// numeri di ogni lunghezza: nessuna scritta tocca nulla.
TEST(Disegno, ScritteLibereInUnaSerieDiMisure) {
    // These 25 values are combined freely, giving 625 pairs and 15625 triples before filtering, so
    // each added value lengthens the run roughly with the cube of the list size.
    const std::vector<long double> misure = {
        0,    1e-7L,    0.001L, 0.01L,    0.123456L, 0.2L,      0.5L,        0.7071L, 1,
        1.5L, 2,        2.5L,   3,        4.56789L,  5,         7.5L,        10,      12.345L,
        50,   99.9999L, 500,    1234.56L, 1e6L,      123456789, 1.23456e300L};
    int disegni = 0;
    int errori = 0;
    const auto controlla = [&](const Forma& forma, const std::string& come) {
        const std::string svg = disegnoSvg(forma);
        const std::optional<std::vector<Elemento>> elementi = LettoreXml{svg}.elementi();
        ++disegni;
        if (!elementi) {
            ADD_FAILURE() << come << ": non è XML ben formato";
            ++errori;
            return;
        }
        const std::vector<std::string> difetti = scritteLibere::difetti(*elementi);
        // The counter advances only when defects exist, because && stops early otherwise. Once it
        // reaches five, further drawings are counted but not printed, and the total is still
        // checked at the end.
        if (!difetti.empty() && errori++ < 5) {
            ADD_FAILURE() << come << ": " << difetti.front() << '\n' << svg;
        }
    };
    for (const long double a : misure) {
        // Both calls must return the same pointer type for this braced list to compile. Its
        // elements are const, so they are borrowed by reference, not moved out.
        for (const auto& forma :
             {formaNellIntervallo<Quadrato>(a), formaNellIntervallo<Cerchio>(a)}) {
            if (forma) {
                controlla(*forma, "quadrato o cerchio " + std::to_string(static_cast<double>(a)));
            }
        }
        for (const long double b : misure) {
            // to_string writes six fixed decimals, so 1e-7 appears in failure messages as
            // 0.000000, just like zero.
            const std::string coppia = std::to_string(static_cast<double>(a)) + " " +
                                       std::to_string(static_cast<double>(b));
            if (auto rettangolo = formaNellIntervallo<Rettangolo>(a, b)) {
                controlla(*rettangolo, "rettangolo " + coppia);
            }
            // Impossible pairs are filtered out before construction; a null result from
            // formaNellIntervallo is then skipped without counting as a drawing.
            if (romboPossibile(a, b)) {
                if (auto rombo = formaNellIntervallo<Rombo>(a, b)) {
                    controlla(*rombo, "rombo " + coppia);
                }
            }
            for (const long double c : misure) {
                // Triples are tried in every order, so the same triangle is drawn with each of its
                // sides given first.
                if (tipoDiLati(a, b, c) == Lati::impossibile) {
                    continue;
                }
                if (auto triangolo = formaNellIntervallo<Triangolo>(a, b, c)) {
                    controlla(*triangolo,
                              "triangolo " + coppia + " " + std::to_string(static_cast<double>(c)));
                }
            }
        }
    }
    EXPECT_GT(disegni, 1000);  // anche dove long double è double e le misure enormi escono
    EXPECT_EQ(errori, 0);
}

}  // namespace
