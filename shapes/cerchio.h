#pragma once

#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/tela.h"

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

    // Il raggio è il segmento dal centro verso destra.
    void disegna(Tela& tela) const override {
        const long double r = Scala{raggio}(raggio);
        const Punto centro = {0, 0};
        const Punto bordo = {r, 0};
        tela.nome("Cerchio");
        tela.cerchio(centro, r);
        tela.segmento(centro, bordo);
        tela.misura(centro, bordo, "raggio", raggio);
        tela.risultato("area", area);
        tela.risultato("circonferenza", perimetro);
    }

private:
    long double raggio;
    // 3.14 in doppia precisione, esteso senza cambiarne il valore (non 3.14L).
    long double piGreco = 3.14;
};
