// Provvisorio, solo per la pagina: WebAssembly non ha i flag delle eccezioni in
// virgola mobile. Da togliere quando il controllo dell'intervallo non li usa più.
#pragma once
#include <cfenv>
#ifndef FE_OVERFLOW
#define FE_OVERFLOW 0
#endif
#ifndef FE_UNDERFLOW
#define FE_UNDERFLOW 0
#endif
