#pragma once

#include <cstddef>
#include <span>

// Che cosa è un tasto premuto, dai byte che il terminale manda: una funzione
// dei soli byte, senza terminale e senza stato, uguale su ogni sistema.
namespace console {

struct Decodifica {
    char tasto = 0;             // il primo byte: il valore che il menu confronta
    std::size_t lunghezza = 0;  // quanti byte appartengono al tasto
    bool incompleto = false;    // i byte finiscono a metà del tasto: ne possono arrivare altri
};

// Il tasto con cui cominciano i byte. Un tasto è:
// - un byte, o un carattere UTF-8 intero (é, €);
// - Esc da solo, oppure Esc seguito da un carattere (Alt+tasto);
// - una sequenza CSI, Esc [ con parametri e intermedi (da ' ' a '?') fino al
//   byte finale (da '@' a '~'): frecce, tasti funzione, Ctrl+freccia;
// - una sequenza SS3, Esc O e un byte (F1-F4, le frecce di alcuni terminali);
// - un tasto funzione della console di Linux, Esc [ [ e un byte.
// Se i byte finiscono prima che il tasto sia completo (Esc, Esc [ 1 5, il primo
// byte di é), incompleto è vero e la lunghezza conta tutti i byte dati. Senza
// byte il tasto è incompleto, di lunghezza 0.
Decodifica decodificaTasto(std::span<const unsigned char> byte);

}  // namespace console
