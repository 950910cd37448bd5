#pragma once

#include <array>
#include <cmath>
#include <iostream>
#include <tuple>

#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/tela.h"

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

    // Un lato in basso e quello opposto, parallelo, all'altezza data: il lato obliquo
    // sale spostandosi di √(lato² − altezza²). Con l'altezza uguale al lato è un
    // quadrato, con l'altezza zero un segmento. L'altezza è il tratteggio che scende
    // dal vertice in alto a sinistra al lato in basso.
    void disegna(Tela& tela) const override {
        const Scala scala{lato};
        const long double l = scala(lato);
        const long double h = scala(altezza);
        const long double spostamento = std::sqrt((l - h) * (l + h));
        const std::array<Punto, 4> vertici = {
            {{0, 0}, {l, 0}, {l + spostamento, h}, {spostamento, h}}};
        // l'altezza a metà del tratto in cui i due lati orizzontali si affacciano,
        // scritta alla sua sinistra o, in un rombo schiacciato, sopra la sua cima
        const long double x = (spostamento + l) / 2;
        const Punto piede = {x, 0};
        const Punto cima = {x, h};
        tela.nome("Rombo");
        tela.poligono(vertici);
        tela.segmentoTratteggiato(piede, cima);
        tela.misura(vertici[0], vertici[1], "lato", lato);
        tela.misura(cima, piede, "altezza", altezza);
        tela.risultato("area", area);
        tela.risultato("perimetro", perimetro);
    }

private:
    long double lato;
    long double altezza;
};
