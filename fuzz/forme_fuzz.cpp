// Byte qualsiasi come standard input dell'intero programma: la sessione deve
// finire da sé, senza errori di memoria, comportamenti indefiniti o perdite.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "app/forme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    std::istringstream ingresso{std::string(reinterpret_cast<const char*>(dati), quanti)};
    std::ostringstream uscita;
    std::streambuf* const cinPrima = std::cin.rdbuf(ingresso.rdbuf());
    std::streambuf* const coutPrima = std::cout.rdbuf(uscita.rdbuf());
    std::cin.clear();
    const int stato = esegui();
    std::cin.rdbuf(cinPrima);
    std::cout.rdbuf(coutPrima);
    std::cin.clear();
    if (stato != 1) {
        __builtin_trap();
    }
    return 0;
}
