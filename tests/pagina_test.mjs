// La pagina web in Chromium (headless), comandata come da una persona: tasti nel
// terminale, un testo incollato, tocchi su un telefono. Si legge il testo del
// terminale (il buffer di xterm.js) e tutto ciò che la pagina vi ha scritto.
//
// Le stesse sequenze di tasti vanno anche al forme di Linux su un terminale vero
// (uno pseudo-terminale di script, di util-linux): ciò che arriva allo schermo,
// uscita del programma ed eco del terminale, dev'essere uguale byte per byte, e
// così lo stato di uscita.
//
// Uso: node pagina_test.mjs PROVA, con nell'ambiente FORME_PAGINA (la cartella
// della pagina), FORME_NATIVO (forme per Linux), FORME_MODULI (node_modules con
// playwright-core) e FORME_USCITA (dove salvare le immagini dello schermo).

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const ambiente = (nome) => {
  const valore = process.env[nome];
  assert.ok(valore, `manca ${nome} nell'ambiente`);
  return valore;
};
const pagina = ambiente("FORME_PAGINA");
const nativo = ambiente("FORME_NATIVO");
const { chromium } = createRequire(path.join(ambiente("FORME_MODULI"), "x.js"))("playwright-core");
const cartellaUscita = ambiente("FORME_USCITA");
const indirizzo = pathToFileURL(path.join(pagina, "index.html")).href;

// Solo contro un blocco: ogni attesa si compie in pochi millisecondi.
const limite = 60_000;

// I tasti con un nome, e i byte che il terminale manda per ciascuno (xterm e il
// terminale di Linux mandano gli stessi).
const byteDeiTasti = {
  Enter: "\r",
  Backspace: "\x7f",
  Escape: "\x1b",
  ArrowUp: "\x1b[A",
  ArrowRight: "\x1b[C",
  F5: "\x1b[15~",
  "Control+C": "\x03",
  "Control+D": "\x04",
  "Control+U": "\x15",
  "Control+W": "\x17",
};

// Una sessione: passi di tasti premuti uno per volta ({premi: [...]}: nomi di
// tasti, o testo battuto un carattere alla volta) o di un testo incollato
// ({incolla}); dopo ogni passo si attende che sullo schermo compaia, una volta in
// più, il testo atteso.
const titolo = "Calcolo dell'area e del perimetro di alcune forme geometriche";
const menu = "e - Esci";

const sessioni = {
  // Ogni schermata, valori rifiutati, due numeri su una riga, tasti sconosciuti.
  tutteLeSchermate: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["5", "Enter"], attendi: "perimetro = 20"},
    {premi: ["x"], attendi: menu},
    {premi: ["2"], attendi: "Inserisci la base : "},
    {premi: ["3 4", "Enter"], attendi: "perimetro = 14"},
    {premi: ["x"], attendi: menu},
    {premi: ["3"], attendi: "lato a : "},
    {premi: ["3", "Enter"], attendi: "lato b : "},
    {premi: ["abc", "Enter"], attendi: "lato b : "},
    {premi: ["4", "Enter"], attendi: "lato c : "},
    {premi: ["5", "Enter"], attendi: "perimetro = 12"},
    {premi: ["x"], attendi: menu},
    {premi: ["4"], attendi: "Inserisci il lato : "},
    {premi: ["5", "Enter"], attendi: "altezza : "},
    {premi: ["6", "Enter"], attendi: "Inserisci il lato : "},
    {premi: ["5", "Enter"], attendi: "altezza : "},
    {premi: ["4", "Enter"], attendi: "perimetro = 20"},
    {premi: ["x"], attendi: menu},
    {premi: ["5"], attendi: "raggio : "},
    {premi: ["-1", "Enter"], attendi: "raggio : "},
    {premi: ["2.5", "Enter"], attendi: "circonferenza = "},
    {premi: ["x"], attendi: menu},
    {premi: ["3"], attendi: "lato a : "},
    {premi: ["1 2 5", "Enter"], attendi: "non formano un triangolo"},
    {premi: ["3,5", "Enter"], attendi: "Valore non valido"},
    {premi: ["1e400 1e400 1e400", "Enter"], attendi: "perimetro = "},
    {premi: ["x"], attendi: menu},
    {premi: ["E"], attendi: menu},
    {premi: ["0"], attendi: menu},
    {premi: ["6"], attendi: menu},
    {premi: [" "], attendi: menu},
    {premi: ["Enter"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // La modifica della riga: Backspace, Ctrl-W, Ctrl-U, un carattere non ASCII.
  modificaDellaRiga: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["56"], attendi: "56"},
    {premi: ["Backspace"], attendi: "\b \b"},
    {premi: ["Backspace", "Backspace", "Backspace"], attendi: "\b \b"},
    {premi: ["7 8"], attendi: "7 8"},
    {premi: ["Control+W"], attendi: "\b \b"},
    {premi: ["é"], attendi: "é"},
    {premi: ["Backspace", "Enter"], attendi: "perimetro = 28"},
    {premi: ["x"], attendi: menu},
    {premi: ["2"], attendi: "la base : "},
    {premi: ["123", "Control+U"], attendi: "\b \b"},
    {premi: ["9", "Enter"], attendi: "altezza : "},
    {premi: ["Escape", "Enter"], attendi: "Valore non valido"},
    {premi: ["1", "Enter"], attendi: "perimetro = 20"},
    {premi: ["x"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // Frecce, tasti funzione ed Esc contano come un tasto solo, al menu e alla pausa.
  tastiDiPiuByte: [
    {premi: ["ArrowUp"], attendi: menu},
    {premi: ["F5"], attendi: menu},
    {premi: ["Escape"], attendi: menu},
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["2", "Enter"], attendi: "perimetro = 8"},
    {premi: ["ArrowRight"], attendi: menu},
    {premi: ["F5"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // Un testo incollato al menu e alla pausa: conta solo il primo tasto.
  incollaAlMenu: [
    {incolla: "24\n5\n", attendi: "Inserisci la base : "},
    {premi: ["3", "Enter"], attendi: "altezza : "},
    {premi: ["4", "Enter"], attendi: "perimetro = 14"},
    {incolla: "1e", attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // Ctrl-D alla richiesta di un numero, su una riga vuota: l'input è finito.
  ctrlDAllaRichiesta: [
    {premi: ["5"], attendi: "raggio : "},
    {premi: ["Control+D"], fine: 1},
  ],
  // Ctrl-D dopo le cifre: il numero vale, e la pausa trova l'input finito.
  ctrlDDopoUnNumero: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["3", "Control+D", "Control+D"], fine: 1},
  ],
  // Ctrl-D al menu.
  ctrlDAlMenu: [{premi: ["Control+D"], fine: 1}],
  // Ctrl-C: al menu, e a metà di un numero (il terminale mostra ^C).
  ctrlCAlMenu: [{premi: ["Control+C"], fine: 130}],
  ctrlCAllaRichiesta: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["12"], attendi: "12"},
    {premi: ["Control+C"], fine: 130},
  ],
};

// Il testo come lo mostra un terminale: le tabulazioni fino alla colonna
// seguente multipla di 8, senza spazi a fine riga.
function comeSulloSchermo(testo) {
  return testo
    .split("\n")
    .map((riga) => {
      let risultato = "";
      for (const carattere of riga) {
        risultato += carattere === "\t" ? " ".repeat(8 - (risultato.length % 8)) : carattere;
      }
      return risultato.trimEnd();
    })
    .join("\n");
}

function occorrenze(testo, cercato) {
  return testo.split(cercato).length - 1;
}

// forme di Linux su uno pseudo-terminale (script), con i tasti delle sessioni.
class SuLinux {
  constructor() {
    this.ricevuto = Buffer.alloc(0);
    // Il terminale in UTF-8, come lo aprono i terminali grafici: Backspace
    // cancella un carattere intero, non un byte.
    const comando = `stty iutf8 && exec '${nativo}'`;
    this.processo = spawn("script", ["-q", "-e", "-c", comando, "/dev/null"], {
      env: {...process.env, TERM: "xterm-256color", SHELL: "/bin/sh"},
      stdio: ["pipe", "pipe", "inherit"],
    });
    this.processo.stdout.on("data", (dati) => {
      this.ricevuto = Buffer.concat([this.ricevuto, dati]);
      this.avvisa?.();
    });
    this.fine = new Promise((risolvi) => this.processo.on("exit", (stato) => risolvi(stato)));
  }

  testo() {
    return this.ricevuto.toString("utf8");
  }

  // Attende che il testo compaia almeno volte volte.
  async attendi(cercato, volte) {
    const inizio = Date.now();
    while (occorrenze(this.testo(), cercato) < volte) {
      assert.ok(Date.now() - inizio < limite, `Linux: ${JSON.stringify(cercato)} non compare`);
      await new Promise((risolvi) => {
        this.avvisa = risolvi;
        setTimeout(risolvi, 1000);
      });
    }
  }

  async premi(tasti) {
    for (const tasto of tasti) {
      for (const carattere of byteDeiTasti[tasto] ?? tasto) {
        this.processo.stdin.write(carattere);
        await new Promise((risolvi) => setImmediate(risolvi));  // un tasto per volta
      }
    }
  }

  async incolla(testo) {
    this.processo.stdin.write(testo.replaceAll("\n", "\r"));
  }

  async stato() {
    const stato = await Promise.race([
      this.fine,
      new Promise((risolvi) => setTimeout(() => risolvi("non finito"), limite).unref()),
    ]);
    this.processo.stdin.end();
    return stato;
  }
}

// La pagina in Chromium.
class NellaPagina {
  static async apri(browser, opzioni = {}) {
    const contesto = await browser.newContext({offline: true, ...opzioni});
    const scheda = await contesto.newPage();
    const richieste = [];
    const errori = [];
    scheda.on("request", (richiesta) => richieste.push(richiesta.url()));
    scheda.on("pageerror", (errore) => errori.push(errore.message));
    scheda.on("console", (messaggio) => {
      if (messaggio.type() === "error") {
        errori.push(messaggio.text());
      }
    });
    await scheda.goto(indirizzo);
    const questa = new NellaPagina(scheda, richieste, errori);
    await questa.attendi(menu, 1);
    return questa;
  }

  constructor(scheda, richieste, errori) {
    this.scheda = scheda;
    this.richieste = richieste;
    this.errori = errori;
  }

  async testo() {
    return (await this.byte()).toString("utf8");
  }

  // Tutto ciò che la pagina ha scritto nel terminale (uscita del programma ed eco).
  async byte() {
    const byte = await this.scheda.evaluate(() =>
      Array.from(window.forme.registro(), (parte) => Array.from(parte)).flat());
    return Buffer.from(byte);
  }

  async attendi(cercato, volte) {
    await this.scheda.waitForFunction(
      ([testo, quante]) => {
        const decodifica = new TextDecoder();
        const tutto = window.forme.registro().map((parte) => decodifica.decode(parte)).join("");
        return tutto.split(testo).length - 1 >= quante;
      },
      [cercato, volte],
      {timeout: limite, polling: 20});
  }

  async premi(tasti) {
    for (const tasto of tasti) {
      // ogni carattere come un tasto premuto (keydown, keyup); é come da una
      // tastiera italiana, che ha il tasto
      for (const nome of tasto in byteDeiTasti ? [tasto] : tasto) {
        if (nome.length === 1 && nome > "~") {
          await this.tastoNonAscii(nome);
        } else {
          await this.scheda.keyboard.press(nome);
        }
      }
    }
  }

  async tastoNonAscii(carattere) {
    this.protocollo ??= await this.scheda.context().newCDPSession(this.scheda);
    await this.protocollo.send("Input.dispatchKeyEvent",
      {type: "keyDown", key: carattere, text: carattere, unmodifiedText: carattere});
    await this.protocollo.send("Input.dispatchKeyEvent", {type: "keyUp", key: carattere});
  }

  // Un incolla vero: l'evento paste sul campo in cui xterm.js riceve i tasti.
  async incolla(testo) {
    await this.scheda.evaluate((daIncollare) => {
      const dati = new DataTransfer();
      dati.setData("text/plain", daIncollare);
      document.activeElement.dispatchEvent(
        new ClipboardEvent("paste", {clipboardData: dati, bubbles: true, cancelable: true}));
    }, testo);
  }

  // Lo stato di uscita detto dalla pagina.
  async stato() {
    const fine = this.scheda.locator("#fine");
    await fine.filter({hasText: "stato di uscita"}).waitFor({timeout: limite});
    const testo = await fine.textContent();
    return Number(/stato di uscita (\d+)/.exec(testo)[1]);
  }

  // Il testo del terminale, dopo che xterm.js ha disegnato ciò che ha ricevuto;
  // le righe che vanno a capo da sole sono una riga sola.
  async schermo() {
    return this.scheda.evaluate(async () => {
      const schermo = window.forme.schermo;
      await new Promise((risolvi) => schermo.write("", risolvi));
      return testoDelTerminale(schermo);
    });
  }
}

// In ogni pagina: il testo di un terminale xterm.js.
const testoDelTerminale = `
window.testoDelTerminale = (schermo) => {
  const buffer = schermo.buffer.active;
  let testo = "";
  for (let riga = 0; riga < buffer.length; riga++) {
    const linea = buffer.getLine(riga);
    testo += (riga > 0 && !linea.isWrapped ? "\\n" : "") + linea.translateToString(true);
  }
  return testo.trimEnd();
};`;

async function conChromium(prova) {
  const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: [
      "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
  });
  try {
    await prova(browser);
  } finally {
    await browser.close();
  }
}

async function apri(browser, opzioni) {
  const questa = await NellaPagina.apri(browser, opzioni);
  await questa.scheda.addScriptTag({content: testoDelTerminale});
  return questa;
}

// Esegue una sessione (su Linux o nella pagina), passo per passo: dopo ogni
// passo il testo atteso compare una volta in più. Restituisce lo stato di uscita.
async function esegui(sessione, esecutore) {
  for (const passo of sessione) {
    const prima = occorrenze(await esecutore.testo(), passo.attendi ?? "");
    if (passo.incolla !== undefined) {
      await esecutore.incolla(passo.incolla);
    } else {
      await esecutore.premi(passo.premi);
    }
    if (passo.fine !== undefined) {
      return esecutore.stato();
    }
    try {
      await esecutore.attendi(passo.attendi, prima + 1);
    } catch (errore) {
      throw new Error(`dopo ${JSON.stringify(passo)}, sullo schermo: ` +
        JSON.stringify((await esecutore.testo()).slice(-300)), {cause: errore});
    }
  }
  throw new Error("la sessione non finisce");
}

const prove = {
  // Ogni sessione: gli stessi byte sullo schermo, lo stesso stato di uscita, e il
  // terminale della pagina mostra ciò che mostra un terminale con quei byte.
  async trascrizioni(browser) {
    const solo = process.env.FORME_SESSIONE;  // una sola, per cercare un errore
    for (const [nome, sessione] of Object.entries(sessioni)) {
      if (solo && nome !== solo) {
        continue;
      }
      const linux = new SuLinux();
      await linux.attendi(menu, 1);
      const statoLinux = await esegui(sessione, linux);
      const nellaPagina = await apri(browser);
      const statoPagina = await esegui(sessione, nellaPagina);
      const byte = await nellaPagina.byte();
      assert.equal(byte.toString("latin1"), linux.ricevuto.toString("latin1"), `${nome}: byte`);
      assert.equal(statoPagina, statoLinux, `${nome}: stato di uscita`);
      const atteso = await nellaPagina.scheda.evaluate(async (daLinux) => {
        const schermo = window.forme.schermo;
        const riferimento = new Terminal({cols: schermo.cols, rows: schermo.rows, scrollback: 1000});
        await new Promise((risolvi) => riferimento.write(new Uint8Array(daLinux), risolvi));
        return testoDelTerminale(riferimento);
      }, Array.from(linux.ricevuto));
      assert.equal(await nellaPagina.schermo(), atteso, `${nome}: schermo`);
      assert.deepEqual(nellaPagina.errori, [], `${nome}: errori nella pagina`);
      await nellaPagina.scheda.context().close();
      console.log(`ok ${nome}: ${byte.length} byte, stato ${statoPagina}`);
    }
  },

  // Il tasto del menu non si vede, lo schermo si pulisce, i numeri hanno l'eco.
  async schermate(browser) {
    const nellaPagina = await apri(browser);
    const titoloEMenu = comeSulloSchermo(
      `\n\t${titolo}\n\n\tutilizzando la classe astratta Forma\n\n\n\t\tMenu\n` +
      "\n\t1 - Quadrato\n\t2 - Rettangolo\n\t3 - Triangolo\n\t4 - Rombo\n\t5 - Cerchio\n\te - Esci");
    const colonne = await nellaPagina.scheda.evaluate(() => window.forme.schermo.cols);
    assert.ok(colonne >= 80, `sul desktop almeno 80 colonne, non ${colonne}`);
    assert.equal(await nellaPagina.schermo(), titoloEMenu, "il menu");
    await nellaPagina.premi(["1"]);
    await nellaPagina.attendi("Inserisci il lato : ", 1);
    const quadrato = comeSulloSchermo(
      `\n\t${titolo}\n\n\tutilizzando la classe astratta Forma\n\n\n\tQuadrato\n\n\tInserisci il lato :`);
    assert.equal(await nellaPagina.schermo(), quadrato, "schermo pulito, tasto senza eco");
    await nellaPagina.premi(["5"]);
    await nellaPagina.attendi("5", 1);
    assert.equal(await nellaPagina.schermo(), quadrato + " 5", "il numero ha l'eco");
    await nellaPagina.premi(["Enter"]);
    await nellaPagina.attendi("perimetro = 20", 1);
    assert.equal(
      await nellaPagina.schermo(),
      quadrato + " 5\n" + comeSulloSchermo("\n\tlato = 5\n\tarea = 25\n\tperimetro = 20"));
    await nellaPagina.premi(["x"]);
    await nellaPagina.attendi(menu, 2);
    assert.equal(await nellaPagina.schermo(), titoloEMenu, "la pausa: un tasto senza eco, poi il menu");
  },
};

const prova = prove[process.argv[2]];
assert.ok(prova, `prova sconosciuta: ${process.argv[2]}`);
fs.mkdirSync(cartellaUscita, {recursive: true});
await conChromium(prova);
console.log(`ok ${process.argv[2]}`);
