#include "console/tasto.h"

#include "console/utf8.h"

namespace console {

namespace {

constexpr unsigned char esc = 0x1B;

// Dove finisce una parte del tasto, e se i byte sono finiti prima.
struct Fine {
    std::size_t dopo;  // la posizione del primo byte che non ne fa parte
    bool incompleto;
};

// Il carattere che comincia in da: un byte, o un carattere UTF-8 intero. Un
// carattere interrotto da un byte che non lo continua finisce lì.
Fine carattere(std::span<const unsigned char> byte, std::size_t da) {
    const CarattereUtf8 letto = carattereUtf8(std::as_bytes(byte.subspan(da)));
    return {da + letto.lunghezza, letto.stato == CarattereUtf8::Stato::troncato};
}

// Il resto di una sequenza CSI dopo Esc [: parametri e intermedi fino al byte
// finale. Un byte che non può stare in una sequenza la chiude prima di sé.
Fine sequenzaCsi(std::span<const unsigned char> byte, std::size_t da) {
    for (std::size_t posizione = da; posizione < byte.size(); ++posizione) {
        const unsigned char attuale = byte[posizione];
        if (attuale >= '@' && attuale <= '~') {
            return {posizione + 1, false};
        }
        if (attuale < ' ' || attuale > '?') {
            return {posizione, false};
        }
    }
    return {byte.size(), true};
}

// Un tasto di lunghezza fissa: completo se ci sono tutti i suoi byte.
Fine lunghezzaFissa(std::span<const unsigned char> byte, std::size_t lunghezza) {
    if (byte.size() < lunghezza) {
        return {byte.size(), true};
    }
    return {lunghezza, false};
}

// Ciò che segue un Esc.
Fine dopoEsc(std::span<const unsigned char> byte) {
    if (byte.size() == 1) {
        return {1, true};  // Esc da solo, o l'inizio di una sequenza
    }
    if (byte[1] == 'O') {
        return lunghezzaFissa(byte, 3);  // SS3
    }
    if (byte[1] != '[') {
        return carattere(byte, 1);  // Alt+tasto
    }
    if (byte.size() == 2) {
        return {2, true};
    }
    if (byte[2] == '[') {
        return lunghezzaFissa(byte, 4);  // console di Linux
    }
    return sequenzaCsi(byte, 2);
}

}  // namespace

Decodifica decodificaTasto(std::span<const unsigned char> byte) {
    if (byte.empty()) {
        return {0, 0, true};
    }
    const Fine fine = byte[0] == esc ? dopoEsc(byte) : carattere(byte, 0);
    return {static_cast<char>(byte[0]), fine.dopo, fine.incompleto};
}

}  // namespace console
