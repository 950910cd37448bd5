// La pagina: lo schermo (schermo.js), il programma forme (forme.js, creaForme, con
// il WebAssembly di forme-wasm.js) e il suo ciclo di vita. A ogni esecuzione un'istanza nuova del programma e un
// Terminale nuovo (terminale.js), così nulla passa da un'esecuzione all'altra;
// alla fine la pagina dice lo stato di uscita, e un tasto o il pulsante
// Ricomincia avviano un'altra esecuzione.

"use strict";

const elementi = {
  disegno: document.getElementById("disegno"),
  immagine: document.querySelector("#disegno img"),
  fine: document.getElementById("fine"),
  ricomincia: document.getElementById("ricomincia"),
  versione: document.getElementById("versione"),
};

// Il WebAssembly del programma: i byte scritti in esadecimale in forme-wasm.js.
function daEsadecimale(testo) {
  const cifra = (codice) => (codice <= 0x39 ? codice - 0x30 : codice - 0x57);  // 0-9, a-f
  const byte = new Uint8Array(testo.length / 2);
  for (let i = 0; i < byte.length; i++) {
    byte[i] = (cifra(testo.charCodeAt(2 * i)) << 4) | cifra(testo.charCodeAt(2 * i + 1));
  }
  return byte;
}
const programma = daEsadecimale(formeWasm);

let terminale = null;  // il Terminale dell'esecuzione in corso; null alla fine
let ultimoTerminale = null;
let indirizzoDisegno = null;

schermo.onData((dati) => {
  if (terminale === null) {
    avvia();  // finito il programma, un tasto qualsiasi ricomincia
  } else {
    terminale.ricevi(dati);
  }
});
elementi.ricomincia.addEventListener("click", () => {
  avvia();
  schermo.focus();
});

// Il disegno dell'ultimo risultato, come immagine: un SVG in un <img> non esegue
// script né carica altro. Per chi usa un lettore di schermo, il testo alternativo
// è la descrizione che il disegno porta con sé (<desc>).
function mostraDisegno(svg) {
  const descrizione = new DOMParser().parseFromString(svg, "image/svg+xml").querySelector("desc");
  const vecchio = indirizzoDisegno;
  indirizzoDisegno = URL.createObjectURL(new Blob([svg], {type: "image/svg+xml"}));
  elementi.immagine.alt = descrizione?.textContent ?? "";
  elementi.immagine.src = indirizzoDisegno;
  elementi.disegno.hidden = false;
  liberaDisegno(vecchio);
}

function nascondiDisegno() {
  elementi.disegno.hidden = true;
  elementi.immagine.removeAttribute("src");
  elementi.immagine.alt = "";
  liberaDisegno(indirizzoDisegno);
  indirizzoDisegno = null;
}

// L'immagine di un disegno non più mostrato.
function liberaDisegno(indirizzo) {
  if (indirizzo !== null) {
    URL.revokeObjectURL(indirizzo);
  }
}

// Gli argomenti di main: solo il nome del programma.
function argomenti(modulo) {
  const nome = "forme";
  const testo = modulo._malloc(nome.length + 1);
  modulo.stringToUTF8(nome, testo, nome.length + 1);
  const argv = modulo._malloc(8);
  modulo.setValue(argv, testo, "i32");
  modulo.setValue(argv + 4, 0, "i32");
  return argv;
}

async function avvia() {
  elementi.fine.textContent = "";
  elementi.ricomincia.hidden = true;
  nascondiDisegno();
  schermo.reset();
  const questo = new Terminale((byte) => schermo.write(byte), () => schermo.buffer.active.cursorX);
  terminale = questo;
  ultimoTerminale = questo;

  // La fine: main che ritorna, o l'uscita dal programma (Ctrl-C), che passa da quit.
  let concludi;
  const fine = new Promise((risolvi) => {
    concludi = risolvi;
  });
  const uscita = (byte) => questo.uscita(byte & 0xff);
  const registrazione = codice.nuovaEsecuzione();  // le chiamate, per il riquadro del codice
  const modulo = await creaForme({
    wasmBinary: programma,
    terminale: questo,
    codice: registrazione,
    disegno: (svg, classe) => {
      mostraDisegno(svg);
      registrazione.risultato(classe);
    },
    stdout: uscita,
    stderr: uscita,
    quit: (stato, eccezione) => {
      concludi(stato);
      throw eccezione;  // ferma il programma; emscripten la riconosce
    },
  });
  if (elementi.versione.textContent === "") {
    elementi.versione.textContent = modulo.UTF8ToString(modulo._forme_versione());
  }
  modulo.ccall("main", "number", ["number", "number"], [1, argomenti(modulo)], {async: true})
    .then(concludi, (errore) => {
      if (errore?.name !== "ExitStatus") {
        throw errore;
      }
    });
  const stato = await fine;
  questo.svuota();
  terminale = null;
  elementi.fine.textContent =
    `Il programma è terminato con stato di uscita ${stato}: premi un tasto per ricominciare.`;
  elementi.ricomincia.hidden = false;
  // su un telefono la riga sta sotto il disegno: la si porta sullo schermo
  elementi.fine.scrollIntoView({block: "nearest"});
}

// Per le prove: lo schermo e tutto ciò che l'ultima esecuzione vi ha scritto.
window.forme = {
  schermo,
  registro: () => ultimoTerminale.registro,
  disegno: mostraDisegno,  // ciò che il programma chiama per un disegno
};

avvia();
