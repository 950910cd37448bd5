#pragma once

#include <iostream>
#include <string_view>
#include <tuple>

#include "console/console.h"
#include "shapes/controlli.h"
#include "shapes/forma.h"

// Le letture delle misure, comuni alle schermate e a setDati: leggono, chiedono a
// controlli.h se ciò che è stato scritto si può usare e, se no, lo dicono e
// ripetono le richieste. Le forme calcolano con qualunque valore ricevano.

inline void scriviRifiuto(std::string_view frase) {
    std::cout << '\t' << frase << '\n';
}

// Una lunghezza: un numero positivo o zero.
inline long double leggiMisura(std::string_view richiesta) {
    for (;;) {
        if (const auto misura = comeMisura(console::leggiNumero(richiesta))) {
            return *misura;
        }
        scriviRifiuto(rifiuto::misuraNegativa);
    }
}

struct LatiTriangolo {
    long double a;
    long double b;
    long double c;
};

// I tre lati di un triangolo, anche degenere; se non lo formano, si richiedono tutti e tre.
inline LatiTriangolo leggiLatiTriangolo() {
    for (;;) {
        const long double a = leggiMisura("\tInserisci il lato a : ");
        const long double b = leggiMisura("\tInserisci il lato b : ");
        const long double c = leggiMisura("\tInserisci il lato c : ");
        if (tipoDiLati(a, b, c) != Lati::impossibile) {
            return {a, b, c};
        }
        scriviRifiuto(rifiuto::nonTriangolo);
    }
}

struct LatoEAltezza {
    long double lato;
    long double altezza;
};

// Il lato e l'altezza di un rombo; se l'altezza supera il lato, si richiedono entrambi.
inline LatoEAltezza leggiRombo(std::string_view richiestaLato, std::string_view richiestaAltezza) {
    for (;;) {
        const long double lato = leggiMisura(richiestaLato);
        const long double altezza = leggiMisura(richiestaAltezza);
        if (romboPossibile(lato, altezza)) {
            return {lato, altezza};
        }
        scriviRifiuto(rifiuto::romboImpossibile);
    }
}

// Per setDati: `leggi` mette le misure nei campi della forma e le restituisce, poi
// area e perimetro si ricalcolano attraverso l'interfaccia (il triangolo vuole prima
// il perimetro); se escono dall'intervallo di calcolo, si richiedono tutte.
template <typename F, typename Leggi>
void leggiERicalcola(F& forma, Leggi leggi) {
    for (;;) {
        const auto misure = leggi();
        Forma& interfaccia = forma;
        interfaccia.calcolaPerimetro();
        interfaccia.calcolaArea();
        const bool nellIntervallo = std::apply(
            [&](auto... misura) { return risultatiNellIntervallo<F>(forma, misura...); }, misure);
        if (nellIntervallo) {
            return;
        }
        scriviRifiuto(rifiuto::fuoriIntervallo);
    }
}
