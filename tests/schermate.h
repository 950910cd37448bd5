#pragma once

// forme su uno pseudo-terminale: le schermate come le mostra il terminale (con
// TERM=xterm, l'ambiente delle prove) e i passi per arrivare a un punto del
// programma.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/pty.h"
#include "tests/righe.h"

namespace schermate {

const std::string puliziaXterm = "\x1b[H\x1b[2J\x1b[3J";

const std::string titolo = conRitornoCarrello(
    "\n\tCalcolo dell'area e del perimetro di alcune forme geometriche\n\n"
    "\tutilizzando la classe astratta Forma\n\n");

const std::string menuSenzaPulizia = titolo + conRitornoCarrello(
                                                  "\n\t\tMenu\n\n\t1 - Quadrato\n\t2 - Rettangolo"
                                                  "\n\t3 - Triangolo\n\t4 - Rombo\n\t5 - Cerchio"
                                                  "\n\te - Esci");

const std::string menu = puliziaXterm + menuSenzaPulizia;

// forme avviato direttamente sul terminale.
inline pty::Avvio forme(std::vector<std::string> variabili = pty::ambiente()) {
    return pty::Avvio{{FORME_ESEGUIBILE}, std::move(variabili)};
}

// Dal menu, il quadrato: la riga data alla richiesta del lato, fino al risultato.
inline void quadrato(pty::Pty& terminale, const std::string& riga) {
    terminale.scrivi("1");
    ASSERT_TRUE(terminale.attendi("Inserisci il lato : "));
    terminale.scrivi(riga);
    ASSERT_TRUE(terminale.attendi("perimetro = 20\r\n"));
}

// La schermata del quadrato di lato 5 dopo il titolo, fino al risultato.
const std::string quadratoDiLato5 = conRitornoCarrello(
    "\n\tQuadrato\n\n\tInserisci il lato : 5\n\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n");

// Il punto del programma in cui si trova l'utente.
enum class Punto { menu, richiesta, pausa };

// Dal primo menu al punto dato, con il processo fermo nella lettura.
inline void raggiungi(pty::Pty& terminale, pid_t forme, Punto punto) {
    ASSERT_TRUE(terminale.attendi("e - Esci"));
    if (punto == Punto::richiesta) {
        terminale.scrivi("1");
        ASSERT_TRUE(terminale.attendi("lato : "));
    } else if (punto == Punto::pausa) {
        ASSERT_NO_FATAL_FAILURE(quadrato(terminale, "5\r"));
    }
    ASSERT_TRUE(terminale.attendiInLettura(forme));
}

// Dalla pausa un tasto riporta al menu (il menu mostrato per la volta numero
// menuMostrati), poi "e" esce con lo stato 1.
inline void dallaPausaAllUscita(pty::Pty& terminale, std::size_t menuMostrati) {
    terminale.scrivi("x");
    ASSERT_TRUE(terminale.attendi("e - Esci", menuMostrati));
    ASSERT_TRUE(terminale.attendiInLettura());
    terminale.scrivi("e");
    const int stato = terminale.attendiFine();
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 1);
}

}  // namespace schermate
