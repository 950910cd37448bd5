// La parte dello strato di console che non dipende dal sistema: la lettura dei
// numeri, i tasti da un file o da una pipe, e quando mandare l'uscita allo schermo.

#include <iostream>
#include <limits>
#include <locale>
#include <string>

#include "console/console.h"
#include "console/flusso.h"
#include "console/numero.h"

namespace console {

namespace {

bool spazio(std::streambuf::int_type carattere) {
    return carattere != std::char_traits<char>::eof() &&
           std::isspace(std::char_traits<char>::to_char_type(carattere), std::locale::classic());
}

// L'uscita va allo schermo solo quando il programma sta per attendere input che non
// è ancora arrivato: prima di una lettura salta gli spazi già arrivati e, se non
// resta nulla da leggere, manda allo schermo quanto è stato scritto.
void mostraPrimaDiAttendere() {
    std::streambuf& ingresso = *std::cin.rdbuf();
    // in_avail conta anche i byte già arrivati al sistema ma non ancora letti:
    // nessuna di queste letture attende
    while (ingresso.in_avail() > 0 && spazio(ingresso.sgetc())) {
        ingresso.sbumpc();
    }
    if (ingresso.in_avail() <= 0) {
        std::cout.flush();
    }
}

}  // namespace

long double leggiNumero(std::string_view richiesta) {
    for (;;) {
        std::cout << richiesta;
        mostraPrimaDiAttendere();
        std::string testo;
        if (!(std::cin >> testo)) {
            throw FineInput{};
        }
        if (const auto numero = numeroDaTesto(testo)) {
            return *numero;
        }
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        std::cout << '\t' << valoreNonValido << '\n';
    }
}

char tastoDalFlusso() {
    for (;;) {
        mostraPrimaDiAttendere();
        const auto byte = std::cin.get();
        if (byte == std::char_traits<char>::eof()) {
            throw FineInput{};
        }
        if (!spazio(byte)) {
            return std::char_traits<char>::to_char_type(byte);
        }
    }
}

}  // namespace console
