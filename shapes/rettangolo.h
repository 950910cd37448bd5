#pragma once

#include <algorithm>
#include <array>
#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/tela.h"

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

    // La base in basso, l'altezza a destra.
    void disegna(Tela& tela) const override {
        const Scala scala{std::max(base, altezza)};
        const long double b = scala(base);
        const long double h = scala(altezza);
        const std::array<Punto, 4> vertici = {{{0, 0}, {b, 0}, {b, h}, {0, h}}};
        tela.nome("Rettangolo");
        tela.poligono(vertici);
        tela.misura(vertici[0], vertici[1], "base", base);
        tela.misura(vertici[1], vertici[2], "altezza", altezza);
        tela.risultato("area", area);
        tela.risultato("perimetro", perimetro);
    }

private:
    long double base;
    long double altezza;
};
