// Una forma dalla riga di comando: le misure sono gli argomenti, controllati
// dalle stesse funzioni delle schermate, e il risultato è quello che la schermata
// stampa per la forma, attraverso un puntatore a Forma.

#include "app/comando.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "console/numero.h"
#include "disegno/svg.h"
#include "shapes/cerchio.h"
#include "shapes/controlli.h"
#include "shapes/forma.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"

namespace {

// Una forma costruita dalle misure, o la frase del rifiuto che la impedisce.
struct Costruzione {
    std::unique_ptr<Forma> forma;
    std::string_view rifiuto;
};

// La forma di formaNellIntervallo, o il rifiuto se il calcolo ne è uscito.
Costruzione nellIntervallo(std::unique_ptr<Forma> forma) {
    if (!forma) {
        return {nullptr, rifiuto::fuoriIntervallo};
    }
    return {std::move(forma), {}};
}

// Le cinque forme dalle misure già lette come lunghezze, con i controlli delle
// schermate nel loro ordine.

Costruzione quadrato(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Quadrato>(misure[0]));
}

Costruzione rettangolo(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Rettangolo>(misure[0], misure[1]));
}

Costruzione triangolo(std::span<const long double> misure) {
    if (tipoDiLati(misure[0], misure[1], misure[2]) == Lati::impossibile) {
        return {nullptr, rifiuto::nonTriangolo};
    }
    return nellIntervallo(formaNellIntervallo<Triangolo>(misure[0], misure[1], misure[2]));
}

Costruzione rombo(std::span<const long double> misure) {
    if (!romboPossibile(misure[0], misure[1])) {
        return {nullptr, rifiuto::romboImpossibile};
    }
    return nellIntervallo(formaNellIntervallo<Rombo>(misure[0], misure[1]));
}

Costruzione cerchio(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Cerchio>(misure[0]));
}

struct FormaDaComando {
    std::string_view nome;
    std::string_view misure;  // i nomi delle misure nell'uso, nell'ordine delle richieste
    std::size_t quante;
    Costruzione (*costruisci)(std::span<const long double>);
};

constexpr std::array formeDaComando = {
    FormaDaComando{"quadrato", "LATO", 1, quadrato},
    FormaDaComando{"rettangolo", "BASE ALTEZZA", 2, rettangolo},
    FormaDaComando{"triangolo", "A B C", 3, triangolo},
    FormaDaComando{"rombo", "LATO ALTEZZA", 2, rombo},
    FormaDaComando{"cerchio", "RAGGIO", 1, cerchio},
};

const FormaDaComando* cerca(std::string_view nome) {
    const auto* trovata =
        std::find_if(formeDaComando.begin(), formeDaComando.end(),
                     [&](const FormaDaComando& forma) { return forma.nome == nome; });
    return trovata == formeDaComando.end() ? nullptr : trovata;
}

// Una riga di rifiuto su std::cerr, con l'argomento rifiutato se c'è.
void rifiuta(std::string_view frase, std::optional<std::string_view> argomento = std::nullopt) {
    std::cerr << "forme: " << frase;
    if (argomento) {
        std::cerr << " (argomento " << citato(*argomento) << ')';
    }
    std::cerr << '\n';
}

}  // namespace

bool nomeDiForma(std::string_view argomento) {
    return cerca(argomento) != nullptr;
}

namespace {

// La forma degli argomenti, dopo i controlli delle schermate; se un controllo la
// rifiuta, la riga di rifiuto su std::cerr e nullptr.
std::unique_ptr<Forma> formaDaComando(std::span<char* const> argomenti) {
    const FormaDaComando& scelta = *cerca(argomenti[0]);
    const std::span<char* const> testi = argomenti.subspan(1);
    if (testi.size() != scelta.quante) {
        std::cerr << "forme: numero di misure sbagliato; uso: forme " << scelta.nome << ' '
                  << scelta.misure << '\n';
        return nullptr;
    }
    // Ogni argomento come una misura letta dalla schermata: un numero, poi una lunghezza.
    std::vector<long double> misure;
    for (const std::string_view testo : testi) {
        const std::optional<long double> numero = console::numeroDaTesto(testo);
        if (!numero) {
            rifiuta(console::valoreNonValido, testo);
            return nullptr;
        }
        const std::optional<long double> misura = comeMisura(*numero);
        if (!misura) {
            rifiuta(rifiuto::misuraNegativa, testo);
            return nullptr;
        }
        misure.push_back(*misura);
    }
    Costruzione costruzione = scelta.costruisci(misure);
    if (!costruzione.forma) {
        rifiuta(costruzione.rifiuto);
    }
    return std::move(costruzione.forma);
}

}  // namespace

int calcolaDaComando(std::span<char* const> argomenti) {
    const std::unique_ptr<Forma> forma = formaDaComando(argomenti);
    if (!forma) {
        return 2;
    }
    // Come nelle schermate: la stampa attraverso l'interfaccia Forma.
    forma->stampa();
    return 0;
}

int disegnaDaComando(std::span<char* const> argomenti) {
    const std::unique_ptr<Forma> forma = formaDaComando(argomenti);
    if (!forma) {
        return 2;
    }
    std::cout << disegnoSvg(*forma);
    return 0;
}

namespace {

struct Intervallo {
    unsigned char primo;
    unsigned char ultimo;
};

bool dentro(unsigned char byte, Intervallo intervallo) {
    return byte >= intervallo.primo && byte <= intervallo.ultimo;
}

// Quanti byte ha il carattere UTF-8 ben formato all'inizio del testo, o 0 se
// lì non ne comincia uno. Il secondo byte esclude le forme troppo lunghe, i
// surrogati e i punti oltre U+10FFFF.
std::size_t lunghezzaUtf8(std::string_view testo) {
    const auto byte = [&](std::size_t posizione) {
        return static_cast<unsigned char>(testo[posizione]);
    };
    constexpr Intervallo seguito{0x80, 0xBF};
    const unsigned char primo = byte(0);
    std::size_t lunghezza = 0;
    Intervallo secondo = seguito;
    if (dentro(primo, {0xC2, 0xDF})) {
        lunghezza = 2;
    } else if (dentro(primo, {0xE0, 0xEF})) {
        lunghezza = 3;
        if (primo == 0xE0) {
            secondo = {0xA0, 0xBF};
        } else if (primo == 0xED) {
            secondo = {0x80, 0x9F};
        }
    } else if (dentro(primo, {0xF0, 0xF4})) {
        lunghezza = 4;
        if (primo == 0xF0) {
            secondo = {0x90, 0xBF};
        } else if (primo == 0xF4) {
            secondo = {0x80, 0x8F};
        }
    } else {
        return 0;
    }
    if (testo.size() < lunghezza || !dentro(byte(1), secondo)) {
        return 0;
    }
    for (std::size_t posizione = 2; posizione < lunghezza; ++posizione) {
        if (!dentro(byte(posizione), seguito)) {
            return 0;
        }
    }
    return lunghezza;
}

// Un codice come \xHH o \uHHHH: il prefisso, poi le cifre esadecimali minuscole.
void aggiungiCodice(std::string& testo, std::string_view prefisso, char32_t codice, int cifre) {
    constexpr std::string_view esadecimali = "0123456789abcdef";
    testo += prefisso;
    for (int cifra = cifre - 1; cifra >= 0; --cifra) {
        testo += esadecimali[(codice >> (4 * cifra)) & 0xFU];
    }
}

// Il punto di codice di un carattere UTF-8 ben formato.
char32_t puntoDiCodice(std::string_view carattere) {
    // il primo byte porta 5, 4 o 3 bit per 2, 3 o 4 byte; gli altri 6 ciascuno
    char32_t punto = static_cast<unsigned char>(carattere[0]) & (0x7FU >> carattere.size());
    for (const char byte : carattere.substr(1)) {
        punto = (punto << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    return punto;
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
// da nascondere, altrimenti come sequenza di escape. Restituisce i byte usati.
std::size_t aggiungiNonAscii(std::string& testo, std::string_view resto) {
    const std::size_t lunghezza = lunghezzaUtf8(resto);
    if (lunghezza == 0) {
        aggiungiCodice(testo, "\\x", static_cast<unsigned char>(resto[0]), 2);
        return 1;
    }
    const std::string_view carattere = resto.substr(0, lunghezza);
    if (const char32_t punto = puntoDiCodice(carattere); daNascondere(punto)) {
        if (punto <= 0xFFFF) {
            aggiungiCodice(testo, "\\u", punto, 4);
        } else {
            aggiungiCodice(testo, "\\U", punto, 8);
        }
    } else {
        testo += carattere;
    }
    return lunghezza;
}

}  // namespace

std::string citato(std::string_view argomento) {
    std::string testo = "\"";
    while (!argomento.empty()) {
        if (static_cast<unsigned char>(argomento.front()) < 0x80) {
            aggiungiAscii(testo, argomento.front());
            argomento.remove_prefix(1);
        } else {
            argomento.remove_prefix(aggiungiNonAscii(testo, argomento));
        }
    }
    testo += '"';
    return testo;
}
