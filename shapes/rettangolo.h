#pragma once

#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"

class Rettangolo final : public Forma {
public:
    // Nel costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
    Rettangolo(long double base, long double altezza) : base{base}, altezza{altezza} {
        calcolaArea();
        calcolaPerimetro();
    }

    void stampa() const override {
        std::cout << "\n\tbase = " << base;
        std::cout << "\n\taltezza = " << altezza;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] {
            base = leggiMisura("inserisci la base : ");
            altezza = leggiMisura("inserisci l'altezza : ");
            return std::tuple{base, altezza};
        });
    }

    void calcolaArea() override { area = base * altezza; }

    // Due volte la base più due volte l'altezza, ciascuna raddoppiata per somma.
    void calcolaPerimetro() override { perimetro = (base + base) + (altezza + altezza); }

private:
    long double base;
    long double altezza;
};
