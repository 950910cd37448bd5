// Le console che mostrano solo il testo (il terminale, la console di Windows):
// nessun disegno accanto ai risultati.

#include <string_view>

#include "console/console.h"

namespace console {

bool mostraDisegni() {
    return false;
}

void disegno(std::string_view /*svg*/) {}

}  // namespace console
