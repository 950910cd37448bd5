#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Dove la console mostra i disegni (la pagina web), accanto al risultato appena
// stampato il disegno della forma, lo stesso di forme --svg, e la sua classe; sul
// terminale nulla.
void disegno(const Forma& forma);

// Gli argomenti del programma, senza il suo nome, come li ha scritti l'utente, in
// UTF-8. Su Windows vengono dalla riga di comando in UTF-16: argv li avrebbe nella
// code page del sistema, senza le lettere che essa non ha.
#ifdef _WIN32
std::vector<std::string> argomenti(std::span<char* const> argv);
#else
inline std::vector<std::string> argomenti(std::span<char* const> argv) {
    if (argv.empty()) {
        return {};
    }
    return {argv.begin() + 1, argv.end()};
}
#endif

// Per la durata di main: il testo UTF-8 che il programma scrive si vede sulla
// console com'è scritto. Su Windows lo standard output e lo standard error che
// sono la console vi scrivono in UTF-16, qualunque sia la sua code page, senza
// cambiarne le impostazioni; altrove il terminale riceve i byte come sono.
class TestoUtf8 {
public:
    TestoUtf8();
    ~TestoUtf8();  // NOLINT(performance-trivially-destructible): su Windows rimette i flussi
    TestoUtf8(const TestoUtf8&) = delete;
    TestoUtf8& operator=(const TestoUtf8&) = delete;
    TestoUtf8(TestoUtf8&&) = delete;
    TestoUtf8& operator=(TestoUtf8&&) = delete;
};
#ifndef _WIN32
inline TestoUtf8::TestoUtf8() = default;
inline TestoUtf8::~TestoUtf8() = default;
#endif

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
