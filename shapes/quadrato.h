#pragma once

#include <iostream>

#include "shapes/forma.h"
#include "shapes/misure.h"

class Quadrato final : public Forma {
public:
    explicit Quadrato(long double lato) : lato{lato} {
        calcolaArea();
        calcolaPerimetro();
    }

    void stampa() const override {
        std::cout << "\n\tlato = " << lato;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << std::endl;
    }

    void setDati() override {
        lato = leggiMisura("inserisci il lato : ");
        calcolaArea();
        calcolaPerimetro();
    }

    void calcolaArea() override { area = lato * lato; }

    void calcolaPerimetro() override { perimetro = lato * 4; }

private:
    long double lato;
};
