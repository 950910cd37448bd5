#pragma once

#include <iostream>
#include <string_view>

#include "console/console.h"

// Lettura delle lunghezze, comune alle schermate e a setDati. Le forme calcolano
// con qualunque valore ricevano: i controlli di senso stanno qui, all'ingresso.

// Una lunghezza: un numero positivo o zero. Un valore negativo è rifiutato e la
// richiesta ripetuta; -0 diventa 0.
inline long double leggiMisura(std::string_view richiesta) {
    for (;;) {
        const long double misura = console::leggiNumero(richiesta);
        if (misura == 0) {
            return 0;
        }
        if (misura > 0) {
            return misura;
        }
        std::cout << "\tLa misura deve essere un numero positivo o zero.\n";
    }
}

// L'altezza di un rombo: una lunghezza non maggiore del lato.
inline long double leggiAltezzaRombo(std::string_view richiesta, long double lato) {
    for (;;) {
        const long double altezza = leggiMisura(richiesta);
        if (altezza <= lato) {
            return altezza;
        }
        std::cout << "\tL'altezza di un rombo deve essere al massimo uguale al lato.\n";
    }
}

struct LatiTriangolo {
    long double a;
    long double b;
    long double c;
};

// I tre lati di un triangolo: nessuno maggiore della somma degli altri due
// (il triangolo degenere è ammesso). Altrimenti si richiedono tutti e tre.
inline LatiTriangolo leggiLatiTriangolo() {
    for (;;) {
        const long double a = leggiMisura("\tInserisci il lato a : ");
        const long double b = leggiMisura("\tInserisci il lato b : ");
        const long double c = leggiMisura("\tInserisci il lato c : ");
        if (a <= b + c && b <= a + c && c <= a + b) {
            return {a, b, c};
        }
        std::cout << "\tI lati non formano un triangolo: ciascun lato deve essere al massimo "
                     "la somma degli altri due.\n";
    }
}
