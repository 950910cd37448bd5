#pragma once

#include <cstddef>
#include <span>

#include "console/tasto.h"

// Uso interno dello strato di console: ciò che la parte comune (console.cpp,
// tastiera.cpp) chiede alla console del sistema (terminale_posix.cpp,
// console_windows.cpp, console_web.cpp), e ciò che le dà.
namespace console {

// Da ogni console del sistema, per leggiTasto.

// I tasti vengono da un terminale (la console di Windows, la pagina web), non
// da un file o da una pipe.
bool tastiDaUnTerminale();

// Un tasto dal terminale, senza eco e senza Invio; un tasto che manda più byte
// conta una volta. Alla fine dell'input (anche Ctrl-D), FineInput.
char tastoDalTerminale();

// Da un terminale che manda byte (terminale_posix.cpp, console_web.cpp), per
// leggiTastoIntero.

// Il terminale passa al modo tasto (niente eco, un byte alla volta senza
// attendere Invio) e torna come era.
void entraNelModoTasto();
void esciDalModoTasto();

// I byte arrivati, nel modo tasto: con attesaMs negativo almeno uno, atteso
// senza limite; altrimenti 0 se in attesaMs millisecondi non arriva nulla.
std::size_t leggiByte(std::span<unsigned char> spazio, int attesaMs);

// Da tastiera.cpp, per le console che mandano byte.

// Per la sua durata il terminale è nel modo tasto.
class ModoTasto {
public:
    ModoTasto() { entraNelModoTasto(); }
    ~ModoTasto() { esciDalModoTasto(); }
    ModoTasto(const ModoTasto&) = delete;
    ModoTasto& operator=(const ModoTasto&) = delete;
    ModoTasto(ModoTasto&&) = delete;
    ModoTasto& operator=(ModoTasto&&) = delete;
};

struct TastoArrivato {
    Decodifica tasto;
    std::size_t arrivati = 0;  // i byte letti: più del tasto se ne sono arrivati altri con lui
};

// Nel modo tasto: manda allo schermo l'uscita, attende i primi byte senza limite
// e ne decodifica il tasto. Il resto di un tasto di più byte lo attende fino a
// 100 ms; se non arriva, il tasto è ciò che è arrivato.
TastoArrivato leggiTastoIntero();

}  // namespace console
