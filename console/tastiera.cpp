// La lettura di un tasto intero da un terminale che manda byte, uguale sul
// terminale di Linux e nella pagina web: i byte arrivati, e il resto di un tasto
// che manda più byte (una freccia, é) se arriva subito.

#include <array>
#include <iostream>
#include <span>

#include "console/sistema.h"
#include "console/tasto.h"

namespace console {

namespace {

// Quanto attendere il resto di un tasto che manda più byte: le sequenze
// arrivano insieme, un Esc da solo non deve far aspettare.
constexpr int attesaRestoMs = 100;

}  // namespace

TastoArrivato leggiTastoIntero() {
    std::cout.flush();
    std::array<unsigned char, 32> byte{};
    std::size_t arrivati = leggiByte(byte, -1);
    Decodifica tasto = decodificaTasto(std::span{byte}.first(arrivati));
    while (tasto.incompleto && arrivati < byte.size()) {
        const std::size_t altri = leggiByte(std::span{byte}.subspan(arrivati), attesaRestoMs);
        if (altri == 0) {
            break;
        }
        arrivati += altri;
        tasto = decodificaTasto(std::span{byte}.first(arrivati));
    }
    return {tasto, arrivati};
}

}  // namespace console
