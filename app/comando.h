#pragma once

#include <span>
#include <string>
#include <string_view>

// Una forma dalla riga di comando, senza menu: forme quadrato 5.

// È il nome di una forma che si calcola dalla riga di comando (quadrato,
// rettangolo, triangolo, rombo, cerchio)?
bool nomeDiForma(std::string_view argomento);

// forme FORMA MISURE...: `argomenti` sono il nome di una forma, riconosciuto da
// nomeDiForma, e le sue misure nell'ordine delle richieste della sua schermata.
// Le misure passano per gli stessi controlli delle schermate; se le supera, la
// forma è creata e stampata attraverso un puntatore a Forma, come nella schermata,
// e lo stato è 0. Altrimenti una riga su std::cerr, con la frase della schermata
// o l'uso della forma, niente su std::cout, e lo stato è 2. Nessuna pulizia dello
// schermo, nessun tasto, nessun uso del terminale.
int calcolaDaComando(std::span<char* const> argomenti);

// forme --svg FORMA MISURE...: come calcolaDaComando, con gli stessi controlli e gli
// stessi rifiuti, ma la forma accettata è scritta su std::cout come disegno SVG.
int disegnaDaComando(std::span<char* const> argomenti);

// Un argomento da mostrare in un messaggio, fra virgolette doppie, senza nulla che
// un terminale interpreterebbe: i caratteri di controllo C0 e DEL diventano \t, \n,
// \r o \xHH, i controlli C1 (da U+0080 a U+009F) \u0080...\u009f, ogni byte che non
// fa parte di un carattere UTF-8 ben formato \xHH; la barra inversa e le virgolette
// diventano \\ e \". Così anche i caratteri che riordinano o nascondono il testo
// mostrato: i caratteri di formato di Unicode, fra cui i controlli bidirezionali
// (U+202A...U+202E, U+2066...U+2069, U+061C), quelli a larghezza zero (U+200B...U+200F,
// U+2060) e il segno dell'ordine dei byte (U+FEFF), e i separatori di riga e di
// paragrafo (U+2028, U+2029) diventano \u202e e simili (\U000e0001 oltre U+FFFF).
// Gli altri caratteri, lettere accentate comprese, restano come sono.
std::string citato(std::string_view argomento);
