// Le console che mostrano solo il testo (il terminale, la console di Windows):
// nessun disegno accanto ai risultati.

#include "console/console.h"

namespace console {

void disegno(const Forma& /*forma*/) {}

}  // namespace console
