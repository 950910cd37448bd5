#include "console/utf8.h"

namespace console {

namespace {

struct Intervallo {
    unsigned primo;
    unsigned ultimo;

    [[nodiscard]] bool contiene(unsigned byte) const { return byte >= primo && byte <= ultimo; }
};

constexpr Intervallo seguito{0x80, 0xBF};

// Dal primo byte: quanti byte ha il carattere, i bit del punto di codice che porta,
// e dove può stare il secondo byte. Il secondo byte esclude le forme troppo lunghe
// (E0, F0), i surrogati (ED) e i punti oltre U+10FFFF (F4); 0 byte: non comincia nulla.
struct Inizio {
    std::size_t lunghezza;
    unsigned bit;
    Intervallo secondo;
};

Inizio inizio(unsigned primo) {
    if (primo < 0x80) {
        return {1, primo, seguito};
    }
    if (Intervallo{0xC2, 0xDF}.contiene(primo)) {
        return {2, primo & 0x1FU, seguito};
    }
    if (Intervallo{0xE0, 0xEF}.contiene(primo)) {
        const Intervallo secondo = primo == 0xE0   ? Intervallo{0xA0, 0xBF}
                                   : primo == 0xED ? Intervallo{0x80, 0x9F}
                                                   : seguito;
        return {3, primo & 0x0FU, secondo};
    }
    if (Intervallo{0xF0, 0xF4}.contiene(primo)) {
        const Intervallo secondo = primo == 0xF0   ? Intervallo{0x90, 0xBF}
                                   : primo == 0xF4 ? Intervallo{0x80, 0x8F}
                                                   : seguito;
        return {4, primo & 0x07U, secondo};
    }
    return {0, 0, seguito};
}

}  // namespace

CarattereUtf8 carattereUtf8(std::span<const std::byte> byte) {
    using enum CarattereUtf8::Stato;
    const Inizio carattere = inizio(std::to_integer<unsigned>(byte[0]));
    if (carattere.lunghezza == 0) {
        return {malFormato, 1, 0};
    }
    char32_t punto = carattere.bit;
    for (std::size_t posizione = 1; posizione < carattere.lunghezza; ++posizione) {
        if (posizione == byte.size()) {
            return {troncato, posizione, 0};
        }
        const auto attuale = std::to_integer<unsigned>(byte[posizione]);
        if (!(posizione == 1 ? carattere.secondo : seguito).contiene(attuale)) {
            return {malFormato, posizione, 0};
        }
        punto = (punto << 6U) | (attuale & 0x3FU);
    }
    return {benFormato, carattere.lunghezza, punto};
}

}  // namespace console
