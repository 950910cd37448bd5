#pragma once

#include <cmath>
#include <iostream>
#include <tuple>

#include "shapes/controlli.h"
#include "shapes/forma.h"
#include "shapes/misure.h"

class Triangolo final : public Forma {
public:
    // Prima il perimetro, che calcola anche il semiperimetro, poi l'area. Nel
    // costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
    Triangolo(long double a, long double b, long double c) : a{a}, b{b}, c{c} {
        calcolaPerimetro();
        calcolaArea();
    }

    void stampa() const override {
        std::cout << "\n\tlato a = " << a;
        std::cout << "\n\tlato b = " << b;
        std::cout << "\n\tlato c = " << c;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] {
            const LatiTriangolo lati = leggiLatiTriangolo();
            a = lati.a;
            b = lati.b;
            c = lati.c;
            return std::tuple{a, b, c};
        });
    }

    // Erone nella forma stabile: lati ordinati x ≥ y ≥ z e parentesi così, perché nessuna
    // sottrazione perda cifre. La scala, una potenza di due, è esatta e tiene il prodotto
    // nell'intervallo dei long double quando l'area vi rientra. Un triangolo degenere,
    // anche solo entro gli arrotondamenti dei lati scritti in decimale, ha area zero.
    void calcolaArea() override {
        if (tipoDiLati(a, b, c) == Lati::degenere) {
            area = 0;
            return;
        }
        const auto [lungo, medio, corto] = dalMaggiore(a, b, c);
        const int scala = esponenteMedio(lungo, corto);
        const long double x = std::ldexp(lungo, -scala);
        const long double y = std::ldexp(medio, -scala);
        const long double z = std::ldexp(corto, -scala);
        const long double prodotto = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
        area = std::ldexp(std::sqrt(prodotto) / 4, 2 * scala);
    }

    void calcolaPerimetro() override {
        perimetro = (a + b) + c;
        calcolaSemiPerimetro();
    }

    // Metà del perimetro, un dato del triangolo; l'area si calcola dai lati.
    void calcolaSemiPerimetro() { semiPerimetro = perimetro / 2; }

private:
    // L'esponente binario a metà fra quelli del lato più lungo e del più corto: scalati
    // così, i due lati stanno attorno a 1 da parti opposte, come i fattori del prodotto.
    static int esponenteMedio(long double lungo, long double corto) {
        if (lungo == 0) {
            return 0;
        }
        if (corto == 0) {
            return std::ilogb(lungo);
        }
        return (std::ilogb(lungo) + std::ilogb(corto)) / 2;
    }

    long double a;
    long double b;
    long double c;
    long double semiPerimetro = 0;
};
