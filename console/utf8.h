#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Un carattere UTF-8 dai suoi byte: una funzione sola, usata per i tasti (dove
// finisce un carattere battuto) e per gli argomenti citati nei messaggi (quale
// carattere è, e se è ben formato).
namespace console {

struct CarattereUtf8 {
    enum class Stato {
        benFormato,  // un carattere intero
        troncato,    // i byte finiscono a metà di un carattere: ne possono arrivare altri
        malFormato,  // i byte non sono UTF-8: né un carattere né il suo inizio
    };
    Stato stato;
    // I byte usati: quelli del carattere; se è troncato, tutti; se è mal formato, la
    // parte iniziale più lunga che poteva cominciare un carattere (almeno un byte).
    std::size_t lunghezza;
    char32_t punto;  // il punto di codice, se il carattere è ben formato; altrimenti 0
};

// Il carattere con cui cominciano i byte, che non sono vuoti. Ben formato vuol
// dire come Unicode lo vuole: nessuna forma più lunga del necessario, nessun
// surrogato, niente oltre U+10FFFF.
CarattereUtf8 carattereUtf8(std::span<const std::byte> byte);

// Lo stesso, per il carattere con cui comincia un testo.
inline CarattereUtf8 carattereUtf8(std::string_view testo) {
    return carattereUtf8(std::as_bytes(std::span<const char>{testo.data(), testo.size()}));
}

}  // namespace console
