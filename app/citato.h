#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Un argomento da mostrare in un messaggio, fra virgolette doppie, senza nulla che
// un terminale interpreterebbe: i caratteri di controllo C0 e DEL diventano \t, \n,
// \r o \xHH, i controlli C1 (da U+0080 a U+009F) \u0080...\u009f, ogni byte che non
// fa parte di un carattere UTF-8 ben formato \xHH; la barra inversa e le virgolette
// diventano \\ e \". Così anche i caratteri che riordinano o nascondono il testo
// mostrato: i caratteri di formato di Unicode, fra cui i controlli bidirezionali
// (U+202A...U+202E, U+2066...U+2069, U+061C), quelli a larghezza zero (U+200B...U+200F,
// U+2060) e il segno dell'ordine dei byte (U+FEFF), e i separatori di riga e di
// paragrafo (U+2028, U+2029) diventano \u202e e simili (\U000e0001 oltre U+FFFF).
// Gli altri caratteri, lettere accentate comprese, restano come sono. Un argomento
// di più di caratteriMostrati caratteri è accorciato a quelli, seguiti da "..." e
// dalla sua lunghezza: "00000"... di 5001 caratteri.
inline constexpr std::size_t caratteriMostrati = 40;
std::string citato(std::string_view argomento);
