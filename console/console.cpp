// La parte dello strato di console che non dipende dal sistema: la lettura dei
// numeri, i tasti da un file o da una pipe, e quando mandare l'uscita allo schermo.
// I tasti da un terminale li legge la console del sistema (console/sistema.h).

#include <iostream>
#include <limits>
#include <string>

#include "console/console.h"
#include "console/numero.h"
#include "console/sistema.h"

namespace console {

namespace {

// Gli spazi del locale "C": spazio, e da tabulazione (9) a ritorno carrello (13).
bool spazio(std::streambuf::int_type carattere) {
    return carattere == ' ' || (carattere >= '\t' && carattere <= '\r');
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

// La prossima parola dell'ingresso, dopo gli spazi: i suoi caratteri fino al
// prossimo spazio o alla fine dell'input, al più parolaMassima più uno: una
// parola più lunga di parolaMassima è troppo lunga, e il suo resto resta
// nell'ingresso. Falso se prima della parola l'input
// finisce. Come l'estrazione di una stringa: alla fine dell'input, eofbit; un
// errore di lettura è la fine dell'input.
bool leggiParola(std::istream& ingresso, std::string& parola) {
    parola.clear();
    const std::istream::sentry pronto{ingresso};  // salta gli spazi
    if (!pronto) {
        return false;
    }
    std::streambuf& byte = *ingresso.rdbuf();
    try {
        auto carattere = byte.sgetc();
        while (carattere != std::char_traits<char>::eof() && !spazio(carattere) &&
               parola.size() <= parolaMassima) {
            parola.push_back(std::char_traits<char>::to_char_type(carattere));
            carattere = byte.snextc();
        }
        if (carattere == std::char_traits<char>::eof()) {
            ingresso.setstate(std::ios::eofbit);
        }
    } catch (const std::ios_base::failure&) {
        ingresso.setstate(std::ios::badbit);
        return false;
    }
    return true;
}

// Il prossimo byte di std::cin che non sia uno spazio: gli spazi non sono mai tasti.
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

}  // namespace

long double leggiNumero(std::string_view richiesta) {
    std::string testo;
    testo.reserve(parolaMassima + 1);
    for (;;) {
        std::cout << richiesta;
        mostraPrimaDiAttendere();
        if (!leggiParola(std::cin, testo)) {
            throw FineInput{};
        }
        const Numero numero = numeroLetto(testo);
        if (numero.valore) {
            return *numero.valore;
        }
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        std::cout << '\t' << numero.rifiuto << '\n';
    }
}

char leggiTasto() {
    // La fine dell'input vista da un numero (Ctrl-D dopo le cifre, Ctrl-Z su
    // Windows) chiude anche i tasti.
    if (std::cin.eof()) {
        throw FineInput{};
    }
    return tastiDaUnTerminale() ? tastoDalTerminale() : tastoDalFlusso();
}

}  // namespace console
