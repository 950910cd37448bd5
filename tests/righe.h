#pragma once

#include <string>

// Il testo con ogni a capo preceduto da un ritorno carrello, come lo mostrano
// un terminale (che trasforma "\n" in "\r\n") e la console di Windows.
inline std::string conRitornoCarrello(const std::string& testo) {
    std::string risultato;
    for (const char carattere : testo) {
        if (carattere == '\n') {
            risultato += '\r';
        }
        risultato += carattere;
    }
    return risultato;
}
