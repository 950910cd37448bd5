#pragma once

#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"

class Quadrato final : public Forma {
public:
    // Nel costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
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
        leggiERicalcola(*this, [this] {
            lato = leggiMisura("inserisci il lato : ");
            return std::tuple{lato};
        });
    }

    void calcolaArea() override { area = lato * lato; }

    void calcolaPerimetro() override { perimetro = lato * 4; }

private:
    long double lato;
};
