#pragma once

#include <string_view>

class Forma;

// Lo strato di console: pulire lo schermo, leggere un tasto, leggere un numero.
// Testi e numeri si scrivono su std::cout, i numeri si leggono da std::cin.
namespace console {

// L'input è finito (fine del file, terminale chiuso): il programma termina
// come se si fosse premuto "e".
struct FineInput {};

// Se tasti e uscita sono un terminale che sa pulirsi, lo pulisce e porta il
// cursore in alto a sinistra; altrimenti non scrive nulla: con i tasti da un file
// o da una pipe l'uscita resta testo semplice anche sul terminale.
void pulisci();

// Legge un tasto. Da un terminale: senza eco e senza attendere Invio, senza
// toccare i numeri già battuti su una riga; un tasto che manda più byte conta
// una volta, e i byte arrivati insieme a lui sono scartati. Da un file o una
// pipe: il prossimo byte che non sia uno spazio (spazio, tabulazione, a capo,
// ritorno carrello, tabulazione verticale, salto pagina). Dopo la fine
// dell'input (anche Ctrl-D dopo un numero) non attende: FineInput.
char leggiTasto();

// Scrive la richiesta e legge un numero: la prossima parola dell'input, che deve
// essere tutta un numero (console/numero.h). Altrimenti il resto della riga è
// scartato, l'errore è detto e la richiesta ripetuta, anche quando la parola è
// l'ultima dell'input.
long double leggiNumero(std::string_view richiesta);

// Vero se l'errore (errno di una scrittura sullo standard output non riuscita)
// vuol dire che il terminale su cui si scriveva è stato chiuso: la sessione
// finisce allora come alla fine dell'input.
bool terminaleChiuso(int errore);

// Vero se la console mostra i disegni delle forme (la pagina web).
bool mostraDisegni();

// Mostra accanto al testo il disegno dell'ultimo risultato, un documento SVG. La
// forma disegnata viene con lui: la pagina dice di quale classe è l'oggetto.
void disegno(const Forma& forma, std::string_view svg);

// Per la durata del programma: se l'ingresso è un terminale, i tasti si leggono
// da lì e il terminale è rimesso com'era anche quando un segnale interrompe o
// sospende il programma. Senza una Sessione la console lavora solo sui flussi.
class Sessione {
public:
    Sessione();
    ~Sessione();
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;
    Sessione(Sessione&&) = delete;
    Sessione& operator=(Sessione&&) = delete;
};

}  // namespace console
