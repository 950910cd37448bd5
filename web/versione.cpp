// Per la pagina: il testo di forme --version, che la pagina mostra sotto il terminale.

#include <string>

#include "app/forme.h"

extern "C" const char* forme_versione() {
    static const std::string testo = versione();
    return testo.c_str();
}
