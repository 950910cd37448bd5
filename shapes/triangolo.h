#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <string_view>
#include <tuple>

#include "shapes/controlli.h"
#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/tela.h"

class Triangolo final : public Forma {
public:
    // Prima il perimetro, che calcola anche il semiperimetro, poi l'area. Nel
    // costruttore le chiamate virtuali vanno alle versioni di questa classe: con
    // final non ne esistono altre, e si calcola proprio ciò che si legge.
    Triangolo(long double a, long double b, long double c) : a{a}, b{b}, c{c} {
        calcolaPerimetro();
        calcolaArea();
    }

    void stampa() const override {
        std::cout << "\n\tlato a = " << a;
        std::cout << "\n\tlato b = " << b;
        std::cout << "\n\tlato c = " << c;
        std::cout << "\n\tarea = " << area;
        std::cout << "\n\tperimetro = " << perimetro << '\n';
    }

    void setDati() override {
        leggiERicalcola(*this, [this] {
            const LatiTriangolo lati = leggiLatiTriangolo();
            a = lati.a;
            b = lati.b;
            c = lati.c;
            return std::tuple{a, b, c};
        });
    }

    // Erone nella forma stabile: lati ordinati x ≥ y ≥ z e parentesi così, perché nessuna
    // sottrazione perda cifre. La scala, una potenza di due, è esatta e tiene il prodotto
    // nell'intervallo dei long double quando l'area vi rientra. Un triangolo degenere,
    // anche solo entro gli arrotondamenti dei lati scritti in decimale, ha area zero.
    void calcolaArea() override {
        if (tipoDiLati(a, b, c) == Lati::degenere) {
            area = 0;
            return;
        }
        const auto [lungo, medio, corto] = dalMaggiore(a, b, c);
        const int scala = esponenteMedio(lungo, corto);
        const long double x = std::ldexp(lungo, -scala);
        const long double y = std::ldexp(medio, -scala);
        const long double z = std::ldexp(corto, -scala);
        const long double prodotto = (x + (y + z)) * (z - (x - y)) * (z + (x - y)) * (x + (y - z));
        area = std::ldexp(std::sqrt(prodotto) / 4, 2 * scala);
    }

    void calcolaPerimetro() override {
        perimetro = (a + b) + c;
        calcolaSemiPerimetro();
    }

    // Il lato più lungo in basso, da P a Q; il terzo vertice R sopra, a distanza
    // `medio` da P e `corto` da Q. R sta a d dalla verticale di Q, con
    // d = (lungo² − medio² + corto²) / (2·lungo), scritto così perché la differenza
    // dei due quadrati più grandi non perda cifre; la sua altezza sulla base viene
    // dall'area: 2·area / lungo. Il triangolo degenere ha area zero: un segmento.
    void disegna(Tela& tela) const override {
        const std::array<long double, 3> misure = {a, b, c};
        constexpr std::array<std::string_view, 3> etichette = {"lato a", "lato b", "lato c"};
        // gli indici dei lati dal più lungo al più corto
        std::array<std::size_t, 3> ordine = {0, 1, 2};
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](std::size_t x, std::size_t y) { return misure.at(x) > misure.at(y); });
        const long double lungo = misure.at(ordine[0]);
        const Scala scala{lungo};
        const long double l = scala(lungo);
        const long double m = scala(misure.at(ordine[1]));
        const long double s = scala(misure.at(ordine[2]));
        long double d = 0;
        long double h = 0;
        if (l > 0) {
            d = ((l - m) * (l + m) + s * s) / (2 * l);
            h = scala(2 * (area / lungo));
        }
        const Punto p = {0, 0};
        const Punto q = {l, 0};
        const Punto r = {l - d, h};
        tela.nome("Triangolo");
        tela.poligono(std::array{p, q, r});
        // ogni lato sul suo segmento, percorso in senso antiorario: la misura sta fuori
        std::array<std::array<Punto, 2>, 3> segmenti{};
        segmenti.at(ordine[0]) = {p, q};
        segmenti.at(ordine[2]) = {q, r};
        segmenti.at(ordine[1]) = {r, p};
        for (std::size_t lato = 0; lato < 3; ++lato) {
            tela.misura(segmenti.at(lato)[0], segmenti.at(lato)[1], etichette.at(lato),
                        misure.at(lato));
        }
        tela.risultato("area", area);
        tela.risultato("perimetro", perimetro);
    }

    // Metà del perimetro, un dato del triangolo; l'area si calcola dai lati.
    void calcolaSemiPerimetro() { semiPerimetro = perimetro / 2; }

private:
    // L'esponente binario a metà fra quelli del lato più lungo e del più corto: scalati
    // così, i due lati stanno attorno a 1 da parti opposte, come i fattori del prodotto.
    static int esponenteMedio(long double lungo, long double corto) {
        if (lungo == 0) {
            return 0;
        }
        if (corto == 0) {
            return std::ilogb(lungo);
        }
        return (std::ilogb(lungo) + std::ilogb(corto)) / 2;
    }

    long double a;
    long double b;
    long double c;
    // Tenuto come dato del triangolo; l'area, con Erone nella forma stabile, non lo usa.
    long double semiPerimetro = 0;
};
