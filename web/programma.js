// Il WebAssembly di forme, compilato appena la pagina comincia a caricarsi: il
// browser lo compila in disparte mentre carica e apre il terminale, e la pagina lo
// compila una volta sola, per tutte le esecuzioni (pagina.js).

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

const programmaCompilato = WebAssembly.compile(daEsadecimale(formeWasm));
