#pragma once

#include <string>

// Il motivo di un errore del sistema (un valore di errno), da scrivere dopo ciò che
// non è riuscito: in italiano per gli errori che il programma può incontrare
// scrivendo (spazio esaurito, pipe interrotta, errore di input/output, descrittore
// non valido e simili), per gli altri il testo del sistema.
std::string motivo(int errore);
