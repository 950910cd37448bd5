#pragma once

#include <span>
#include <string>

// Che cosa chiede la riga di comando: l'aiuto, la versione, una forma con le sue
// misure (calcolata o disegnata) o il menu. Una decisione sui soli argomenti, senza
// scrivere nulla: le opzioni vengono prima della forma, "--" le chiude.
struct Richiesta {
    enum class Cosa { menu, aiuto, versione, calcolo, disegno, errore };
    Cosa cosa = Cosa::menu;
    std::span<const std::string> forma;  // calcolo e disegno: il nome della forma e le misure
    std::string errore;                  // errore: che cosa non va, in una riga
};

// `argomenti` sono quelli dopo il nome del programma.
Richiesta richiesta(std::span<const std::string> argomenti);
