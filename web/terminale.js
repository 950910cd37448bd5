// Il terminale della pagina fra la tastiera e il programma: ciò che su Linux fa
// il driver del terminale, con le impostazioni di un terminale appena aperto.
//
// - Modo riga (quando il programma non legge un tasto): ciò che si batte è
//   mostrato (eco) e si modifica con Backspace (cancella un carattere), Ctrl-W
//   (una parola) e Ctrl-U (la riga); Invio consegna la riga al programma; Ctrl-D
//   consegna ciò che è stato battuto, e su una riga vuota è la fine dell'input. I
//   caratteri di controllo si mostrano come ^X (Esc come ^[).
// - Modo tasto (mentre il programma legge un tasto, console/console_web.cpp):
//   niente eco, i byte arrivano al programma come sono; quando il programma torna
//   al modo riga, ciò che è arrivato e non ha letto è scartato.
// - Ctrl-C, in ogni modo, scarta l'input, mostra ^C se c'è l'eco e termina il
//   programma (la lettura in corso o la prossima danno null).
// - L'uscita del programma va allo schermo con ogni a capo come CR LF.
//
// Ogni esecuzione del programma ha un Terminale nuovo.

"use strict";

const ctrlC = "\x03";
const ctrlD = "\x04";
const ctrlU = "\x15";
const ctrlW = "\x17";
const cancella = "\x7f";  // Backspace

class Terminale {
  // scrivi(Uint8Array): manda byte allo schermo (xterm.js).
  // colonna(): la colonna del cursore sullo schermo, per l'eco delle tabulazioni.
  constructor(scrivi, colonna) {
    this.scrivi = scrivi;
    this.colonna = colonna;
    this.codifica = new TextEncoder();
    this.modoTastoAttivo = false;
    this.riga = [];         // la riga in modifica: {carattere, larghezza dell'eco}
    this.pronte = [];       // nel modo riga: le letture pronte (Uint8Array; vuota = fine)
    this.byteTasto = [];    // nel modo tasto: i byte arrivati
    this.interrotto = false;
    this.attesa = null;     // la lettura che attende: {modoTasto, massimo, risolvi, timer}
    this.inUscita = [];     // byte per lo schermo, mandati tutti insieme
    this.registro = [];     // tutto ciò che è andato allo schermo, nell'ordine
  }

  // I tasti battuti (onData di xterm.js).
  ricevi(dati) {
    for (const carattere of dati) {
      if (this.interrotto) {
        return;
      }
      if (carattere === ctrlC) {
        this.interrompi();
      } else if (this.modoTastoAttivo) {
        this.byteTasto.push(...this.codifica.encode(carattere === "\r" ? "\n" : carattere));
      } else {
        this.modificaRiga(carattere);
      }
    }
    this.servi();
  }

  interrompi() {
    this.pronte = [];
    this.byteTasto = [];
    if (!this.modoTastoAttivo) {
      this.riga = [];
      this.eco("^C");
    }
    this.interrotto = true;
  }

  modificaRiga(carattere) {
    if (carattere === "\r" || carattere === "\n") {
      this.eco("\n");
      this.consegna("\n");
    } else if (carattere === ctrlD) {
      this.consegna("");
    } else if (carattere === cancella) {
      this.cancellaUltimo();
    } else if (carattere === ctrlU) {
      while (this.riga.length > 0) {
        this.cancellaUltimo();
      }
    } else if (carattere === ctrlW) {
      while (this.riga.length > 0 && /\s/.test(this.riga.at(-1).carattere)) {
        this.cancellaUltimo();
      }
      while (this.riga.length > 0 && !/\s/.test(this.riga.at(-1).carattere)) {
        this.cancellaUltimo();
      }
    } else {
      const codice = carattere.codePointAt(0);
      let larghezza = 1;
      if (carattere === "\t") {
        larghezza = 8 - (this.colonna() % 8);
        this.eco("\t");
      } else if (codice < 0x20 || codice === 0x7f) {
        larghezza = 2;
        this.eco("^" + String.fromCharCode(codice ^ 0x40));
      } else {
        this.eco(carattere);
      }
      this.riga.push({carattere, larghezza});
    }
  }

  cancellaUltimo() {
    const ultimo = this.riga.pop();
    if (ultimo === undefined) {
      return;
    }
    // una tabulazione si cancella tornando indietro, il resto con spazi
    const passo = ultimo.carattere === "\t" ? "\b" : "\b \b";
    this.eco(passo.repeat(ultimo.larghezza));
  }

  // La riga battuta, seguita da fine ("\n", o nulla per Ctrl-D), diventa una lettura.
  consegna(fine) {
    const testo = this.riga.map((parte) => parte.carattere).join("") + fine;
    this.riga = [];
    this.pronte.push(this.codifica.encode(testo));
  }

  // Una lettura del programma: null se il programma è stato interrotto. Nel modo
  // tasto, con attesaMs >= 0, un array vuoto se in quel tempo non arriva nulla.
  leggi(modoTasto, massimo, attesaMs) {
    return new Promise((risolvi) => {
      this.attesa = {modoTasto, massimo, risolvi, timer: null};
      if (modoTasto && attesaMs >= 0) {
        this.attesa.timer = setTimeout(() => this.completa(new Uint8Array()), attesaMs);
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
    if (this.interrotto) {
      this.completa(null);
    } else if (attesa.modoTasto && this.byteTasto.length > 0) {
      this.completa(Uint8Array.from(this.byteTasto.splice(0, attesa.massimo)));
    } else if (!attesa.modoTasto && this.pronte.length > 0) {
      const prima = this.pronte[0];
      if (prima.length > attesa.massimo) {
        this.pronte[0] = prima.subarray(attesa.massimo);
        this.completa(prima.subarray(0, attesa.massimo));
      } else {
        this.completa(this.pronte.shift());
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

  // Il programma entra nel modo tasto (ciò che è già arrivato diventa leggibile
  // così com'è) o torna al modo riga, scartando ciò che non ha letto.
  modoTasto(attivo) {
    if (attivo) {
      this.consegna("");  // anche la riga in modifica
      for (const lettura of this.pronte) {
        this.byteTasto.push(...lettura);
      }
    } else {
      this.byteTasto = [];
    }
    this.pronte = [];
    this.riga = [];
    this.modoTastoAttivo = attivo;
  }

  // L'uscita del programma, un byte alla volta (stdout e stderr).
  uscita(byte) {
    if (this.inUscita.length === 0) {
      queueMicrotask(() => this.svuota());
    }
    if (byte === 0x0a) {
      this.inUscita.push(0x0d);
    }
    this.inUscita.push(byte);
  }

  eco(testo) {
    for (const byte of this.codifica.encode(testo)) {
      this.uscita(byte);
    }
  }

  // Manda allo schermo ciò che attende.
  svuota() {
    if (this.inUscita.length === 0) {
      return;
    }
    const byte = Uint8Array.from(this.inUscita);
    this.inUscita = [];
    this.registro.push(byte);
    this.scrivi(byte);
  }
}
