#pragma once

#include <array>
#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/tela.h"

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

    // Appoggiato sul lato in basso, che porta la misura.
    void disegna(Tela& tela) const override {
        const long double l = Scala{lato}(lato);
        const std::array<Punto, 4> vertici = {{{0, 0}, {l, 0}, {l, l}, {0, l}}};
        tela.nome("Quadrato");
        tela.poligono(vertici);
        tela.misura(vertici[0], vertici[1], "lato", lato);
        tela.risultato("area", area);
        tela.risultato("perimetro", perimetro);
    }

private:
    long double lato;
};
