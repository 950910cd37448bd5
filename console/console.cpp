#include <iostream>
#include <limits>
#include <locale>

#include "console/console.h"
#include "console/flusso.h"

namespace console {

namespace {

// Un numero è accettato solo se finisce qui: a uno spazio, un a capo o alla fine dell'input.
bool numeroFinito() {
    return std::cin.eof() ||
           std::isspace(static_cast<char>(std::cin.peek()), std::locale::classic());
}

bool inputFinito() {
    return std::cin.bad() || (std::cin.fail() && std::cin.eof());
}

}  // namespace

long double leggiNumero(std::string_view richiesta) {
    for (;;) {
        std::cout << richiesta;
        long double numero = 0;
        if (std::cin >> numero && numeroFinito()) {
            return numero;
        }
        if (inputFinito()) {
            throw FineInput{};
        }
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        std::cout
            << "\tValore non valido: scrivi un numero, con il punto come separatore decimale.\n";
    }
}

char tastoDalFlusso() {
    std::cout.flush();
    for (;;) {
        const auto byte = std::cin.get();
        if (byte == std::char_traits<char>::eof()) {
            throw FineInput{};
        }
        if (byte != '\n' && byte != '\r') {
            return static_cast<char>(byte);
        }
    }
}

}  // namespace console
