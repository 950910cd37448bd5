// Il WebAssembly di forme, compilato appena lo script è letto, una volta sola per
// tutte le esecuzioni (pagina.js). Il browser compila ogni funzione solo quando è
// chiamata la prima volta: qui legge e controlla il modulo, in pochi millisecondi,
// così il programma può partire subito, prima ancora che lo schermo si apra.

"use strict";

// I byte sono scritti in esadecimale in forme-wasm.js (web/esadecimale.cmake).
// Uint8Array.fromHex è dei browser del 2025; per gli altri, lo stesso in JavaScript.
function daEsadecimale(testo) {
  if (Uint8Array.fromHex !== undefined) {
    return Uint8Array.fromHex(testo);
  }
  const cifra = (codice) => (codice <= 0x39 ? codice - 0x30 : codice - 0x57);  // 0-9, a-f
  const byte = new Uint8Array(testo.length / 2);
  for (let i = 0; i < byte.length; i++) {
    byte[i] = (cifra(testo.charCodeAt(2 * i)) << 4) | cifra(testo.charCodeAt(2 * i + 1));
  }
  return byte;
}

const programma = new WebAssembly.Module(daEsadecimale(formeWasm));
