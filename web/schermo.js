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
schermo.focus();
