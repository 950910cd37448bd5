// Lo schermo della pagina: il terminale di xterm.js, con le sue impostazioni, che
// si adatta alla larghezza del riquadro. La pagina vi collega il programma
// (pagina.js); la misura della velocità (bench/pagina.mjs) lo apre da solo, vuoto.

"use strict";

// Il carattere resta di 15 px: se lo schermo è stretto, le righe vanno a capo.
const schermo = new Terminal({
  screenReaderMode: true,  // il testo dello schermo è anche nell'albero di accessibilità
  fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', monospace",
  fontSize: 15,
  cursorBlink: true,
  scrollback: 1000,
});
const adatta = new FitAddon.FitAddon();
schermo.loadAddon(adatta);
schermo.open(document.getElementById("terminale"));
// il campo in cui xterm.js riceve i tasti, detto in italiano ai lettori di schermo
schermo.textarea?.setAttribute("aria-label", "Tasti per il programma forme");
adatta.fit();
new ResizeObserver(() => adatta.fit()).observe(document.getElementById("terminale"));

// Backspace all'inizio di una riga che continua la precedente (una riga lunga,
// andata a capo perché lo schermo è stretto) torna alla fine di quella: così
// l'eco di Backspace ("\b \b", come su Linux) cancella il carattere giusto a
// qualunque larghezza (reverse-wraparound, DECSET 45, come in xterm).
const modiDelloSchermo = "\x1b[?45h";
schermo.write(modiDelloSchermo);
schermo.focus();

// Lo schermo vuoto, con i suoi modi, per un'esecuzione nuova.
function schermoNuovo() {
  schermo.reset();
  schermo.write(modiDelloSchermo);
}
