#pragma once

#include <iostream>

#include "shapes/forma.h"
#include "shapes/misure.h"

class Quadrato final : public Forma {
public:
    // Chiamate virtuali nel costruttore: vanno a queste versioni perché la classe è final.
    explicit Quadrato(long double lato) : lato{lato} {
        calcolaArea();
        calcolaPerimetro();
    }

    void stampa() const override {
        std::cout << "\n\tlato = " << lato;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] { lato = leggiMisura("inserisci il lato : "); });
    }

    void calcolaArea() override { area = lato * lato; }

    void calcolaPerimetro() override { perimetro = lato * 4; }

private:
    long double lato;
};
