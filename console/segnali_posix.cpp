// Che cosa succede a un segnale, durante una Sessione.
//
// - Un segnale che termina il programma (Ctrl-C, kill, una pipe chiusa, un
//   timer, un crash...): il terminale torna come era stato trovato, solo se il
//   programma lo possiede; poi il segnale riprende l'azione predefinita e il
//   programma termina per quel segnale, così lo stato di uscita dice quale.
// - SIGTSTP (Ctrl-Z): il terminale torna come era stato trovato, poi il
//   programma si ferma con l'azione predefinita.
// - SIGCONT (fg, bg, kill %1): se ne prende nota; la lettura del tasto, se era
//   in corso, attende il primo piano e rientra nel modo tasto (terminale_posix.cpp).
//
// Un segnale ignorato all'avvio resta ignorato. I gestori chiamano solo funzioni
// sicure in un gestore (async-signal-safe): tcgetpgrp, getpgrp, tcsetattr,
// write, fcntl, sigaction, sigemptyset, sigaddset, sigprocmask, raise.
//
// Nessun gestore riavvia le chiamate interrotte (niente SA_RESTART): dopo Ctrl-Z
// e fg la lettura del tasto si accorge della ripresa; le letture e le scritture
// dei flussi di C++ ripetono da sé una chiamata interrotta.

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include "console/posix.h"

namespace console {

namespace {

// Nell'ordine: Ctrl-C, Ctrl-\, kill, il terminale chiuso; una pipe chiusa, i
// timer, i segnali dell'utente, i limiti di CPU e di file; gli errori del programma.
constexpr std::array segnaliCheTerminano = {
    SIGINT,  SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2,
    SIGXCPU, SIGXFSZ, SIGSEGV, SIGBUS, SIGFPE,  SIGILL,  SIGABRT,   SIGTRAP, SIGSYS};

// Il programma è stato ripreso (SIGCONT) o il gestore di SIGTSTP ha rimesso il
// terminale: scritto dai gestori, letto e azzerato dal programma.
std::atomic<bool> sospesoORipreso{false};
static_assert(std::atomic<bool>::is_always_lock_free, "usata in un gestore di segnali");

// Le azioni trovate all'avvio della Sessione, rimesse alla sua fine.
struct AzioneTrovata {
    int segnale;
    struct sigaction azione;
};
std::array<AzioneTrovata, segnaliCheTerminano.size() + 2> azioniTrovate{};

// I segnali che hanno un gestore che tocca il terminale: restano in attesa
// mentre un gestore lavora e mentre il programma cambia lo stato del terminale.
sigset_t gestiti() {
    sigset_t insieme;
    sigemptyset(&insieme);
    for (const int segnale : segnaliCheTerminano) {
        sigaddset(&insieme, segnale);
    }
    sigaddset(&insieme, SIGTSTP);
    return insieme;
}

// Il gestore, che lavora con i segnali gestiti in attesa; in precedente, se
// c'è, l'azione che sostituisce.
void installa(int segnale, void (*gestore)(int), const sigset_t& inAttesa,
              struct sigaction* precedente = nullptr) {
    struct sigaction azione {};
    azione.sa_handler = gestore;
    azione.sa_mask = inAttesa;
    sigaction(segnale, &azione, precedente);
}

// L'azione predefinita del segnale, eseguita ora: termina o ferma il programma.
void azionePredefinita(int segnale) {
    struct sigaction predefinita {};
    predefinita.sa_handler = SIG_DFL;
    sigemptyset(&predefinita.sa_mask);
    sigaction(segnale, &predefinita, nullptr);
    sigset_t solo;
    sigemptyset(&solo);
    sigaddset(&solo, segnale);
    sigprocmask(SIG_UNBLOCK, &solo, nullptr);
    raise(segnale);
}

extern "C" void terminaPerSegnale(int segnale) {
    lasciaIlTerminale();
    azionePredefinita(segnale);
}

extern "C" void sospendi(int segnale) {
    const int erroreSalvato = errno;
    terminaleComeTrovato();
    azionePredefinita(segnale);  // qui il programma resta fermo fino alla ripresa
    installa(segnale, sospendi, gestiti());
    // Fermo o no (un gruppo orfano non si ferma), il terminale non è più nel modo tasto.
    sospesoORipreso = true;
    errno = erroreSalvato;
}

extern "C" void annotaRipresa(int /*segnale*/) {
    sospesoORipreso = true;
}

}  // namespace

void installaGestori() {
    std::size_t indice = 0;
    const sigset_t inAttesa = gestiti();
    // Una chiamata sola per segnale: il gestore al posto dell'azione trovata, che
    // torna subito se era ignorare. Nel frattempo i segnali gestiti sono in
    // attesa (la Sessione), e un segnale ignorato che arriva resta ignorato.
    const auto gestisci = [&indice, &inAttesa](int segnale, void (*gestore)(int)) {
        AzioneTrovata& trovata = azioniTrovate.at(indice++);
        trovata.segnale = segnale;
        installa(segnale, gestore, inAttesa, &trovata.azione);
        // SIGCONT riprende il programma anche se ignorato: il suo gestore serve sempre.
        if (trovata.azione.sa_handler == SIG_IGN && segnale != SIGCONT) {
            sigaction(segnale, &trovata.azione, nullptr);
        }
    };
    for (const int segnale : segnaliCheTerminano) {
        gestisci(segnale, terminaPerSegnale);
    }
    gestisci(SIGTSTP, sospendi);
    gestisci(SIGCONT, annotaRipresa);
}

void rimettiGestori() {
    for (const AzioneTrovata& trovata : azioniTrovate) {
        sigaction(trovata.segnale, &trovata.azione, nullptr);
    }
}

bool fermatiFinoAllaRipresa() {
    // Un segnale mandato a sé stessi arriva prima che kill ritorni: se il
    // programma si ferma, al ritorno il gestore di SIGCONT ha già preso nota.
    sospesoORipreso = false;
    kill(0, SIGTTIN);
    return sospesoORipreso.exchange(false);
}

bool ripreso() {
    return sospesoORipreso.exchange(false);
}

SegnaliInAttesa::SegnaliInAttesa() {
    const sigset_t insieme = gestiti();
    sigprocmask(SIG_BLOCK, &insieme, &precedenti_);
}

SegnaliInAttesa::~SegnaliInAttesa() {
    sigprocmask(SIG_SETMASK, &precedenti_, nullptr);
}

}  // namespace console
