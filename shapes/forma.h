#pragma once

#include <limits>

class Tela;

// Tutte le misure sono long double: su x86-64 il formato esteso x87 a 80 bit
// (mantissa di 64 bit), su aarch64 la quadrupla precisione (113 bit), altrove
// spesso lo stesso double (53 bit). Basta la precisione di double.
static_assert(std::numeric_limits<long double>::digits >= std::numeric_limits<double>::digits,
              "forme richiede un long double almeno preciso quanto double");

// La forma astratta. Ogni forma ha un'area e un perimetro e sa calcolarli,
// stamparli, disegnarsi e chiedere all'utente le proprie misure.
class Forma {
public:
    virtual ~Forma() = default;

    // Scrive le misure della forma, l'area e il perimetro.
    virtual void stampa() const = 0;
    // Chiede le misure all'utente, le legge e ricalcola area e perimetro.
    // Nessuna schermata la chiama: leggono le misure e le danno al costruttore.
    virtual void setDati() = 0;
    // Calcola l'area dalle misure e la memorizza.
    virtual void calcolaArea() = 0;
    // Calcola il perimetro dalle misure e lo memorizza.
    virtual void calcolaPerimetro() = 0;
    // Si disegna in scala sulla tela, con le misure, il nome, l'area e il perimetro.
    virtual void disegna(Tela& tela) const = 0;

    [[nodiscard]] long double getArea() const { return area; }
    [[nodiscard]] long double getPerimetro() const { return perimetro; }

    // Le forme si usano attraverso puntatori a Forma: niente copie, che taglierebbero l'oggetto.
    Forma(const Forma&) = delete;
    Forma& operator=(const Forma&) = delete;
    Forma(Forma&&) = delete;
    Forma& operator=(Forma&&) = delete;

protected:
    Forma() = default;

    long double area = 0;
    long double perimetro = 0;
};
