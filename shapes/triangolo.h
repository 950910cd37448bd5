#pragma once

#include <cmath>
#include <iostream>

#include "shapes/forma.h"
#include "shapes/misure.h"

class Triangolo final : public Forma {
public:
    // L'area (formula di Erone) usa il semiperimetro: prima il perimetro, poi l'area.
    Triangolo(long double a, long double b, long double c) : a{a}, b{b}, c{c} {
        calcolaPerimetro();
        calcolaArea();
    }

    void stampa() const override {
        std::cout << "\n\tlato a = " << a;
        std::cout << "\n\tlato b = " << b;
        std::cout << "\n\tlato c = " << c;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << std::endl;
    }

    void setDati() override {
        const LatiTriangolo lati = leggiLatiTriangolo();
        a = lati.a;
        b = lati.b;
        c = lati.c;
        calcolaPerimetro();
        calcolaArea();
    }

    // Formula di Erone sul semiperimetro p: radice di (p - a) p (p - b) (p - c).
    void calcolaArea() override {
        const long double p = semiPerimetro;
        area = std::sqrt((((p - a) * p) * (p - b)) * (p - c));
    }

    void calcolaPerimetro() override {
        perimetro = (a + b) + c;
        calcolaSemiPerimetro();
    }

    void calcolaSemiPerimetro() { semiPerimetro = perimetro / 2; }

private:
    long double a;
    long double b;
    long double c;
    long double semiPerimetro = 0;
};
