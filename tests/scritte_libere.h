#pragma once

// Le scritte di un disegno riletto non toccano nulla: ogni scritta (il suo
// riquadro, dal corpo e dai caratteri) sta dentro l'immagine, non si sovrappone a
// un'altra scritta e non tocca il tratto di un lato, di un segmento o di un
// cerchio. Lo controllano le prove dei disegni e il fuzzing, con una geometria
// loro: solo la misura delle scritte è quella del programma.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "disegno/scritte.h"
#include "tests/svg_letto.h"

namespace scritteLibere {

struct Vettore {
    double x;
    double y;
};

struct Rettangolo {
    double sinistra;
    double destra;
    double alto;
    double basso;
    std::string testo;
};

// Un tratto dell'immagine: un segmento, o il contorno di un cerchio (raggio > 0
// o centro da solo), con metà della sua larghezza.
struct Tratto {
    Vettore da;
    Vettore a;
    std::optional<double> raggio;  // per il cerchio: da è il centro
    double mezzaLarghezza;
};

inline double numero(const Elemento& elemento, const char* nome, double altrimenti = 0) {
    const auto trovato = elemento.attributi.find(nome);
    return trovato == elemento.attributi.end() ? altrimenti : std::stod(trovato->second);
}

// Il riquadro di una scritta centrata in x con la linea di base in y.
inline Rettangolo riquadro(const Elemento& testo) {
    const double corpo = numero(testo, "font-size");
    const auto peso = testo.attributi.find("font-weight");
    const bool neretta = peso != testo.attributi.end() && peso->second == "bold";
    const double larghezza = larghezzaScritta(testo.testo, corpo) * (neretta ? neretto : 1.0);
    const double x = numero(testo, "x");
    const double y = numero(testo, "y");
    return {x - larghezza / 2, x + larghezza / 2, y - sopraLaBase * corpo, y + sottoLaBase * corpo,
            testo.testo};
}

// Se il segmento entra nel rettangolo: nessuno dei tre assi (x, y e la normale del
// segmento) li separa.
inline bool segmentoDentro(Vettore da, Vettore a, const Rettangolo& r) {
    if (std::max(da.x, a.x) < r.sinistra || std::min(da.x, a.x) > r.destra ||
        std::max(da.y, a.y) < r.alto || std::min(da.y, a.y) > r.basso) {
        return false;
    }
    const Vettore normale = {a.y - da.y, da.x - a.x};
    const double soglia = normale.x * da.x + normale.y * da.y;
    int sopra = 0;
    int sotto = 0;
    for (const Vettore angolo : {Vettore{r.sinistra, r.alto}, Vettore{r.destra, r.alto},
                                 Vettore{r.sinistra, r.basso}, Vettore{r.destra, r.basso}}) {
        const double lato = normale.x * angolo.x + normale.y * angolo.y - soglia;
        sopra += lato > 0 ? 1 : 0;
        sotto += lato < 0 ? 1 : 0;
    }
    return sopra < 4 && sotto < 4;
}

// Se il contorno del cerchio passa nel rettangolo.
inline bool contornoDentro(Vettore centro, double raggio, const Rettangolo& r) {
    const double vicino = std::hypot(centro.x - std::clamp(centro.x, r.sinistra, r.destra),
                                     centro.y - std::clamp(centro.y, r.alto, r.basso));
    const double lontano = std::hypot(std::max(centro.x - r.sinistra, r.destra - centro.x),
                                      std::max(centro.y - r.alto, r.basso - centro.y));
    return vicino <= raggio && lontano >= raggio;
}

inline Rettangolo allargato(const Rettangolo& r, double di) {
    return {r.sinistra - di, r.destra + di, r.alto - di, r.basso + di, r.testo};
}

// Che cosa non va nelle scritte del disegno: una riga per ogni difetto, nessuna se
// le scritte non toccano nulla.
inline std::vector<std::string> difetti(const std::vector<Elemento>& elementi) {
    std::vector<Rettangolo> scritte;
    std::vector<Tratto> tratti;
    double larghezzaTratto = 0;  // quella del gruppo delle figure
    double larghezza = 0;
    double altezza = 0;
    std::vector<std::string> trovati;
    for (const Elemento& elemento : elementi) {
        const double tratto = numero(elemento, "stroke-width", larghezzaTratto) / 2;
        if (elemento.nome == "svg") {
            larghezza = numero(elemento, "width");
            altezza = numero(elemento, "height");
        } else if (elemento.nome == "g") {
            larghezzaTratto = numero(elemento, "stroke-width", larghezzaTratto);
            if (elemento.attributi.contains("font-family") &&
                (!elemento.attributi.contains("text-anchor") ||
                 elemento.attributi.at("text-anchor") != "middle")) {
                trovati.emplace_back("le scritte non sono centrate sul loro punto");
            }
        } else if (elemento.nome == "text") {
            scritte.push_back(riquadro(elemento));
        } else if (elemento.nome == "line") {
            tratti.push_back({{numero(elemento, "x1"), numero(elemento, "y1")},
                              {numero(elemento, "x2"), numero(elemento, "y2")},
                              std::nullopt,
                              tratto});
        } else if (elemento.nome == "circle") {
            const Vettore centro = {numero(elemento, "cx"), numero(elemento, "cy")};
            tratti.push_back({centro, centro, numero(elemento, "r"), tratto});
        } else if (elemento.nome == "polygon") {
            const std::vector<double> valori =
                numeri(elemento.attributi.at("points")).value_or(std::vector<double>{});
            const std::size_t vertici = valori.size() / 2;
            for (std::size_t i = 0; i < vertici; ++i) {
                const std::size_t j = (i + 1) % vertici;
                tratti.push_back({{valori[2 * i], valori[2 * i + 1]},
                                  {valori[2 * j], valori[2 * j + 1]},
                                  std::nullopt,
                                  tratto});
            }
        }
    }
    for (std::size_t i = 0; i < scritte.size(); ++i) {
        const Rettangolo& scritta = scritte[i];
        if (scritta.sinistra < 0 || scritta.destra > larghezza || scritta.alto < 0 ||
            scritta.basso > altezza) {
            trovati.push_back("«" + scritta.testo + "» esce dall'immagine");
        }
        for (std::size_t j = i + 1; j < scritte.size(); ++j) {
            const Rettangolo& altra = scritte[j];
            if (scritta.sinistra <= altra.destra && altra.sinistra <= scritta.destra &&
                scritta.alto <= altra.basso && altra.alto <= scritta.basso) {
                trovati.push_back("«" + scritta.testo + "» copre «" + altra.testo + "»");
            }
        }
        for (const Tratto& tratto : tratti) {
            const Rettangolo conTratto = allargato(scritta, tratto.mezzaLarghezza);
            const bool tocca = tratto.raggio ? contornoDentro(tratto.da, *tratto.raggio, conTratto)
                                             : segmentoDentro(tratto.da, tratto.a, conTratto);
            if (tocca) {
                trovati.push_back("«" + scritta.testo + "» tocca il tratto da " +
                                  std::to_string(tratto.da.x) + "," + std::to_string(tratto.da.y) +
                                  (tratto.raggio ? " (cerchio)"
                                                 : " a " + std::to_string(tratto.a.x) + "," +
                                                       std::to_string(tratto.a.y)));
            }
        }
    }
    if (scritte.empty()) {
        trovati.emplace_back("nessuna scritta");
    }
    return trovati;
}

}  // namespace scritteLibere
