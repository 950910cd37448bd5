// Gli argomenti nei messaggi: fra virgolette, con ciò che un terminale
// interpreterebbe scritto come codice.

#include "app/citato.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "console/utf8.h"

namespace {

// Un codice come \xHH o \uHHHH: il prefisso, poi le cifre esadecimali minuscole.
void aggiungiCodice(std::string& testo, std::string_view prefisso, char32_t codice, int cifre) {
    constexpr std::string_view esadecimali = "0123456789abcdef";
    testo += prefisso;
    for (int cifra = cifre - 1; cifra >= 0; --cifra) {
        testo += esadecimali[(codice >> (4 * cifra)) & 0xFU];
    }
}

// I caratteri che un terminale non mostra come tali ma che cambiano ciò che mostra:
// i controlli C1, i separatori di riga e di paragrafo e tutti i caratteri di formato
// di Unicode (categoria Cf), invisibili, fra cui quelli che cambiano la direzione.
bool daNascondere(char32_t punto) {
    struct Caratteri {
        char32_t primo;
        char32_t ultimo;
    };
    constexpr std::array<Caratteri, 22> nascosti = {{
        {0x80, 0x9F},        // i controlli C1
        {0xAD, 0xAD},        // il trattino facoltativo
        {0x600, 0x605},      // i segni arabi che precedono i numeri
        {0x61C, 0x61C},      // il segno di direzione arabo
        {0x6DD, 0x6DD},      // la fine di versetto araba
        {0x70F, 0x70F},      // il segno di abbreviazione siriaco
        {0x890, 0x891},      // i segni arabi di valuta sopra i numeri
        {0x8E2, 0x8E2},      // la fine di versetto araba a inizio numero
        {0x180E, 0x180E},    // il separatore di vocali mongolo
        {0x200B, 0x200F},    // spazi e legature a larghezza zero, segni di direzione
        {0x2028, 0x202E},    // separatori di riga e di paragrafo, incassi e forzature di direzione
        {0x2060, 0x2064},    // unione di parole e operatori invisibili
        {0x2066, 0x206F},    // isolamenti di direzione e controlli di forma deprecati
        {0xFEFF, 0xFEFF},    // il segno dell'ordine dei byte, spazio indivisibile a larghezza zero
        {0xFFF9, 0xFFFB},    // le annotazioni interlineari
        {0x110BD, 0x110BD},  // i segni di numero kaithi
        {0x110CD, 0x110CD}, {0x13430, 0x1343F},  // i controlli di formato dei geroglifici egizi
        {0x1BCA0, 0x1BCA3},  // i controlli di formato della stenografia duployé
        {0x1D173, 0x1D17A},  // i controlli di formato della notazione musicale
        {0xE0001, 0xE0001},  // l'etichetta di lingua
        {0xE0020, 0xE007F},  // le etichette
    }};
    return std::any_of(nascosti.begin(), nascosti.end(), [&](Caratteri caratteri) {
        return punto >= caratteri.primo && punto <= caratteri.ultimo;
    });
}

// Un carattere ASCII: com'è, o come sequenza di escape se è un controllo, \ o ".
void aggiungiAscii(std::string& testo, char carattere) {
    switch (carattere) {
    case '\n': testo += "\\n"; return;
    case '\t': testo += "\\t"; return;
    case '\r': testo += "\\r"; return;
    case '\\': testo += "\\\\"; return;
    case '"': testo += "\\\""; return;
    default: break;
    }
    const auto byte = static_cast<unsigned char>(carattere);
    if (byte < 0x20 || byte == 0x7F) {
        aggiungiCodice(testo, "\\x", byte, 2);
    } else {
        testo += carattere;
    }
}

// Il carattere non ASCII all'inizio del resto: com'è se è UTF-8 ben formato e non
// da nascondere, altrimenti come sequenza di escape: il suo punto di codice, o il
// primo byte se non è un carattere. Restituisce i byte usati.
std::size_t aggiungiNonAscii(std::string& testo, std::string_view resto) {
    const console::CarattereUtf8 carattere = console::carattereUtf8(resto);
    if (carattere.stato != console::CarattereUtf8::Stato::benFormato) {
        aggiungiCodice(testo, "\\x", static_cast<unsigned char>(resto[0]), 2);
        return 1;
    }
    if (daNascondere(carattere.punto)) {
        if (carattere.punto <= 0xFFFF) {
            aggiungiCodice(testo, "\\u", carattere.punto, 4);
        } else {
            aggiungiCodice(testo, "\\U", carattere.punto, 8);
        }
    } else {
        testo += resto.substr(0, carattere.lunghezza);
    }
    return carattere.lunghezza;
}

// Quanti caratteri ha un testo, contando come uno ogni byte che non fa parte di un
// carattere UTF-8 ben formato, e dove finisce il primo `primi` di essi.
struct Caratteri {
    std::size_t quanti = 0;
    std::size_t finePrimi = 0;
};

Caratteri caratteri(std::string_view testo, std::size_t primi) {
    Caratteri conto;
    for (std::size_t posizione = 0; posizione < testo.size(); ++conto.quanti) {
        if (conto.quanti == primi) {
            conto.finePrimi = posizione;
        }
        const console::CarattereUtf8 carattere = console::carattereUtf8(testo.substr(posizione));
        posizione +=
            carattere.stato == console::CarattereUtf8::Stato::benFormato ? carattere.lunghezza : 1;
    }
    if (conto.quanti <= primi) {
        conto.finePrimi = testo.size();
    }
    return conto;
}

}  // namespace

std::string citato(std::string_view argomento) {
    const Caratteri conto = caratteri(argomento, caratteriMostrati);
    std::string_view resto = argomento.substr(0, conto.finePrimi);
    std::string testo = "\"";
    while (!resto.empty()) {
        if (static_cast<unsigned char>(resto.front()) < 0x80) {
            aggiungiAscii(testo, resto.front());
            resto.remove_prefix(1);
        } else {
            resto.remove_prefix(aggiungiNonAscii(testo, resto));
        }
    }
    testo += '"';
    if (conto.quanti > caratteriMostrati) {
        testo += "... di " + std::to_string(conto.quanti) + " caratteri";
    }
    return testo;
}
