// Il terminale della pagina fra la tastiera e il programma: ciò che su Linux fa
// il driver del terminale (la disciplina di linea), con le impostazioni di un
// terminale appena aperto, in UTF-8. Gli stessi tasti danno gli stessi byte
// sullo schermo, e al programma, che su Linux.
//
// - Modo riga (quando il programma non legge un tasto): ciò che si batte è
//   mostrato (eco) e si modifica con Backspace (cancella un carattere), Ctrl-W
//   (una parola) e Ctrl-U (la riga); Invio consegna la riga al programma; Ctrl-D
//   consegna ciò che è stato battuto, e su una riga vuota è la fine dell'input. I
//   caratteri di controllo si mostrano come ^X (Esc come ^[). Una riga tiene 4096
//   byte, l'a capo compreso: oltre, ciò che si batte si vede ma prende il posto
//   dell'ultimo carattere, e al programma arrivano i primi 4095 byte.
// - Modo tasto (mentre il programma legge un tasto, console/console_web.cpp):
//   niente eco, i byte arrivano al programma come sono. Entrando nel modo tasto
//   e tornando al modo riga, ciò che è arrivato e che il programma non ha letto
//   è scartato (su Linux, tcflush): un tasto conta solo se premuto quando il
//   programma lo attende, e nulla che non si è visto entra in un numero.
// - Ctrl-C, in ogni modo, scarta l'input, mostra ^C se c'è l'eco e termina il
//   programma (la lettura in corso o la prossima danno null).
// - L'uscita del programma va allo schermo con ogni a capo come CR LF. La colonna
//   del cursore è contata come la conta Linux, senza sapere quanto è largo lo
//   schermo: serve per l'eco di una tabulazione e per cancellarla.
//
// Un testo incollato arriva tutto insieme: la riga si aggiorna con pochi passi
// per ogni carattere di controllo, non per ogni carattere.
//
// Ogni esecuzione del programma ha un Terminale nuovo.

"use strict";

const ctrlC = "\x03";
const ctrlD = "\x04";
const ctrlU = "\x15";
const ctrlW = "\x17";
const cancella = "\x7f";  // Backspace

// Quanti byte tiene una riga del terminale di Linux, l'a capo compreso.
const rigaMassima = 4096;

// I caratteri di controllo, che la modifica della riga tratta uno per uno.
const controlli = /[\x00-\x1f\x7f]/g;

// Quanti byte occupa in UTF-8 il carattere che comincia con questo codice.
function byteUtf8(codice) {
  return codice < 0x80 ? 1 : codice < 0x800 ? 2 : codice < 0x10000 ? 3 : 4;
}

// L'ultimo carattere di un testo, anche se fuori dal BMP (due unità UTF-16).
function ultimoCarattere(testo) {
  const codice = testo.codePointAt(testo.length - 2);
  return codice > 0xffff ? String.fromCodePoint(codice) : testo.at(-1);
}

// La colonna del cursore dopo un byte (o un'unità UTF-16), contata come la conta
// Linux: a capo e ritorno carrello la riportano a 0, la tabulazione alla
// prossima multipla di 8, Backspace indietro di una; un carattere che si vede
// avanti di una (conta il primo byte, o unità, di ogni carattere), i controlli
// nessuna.
function colonnaDopo(colonna, codice, primoDiUnCarattere) {
  if (codice === 0x0a || codice === 0x0d) {
    return 0;
  }
  if (codice === 0x09) {
    return colonna + 8 - (colonna % 8);
  }
  if (codice === 0x08) {
    return Math.max(colonna - 1, 0);
  }
  return codice >= 0x20 && codice !== 0x7f && primoDiUnCarattere ? colonna + 1 : colonna;
}

class Terminale {
  // scrivi(Uint8Array): manda byte allo schermo (xterm.js).
  // attende(modoTasto): il programma comincia ad attendere un tasto (vero) o una
  // riga (falso).
  constructor(scrivi, attende) {
    this.scrivi = scrivi;
    this.attende = attende;
    this.codifica = new TextEncoder();
    this.modoTastoAttivo = false;
    this.riga = [];         // la riga in modifica: {carattere, byte, larghezza dell'eco}
    this.byteRiga = 0;      // i suoi byte in UTF-8
    this.pronte = [];       // nel modo riga: le letture pronte (Uint8Array; vuota = fine)
    this.byteTasto = [];    // nel modo tasto: i blocchi di byte arrivati (Uint8Array)
    this.interrotto = false;
    this.attesa = null;     // la lettura che attende: {modoTasto, massimo, risolvi, timer}
    this.colonna = 0;       // la colonna del cursore, contata come su Linux
    // Ciò che va allo schermo, mandato tutto insieme: blocchi pronti, poi i byte
    // del programma o il testo dell'eco arrivati dopo.
    this.blocchiInUscita = [];
    this.byteInUscita = [];
    this.ecoInUscita = "";
    this.registro = [];     // tutto ciò che è andato allo schermo, nell'ordine
  }

  // I tasti battuti, o un testo incollato (onData di xterm.js).
  ricevi(dati) {
    if (this.interrotto) {
      return;
    }
    const interruzione = dati.indexOf(ctrlC);
    const prima = interruzione < 0 ? dati : dati.slice(0, interruzione);
    if (this.modoTastoAttivo) {
      if (prima !== "") {
        // Invio è un a capo anche qui, come su Linux
        this.byteTasto.push(this.codifica.encode(prima.replaceAll("\r", "\n")));
      }
    } else {
      this.modificaRiga(prima);
    }
    if (interruzione >= 0) {
      this.interrompi();
    }
    this.servi();
  }

  interrompi() {
    this.scarta();
    if (!this.modoTastoAttivo) {
      this.eco("^C");
    }
    this.interrotto = true;
  }

  // Ciò che è arrivato e che il programma non ha letto, anche la riga in
  // modifica, è scartato (su Linux, tcflush).
  scarta() {
    this.riga = [];
    this.byteRiga = 0;
    this.pronte = [];
    this.byteTasto = [];
  }

  // Il testo battuto nel modo riga: i tratti senza controlli insieme, ogni
  // controllo da solo.
  modificaRiga(testo) {
    let inizio = 0;
    for (const trovato of testo.matchAll(controlli)) {
      this.aggiungi(testo.slice(inizio, trovato.index));
      this.controllo(trovato[0]);
      inizio = trovato.index + 1;
    }
    this.aggiungi(testo.slice(inizio));
  }

  // Caratteri che si mostrano come sono: tutti hanno l'eco; nella riga entrano
  // finché c'è posto, poi ognuno prende il posto dell'ultimo, così basta mettere
  // l'ultimo.
  aggiungi(testo) {
    if (testo === "") {
      return;
    }
    this.eco(testo);
    let i = 0;
    while (i < testo.length && this.byteRiga < rigaMassima) {
      const codice = testo.codePointAt(i);
      this.metti(String.fromCodePoint(codice), byteUtf8(codice), 1);
      i += codice > 0xffff ? 2 : 1;
    }
    if (i < testo.length) {
      const ultimo = ultimoCarattere(testo.slice(i));
      this.metti(ultimo, byteUtf8(ultimo.codePointAt(0)), 1);
    }
  }

  controllo(carattere) {
    if (carattere === "\r" || carattere === "\n") {
      this.eco("\n");
      this.consegna("\n");
    } else if (carattere === ctrlD) {
      this.consegna("");
    } else if (carattere === cancella) {
      this.cancellaUltimo();
    } else if (carattere === ctrlU) {
      this.svuotaRiga();
    } else if (carattere === ctrlW) {
      while (this.riga.length > 0 && /\s/.test(this.riga.at(-1).carattere)) {
        this.cancellaUltimo();
      }
      while (this.riga.length > 0 && !/\s/.test(this.riga.at(-1).carattere)) {
        this.cancellaUltimo();
      }
    } else if (carattere === "\t") {
      const larghezza = 8 - (this.colonna % 8);
      this.eco("\t");
      this.metti("\t", 1, larghezza);
    } else {
      this.eco("^" + String.fromCharCode(carattere.charCodeAt(0) ^ 0x40));
      this.metti(carattere, 1, 2);
    }
  }

  // Un carattere nella riga; se non c'è posto, prende quello dell'ultimo.
  metti(carattere, byte, larghezza) {
    while (this.riga.length > 0 && this.byteRiga + byte > rigaMassima) {
      this.byteRiga -= this.riga.pop().byte;
    }
    this.riga.push({carattere, byte, larghezza});
    this.byteRiga += byte;
  }

  cancellaUltimo() {
    const ultimo = this.riga.pop();
    if (ultimo === undefined) {
      return;
    }
    this.byteRiga -= ultimo.byte;
    // una tabulazione si cancella tornando indietro, il resto con spazi
    if (ultimo.carattere === "\t") {
      this.eco("\b".repeat(Math.min(ultimo.larghezza, this.colonna)));
    } else {
      this.eco("\b \b".repeat(ultimo.larghezza));
    }
  }

  svuotaRiga() {
    while (this.riga.length > 0) {
      this.cancellaUltimo();
    }
  }

  // La riga battuta, seguita da fine ("\n", o nulla per Ctrl-D), diventa una
  // lettura. Anche la fine occupa un byte della riga.
  consegna(fine) {
    this.metti(fine, 1, 0);
    const testo = this.riga.map((parte) => parte.carattere).join("");
    this.riga = [];
    this.byteRiga = 0;
    this.pronte.push(this.codifica.encode(testo));
  }

  // Una lettura del programma: null se il programma è stato interrotto. Nel modo
  // tasto, con attesaMs >= 0, un array vuoto se in quel tempo non arriva nulla.
  leggi(modoTasto, massimo, attesaMs) {
    return new Promise((risolvi) => {
      this.attesa = {modoTasto, massimo, risolvi, timer: null};
      if (attesaMs >= 0) {
        this.attesa.timer = setTimeout(() => this.completa(new Uint8Array()), attesaMs);
      } else {
        this.attende(modoTasto);
      }
      this.servi();
    });
  }

  // Completa la lettura che attende, se ciò che è arrivato basta.
  servi() {
    const attesa = this.attesa;
    if (attesa === null) {
      return;
    }
    const arrivate = attesa.modoTasto ? this.byteTasto : this.pronte;
    if (this.interrotto) {
      this.completa(null);
    } else if (arrivate.length > 0) {
      // al più massimo byte della prima riga, o del primo blocco di byte
      const prima = arrivate[0];
      if (prima.length > attesa.massimo) {
        arrivate[0] = prima.subarray(attesa.massimo);
        this.completa(prima.subarray(0, attesa.massimo));
      } else {
        this.completa(arrivate.shift());
      }
    }
  }

  completa(letti) {
    const attesa = this.attesa;
    this.attesa = null;
    clearTimeout(attesa.timer);
    this.svuota();
    attesa.risolvi(letti);
  }

  // Il programma entra nel modo tasto (vero) o torna al modo riga; in entrambi i
  // casi ciò che non ha letto è scartato.
  modoTasto(attivo) {
    this.scarta();
    this.modoTastoAttivo = attivo;
  }

  // L'uscita del programma, un byte alla volta (stdout e stderr).
  uscita(byte) {
    this.primaDiMostrare();
    if (this.ecoInUscita !== "") {
      this.blocchiInUscita.push(this.codifica.encode(this.ecoInUscita));
      this.ecoInUscita = "";
    }
    if (byte === 0x0a) {
      this.byteInUscita.push(0x0d);
    }
    this.byteInUscita.push(byte);
    // i byte che continuano un carattere UTF-8 non contano
    this.colonna = colonnaDopo(this.colonna, byte, byte < 0x80 || byte >= 0xc0);
  }

  // L'eco di ciò che si batte: come l'uscita, ma testo.
  eco(testo) {
    this.primaDiMostrare();
    if (this.byteInUscita.length > 0) {
      this.blocchiInUscita.push(Uint8Array.from(this.byteInUscita));
      this.byteInUscita = [];
    }
    this.ecoInUscita += testo.replaceAll("\n", "\r\n");
    for (let i = 0; i < testo.length; i++) {
      // la seconda metà di un carattere fuori dal BMP non conta
      const codice = testo.charCodeAt(i);
      this.colonna = colonnaDopo(this.colonna, codice, codice < 0xdc00 || codice > 0xdfff);
    }
  }

  // La prima cosa da mostrare in questo compito della pagina: allo schermo va
  // tutto insieme, alla fine del compito (o prima che il programma legga).
  primaDiMostrare() {
    if (this.blocchiInUscita.length === 0 && this.byteInUscita.length === 0 &&
        this.ecoInUscita === "") {
      queueMicrotask(() => this.svuota());
    }
  }

  // Manda allo schermo ciò che attende.
  svuota() {
    if (this.byteInUscita.length > 0) {
      this.blocchiInUscita.push(Uint8Array.from(this.byteInUscita));
      this.byteInUscita = [];
    }
    if (this.ecoInUscita !== "") {
      this.blocchiInUscita.push(this.codifica.encode(this.ecoInUscita));
      this.ecoInUscita = "";
    }
    if (this.blocchiInUscita.length === 0) {
      return;
    }
    const byte = new Uint8Array(this.blocchiInUscita.reduce((somma, blocco) => somma + blocco.length, 0));
    let posto = 0;
    for (const blocco of this.blocchiInUscita) {
      byte.set(blocco, posto);
      posto += blocco.length;
    }
    this.blocchiInUscita = [];
    this.registro.push(byte);
    this.scrivi(byte);
  }
}
