#pragma once

#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"

// Il rombo dato dal lato e dall'altezza (la distanza fra due lati opposti).
class Rombo final : public Forma {
public:
    // Nel costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
    Rombo(long double lato, long double altezza) : lato{lato}, altezza{altezza} {
        calcolaPerimetro();
        calcolaArea();
    }

    void stampa() const override {
        std::cout << "\n\tlato = " << lato;
        std::cout << "\n\taltezza = " << altezza;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] {
            const LatoEAltezza misure =
                leggiRombo("inserisci il lato : ", "inserisci l'altezza : ");
            lato = misure.lato;
            altezza = misure.altezza;
            return std::tuple{lato, altezza};
        });
    }

    void calcolaArea() override { area = lato * altezza; }

    void calcolaPerimetro() override { perimetro = lato * 4; }

private:
    long double lato;
    long double altezza;
};
