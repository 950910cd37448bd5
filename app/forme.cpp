// Calcolo dell'area e del perimetro di alcune forme geometriche, utilizzando la
// classe astratta Forma: ogni schermata crea una forma e la stampa attraverso
// un puntatore a Forma.

#include <cfenv>
#include <iostream>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

#include "app/forme.h"
#include "console/console.h"
#include "shapes/cerchio.h"
#include "shapes/forma.h"
#include "shapes/misure.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"

void titolo() {
    console::pulisci();
    std::cout << "\n\tCalcolo dell'area e del perimetro di alcune forme geometriche\n\n";
    std::cout << "\tutilizzando la classe astratta Forma\n\n";
}

char menu() {
    titolo();
    std::cout << "\n\t\tMenu\n"
              << "\n\t1 - Quadrato"
              << "\n\t2 - Rettangolo"
              << "\n\t3 - Triangolo"
              << "\n\t4 - Rombo"
              << "\n\t5 - Cerchio"
              << "\n\te - Esci";
    return console::leggiTasto();
}

// Ogni schermata: titolo, intestazione, misure, la forma creata e stampata
// attraverso il puntatore a Forma, poi un tasto per tornare al menu. Il
// parametro è la variabile della schermata per la sua forma: il valore
// ricevuto non si usa. La forma appartiene alla schermata e finisce con essa.

void calcolaQuadrato(Forma* forma) {
    titolo();
    std::cout << "\n\tQuadrato\n\n";
    const long double lato = leggiMisura("\tInserisci il lato : ");
    const std::unique_ptr<Forma> quadrato = std::make_unique<Quadrato>(lato);
    forma = quadrato.get();
    forma->stampa();
    console::leggiTasto();
}

void calcolaRettangolo(Forma* forma) {
    titolo();
    std::cout << "\n\tRettangolo\n\n";
    const long double base = leggiMisura("\tInserisci la base : ");
    const long double altezza = leggiMisura("\tInserisci l'altezza : ");
    const std::unique_ptr<Forma> rettangolo = std::make_unique<Rettangolo>(base, altezza);
    forma = rettangolo.get();
    forma->stampa();
    console::leggiTasto();
}

void calcolaTriangolo(Forma* forma) {
    titolo();
    std::cout << "\n\tTriangolo\n\n";
    const LatiTriangolo lati = leggiLatiTriangolo();
    const std::unique_ptr<Forma> triangolo = std::make_unique<Triangolo>(lati.a, lati.b, lati.c);
    forma = triangolo.get();
    forma->stampa();
    console::leggiTasto();
}

void calcolaRombo(Forma* forma) {
    titolo();
    std::cout << "\n\tRombo\n\n";
    const long double lato = leggiMisura("\tInserisci il lato : ");
    const long double altezza = leggiAltezzaRombo("\tInserisci l'altezza : ", lato);
    const std::unique_ptr<Forma> rombo = std::make_unique<Rombo>(lato, altezza);
    forma = rombo.get();
    forma->stampa();
    console::leggiTasto();
}

void calcolaCerchio(Forma* forma) {
    titolo();
    std::cout << "\n\tCerchio\n\n";
    const long double raggio = leggiMisura("\tinserisci il raggio : ");
    const std::unique_ptr<Forma> cerchio = std::make_unique<Cerchio>(raggio);
    forma = cerchio.get();
    forma->stampa();
    console::leggiTasto();
}

int esegui() {
    Forma* forma = nullptr;
    try {
        char tasto = 0;
        do {
            tasto = menu();
            switch (tasto) {
            case '1': calcolaQuadrato(forma); break;
            case '2': calcolaRettangolo(forma); break;
            case '3': calcolaTriangolo(forma); break;
            case '4': calcolaRombo(forma); break;
            case '5': calcolaCerchio(forma); break;
            default: break;  // "e" e i tasti sconosciuti: di nuovo il menu, o la fine
            }
        } while (tasto != 'e');
    } catch (const console::FineInput&) {
        // input finito: si esce come con "e"
    }
    // il menu resta sullo schermo; il prompt della shell comincia a capo
    std::cout << std::endl;
    return 1;
}

// La prova in processo (fuzzing, benchmark) compila questo file senza main.
#ifndef FORME_SENZA_MAIN
namespace {

void scriviAiuto() {
    std::cout << "Uso: forme [--help | --version]\n"
                 "\n"
                 "Calcola l'area e il perimetro di un quadrato, un rettangolo, un triangolo,\n"
                 "un rombo o un cerchio. Senza argomenti mostra il menu: da 1 a 5 si sceglie\n"
                 "la forma, e esce. Le misure si scrivono con il punto decimale, seguite da\n"
                 "Invio. Lo stato di uscita è 1 quando si esce dal menu.\n"
                 "\n"
                 "  --help     mostra questo aiuto ed esce\n"
                 "  --version  mostra la versione ed esce\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span argomenti(argv, static_cast<std::size_t>(argc));
    if (argomenti.size() > 2) {
        std::cerr << "forme: troppi argomenti (vedi forme --help)\n";
        return 2;
    }
    if (argomenti.size() == 2) {
        const std::string_view argomento = argomenti[1];
        if (argomento == "--help") {
            scriviAiuto();
            return 0;
        }
        if (argomento == "--version") {
            std::cout << "forme " FORME_VERSIONE "\n"
                      << "aritmetica: long double, mantissa di "
                      << std::numeric_limits<long double>::digits << " bit\n";
            return 0;
        }
        std::cerr << "forme: argomento non valido: " << argomento << " (vedi forme --help)\n";
        return 2;
    }
    // Arrotondamento al più vicino, eccezioni mascherate; su x86 anche la precisione
    // piena della mantissa di 64 bit.
    std::fesetenv(FE_DFL_ENV);
    const console::Sessione sessione;
    return esegui();
}
#endif
