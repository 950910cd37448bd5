#include "app/motivo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

struct Motivo {
    int errore;
    std::string_view testo;
};

// I motivi di una scrittura che non riesce, e poco altro. Il programma non cambia
// il locale del C, per leggere i numeri con il punto: strerror li direbbe in inglese.
constexpr std::array motivi = {
    Motivo{ENOSPC, "spazio esaurito sul dispositivo"},
    Motivo{EPIPE, "pipe interrotta"},
    Motivo{EIO, "errore di input/output"},
    Motivo{EBADF, "descrittore di file non valido"},
    Motivo{EFBIG, "file troppo grande"},
#ifdef EDQUOT
    Motivo{EDQUOT, "quota del disco superata"},
#endif
    Motivo{EAGAIN, "risorsa temporaneamente non disponibile"},
    Motivo{EINTR, "chiamata di sistema interrotta"},
    Motivo{EACCES, "permesso negato"},
    Motivo{EPERM, "operazione non permessa"},
    Motivo{EROFS, "file system in sola lettura"},
    Motivo{ENXIO, "dispositivo o indirizzo inesistente"},
    Motivo{EINVAL, "argomento non valido"},
    Motivo{ENOMEM, "memoria esaurita"},
#ifdef ECONNRESET
    Motivo{ECONNRESET, "connessione chiusa dall'altra parte"},
#endif
};

}  // namespace

std::string motivo(int errore) {
    if (errore == 0) {
        return "motivo sconosciuto";  // strerror direbbe che è riuscito
    }
    const auto* trovato = std::find_if(motivi.begin(), motivi.end(), [&](const Motivo& motivo) {
        return motivo.errore == errore;
    });
    if (trovato != motivi.end()) {
        return std::string{trovato->testo};
    }
    return std::strerror(errore);
}
