// La pagina: il programma forme (forme.js, creaForme, con il WebAssembly compilato
// da programma.js), il suo ciclo di vita e lo schermo (schermo.js). A ogni
// esecuzione un'istanza nuova del programma e un Terminale nuovo (terminale.js),
// così nulla passa da un'esecuzione all'altra. Sotto il terminale una riga dice
// che cosa il programma attende; alla fine dice come è finito, e un tasto o il
// pulsante Ricomincia avviano un'altra esecuzione. Accanto, il disegno e il
// riquadro del codice (codice.js).
//
// Il programma parte prima che lo schermo si apra: questo script viene prima di
// xterm.js e di schermo.js, e main arriva al menu appena lo script è finito. Ciò
// che scrive attende qui, e va allo schermo dopo tutti gli script
// (DOMContentLoaded), prima che si apra: così il menu è nel primo disegno dello
// schermo.
//
// La tastiera (descritta anche nella pagina, sotto «Come si usa»): nel terminale
// ogni tasto va al programma, anche Tab, tranne Maiusc+Tab, che esce dal
// terminale verso i pulsanti delle parti della pagina; Esc, fuori dal terminale,
// vi torna. Finito il programma, anche Tab esce dal terminale (verso Ricomincia).

"use strict";

const elementi = {
  immagine: document.querySelector("#disegno img"),
  senzaDisegno: document.getElementById("senza-disegno"),
  guida: document.getElementById("guida"),
  fine: document.getElementById("fine"),
  ricomincia: document.getElementById("ricomincia"),
  versione: document.getElementById("versione"),
  parti: document.getElementById("parti"),
  aiuto: document.getElementById("aiuto"),
};

let terminale = null;  // il Terminale dell'esecuzione in corso; null alla fine
let ultimoTerminale = null;
let indirizzoDisegno = null;
// Ciò che il programma scrive mentre gli script della pagina si eseguono; null
// dopo, quando lo schermo c'è (aperto o no: xterm.js lo tiene per quando si apre).
let primaDelloSchermo = [];
// Il programma ha appena mostrato un risultato: il tasto che attende ora è la pausa.
let dopoUnRisultato = false;

// Che cosa attende il programma, per la riga della guida: lo dice il tipo di
// lettura che ha cominciato (un tasto o una riga), e un tasto letto dopo un
// risultato è quello della pausa. Su uno schermo a tocco la tastiera si apre
// toccando il terminale.
const guide = {
  avvio: "Il programma si avvia…",
  menu: "Il programma attende un tasto: da <kbd>1</kbd> a <kbd>5</kbd> per una forma, " +
    "<kbd>e</kbd> per uscire.",
  numero: "Il programma attende un numero: scrivilo (i decimali con il punto, 2.5) e premi " +
    "<kbd>Invio</kbd>.",
  pausa: "Il programma attende un tasto qualsiasi per tornare al menu.",
};
const perIlTocco = matchMedia("(pointer: coarse)").matches ?
  " Tocca il terminale per la tastiera." : "";

function guida(stato) {
  elementi.guida.innerHTML = guide[stato] + perIlTocco;
}

function attende(modoTasto) {
  if (!modoTasto) {
    guida("numero");
  } else {
    guida(dopoUnRisultato ? "pausa" : "menu");
    dopoUnRisultato = false;
  }
}

// La fine, in parole: lo stato di uscita resta, ma 1 è l'uscita di sempre.
function mostraFine(stato) {
  const ricominciare = "Premi un tasto o Ricomincia per usarlo di nuovo.";
  let testo = "";
  if (stato === 1) {
    testo = `Il programma è finito (stato di uscita 1, come ogni volta). ${ricominciare}`;
  } else if (stato === 130) {
    testo = `Il programma è stato interrotto con Ctrl-C (stato di uscita 130). ${ricominciare}`;
  } else if (stato !== null) {
    testo = `Il programma è terminato con stato di uscita ${stato}. ${ricominciare}`;
  }
  elementi.fine.textContent = testo;
  elementi.guida.hidden = stato !== null;
  elementi.ricomincia.hidden = stato === null;
}

// I tasti e il testo per il programma; finito il programma, un tasto ricomincia.
function daiAlProgramma(dati) {
  if (terminale === null) {
    avvia();
  } else {
    terminale.ricevi(dati);
  }
}

// Ciò che il programma scrive: allo schermo, o qui finché gli script non sono finiti.
function mostra(byte) {
  if (primaDelloSchermo === null) {
    schermo.write(byte);
  } else {
    primaDelloSchermo.push(byte);
  }
}

// Lo schermo aperto (schermo.js): i tasti e i pulsanti; poi, quando la pagina è
// libera, il riquadro del codice.
function collegaLoSchermo() {
  // Il testo che arriva senza un tasto che xterm.js traduce (la dettatura, la
  // tavolozza delle emoji o dei caratteri) è un evento input che xterm.js, con il
  // lettore di schermo attivo, ignora: arriva al programma come i tasti. Il testo
  // di un tasto premuto invece arriva da xterm.js, durante il tasto; con il codice
  // 229 (una tastiera virtuale, un metodo d'immissione) anche dopo.
  let tastoPremuto = null;  // dal keydown al keyup: {daXterm}
  window.addEventListener("keydown", (evento) => {
    tastoPremuto = {daXterm: evento.keyCode === 229};
  }, true);
  window.addEventListener("keyup", () => {
    tastoPremuto = null;
  }, true);
  schermo.onData((dati) => {
    if (tastoPremuto !== null) {
      tastoPremuto.daXterm = true;
    }
    daiAlProgramma(dati);
  });
  schermo.textarea.addEventListener("input", (evento) => {
    if (evento.inputType === "insertText" && evento.data && !evento.isComposing &&
        !tastoPremuto?.daXterm) {
      daiAlProgramma(evento.data);
    }
  });

  // Tab è un tasto del programma, come su un terminale, e resta nel terminale;
  // Maiusc+Tab esce dal terminale, verso i pulsanti che lo precedono, senza
  // arrivare al programma. Finito il programma, anche Tab sposta il fuoco (a
  // Ricomincia).
  schermo.attachCustomKeyEventHandler((evento) =>
    !(evento.key === "Tab" && (evento.shiftKey || terminale === null)));
  // Esc, fuori dal terminale, torna al terminale; con «Come si usa» aperto, lo
  // chiude soltanto (il browser).
  document.addEventListener("keydown", (evento) => {
    if (evento.key === "Escape" && !elementi.aiuto.matches(":popover-open") &&
        !document.getElementById("terminale").contains(evento.target)) {
      schermo.focus();
    }
  });

  for (const pulsante of elementi.parti.querySelectorAll("button")) {
    // un clic o un tocco lascia il fuoco, e la tastiera del telefono, al terminale
    pulsante.addEventListener("mousedown", (evento) => evento.preventDefault());
    pulsante.addEventListener("click", () => {
      vaiA(pulsante.dataset.parte, document.activeElement === pulsante);
    });
  }
  elementi.ricomincia.addEventListener("click", () => {
    avvia();
    schermo.focus();
  });

  // il riquadro del codice, dopo il menu, quando la pagina è libera
  schermo.write("", () => requestIdleCallback(codice.prepara, {timeout: 2000}));
}

// Un pulsante delle parti della pagina: la porta in vista. Dalla tastiera (il
// pulsante ha il fuoco) le dà anche il fuoco; il terminale lo prende sempre.
function vaiA(parte, conIlFuoco) {
  if (parte === "terminale") {
    window.scrollTo({top: 0});
    schermo.focus();
    return;
  }
  const elemento = document.getElementById(parte);
  elemento.scrollIntoView({block: "start"});
  if (conIlFuoco) {
    if (parte === "codice") {
      codice.daiIlFuoco();
    } else {
      elemento.focus({preventScroll: true});
    }
  }
}

// Il disegno dell'ultimo risultato, come immagine: un SVG in un <img> non esegue
// script né carica altro. Per chi usa un lettore di schermo, il testo alternativo
// è la descrizione che il disegno porta con sé (<desc>). Il suo posto accanto al
// terminale c'è sempre, anche prima del primo disegno.
function mostraDisegno(svg) {
  const descrizione = new DOMParser().parseFromString(svg, "image/svg+xml").querySelector("desc");
  const vecchio = indirizzoDisegno;
  indirizzoDisegno = URL.createObjectURL(new Blob([svg], {type: "image/svg+xml"}));
  elementi.immagine.alt = descrizione?.textContent ?? "";
  elementi.immagine.src = indirizzoDisegno;
  elementi.immagine.hidden = false;
  elementi.senzaDisegno.hidden = true;
  liberaDisegno(vecchio);
}

function nascondiDisegno() {
  elementi.immagine.hidden = true;
  elementi.senzaDisegno.hidden = false;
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
  if (ultimoTerminale !== null) {
    schermoNuovo();
  }
  mostraFine(null);
  nascondiDisegno();
  guida("avvio");
  dopoUnRisultato = false;
  const questo = new Terminale(mostra, attende);
  terminale = questo;
  ultimoTerminale = questo;

  // La fine: main che ritorna, o l'uscita dal programma (Ctrl-C), che passa da quit.
  let concludi;
  const fine = new Promise((risolvi) => {
    concludi = risolvi;
  });
  const uscita = (byte) => questo.uscita(byte);
  const registrazione = codice.nuovaEsecuzione();  // le chiamate, per il riquadro del codice
  const modulo = await creaForme({
    // un'istanza nuova del WebAssembly compilato una volta, subito
    instantiateWasm: (importazioni, riceviIstanza) => {
      const istanza = new WebAssembly.Instance(programma, importazioni);
      riceviIstanza(istanza, programma);
      return istanza.exports;
    },
    terminale: questo,
    codice: registrazione,
    disegno: (svg, classe) => {
      dopoUnRisultato = true;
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
  mostraFine(stato);
}

// Per le prove: lo schermo e tutto ciò che l'ultima esecuzione vi ha scritto.
window.forme = {
  get schermo() {
    return schermo;
  },
  registro: () => ultimoTerminale.registro,
  disegno: mostraDisegno,  // il disegno di un risultato
};

avvia();
// ciò che il programma ha scritto va allo schermo prima che si apra
document.addEventListener("DOMContentLoaded", () => {
  for (const byte of primaDelloSchermo) {
    schermo.write(byte);
  }
  primaDelloSchermo = null;
  schermoAperto.then(collegaLoSchermo);
});
