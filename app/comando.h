#pragma once

#include <span>
#include <string>
#include <string_view>

// Una forma dalla riga di comando, senza menu: forme quadrato 5.

// È il nome di una forma che si calcola dalla riga di comando (quadrato,
// rettangolo, triangolo, rombo, cerchio), in minuscolo o maiuscolo (Quadrato)?
bool nomeDiForma(std::string_view argomento);

// forme FORMA MISURE...: `argomenti` sono il nome di una forma, riconosciuto da
// nomeDiForma, e le sue misure nell'ordine delle richieste della sua schermata.
// Le misure passano per gli stessi controlli delle schermate; se le supera, la
// forma è creata e stampata attraverso un puntatore a Forma, come nella schermata,
// e lo stato è 0. Altrimenti una riga su std::cerr, con la frase della schermata
// o l'uso della forma, niente su std::cout, e lo stato è 2. Nessuna pulizia dello
// schermo, nessun tasto, nessun uso del terminale.
int calcolaDaComando(std::span<const std::string> argomenti);

// forme --svg FORMA MISURE...: come calcolaDaComando, con gli stessi controlli e gli
// stessi rifiuti, ma la forma accettata è scritta su std::cout come disegno SVG.
int disegnaDaComando(std::span<const std::string> argomenti);
