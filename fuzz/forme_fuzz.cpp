// Byte qualsiasi come standard input dell'intero programma: la sessione deve
// finire da sé, senza errori di memoria, comportamenti indefiniti o perdite.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/forme.h"
#include "tests/flussi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    const std::span<const std::uint8_t> ingresso(dati, quanti);
    const Flussi flussi{std::string(ingresso.begin(), ingresso.end())};
    if (esegui() != 1) {
        __builtin_trap();
    }
    return 0;
}
