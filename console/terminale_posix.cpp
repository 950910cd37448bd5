// Il terminale sui sistemi POSIX (Linux): la lettura di un tasto senza eco e
// senza Invio, l'attesa del primo piano, la Sessione. Che cosa succede a un
// segnale è in segnali_posix.cpp, la pulizia dello schermo in pulizia_posix.cpp.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <iostream>
#include <span>
#include <string>

#include "console/console.h"
#include "console/flusso.h"
#include "console/posix.h"
#include "console/tasto.h"

namespace console {

namespace {

constexpr int ingresso = STDIN_FILENO;
constexpr int uscita = STDOUT_FILENO;

// Quanto attendere il resto di un tasto che manda più byte: le sequenze
// arrivano insieme, un Esc da solo non deve far aspettare.
constexpr int attesaRestoMs = 100;

// Quanto silenzio chiude un blocco di byte arrivati insieme a un tasto.
constexpr int attesaFineBloccoMs = 100;

// Lo stato del terminale.
//
// Scritti dalla Sessione prima di installare i gestori dei segnali e dopo averli
// tolti; i gestori li leggono.
//
// L'ingresso è un terminale: i tasti si leggono da lì, senza eco e senza Invio.
bool tastiDalTerminale = false;
// L'uscita è un terminale: un segnale che termina il programma chiude la riga,
// e un errore EIO in scrittura vuol dire che il terminale è stato chiuso.
bool schermoTerminale = false;
// I flag dell'ingresso (fcntl) trovati all'avvio, se avevano O_NONBLOCK: la
// Sessione lo toglie e lo rimette alla fine. Altrimenti -1.
int flagIngressoTrovati = -1;
// I gestori dei segnali sono installati.
bool gestoriInstallati = false;
//
// Scritta dalla Sessione, letta da pulisci(); i gestori non la usano.
//
// La sequenza che pulisce lo schermo, presa una volta da terminfo; vuota se
// tasti e uscita non sono un terminale o il terminale non sa pulire.

std::string pulizia;
//
// Scritti dalla lettura di un tasto solo mentre i segnali gestiti sono in
// attesa (SegnaliInAttesa), così un gestore non li vede mai a metà; i gestori
// li leggono.
//
// Le impostazioni del terminale trovate all'inizio della lettura di un tasto
// (e rilette dopo ogni ripresa): da rimettere alla fine e a ogni segnale.
termios impostazioniTrovate{};
// Le stesse senza eco e senza attesa di Invio: il modo tasto.
termios impostazioniTasto{};
// Un tasto è in lettura: il terminale è nel modo tasto, salvo mentre il
// programma è fermo.
std::atomic<bool> tastoInLettura{false};
static_assert(std::atomic<bool>::is_always_lock_free, "letta nei gestori dei segnali");

// Il gruppo di processi del programma non possiede il terminale: il programma
// è in secondo piano. Un terminale che non è quello di controllo (tcgetpgrp
// fallisce) non ha un primo piano: il programma può usarlo.
bool inSecondoPiano(int terminale) {
    const pid_t gruppo = tcgetpgrp(terminale);
    return gruppo > 0 && gruppo != getpgrp();
}

// Prima di toccare il terminale, come fanno i programmi a schermo intero: in
// secondo piano il programma si ferma, come chi legge dal terminale, finché
// la shell non lo porta in primo piano (fg). Se il sistema non lo ferma
// (gruppo orfano, SIGTTIN ignorato o bloccato) si va avanti senza attendere:
// le letture dal terminale finiranno allora come la fine dell'input.
void attendiPrimoPiano() {
    while (tastiDalTerminale && inSecondoPiano(ingresso)) {
        if (!fermatiFinoAllaRipresa()) {
            return;
        }
    }
}

bool stesseImpostazioni(const termios& prima, const termios& dopo) {
    return prima.c_iflag == dopo.c_iflag && prima.c_oflag == dopo.c_oflag &&
           prima.c_cflag == dopo.c_cflag && prima.c_lflag == dopo.c_lflag &&
           std::ranges::equal(prima.c_cc, dopo.c_cc);
}

// Il modo tasto: niente eco, un byte alla volta senza attendere Invio; i
// segnali (Ctrl-C, Ctrl-Z) restano attivi.
termios modoTasto(const termios& trovate) {
    termios tasto = trovate;
    tasto.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tasto.c_cc[VMIN] = 1;
    tasto.c_cc[VTIME] = 0;
    return tasto;
}

// Legge le impostazioni da rimettere e passa al modo tasto; il programma
// possiede il terminale. Se le impostazioni lette sono proprio il modo tasto
// (una shell che ha salvato e rimesso quelle del programma fermo), restano da
// rimettere quelle trovate prima. Un terminale che non risponde è la fine
// dell'input.
void entraNelModoTasto() {
    const SegnaliInAttesa inAttesa;
    termios attuali{};
    if (tcgetattr(ingresso, &attuali) != 0) {
        throw FineInput{};
    }
    if (!tastoInLettura || !stesseImpostazioni(attuali, impostazioniTasto)) {
        impostazioniTrovate = attuali;
        impostazioniTasto = modoTasto(attuali);
    }
    tastoInLettura = true;
    if (tcsetattr(ingresso, TCSANOW, &impostazioniTasto) != 0) {
        tastoInLettura = false;
        throw FineInput{};
    }
}

// I byte arrivati insieme al tasto, e non suoi, sono scartati: nulla di
// battuto senza vederlo entra nel numero seguente. Poi il terminale torna come
// era stato trovato.
void esciDalModoTasto() {
    const SegnaliInAttesa inAttesa;
    tcflush(ingresso, TCIFLUSH);
    tcsetattr(ingresso, TCSANOW, &impostazioniTrovate);
    tastoInLettura = false;
}

class ModoTasto {
public:
    ModoTasto() { entraNelModoTasto(); }
    ~ModoTasto() { esciDalModoTasto(); }
    ModoTasto(const ModoTasto&) = delete;
    ModoTasto& operator=(const ModoTasto&) = delete;
    ModoTasto(ModoTasto&&) = delete;
    ModoTasto& operator=(ModoTasto&&) = delete;
};

// Un segnale ha interrotto l'attesa del tasto. Se il programma è stato fermato
// e ripreso (Ctrl-Z e fg, bg, uno stop), nel frattempo il terminale può essere
// cambiato o passato ad altri: si attende il primo piano, si rientra nel modo
// tasto dalle impostazioni di adesso e si ridisegna lo schermo, su cui intanto
// ha scritto la shell.
void dopoUnSegnale() {
    if (ripreso()) {
        attendiPrimoPiano();
        entraNelModoTasto();
        ridisegna(pulizia);
    }
}

// I byte già arrivati, almeno uno: il primo si attende senza limite. Il
// terminale chiuso o un errore sono la fine dell'input.
std::size_t leggiArrivati(std::span<unsigned char> spazio) {
    for (;;) {
        const ssize_t letti = read(ingresso, spazio.data(), spazio.size());
        if (letti > 0) {
            return static_cast<std::size_t>(letti);
        }
        if (letti == 0 || errno != EINTR) {
            throw FineInput{};
        }
        dopoUnSegnale();
    }
}

// Arrivano altri byte entro il tempo dato?
bool arrivanoEntro(int millisecondi) {
    for (;;) {
        pollfd attesa{ingresso, POLLIN, 0};
        const int pronti = poll(&attesa, 1, millisecondi);
        if (pronti >= 0) {
            return pronti > 0;
        }
        if (errno != EINTR) {
            throw FineInput{};
        }
        dopoUnSegnale();
    }
}

// Un tasto arriva da solo. Se con lui sono arrivati altri byte (un incolla, tasti
// battuti in blocco) si scartano, e con loro quelli che seguono senza una pausa:
// il terminale manda un incolla grande a pezzi, man mano che il programma legge.
void scartaIlBlocco(bool altriByte) {
    if (!altriByte && !arrivanoEntro(0)) {
        return;
    }
    do {
        tcflush(ingresso, TCIFLUSH);
    } while (arrivanoEntro(attesaFineBloccoMs));
}

char tastoDalTerminale() {
    attendiPrimoPiano();
    const ModoTasto modo;
    // Conta un tasto premuto quando lo schermo è completo: ciò che è arrivato
    // prima e che nessun numero ha preso (un Invio in più, il resto di un
    // incolla) non è stato visto, e non chiude la pausa. Lo schermo si completa
    // solo ora, a eco spenta: un tasto premuto appena il menu appare non viene
    // mostrato.
    tcflush(ingresso, TCIFLUSH);
    std::cout.flush();
    std::array<unsigned char, 32> byte{};
    std::size_t arrivati = leggiArrivati(byte);
    Decodifica tasto = decodificaTasto(std::span{byte}.first(arrivati));
    // Il resto di un tasto di più byte; se non arriva, il tasto è ciò che è arrivato.
    while (tasto.incompleto && arrivati < byte.size() && arrivanoEntro(attesaRestoMs)) {
        arrivati += leggiArrivati(std::span{byte}.subspan(arrivati));
        tasto = decodificaTasto(std::span{byte}.first(arrivati));
    }
    scartaIlBlocco(arrivati > tasto.lunghezza);
    const cc_t fine = impostazioniTrovate.c_cc[VEOF];
    if (fine != _POSIX_VDISABLE && static_cast<cc_t>(tasto.tasto) == fine) {
        throw FineInput{};  // Ctrl-D, come alla richiesta di un numero
    }
    return tasto.tasto;
}

// I flag del file aperto dell'ingresso (fcntl, che ha argomenti variabili).
int flagIngresso() {
    return fcntl(ingresso, F_GETFL);  // NOLINT(cppcoreguidelines-pro-type-vararg)
}
bool impostaFlagIngresso(int flag) {
    return fcntl(ingresso, F_SETFL, flag) != -1;  // NOLINT(cppcoreguidelines-pro-type-vararg)
}

// Un ingresso lasciato non bloccante da un altro programma (O_NONBLOCK vale
// per il file aperto, condiviso con la shell e con chi lo ha impostato) farebbe
// finire ogni lettura subito, senza attendere: per la durata della Sessione
// l'ingresso è bloccante, poi torna com'era.
void ingressoBloccante() {
    const int flag = flagIngresso();
    if (flag != -1 && (flag & O_NONBLOCK) != 0 && impostaFlagIngresso(flag & ~O_NONBLOCK)) {
        flagIngressoTrovati = flag;
    }
}

void ingressoComeTrovato() {
    if (flagIngressoTrovati != -1) {
        impostaFlagIngresso(flagIngressoTrovati);
    }
}

}  // namespace

void terminaleComeTrovato() {
    if (tastoInLettura && !inSecondoPiano(ingresso)) {
        tcsetattr(ingresso, TCSANOW, &impostazioniTrovate);
    }
}

void lasciaIlTerminale() {
    terminaleComeTrovato();
    if (schermoTerminale && !inSecondoPiano(uscita)) {
        [[maybe_unused]] const ssize_t scritto = write(uscita, "\n", 1);
    }
    ingressoComeTrovato();
}

void pulisci() {
    std::cout << pulizia;
    schermoPulito();
}

void riprendi() {
    attendiPrimoPiano();
    ridisegna(pulizia);
}

char leggiTasto() {
    // La fine dell'input vista da un numero (Ctrl-D dopo le cifre) chiude anche i tasti.
    if (std::cin.eof()) {
        throw FineInput{};
    }
    return tastiDalTerminale ? tastoDalTerminale() : tastoDalFlusso();
}

bool terminaleChiuso(int errore) {
    return errore == EIO && schermoTerminale;
}

// Sul terminale si mostra solo il testo.
bool mostraDisegni() {
    return false;
}

void disegno(const Forma& /*forma*/, std::string_view /*svg*/) {}

Sessione::Sessione() {
    {
        // Un segnale che arriva ora attende i gestori, che rimettono l'ingresso.
        const SegnaliInAttesa inAttesa;
        tastiDalTerminale = isatty(ingresso) != 0;
        schermoTerminale = isatty(uscita) != 0;
        ingressoBloccante();
        // Senza un terminale, e con l'ingresso com'era, un segnale non avrebbe
        // nulla da rimettere: le azioni restano quelle trovate.
        gestoriInstallati = tastiDalTerminale || schermoTerminale || flagIngressoTrovati != -1;
        if (gestoriInstallati) {
            installaGestori();
        }
    }
    attendiPrimoPiano();
    if (tastiDalTerminale && schermoTerminale) {
        pulizia = sequenzaDiPulizia();
    }
    apriFlussiDelTerminale(tastiDalTerminale, schermoTerminale);
}

Sessione::~Sessione() {
    chiudiFlussiDelTerminale();
    // Un segnale che arriva ora trova tutto già rimesso, azioni comprese.
    const SegnaliInAttesa inAttesa;
    ingressoComeTrovato();
    if (gestoriInstallati) {
        rimettiGestori();
        gestoriInstallati = false;
    }
    pulizia.clear();
    flagIngressoTrovati = -1;
    schermoTerminale = false;
    tastiDalTerminale = false;
}

}  // namespace console
