#pragma once

#include <csignal>
#include <string>
#include <string_view>

// Uso interno dello strato di console per POSIX: ciò che le sue parti si
// chiedono a vicenda. terminale_posix.cpp ha lo stato del terminale e la
// lettura dei tasti, segnali_posix.cpp i gestori dei segnali,
// pulizia_posix.cpp la sequenza che pulisce lo schermo.
namespace console {

// Da terminale_posix.cpp, per i gestori dei segnali: usano solo funzioni
// sicure in un gestore (async-signal-safe).

// Se un tasto è in lettura e il terminale è del gruppo di processi del
// programma, rimette le impostazioni trovate prima della lettura.
void terminaleComeTrovato();

// Prima che un segnale termini il programma: il terminale come trovato; se
// l'uscita è un terminale del programma, un a capo, così il prompt della shell
// comincia su una riga sua; l'ingresso di nuovo non bloccante, se lo era.
void lasciaIlTerminale();

// Dopo una ripresa, per la lettura di un numero: attende il primo piano e
// ridisegna lo schermo.
void riprendi();

// Da schermo_posix.cpp.

// Per la durata della Sessione, se i tasti vengono dal terminale: std::cin legge
// dal terminale e si accorge della ripresa; se anche l'uscita è il terminale,
// std::cout ricorda che cosa mostra lo schermo dall'ultima pulizia.
void apriFlussiDelTerminale(bool tastiDalTerminale, bool schermoTerminale);
void chiudiFlussiDelTerminale();

// Lo schermo è stato pulito: non mostra più nulla di ciò che ricordava.
void schermoPulito();

// Pulisce lo schermo con la sequenza data e lo mostra di nuovo come era: quanto
// è stato scritto dall'ultima pulizia e le righe dei numeri. Nulla se l'uscita non
// è il terminale da cui vengono i tasti.
void ridisegna(std::string_view pulizia);

// Da segnali_posix.cpp.

// Installa i gestori per la durata della Sessione; un segnale ignorato
// all'avvio resta ignorato.
void installaGestori();

// Rimette le azioni trovate da installaGestori.
void rimettiGestori();

// Ferma il gruppo di processi del programma con SIGTTIN, come fa il terminale
// con chi legge in secondo piano. Vero se il programma si è fermato ed è stato
// ripreso (SIGCONT); falso se non si è fermato (gruppo orfano, SIGTTIN ignorato
// o bloccato).
bool fermatiFinoAllaRipresa();

// Vero se, dall'ultima volta che lo si è chiesto, il programma è stato ripreso
// (SIGCONT) o si è sospeso (Ctrl-Z): il terminale può essere cambiato.
bool ripreso();

// Per la sua durata, i segnali gestiti restano in attesa: i gestori non vedono
// lo stato del terminale a metà di un cambiamento.
class SegnaliInAttesa {
public:
    SegnaliInAttesa();
    ~SegnaliInAttesa();
    SegnaliInAttesa(const SegnaliInAttesa&) = delete;
    SegnaliInAttesa& operator=(const SegnaliInAttesa&) = delete;
    SegnaliInAttesa(SegnaliInAttesa&&) = delete;
    SegnaliInAttesa& operator=(SegnaliInAttesa&&) = delete;

private:
    sigset_t precedenti_{};
};

// Da pulizia_posix.cpp.

// La sequenza che pulisce lo schermo del terminale dello standard output,
// dalla sua descrizione in terminfo; vuota se non c'è (TERM non impostata,
// dumb, sconosciuta).
std::string sequenzaDiPulizia();

}  // namespace console
