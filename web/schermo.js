// Lo schermo della pagina: il terminale di xterm.js, con le sue impostazioni, che
// si adatta alla larghezza del riquadro. La pagina vi collega il programma
// (pagina.js) quando è aperto; la misura della velocità (bench/pagina.mjs) lo apre
// da solo, vuoto.

"use strict";

// Il carattere resta di 15 px: se lo schermo è stretto, le righe vanno a capo.
const schermo = new Terminal({
  screenReaderMode: true,  // il testo dello schermo è anche nell'albero di accessibilità
  fontFamily: "'DejaVu Sans Mono', 'Liberation Mono', monospace",
  fontSize: 15,
  cursorBlink: true,
  scrollback: 1000,
  // la riga che si sta scrivendo va a capo anch'essa quando lo schermo cambia
  // larghezza, con il cursore: Backspace la cancella ancora tutta
  reflowCursorLine: true,
});
const adatta = new FitAddon.FitAddon();
schermo.loadAddon(adatta);

// Lo schermo si apre dopo tutti gli script, quando ha letto ciò che gli è già
// stato scritto: aprendosi lo disegna subito, così il primo disegno mostra già il
// menu del programma, senza attendere un altro fotogramma.
const schermoAperto = new Promise((risolvi) => {
  document.addEventListener("DOMContentLoaded", () => schermo.write("", () => {
    schermo.open(document.getElementById("terminale"));
    // il campo in cui xterm.js riceve i tasti, detto in italiano ai lettori di schermo
    schermo.textarea?.setAttribute("aria-label", "Tasti per il programma forme");
    adatta.fit();
    new ResizeObserver(adattaTenendoIlCursore).observe(document.getElementById("terminale"));
    schermo.focus();
    risolvi();
  }));
});

// Quando lo schermo cambia larghezza, xterm.js manda di nuovo a capo anche la riga
// del cursore, ma non vi sposta il cursore: lo si rimette nello stesso punto del
// testo della riga, così ciò che si scrive e Backspace continuano da lì.
function adattaTenendoIlCursore() {
  const buffer = schermo.buffer.active;
  const cursore = buffer.baseY + buffer.cursorY;
  let inizio = cursore;  // la prima riga dello schermo della riga del cursore
  while (inizio > 0 && buffer.getLine(inizio).isWrapped) {
    inizio--;
  }
  const posizione = (cursore - inizio) * schermo.cols + buffer.cursorX;
  const segno = schermo.registerMarker(inizio - cursore);
  const colonne = schermo.cols;
  adatta.fit();
  if (segno !== undefined && !segno.isDisposed && schermo.cols !== colonne && posizione > 0) {
    // riga e colonna (da 1, sullo schermo visibile) del carattere prima del cursore,
    // che si riscrive: il cursore resta dopo di lui, anche alla fine di una riga
    const prima = posizione - 1;
    const riga = segno.line + Math.floor(prima / schermo.cols);
    const colonna = prima % schermo.cols;
    const carattere = buffer.getLine(riga)?.getCell(colonna)?.getChars() || " ";
    schermo.write(`\x1b[${riga - buffer.baseY + 1};${colonna + 1}H${carattere}`);
  }
  segno?.dispose();
}

// Backspace all'inizio di una riga che continua la precedente (una riga lunga,
// andata a capo perché lo schermo è stretto) torna alla fine di quella: così
// l'eco di Backspace ("\b \b", come su Linux) cancella il carattere giusto a
// qualunque larghezza (reverse-wraparound, DECSET 45, come in xterm).
const modiDelloSchermo = "\x1b[?45h";
schermo.write(modiDelloSchermo);

// Lo schermo vuoto, con i suoi modi, per un'esecuzione nuova.
function schermoNuovo() {
  schermo.reset();
  schermo.write(modiDelloSchermo);
}
