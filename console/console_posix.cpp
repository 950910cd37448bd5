// Lo strato di console per i sistemi POSIX (Linux): terminale con termios e
// sequenze di controllo, nessun comando della shell.

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>

#include "console/console.h"
#include "console/flusso.h"

namespace console {

namespace {

constexpr int ingresso = STDIN_FILENO;

// Quanto attendere i byte successivi di un tasto che ne manda più d'uno: le
// sequenze arrivano insieme, un Esc da solo non deve far aspettare.
constexpr int attesaSequenzaMs = 100;

constexpr unsigned char esc = 0x1B;

bool tastiDalTerminale = false;
bool schermoTerminale = false;
bool uscitaSulTerminale = false;  // resta anche dopo la Sessione, per terminaleChiuso

// Le impostazioni del terminale trovate all'inizio di una lettura di un tasto e
// quelle usate durante la lettura; servono anche ai gestori dei segnali.
termios impostazioniTrovate{};
termios impostazioniTasto{};
volatile std::sig_atomic_t tastoInLettura = 0;

// Un byte letto in più, che appartiene al tasto seguente.
std::optional<unsigned char> byteInSospeso;

void applica(const termios& impostazioni) {
    tcsetattr(ingresso, TCSANOW, &impostazioni);
}

// Durante la lettura di un tasto il terminale non fa eco e non attende Invio;
// i segnali (Ctrl-C, Ctrl-Z) restano attivi.
class ModoTasto {
public:
    ModoTasto() {
        tcgetattr(ingresso, &impostazioniTrovate);
        impostazioniTasto = impostazioniTrovate;
        impostazioniTasto.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        impostazioniTasto.c_cc[VMIN] = 1;
        impostazioniTasto.c_cc[VTIME] = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        tastoInLettura = 1;
        applica(impostazioniTasto);
    }
    ~ModoTasto() {
        applica(impostazioniTrovate);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        tastoInLettura = 0;
    }
    ModoTasto(const ModoTasto&) = delete;
    ModoTasto& operator=(const ModoTasto&) = delete;
    ModoTasto(ModoTasto&&) = delete;
    ModoTasto& operator=(ModoTasto&&) = delete;
};

// Un byte dal terminale, attendendo al più millisecondi (-1: senza limite).
// Nessun byte entro il tempo: nullopt. Terminale chiuso o errore: FineInput.
std::optional<unsigned char> byteDalTerminale(int millisecondi) {
    if (byteInSospeso) {
        const unsigned char byte = *byteInSospeso;
        byteInSospeso.reset();
        return byte;
    }
    for (;;) {
        pollfd attesa{ingresso, POLLIN, 0};
        const int pronti = poll(&attesa, 1, millisecondi);
        if (pronti == 0) {
            return std::nullopt;
        }
        unsigned char byte = 0;
        const ssize_t letti = pronti < 0 ? -1 : read(ingresso, &byte, 1);
        if (letti == 1) {
            return byte;
        }
        if (letti < 0 && errno == EINTR) {
            continue;
        }
        throw FineInput{};
    }
}

std::optional<unsigned char> byteSeguente() {
    try {
        return byteDalTerminale(attesaSequenzaMs);
    } catch (const FineInput&) {
        return std::nullopt;  // la fine sarà vista dalla lettura seguente
    }
}

// Il resto di un carattere UTF-8 di più byte.
void consumaCarattere(unsigned char primo) {
    int resto = 0;
    if (primo >= 0xF0) {
        resto = 3;
    } else if (primo >= 0xE0) {
        resto = 2;
    } else if (primo >= 0xC0) {
        resto = 1;
    }
    for (; resto > 0; --resto) {
        const auto byte = byteSeguente();
        if (!byte) {
            return;
        }
        if ((*byte & 0xC0) != 0x80) {
            byteInSospeso = byte;
            return;
        }
    }
}

// Il resto di una sequenza che comincia con Esc: frecce, tasti funzione, Alt+tasto.
void consumaSequenza() {
    const auto secondo = byteSeguente();
    if (!secondo) {
        return;  // Esc da solo
    }
    if (*secondo == 'O') {  // SS3: Esc O e una lettera (F1-F4, frecce in alcuni terminali)
        byteSeguente();
        return;
    }
    if (*secondo != '[') {  // Alt+tasto
        consumaCarattere(*secondo);
        return;
    }
    // CSI: parametri e intermedi fino al byte finale, fra '@' e '~'.
    auto byte = byteSeguente();
    if (byte == '[') {  // console di Linux: Esc [ [ A per F1
        byteSeguente();
        return;
    }
    while (byte && (*byte < 0x40 || *byte > 0x7E)) {
        byte = byteSeguente();
    }
}

char tastoDalTerminale() {
    const ModoTasto modo;
    // Lo schermo si completa solo ora, senza eco: un tasto premuto appena il
    // menu appare non viene mostrato.
    std::cout.flush();
    const auto primo = byteDalTerminale(-1);
    const cc_t fine = impostazioniTrovate.c_cc[VEOF];
    if (fine != _POSIX_VDISABLE && *primo == fine) {
        throw FineInput{};  // Ctrl-D, come alla richiesta di un numero
    }
    if (*primo == esc) {
        consumaSequenza();
    } else {
        consumaCarattere(*primo);
    }
    return static_cast<char>(*primo);
}

// Un segnale che termina il programma: prima il terminale torna com'era, poi il
// segnale fa il suo corso.
extern "C" void terminaPerSegnale(int segnale) {
    if (tastoInLettura != 0) {
        applica(impostazioniTrovate);
    }
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

void installa(int segnale, void (*gestore)(int)) {
    struct sigaction azione {};
    azione.sa_handler = gestore;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    sigaction(segnale, &azione, nullptr);
}

// Ctrl-Z: il terminale torna com'era mentre il programma è sospeso; dopo fg la
// lettura del tasto riprende.
extern "C" void sospendi(int /*segnale*/) {
    const int erroreSalvato = errno;
    if (tastoInLettura != 0) {
        applica(impostazioniTrovate);
    }
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t sospensione;
    sigemptyset(&sospensione);
    sigaddset(&sospensione, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &sospensione, nullptr);
    std::raise(SIGTSTP);  // qui il programma resta fermo fino a fg
    installa(SIGTSTP, sospendi);
    if (tastoInLettura != 0) {
        applica(impostazioniTasto);
    }
    errno = erroreSalvato;
}

// I segnali che la Sessione gestisce, con l'azione che avevano prima di essa,
// rimessa alla sua fine.
struct SegnaleGestito {
    int numero;
    struct sigaction trovata;
};
std::array<SegnaleGestito, 5> segnaliGestiti = {{
    {SIGINT, {}},
    {SIGTERM, {}},
    {SIGHUP, {}},
    {SIGQUIT, {}},
    {SIGTSTP, {}},
}};

}  // namespace

void pulisci() {
    if (schermoTerminale) {
        // cursore in alto a sinistra, schermo cancellato, storico cancellato
        std::cout << "\x1b[H\x1b[2J\x1b[3J";
    }
}

bool terminaleChiuso(int errore) {
    return errore == EIO && uscitaSulTerminale;
}

char leggiTasto() {
    return tastiDalTerminale ? tastoDalTerminale() : tastoDalFlusso();
}

Sessione::Sessione() {
    schermoTerminale = isatty(STDOUT_FILENO) != 0;
    uscitaSulTerminale = schermoTerminale;
    tastiDalTerminale = isatty(ingresso) != 0;
    if (!tastiDalTerminale) {
        return;
    }
    for (SegnaleGestito& segnale : segnaliGestiti) {
        sigaction(segnale.numero, nullptr, &segnale.trovata);
        if (segnale.trovata.sa_handler != SIG_IGN) {  // un segnale ignorato resta ignorato
            installa(segnale.numero, segnale.numero == SIGTSTP ? sospendi : terminaPerSegnale);
        }
    }
}

Sessione::~Sessione() {
    if (tastiDalTerminale) {
        for (const SegnaleGestito& segnale : segnaliGestiti) {
            sigaction(segnale.numero, &segnale.trovata, nullptr);
        }
    }
    tastiDalTerminale = false;
    schermoTerminale = false;
}

}  // namespace console
