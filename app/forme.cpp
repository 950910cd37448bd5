// Calcolo dell'area e del perimetro di alcune forme geometriche, utilizzando la
// classe astratta Forma: ogni schermata crea una forma e la stampa attraverso
// un puntatore a Forma.

#include <cerrno>
#include <cfenv>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "app/comando.h"
#include "app/forme.h"
#include "app/motivo.h"
#include "app/opzioni.h"
#include "console/console.h"
#include "shapes/cerchio.h"
#include "shapes/controlli.h"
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

// Le misure di una schermata, lette e trasformate in una forma da `leggiECostruisci`
// finché area e perimetro restano nell'intervallo di calcolo; altrimenti il rifiuto
// e di nuovo tutte le misure, dalla prima richiesta.
namespace {
template <typename LeggiECostruisci>
std::unique_ptr<Forma> leggiForma(LeggiECostruisci leggiECostruisci) {
    for (;;) {
        if (std::unique_ptr<Forma> forma = leggiECostruisci()) {
            return forma;
        }
        scriviRifiuto(rifiuto::fuoriIntervallo);
    }
}
}  // namespace

// Ogni schermata: titolo, intestazione, misure, la forma creata e stampata
// attraverso il puntatore a Forma (nella pagina web anche disegnata), poi un
// tasto per tornare al menu. Il parametro è la variabile della schermata per la
// sua forma: il valore ricevuto non si usa. La forma appartiene alla schermata e
// finisce con essa.

void calcolaQuadrato(Forma* forma) {
    titolo();
    std::cout << "\n\tQuadrato\n\n";
    const std::unique_ptr<Forma> quadrato = leggiForma([] {
        const long double lato = leggiMisura("\tInserisci il lato : ");
        return formaNellIntervallo<Quadrato>(lato);
    });
    forma = quadrato.get();
    forma->stampa();
    console::disegno(*forma);
    console::leggiTasto();
}

void calcolaRettangolo(Forma* forma) {
    titolo();
    std::cout << "\n\tRettangolo\n\n";
    const std::unique_ptr<Forma> rettangolo = leggiForma([] {
        const long double base = leggiMisura("\tInserisci la base : ");
        const long double altezza = leggiMisura("\tInserisci l'altezza : ");
        return formaNellIntervallo<Rettangolo>(base, altezza);
    });
    forma = rettangolo.get();
    forma->stampa();
    console::disegno(*forma);
    console::leggiTasto();
}

void calcolaTriangolo(Forma* forma) {
    titolo();
    std::cout << "\n\tTriangolo\n\n";
    const std::unique_ptr<Forma> triangolo = leggiForma([] {
        const LatiTriangolo lati = leggiLatiTriangolo();
        return formaNellIntervallo<Triangolo>(lati.a, lati.b, lati.c);
    });
    forma = triangolo.get();
    forma->stampa();
    console::disegno(*forma);
    console::leggiTasto();
}

void calcolaRombo(Forma* forma) {
    titolo();
    std::cout << "\n\tRombo\n\n";
    const std::unique_ptr<Forma> rombo = leggiForma([] {
        const LatoEAltezza misure =
            leggiRombo("\tInserisci il lato : ", "\tInserisci l'altezza : ");
        return formaNellIntervallo<Rombo>(misure.lato, misure.altezza);
    });
    forma = rombo.get();
    forma->stampa();
    console::disegno(*forma);
    console::leggiTasto();
}

void calcolaCerchio(Forma* forma) {
    titolo();
    std::cout << "\n\tCerchio\n\n";
    const std::unique_ptr<Forma> cerchio = leggiForma([] {
        const long double raggio = leggiMisura("\tinserisci il raggio : ");
        return formaNellIntervallo<Cerchio>(raggio);
    });
    forma = cerchio.get();
    forma->stampa();
    console::disegno(*forma);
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
    std::cout << '\n';
    return 1;
}

// La prova in processo (fuzzing, benchmark) compila questo file senza main.
#ifndef FORME_SENZA_MAIN

std::string versione() {
    return "forme " FORME_VERSIONE "\naritmetica: long double, mantissa di " +
           std::to_string(std::numeric_limits<long double>::digits) +
           " bit\n"
           "Copyright (c) 2026 gli autori di forme\n"
           "Licenza MIT: software libero, senza alcuna garanzia.\n";
}

namespace {

void scriviAiuto() {
    std::cout << "Uso: forme [-h | --help | --version]\n"
                 "     forme [--svg] [--] FORMA MISURE...\n"
                 "\n"
                 "Calcola l'area e il perimetro di un quadrato, un rettangolo, un triangolo,\n"
                 "un rombo o un cerchio. Senza argomenti mostra il menu: i tasti da 1 a 5\n"
                 "scelgono la forma, il tasto \"e\" esce. Le misure si scrivono con il punto\n"
                 "decimale, seguite da Invio. Lo stato di uscita è 1 quando si esce dal menu.\n"
                 "\n"
                 "Con il nome di una forma e le sue misure, nell'ordine in cui le chiede il\n"
                 "menu, scrive il risultato come lo mostra il menu ed esce con stato 0:\n"
                 "\n"
                 "  forme quadrato LATO             per esempio  forme quadrato 5\n"
                 "  forme rettangolo BASE ALTEZZA   per esempio  forme rettangolo 3 4\n"
                 "  forme triangolo A B C           per esempio  forme triangolo 3 4 5\n"
                 "  forme rombo LATO ALTEZZA        per esempio  forme rombo 5 4\n"
                 "  forme cerchio RAGGIO            per esempio  forme cerchio 2\n"
                 "\n"
                 "Il nome si può scrivere anche come nel menu (Quadrato). Una misura che il\n"
                 "menu rifiuterebbe è un errore: la risposta del menu su standard error e\n"
                 "stato di uscita 2.\n"
                 "\n"
                 "Il cerchio usa per π il valore 3.14: con raggio 100 l'area è 31400 (con π\n"
                 "esatto sarebbe 31415.9).\n"
                 "\n"
                 "Le opzioni vanno prima della forma:\n"
                 "  -h, --help  mostra questo aiuto ed esce\n"
                 "  --version   mostra la versione ed esce\n"
                 "  --svg       invece del risultato scrive il disegno della forma in scala,\n"
                 "              con le misure, l'area e il perimetro, come immagine SVG:\n"
                 "              forme --svg triangolo 3 4 5 > triangolo.svg\n"
                 "  --          fine delle opzioni\n";
}

// La sessione del menu, sul terminale o sui flussi. Un terminale che riattacca
// mentre il programma scrive chiude la sessione come la fine dell'input.
int sessione() {
    const console::Sessione sessione;
    try {
        const int stato = esegui();
        std::cout.flush();
        return stato;
    } catch (const std::ios_base::failure&) {
        if (console::terminaleChiuso(errno)) {
            std::cout.exceptions(std::ios::goodbit);  // l'uscita rimasta non ha più dove andare
            return 1;
        }
        throw;
    }
}

// Ciò che la riga di comando chiede: l'aiuto, la versione, una forma, il menu, o
// che cosa non va negli argomenti.
int avvia(std::span<const std::string> argomenti) {
    const Richiesta chiesto = richiesta(argomenti);
    switch (chiesto.cosa) {
    case Richiesta::Cosa::menu: return sessione();
    case Richiesta::Cosa::aiuto: scriviAiuto(); return 0;
    case Richiesta::Cosa::versione: std::cout << versione(); return 0;
    case Richiesta::Cosa::calcolo: return calcolaDaComando(chiesto.forma);
    case Richiesta::Cosa::disegno: return disegnaDaComando(chiesto.forma);
    case Richiesta::Cosa::errore: break;
    }
    std::cerr << "forme: " << chiesto.errore << '\n';
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Arrotondamento al più vicino, eccezioni mascherate; su x86 anche la precisione
    // piena della mantissa di 64 bit.
    std::fesetenv(FE_DFL_ENV);
    try {
        // L'uscita resta nel buffer del flusso finché il programma non attende input
        // (console::leggiNumero, console::leggiTasto) o non finisce: niente scritture
        // per ogni riga. Una scrittura che non riesce ferma subito il programma.
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
        std::cout.exceptions(std::ios::badbit);
        // dopo sync_with_stdio, che rifà i buffer dei flussi; i messaggi qui sotto, dopo
        // la sua fine, sono in ASCII
        const console::TestoUtf8 testo;
        const int stato =
            avvia(console::argomenti(std::span(argv, static_cast<std::size_t>(argc))));
        std::cout.flush();
        return stato;
    } catch (const std::ios_base::failure&) {
        const int errore = errno;
        std::cerr.tie(nullptr);  // std::cerr non riprova a svuotare std::cout
        std::cerr << "forme: scrittura sullo standard output non riuscita: " << motivo(errore)
                  << '\n';
        return 3;
    } catch (const std::bad_alloc&) {
        std::cerr.tie(nullptr);
        std::cerr << "forme: memoria esaurita\n";
        return 4;
    }
}
#endif
