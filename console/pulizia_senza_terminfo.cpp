// La pulizia dello schermo quando il programma è compilato senza la libreria
// terminfo: nessun terminale ha una descrizione, quindi non si scrive nulla,
// come con TERM=dumb.

#include <string>

#include "console/posix.h"

namespace console {

std::string sequenzaDiPulizia() {
    return {};
}

}  // namespace console
