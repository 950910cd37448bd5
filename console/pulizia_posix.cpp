// La pulizia dello schermo con la descrizione del terminale in terminfo (la
// libreria tinfo di ncurses), come fa il comando clear. Le capacità usate:
// - clear: cursore in alto a sinistra e schermo cancellato (xterm: Esc [ H
//   Esc [ 2 J; console di Linux: Esc [ H Esc [ J);
// - E3, dove il terminale la descrive: cancella anche le righe già scorse
//   fuori dallo schermo (xterm, console di Linux: Esc [ 3 J).
// Con TERM non impostata, dumb (nessuna capacità clear) o sconosciuta a
// terminfo non si scrive nulla.

#include <unistd.h>

#include <algorithm>
#include <string>

#include "console/posix.h"

// Per ultimo: term.h definisce macro con nomi comuni (lines, columns, tab...).
#include <term.h>

namespace console {

namespace {

// La sequenza in preparazione, dove tputs scrive un carattere alla volta.
std::string* inPreparazione = nullptr;

extern "C" int aggiungi(int carattere) {
    inPreparazione->push_back(static_cast<char>(carattere));
    return carattere;
}

// Aggiunge una capacità testuale, con il riempimento che la descrizione chiede;
// nulla se il terminale non la ha. tigetstr dà nullptr per una capacità
// assente o cancellata, (char*)-1 per un nome che per questo terminale non è
// una capacità testuale.
void aggiungiCapacita(std::string& sequenza, const char* nome, int righe) {
    const char* valore = tigetstr(nome);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    if (valore == nullptr || valore == reinterpret_cast<const char*>(-1)) {
        return;
    }
    inPreparazione = &sequenza;
    tputs(valore, righe, aggiungi);
    inPreparazione = nullptr;
}

}  // namespace

std::string sequenzaDiPulizia() {
    int esito = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &esito) != 0) {
        return {};
    }
    std::string sequenza;
    const int righe = std::max(tigetnum("lines"), 1);  // per il riempimento, come clear
    aggiungiCapacita(sequenza, "clear", righe);
    if (!sequenza.empty()) {
        aggiungiCapacita(sequenza, "E3", righe);
    }
    // La descrizione non serve più: la sequenza è pronta.
    del_curterm(cur_term);
    return sequenza;
}

}  // namespace console
