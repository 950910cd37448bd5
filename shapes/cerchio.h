#pragma once

#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"

// Il perimetro del cerchio è la circonferenza, e così lo stampa.
class Cerchio final : public Forma {
public:
    // Nel costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
    explicit Cerchio(long double raggio) : raggio{raggio} {
        calcolaArea();
        calcolaPerimetro();
    }

    void stampa() const override {
        std::cout << "\n\traggio = " << raggio;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tcirconferenza = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] {
            raggio = leggiMisura("\tInserisci il raggio : ");
            return std::tuple{raggio};
        });
    }

    void calcolaArea() override { area = (piGreco * raggio) * raggio; }

    // 2πr, con il raddoppio fatto per somma.
    void calcolaPerimetro() override { perimetro = (piGreco + piGreco) * raggio; }

private:
    long double raggio;
    // 3.14 in doppia precisione, esteso senza cambiarne il valore (non 3.14L).
    long double piGreco = 3.14;
};
