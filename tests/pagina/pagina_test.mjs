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
// playwright-core) e FORME_USCITA (dove salvare le immagini dello schermo); per
// la prova zip anche FORME_PAGINA_ZIP (lo zip della pagina) e FORME_CMAKE (cmake,
// che lo estrae).

import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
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
  Tab: "\t",
};

// Una sessione: passi di tasti premuti uno per volta ({premi: [...]}: nomi di
// tasti, o testo battuto un carattere alla volta) o di un testo incollato
// ({incolla}); dopo ogni passo si attende che sullo schermo compaia, una volta in
// più, il testo atteso.
const titolo = "Calcolo dell'area e del perimetro di alcune forme geometriche";
const menu = "e - Esci";
// Che cosa dice la pagina sotto il terminale: la guida, secondo ciò che il
// programma attende, e la fine.
const guide = {
  menu: "Il programma attende un tasto: da 1 a 5 per una forma, e per uscire.",
  numero: "Il programma attende un numero: scrivilo (i decimali con il punto, 2.5) e premi Invio.",
  pausa: "Il programma attende un tasto qualsiasi per tornare al menu.",
};
const perIlTocco = " Tocca il terminale per la tastiera.";
const fineNormale = "Il programma è finito (stato di uscita 1, come ogni volta). " +
  "Premi un tasto o Ricomincia per usarlo di nuovo.";
// Un telefono: 360 × 640, tocco, schermo denso; un tablet e un desktop.
const telefono = {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true,
  deviceScaleFactor: 2};
const tablet = {viewport: {width: 768, height: 1024}, hasTouch: true};
const desktop = {viewport: {width: 1366, height: 768}};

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
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["1e3000", "Enter"], attendi: "fuori dall'intervallo"},
    {premi: ["1e-3000", "Enter"], attendi: "fuori dall'intervallo"},
    {premi: ["0", "Enter"], attendi: "perimetro = 0"},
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
  // La pausa mostra il risultato: ciò che è arrivato prima che cominci, e che
  // nessun numero ha preso, è scartato; conta il tasto premuto dopo. (Un incolla
  // più lungo Linux lo riceve a pezzi di 2048 byte, e ciò che arriva dopo l'inizio
  // della pausa vi conta come un tasto: la prova incollaGrande lo fa nella pagina.)
  pausaDopoUnIncolla: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {incolla: "5\n\n", attendi: "perimetro = 20"},
    {premi: ["x"], attendi: menu},
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {incolla: "5\nx", attendi: "perimetro = 20"},
    {premi: ["y"], attendi: menu},
    {premi: ["2"], attendi: "Inserisci la base : "},
    {incolla: "3\n4\n" + "x".repeat(2000), attendi: "perimetro = 14"},
    {premi: ["z"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // I tasti battuti mentre il programma si avvia non sono la scelta del menu
  // (qui 2, poi 5 come base del rettangolo): l'eco c'è, poi il menu li scarta.
  tastiDuranteLAvvio: [
    {primaDellAvvio: "25\r"},
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["3", "Enter"], attendi: "perimetro = 12"},
    {premi: ["x"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // Una riga si ferma a 4095 caratteri: ciò che segue si vede ma non arriva al
  // programma (il numero di 4095 cifre è fuori dall'intervallo di calcolo).
  // Backspace, in una riga piena, cancella il carattere che ha preso l'ultimo posto.
  rigaLunga: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {incolla: "1".repeat(10000) + "\n", attendi: "fuori dall'intervallo"},
    {incolla: "9".repeat(5000), attendi: "9999"},
    {premi: ["Backspace", "Enter"], attendi: "fuori dall'intervallo"},
    {premi: ["2", "Enter"], attendi: "perimetro = 8"},
    {premi: ["x"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
  // Su un telefono (35 colonne) il numero va a capo dopo 7 cifre: Backspace lo
  // cancella tutto, e la tabulazione ha la larghezza che le dà Linux, che conta
  // le colonne senza sapere dove lo schermo va a capo.
  cancellaOltreLaRiga: [
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["3.14159265"], attendi: "65"},
    {premi: Array(10).fill("Backspace"), attendi: "\b \b"},
    {premi: ["2", "Enter"], attendi: "perimetro = 8"},
    {premi: ["x"], attendi: menu},
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["3.14159265", "Tab"], attendi: "\t"},
    {premi: ["Backspace", "Backspace", "Enter"], attendi: "perimetro = 12.56"},
    {premi: ["x"], attendi: menu},
    {premi: ["e"], fine: 1},
  ],
};

// Le sessioni che la pagina esegue su un telefono (le altre sul desktop).
const sessioniSulTelefono = new Set(["cancellaOltreLaRiga"]);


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

// Lo schermo del menu, come lo mostra il terminale.
const titoloEMenu = comeSulloSchermo(
  `\n\t${titolo}\n\n\tutilizzando la classe astratta Forma\n\n\n\t\tMenu\n` +
  "\n\t1 - Quadrato\n\t2 - Rettangolo\n\t3 - Triangolo\n\t4 - Rombo\n\t5 - Cerchio\n\te - Esci");

function occorrenze(testo, cercato) {
  return testo.split(cercato).length - 1;
}

// forme di Linux su uno pseudo-terminale (script), con i tasti delle sessioni.
class SuLinux {
  // Il programma, avviato: con tastiPrima, battuti prima che cominci (il
  // terminale ne fa l'eco e li tiene).
  static async avvia(tastiPrima) {
    const linux = new SuLinux(tastiPrima !== undefined);
    if (tastiPrima !== undefined) {
      linux.processo.stdin.write(tastiPrima);
      await linux.attendi(tastiPrima.replaceAll("\r", "\r\n"), 1);
      await fs.promises.writeFile(linux.porta, "");  // forme comincia
    }
    await linux.attendi(menu, 1);
    return linux;
  }

  constructor(conPorta) {
    this.ricevuto = Buffer.alloc(0);
    // Il terminale in UTF-8, come lo aprono i terminali grafici: Backspace
    // cancella un carattere intero, non un byte. Con la porta, forme comincia
    // quando la prova scrive nella fifo.
    let comando = `stty iutf8 && exec '${nativo}'`;
    if (conPorta) {
      this.cartella = fs.mkdtempSync(path.join(os.tmpdir(), "forme-porta-"));
      this.porta = path.join(this.cartella, "porta");
      assert.equal(spawnSync("mkfifo", [this.porta]).status, 0, "mkfifo");
      comando = `stty iutf8 && : < '${this.porta}' && exec '${nativo}'`;
    }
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

  async occorrenze(cercato) {
    return occorrenze(this.testo(), cercato);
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
    if (this.cartella !== undefined) {
      fs.rmSync(this.cartella, {recursive: true, force: true});
    }
    return stato;
  }
}

// La pagina in Chromium.
class NellaPagina {
  static async apri(browser, opzioni = {}, daAprire = indirizzo) {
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
    await scheda.goto(daAprire);
    await scheda.addScriptTag({content: testoDelTerminale});
    const questa = new NellaPagina(scheda, richieste, errori);
    await questa.attendi(menu, 1);
    return questa;
  }

  constructor(scheda, richieste, errori) {
    this.scheda = scheda;
    this.richieste = richieste;
    this.errori = errori;
  }

  // La fine di ciò che la pagina ha scritto nel terminale, per i messaggi.
  async testo() {
    return this.scheda.evaluate(() => testoScritto().slice(-1000));
  }

  // Quante volte il testo compare in ciò che la pagina ha scritto nel terminale.
  async occorrenze(cercato) {
    return this.scheda.evaluate((testo) => testoScritto().split(testo).length - 1, cercato);
  }

  // Tutto ciò che la pagina ha scritto nel terminale (uscita del programma ed eco).
  async byte() {
    const byte = await this.scheda.evaluate(() =>
      Array.from(window.forme.registro(), (parte) => Array.from(parte)).flat());
    return Buffer.from(byte);
  }

  async attendi(cercato, volte) {
    await this.scheda.waitForFunction(
      ([testo, quante]) => testoScritto().split(testo).length - 1 >= quante,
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

  // Il programma finisce e ricomincia, con un tasto; i tasti seguenti arrivano
  // mentre si avvia: battuti tutti insieme (xterm.js, come dalla tastiera), prima
  // che la pagina possa fare altro.
  async riavviaCon(tasti) {
    assert.equal(await esegui([{premi: ["e"], fine: 1}], this), 1);
    await this.scheda.evaluate((testo) => {
      window.forme.schermo.input("r");
      window.forme.schermo.input(testo);
    }, tasti);
    await this.attendi(menu, 1);
  }

  // La riga della guida sotto il terminale.
  async guida() {
    return this.scheda.locator("#guida").textContent();
  }

  // Attende che la guida dica il testo dato: il programma attende ciò che dice.
  async attendiGuida(testo) {
    await this.scheda.waitForFunction((atteso) =>
      document.getElementById("guida").textContent === atteso, testo,
      {timeout: limite, polling: 20});
  }

  // Dove è il fuoco: "terminale" (il campo dei tasti di xterm.js), o il nome
  // dell'elemento che lo ha (aria-label, o il suo testo).
  async fuoco() {
    return this.scheda.evaluate(() => {
      const elemento = document.activeElement;
      return elemento.classList.contains("xterm-helper-textarea") ? "terminale" :
        elemento.getAttribute("aria-label") ?? elemento.textContent.trim();
    });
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

// In ogni pagina: il testo di un terminale xterm.js; il testo che la pagina ha
// scritto nell'ultima esecuzione, decodificando solo le parti nuove.
const testoDelTerminale = `
window.testoScritto = () => {
  const registro = window.forme.registro();
  if (window.letto?.registro !== registro) {
    window.letto = {registro, parti: 0, testo: "", decodifica: new TextDecoder()};
  }
  const letto = window.letto;
  for (; letto.parti < registro.length; letto.parti++) {
    letto.testo += letto.decodifica.decode(registro[letto.parti], {stream: true});
  }
  return letto.testo;
};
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

// Esegue una sessione (su Linux o nella pagina), passo per passo: dopo ogni
// passo il testo atteso compare una volta in più. Restituisce lo stato di uscita
// se l'ultimo passo finisce il programma.
async function esegui(sessione, esecutore) {
  for (const passo of sessione) {
    const prima = await esecutore.occorrenze(passo.attendi ?? "");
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
  return null;  // il programma non è finito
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
      const tastiPrima = sessione[0].primaDellAvvio;
      const passi = tastiPrima === undefined ? sessione : sessione.slice(1);
      const linux = await SuLinux.avvia(tastiPrima);
      const statoLinux = await esegui(passi, linux);
      const nellaPagina =
        await NellaPagina.apri(browser, sessioniSulTelefono.has(nome) ? telefono : {});
      if (tastiPrima !== undefined) {
        await nellaPagina.riavviaCon(tastiPrima);
      }
      const statoPagina = await esegui(passi, nellaPagina);
      const byte = await nellaPagina.byte();
      assert.equal(byte.toString("latin1"), linux.ricevuto.toString("latin1"), `${nome}: byte`);
      assert.equal(statoPagina, statoLinux, `${nome}: stato di uscita`);
      const atteso = await nellaPagina.scheda.evaluate(async (daLinux) => {
        const schermo = window.forme.schermo;
        const riferimento = new Terminal({cols: schermo.cols, rows: schermo.rows, scrollback: 1000});
        riferimento.write(modiDelloSchermo);
        await new Promise((risolvi) => riferimento.write(new Uint8Array(daLinux), risolvi));
        return testoDelTerminale(riferimento);
      }, Array.from(linux.ricevuto));
      assert.equal(await nellaPagina.schermo(), atteso, `${nome}: schermo`);
      assert.deepEqual(nellaPagina.errori, [], `${nome}: errori nella pagina`);
      // dal disco, o i disegni che la pagina stessa fa (blob:)
      assert.deepEqual(nellaPagina.richieste.filter(
        (url) => !url.startsWith("file://") && !url.startsWith("blob:")), [],
        `${nome}: tutto dal disco`);
      await nellaPagina.scheda.context().close();
      console.log(`ok ${nome}: ${byte.length} byte, stato ${statoPagina}`);
    }
  },

  // Il tasto del menu non si vede, lo schermo si pulisce, i numeri hanno l'eco.
  async schermate(browser) {
    const nellaPagina = await NellaPagina.apri(browser);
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

  // Il menu è nel primo disegno dello schermo: le righe del terminale, appena
  // esistono, lo mostrano già, senza un fotogramma con il terminale vuoto.
  async primoDisegno(browser) {
    const contesto = await browser.newContext({offline: true});
    const scheda = await contesto.newPage();
    await scheda.addInitScript(() => {
      new MutationObserver((mutazioni, osservatore) => {
        const righe = document.querySelector(".xterm-rows");
        if (righe !== null && righe.childElementCount > 0) {
          window.primeRighe = righe.textContent;
          osservatore.disconnect();
        }
      }).observe(document, {childList: true, subtree: true, characterData: true});
    });
    await scheda.goto(indirizzo);
    await scheda.waitForFunction(() => window.primeRighe !== undefined, null, {timeout: limite});
    const primeRighe = await scheda.evaluate(() => window.primeRighe);
    assert.ok(primeRighe.includes(menu), `le prime righe dello schermo: ${JSON.stringify(primeRighe)}`);
    await contesto.close();
  },

  // La fine e un'esecuzione nuova, senza nulla della precedente; la versione.
  async ricomincia(browser) {
    const nellaPagina = await NellaPagina.apri(browser);
    const {scheda} = nellaPagina;
    const versione = spawnSync(nativo, ["--version"], {encoding: "utf8"}).stdout;
    assert.match(versione,
      /^forme \d+\.\d+\.\d+\naritmetica: long double, mantissa di \d+ bit\nCopyright .*\nLicenza MIT/);
    assert.equal(await scheda.locator("#versione").textContent(),
      versione.replace(/mantissa di \d+/, "mantissa di 113"), "la versione di forme --version");
    assert.equal(await scheda.locator("#ricomincia").isVisible(), false);

    // Ctrl-D a una richiesta chiude l'input; l'esecuzione nuova legge di nuovo.
    assert.equal(await esegui(sessioni.ctrlDAllaRichiesta, nellaPagina), 1);
    assert.equal(await scheda.locator("#fine").textContent(), fineNormale);
    assert.equal(await scheda.locator("#ricomincia").isVisible(), true);
    await nellaPagina.premi(["x"]);
    await nellaPagina.attendi(menu, 1);
    assert.equal(await scheda.locator("#fine").textContent(), "");
    assert.equal(await nellaPagina.schermo(), titoloEMenu, "un terminale nuovo con il menu");
    const stato = await esegui([
      {premi: ["1"], attendi: "Inserisci il lato : "},
      {premi: ["5", "Enter"], attendi: "perimetro = 20"},
      {premi: ["x"], attendi: menu},
      {premi: ["Control+C"], fine: 130},
    ], nellaPagina);
    assert.equal(stato, 130);

    // Il pulsante: un'altra esecuzione, e il terminale riprende i tasti.
    await scheda.locator("#ricomincia").click();
    await nellaPagina.attendi(menu, 1);
    assert.equal(await nellaPagina.schermo(), titoloEMenu);
    assert.equal(await scheda.evaluate(() => document.activeElement.className),
      "xterm-helper-textarea");
    assert.equal(await esegui([{premi: ["e"], fine: 1}], nellaPagina), 1);
    assert.deepEqual(nellaPagina.errori, []);
  },

  // Un telefono (360 × 640, tocco): un tocco sul terminale dà la tastiera, nulla
  // scorre di lato, il carattere resta di almeno 12 px e le righe lunghe vanno a capo.
  async telefono(browser) {
    const nellaPagina = await NellaPagina.apri(browser, telefono);
    const {scheda} = nellaPagina;
    await scheda.evaluate(() => document.activeElement.blur());
    await scheda.tap("#terminale");
    assert.equal(await scheda.evaluate(() => document.activeElement.className),
      "xterm-helper-textarea", "il tocco dà il fuoco al campo dei tasti");
    const misure = await scheda.evaluate(() => ({
      larghezza: document.documentElement.scrollWidth,
      finestra: window.innerWidth,
      carattere: parseFloat(getComputedStyle(document.querySelector(".xterm-rows")).fontSize),
      colonne: window.forme.schermo.cols,
      aCapo: (() => {
        const buffer = window.forme.schermo.buffer.active;
        let quante = 0;
        for (let riga = 0; riga < buffer.length; riga++) {
          quante += buffer.getLine(riga).isWrapped ? 1 : 0;
        }
        return quante;
      })(),
    }));
    assert.ok(misure.larghezza <= misure.finestra, `scorre di lato: ${JSON.stringify(misure)}`);
    assert.ok(misure.carattere >= 12, `carattere di ${misure.carattere} px`);
    assert.ok(misure.colonne < 69 && misure.aCapo > 0, `righe a capo: ${JSON.stringify(misure)}`);
    assert.equal(await nellaPagina.schermo(), titoloEMenu, "le righe lunghe vanno a capo intere");
    await scheda.screenshot({path: path.join(cartellaUscita, "telefono-menu.png")});
    await esegui([
      {premi: ["3"], attendi: "lato a : "},
      {premi: ["3", "Enter", "4", "Enter", "5", "Enter"], attendi: "perimetro = 12"},
    ], nellaPagina);
    await nellaPagina.schermo();
    await scheda.screenshot({path: path.join(cartellaUscita, "telefono-triangolo.png")});
    assert.ok(await scheda.evaluate(() => document.documentElement.scrollWidth <= innerWidth));
    console.log(`telefono: ${JSON.stringify(misure)}`);
  },

  // La tastiera sola e un lettore di schermo: il fuoco al terminale all'apertura,
  // il testo dello schermo nell'albero di accessibilità.
  async accessibilita(browser) {
    const nellaPagina = await NellaPagina.apri(browser, {viewport: {width: 1280, height: 800}});
    const {scheda} = nellaPagina;
    assert.equal(await scheda.evaluate(() => document.documentElement.lang), "it");
    assert.equal(await scheda.evaluate(() => document.activeElement.className),
      "xterm-helper-textarea", "il terminale ha il fuoco all'apertura");
    const protocollo = await scheda.context().newCDPSession(scheda);
    const nomi = async () => {
      const {nodes: nodi} = await protocollo.send("Accessibility.getFullAXTree");
      return nodi.map((nodo) => nodo.name?.value ?? "").join("\n");
    };
    const attendiNellAlbero = async (testi) => {
      const inizio = Date.now();
      let trovati = "";
      while (!testi.every((testo) => trovati.includes(testo))) {
        assert.ok(Date.now() - inizio < limite, `non nell'albero: ${testi}\n${trovati}`);
        await new Promise((risolvi) => setTimeout(risolvi, 50));
        trovati = await nomi();
      }
    };
    await attendiNellAlbero(["Menu", "1 - Quadrato", "5 - Cerchio", "e - Esci"]);
    await esegui([
      {premi: ["5"], attendi: "raggio : "},
      {premi: ["1", "Enter"], attendi: "circonferenza = 6.28"},
    ], nellaPagina);
    await attendiNellAlbero(["Cerchio", "inserisci il raggio : 1", "area = 3.14"]);
    await nellaPagina.schermo();
    await scheda.screenshot({path: path.join(cartellaUscita, "desktop-cerchio.png")});
  },

  // Il riquadro del disegno: c'è dall'inizio, senza immagine finché non c'è un
  // disegno; un SVG vi si mostra come immagine, senza eseguirne gli script; sta
  // sotto il terminale; un'esecuzione nuova toglie l'immagine.
  async disegno(browser) {
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" ' +
      'onload="window.top.eseguito = true"><rect x="10" y="10" width="80" height="80" ' +
      'fill="#2a6bd1"/><script>window.top.eseguito = true;</script></svg>';
    for (const [nome, viewport] of [["desktop", {width: 1280, height: 800}],
                                    ["telefono", {width: 360, height: 640}]]) {
      const nellaPagina = await NellaPagina.apri(browser, {viewport});
      const {scheda} = nellaPagina;
      const riquadro = scheda.locator("#disegno");
      const immagine = scheda.locator("#disegno img");
      assert.equal(await riquadro.isVisible(), true, "il posto del disegno c'è dall'inizio");
      assert.equal(await immagine.isVisible(), false, "senza immagine all'inizio");
      assert.equal(await scheda.locator("#senza-disegno").isVisible(), true);
      await scheda.evaluate((testo) => window.forme.disegno(testo), svg);
      await scheda.waitForFunction(() => document.querySelector("#disegno img").naturalWidth > 0);
      assert.equal(await immagine.isVisible(), true);
      assert.equal(await scheda.locator("#senza-disegno").isVisible(), false);
      assert.equal(await scheda.evaluate(() => window.eseguito), undefined, "nessuno script");
      const terminale = await scheda.locator("#terminale").boundingBox();
      const disegno = await riquadro.boundingBox();
      assert.ok(disegno.y >= terminale.y + terminale.height, `${nome}: sotto il terminale`);
      await scheda.screenshot({path: path.join(cartellaUscita, `disegno-${nome}.png`),
        fullPage: true});
      await esegui([{premi: ["e"], fine: 1}], nellaPagina);
      await nellaPagina.premi(["x"]);
      await nellaPagina.attendi(menu, 1);
      assert.equal(await immagine.isVisible(), false, "un'esecuzione nuova lo toglie");
      assert.equal(await scheda.locator("#senza-disegno").isVisible(), true);
      await scheda.context().close();
    }
  },
};

// I file di una cartella, con il percorso relativo, in ordine.
function fileDi(cartella) {
  return fs.readdirSync(cartella, {recursive: true})
    .filter((nome) => fs.statSync(path.join(cartella, nome)).isFile())
    .sort();
}

// Il disegno del risultato: dopo ogni risultato il riquadro mostra l'SVG che
// forme --svg scrive per la stessa forma (lo stesso, byte per byte, del forme di
// Linux), sotto il terminale, e sul desktop nella finestra; resta fino al
// risultato seguente, che lo sostituisce.
prove.disegnoDelRisultato = async (browser) => {
  const svgDiLinux = (...argomenti) => {
    const uscita = spawnSync(nativo, ["--svg", ...argomenti], {encoding: "utf8"});
    assert.equal(uscita.status, 0, `forme --svg ${argomenti.join(" ")}`);
    return uscita.stdout;
  };
  const triangolo = svgDiLinux("triangolo", "3", "4", "5");
  const cerchio = svgDiLinux("cerchio", "2");
  for (const [nome, opzioni] of [
    ["desktop", {viewport: {width: 1280, height: 800}}],
    ["telefono", telefono]]) {
    const nellaPagina = await NellaPagina.apri(browser, opzioni);
    const {scheda} = nellaPagina;
    const riquadro = scheda.locator("#disegno");
    // L'SVG che il riquadro mostra ora (il contenuto della sua immagine), o null.
    const mostrato = () => scheda.evaluate(async () => {
      const immagine = document.querySelector("#disegno img");
      if (immagine.hidden || !immagine.src) {
        return null;
      }
      await immagine.decode();
      return {svg: await (await fetch(immagine.src)).text(), alt: immagine.alt,
        larghezza: immagine.naturalWidth};
    });
    assert.equal(await mostrato(), null, `${nome}: nessun disegno prima di un risultato`);

    await esegui([{premi: ["3"], attendi: "lato a : "}], nellaPagina);
    await nellaPagina.premi(["3 4 5", "Enter"]);
    await nellaPagina.attendi("perimetro = 12", 1);
    await scheda.locator("#disegno img").waitFor({state: "visible", timeout: limite});
    let visto = await mostrato();
    assert.equal(visto.svg, triangolo, `${nome}: il disegno di forme --svg triangolo 3 4 5`);
    for (const testo of ["Triangolo", "lato a = 3", "lato c = 5", "area = 6", "perimetro = 12"]) {
      assert.ok(visto.svg.includes(`>${testo}</text>`), `${nome}: il disegno scrive ${testo}`);
    }
    assert.ok(visto.larghezza > 0, `${nome}: l'immagine si carica`);
    assert.match(visto.alt, /^Disegno in scala del triangolo .*area = 6, perimetro = 12\.$/,
      `${nome}: il testo alternativo è la descrizione del disegno`);
    const terminale = await scheda.locator("#terminale").boundingBox();
    const disegno = await riquadro.boundingBox();
    assert.ok(disegno.y >= terminale.y + terminale.height, `${nome}: sotto il terminale`);
    if (nome === "telefono") {
      assert.ok(disegno.x + disegno.width <= 360, `${nome}: dentro lo schermo`);
      assert.ok(await scheda.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
        `${nome}: nulla scorre di lato`);
    } else {
      assert.ok(disegno.y + disegno.height <= 800, `${nome}: tutto nella finestra`);
    }
    await nellaPagina.schermo();
    await scheda.screenshot({path: path.join(cartellaUscita, `disegno-triangolo-${nome}.png`),
      fullPage: true});
    if (nome === "desktop") {
      const colonne = await scheda.evaluate(() => window.forme.schermo.cols);
      assert.ok(colonne >= 80, `${nome}: accanto al disegno il terminale ha ${colonne} colonne`);
    }

    // Il menu e la schermata seguente, fino al risultato: resta il triangolo.
    await esegui([
      {premi: ["x"], attendi: menu},
      {premi: ["5"], attendi: "raggio : "},
      {premi: ["-1", "Enter"], attendi: "raggio : "},
    ], nellaPagina);
    visto = await mostrato();
    assert.equal(visto?.svg, triangolo, `${nome}: il triangolo resta fino al risultato seguente`);
    await nellaPagina.premi(["2", "Enter"]);
    await nellaPagina.attendi("circonferenza = 12.56", 1);
    await scheda.waitForFunction(
      () => document.querySelector("#disegno img").alt.includes("cerchio"), null,
      {timeout: limite, polling: 20});
    visto = await mostrato();
    assert.equal(visto.svg, cerchio, `${nome}: il cerchio sostituisce il triangolo`);
    assert.deepEqual(nellaPagina.errori, [], `${nome}: errori nella pagina`);
    await scheda.context().close();
  }
};

// Un testo incollato di qualunque dimensione, al menu, a una richiesta e alla
// pausa: nessun errore, al programma ciò che arriverebbe su Linux, e la pausa
// attende un tasto dopo il risultato.
prove.incollaGrande = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser);
  const megabyte = 1 << 20;
  const menuMostrati = () => nellaPagina.occorrenze(menu);
  // Dopo l'incolla, il risultato e la pausa, che attende un tasto.
  const pausaConIlRisultato = async (daIncollare, risultato) => {
    const menuPrima = await menuMostrati();
    await nellaPagina.incolla(daIncollare);
    await nellaPagina.attendi(risultato, 1);
    await nellaPagina.attendiGuida(guide.pausa);
    assert.equal(await menuMostrati(), menuPrima, `la pausa dopo ${risultato} attende`);
    await nellaPagina.premi(["x"]);
    await nellaPagina.attendi(menu, menuPrima + 1);
    await nellaPagina.attendiGuida(guide.menu);
  };

  // Al menu conta il primo carattere; il resto non arriva alla richiesta.
  await nellaPagina.incolla("1" + "9".repeat(megabyte));
  await nellaPagina.attendiGuida(guide.numero);
  assert.ok((await nellaPagina.schermo()).endsWith("Inserisci il lato :"), "la riga è vuota");
  // A una richiesta: un numero e Invio, poi 200.000 caratteri, e poi 1 MB.
  await pausaConIlRisultato("5\n" + "x".repeat(200_000), "perimetro = 20");
  assert.equal(await esegui([{premi: ["1"], attendi: "Inserisci il lato : "}], nellaPagina), null);
  await pausaConIlRisultato("6\n" + "x".repeat(megabyte), "perimetro = 24");
  // Due numeri e una riga che ne sarebbe un terzo, troppo lunga.
  assert.equal(await esegui([{premi: ["2"], attendi: "Inserisci la base : "}], nellaPagina), null);
  await pausaConIlRisultato("3\n4\n" + "x".repeat(9996), "perimetro = 14");
  // Alla pausa: il primo carattere è il tasto, il resto non arriva al menu.
  assert.equal(await esegui([
    {premi: ["5"], attendi: "raggio : "},
    {premi: ["1", "Enter"], attendi: "circonferenza = 6.28"},
  ], nellaPagina), null);
  const menuPrima = await menuMostrati();
  await nellaPagina.incolla("x".repeat(megabyte) + "3");
  await nellaPagina.attendi(menu, menuPrima + 1);
  await nellaPagina.attendiGuida(guide.menu);
  // La pagina risponde come prima.
  assert.equal(await esegui([
    {premi: ["4"], attendi: "Inserisci il lato : "},
    {premi: ["5", "Enter", "4", "Enter"], attendi: "perimetro = 20"},
    {premi: ["x"], attendi: menu},
    {premi: ["e"], fine: 1},
  ], nellaPagina), 1);
  assert.deepEqual(nellaPagina.errori, []);
};

// Il testo che arriva senza un tasto (la dettatura, la tavolozza delle emoji o
// dei caratteri: Input.insertText di Chromium, o un evento input nudo) arriva al
// programma come i tasti, con il lettore di schermo attivo; i tasti una volta sola.
prove.testoSenzaTasto = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser);
  const {scheda} = nellaPagina;
  assert.equal(await scheda.evaluate(() => window.forme.schermo.options.screenReaderMode), true);
  const protocollo = await scheda.context().newCDPSession(scheda);
  const inserisci = (testo) => protocollo.send("Input.insertText", {text: testo});
  const inputNudo = (testo) => scheda.evaluate((dati) => document.activeElement.dispatchEvent(
    new InputEvent("input", {inputType: "insertText", data: dati, bubbles: true})), testo);

  await inserisci("1");
  await nellaPagina.attendi("Inserisci il lato : ", 1);
  await inserisci("37");
  await nellaPagina.attendi("37", 1);
  await inputNudo("5");
  await nellaPagina.attendi("375", 1);
  await nellaPagina.premi(["1"]);  // un tasto: arriva una volta
  await nellaPagina.attendi("3751", 1);
  await nellaPagina.premi(["Enter"]);
  await nellaPagina.attendi("perimetro = 15004", 1);
  assert.ok((await nellaPagina.schermo()).includes("Inserisci il lato : 3751\n"));
  await inserisci("x");  // la pausa
  await nellaPagina.attendi(menu, 2);
  await inserisci("\u{1F642}");  // un'emoji al menu: un tasto sconosciuto
  await nellaPagina.attendi(menu, 3);
  await inputNudo("2");
  await nellaPagina.attendi("Inserisci la base : ", 1);
  await inserisci("é");  // alla richiesta, con l'eco, e Backspace lo cancella intero
  await nellaPagina.attendi("é", 1);
  assert.equal(await esegui([
    {premi: ["Backspace", "3", "Enter", "4", "Enter"], attendi: "perimetro = 14"},
  ], nellaPagina), null);
  await inserisci("x");
  await nellaPagina.attendi(menu, 4);
  await inserisci("e");
  assert.equal(await nellaPagina.stato(), 1);
  assert.deepEqual(nellaPagina.errori, []);
};

// La tastiera: nel terminale ogni tasto va al programma, anche Tab; Maiusc+Tab
// esce dal terminale, verso i pulsanti delle parti della pagina, senza arrivare
// al programma, e Tab ci torna. Da un pulsante Invio porta alla sua parte, con il
// fuoco; Esc torna al terminale. «Come si usa» si apre, si percorre con Tab e si
// chiude con Esc. Finito il programma Tab va a Ricomincia, poi a ogni altro
// controllo della pagina, e ognuno si vede.
prove.tastiera = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser, desktop);
  const {scheda} = nellaPagina;
  const premi = (tasto) => scheda.keyboard.press(tasto);
  const siVede = () => scheda.evaluate(() => {
    const riquadro = document.activeElement.getBoundingClientRect();
    return riquadro.width > 0 && riquadro.top >= 0 && riquadro.bottom <= innerHeight &&
      riquadro.right <= innerWidth;
  });
  assert.equal(await nellaPagina.fuoco(), "terminale");
  await esegui([
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["5"], attendi: "5"},
  ], nellaPagina);
  const byte = (await nellaPagina.byte()).length;
  await premi("Shift+Tab");
  assert.equal(await nellaPagina.fuoco(), "Codice", "Maiusc+Tab esce dal terminale");
  assert.ok(await siVede(), "il pulsante si vede");
  await premi("Tab");
  assert.equal(await nellaPagina.fuoco(), "terminale", "Tab torna al terminale");
  assert.equal((await nellaPagina.byte()).length, byte, "nulla è arrivato al programma");
  await nellaPagina.premi(["Tab"]);
  await nellaPagina.attendi("5\t", 1);
  assert.equal(await nellaPagina.fuoco(), "terminale", "Tab è un tasto del programma");
  assert.equal(await esegui([
    {premi: ["Backspace", "Enter"], attendi: "perimetro = 20"},
  ], nellaPagina), null);
  await nellaPagina.attendiGuida(guide.pausa);
  await attendiLaSpiegazione(scheda, "Quadrato");

  // Alla pausa: il codice, il disegno e «Come si usa», e di nuovo il terminale;
  // la pausa attende ancora.
  const allaPausa = (await nellaPagina.byte()).length;
  await premi("Shift+Tab");
  await premi("Enter");
  assert.match(await nellaPagina.fuoco(), /^Quadrato::stampa.*chiamata virtuale$/,
    "Codice porta alla chiamata virtuale dell'elenco");
  await premi("Tab");
  assert.match(await nellaPagina.fuoco(), /^Quadrato::disegna/, "Tab va alla voce seguente");
  assert.ok(await siVede());
  await premi("Escape");
  assert.equal(await nellaPagina.fuoco(), "terminale", "Esc torna al terminale");
  await premi("Shift+Tab");
  await premi("Shift+Tab");
  assert.equal(await nellaPagina.fuoco(), "Disegno");
  await premi("Enter");
  assert.equal(await scheda.evaluate(() => document.activeElement.id), "disegno");
  await premi("Escape");
  assert.equal(await nellaPagina.fuoco(), "terminale");
  for (let passo = 0; passo < 4; passo++) {
    await premi("Shift+Tab");
  }
  assert.equal(await nellaPagina.fuoco(), "Come si usa");
  await premi("Enter");
  const aiuto = scheda.locator("#aiuto");
  await aiuto.waitFor({state: "visible", timeout: limite});
  const nellAiuto = [];
  for (let passo = 0; passo < 7; passo++) {
    await premi("Tab");
    nellAiuto.push(await nellaPagina.fuoco());
    assert.ok(await siVede(), `${nellAiuto.at(-1)} si vede`);
  }
  assert.deepEqual(nellAiuto, ["Versione", "forme", "xterm.js", "addon-fit", "Prism", "Chiudi",
    "Terminale"]);
  await premi("Shift+Tab");
  await premi("Escape");
  await aiuto.waitFor({state: "hidden", timeout: limite});
  assert.equal(await nellaPagina.fuoco(), "Come si usa", "Esc chiude «Come si usa»");
  await premi("Enter");
  await aiuto.waitFor({state: "visible", timeout: limite});
  await premi("Escape");
  await aiuto.waitFor({state: "hidden", timeout: limite});
  assert.equal(await nellaPagina.fuoco(), "Come si usa", "Esc chiude «Come si usa», e basta");
  await premi("Escape");
  assert.equal(await nellaPagina.fuoco(), "terminale");
  assert.equal(await nellaPagina.guida(), guide.pausa);
  assert.equal((await nellaPagina.byte()).length, allaPausa, "nulla è arrivato al programma");
  assert.equal(await esegui([{premi: ["x"], attendi: menu}, {premi: ["e"], fine: 1}],
    nellaPagina), 1);

  // Finito il programma, Tab va a Ricomincia (che si vede) senza ricominciare,
  // poi a ogni altro controllo della pagina, tutti visibili, fino a tornare in cima.
  const controlli = [];
  for (let passo = 0; passo < 100 && controlli.at(-1) !== "Come si usa"; passo++) {
    await premi("Tab");
    if (await scheda.evaluate(() => document.activeElement === document.body)) {
      continue;  // la fine della pagina, prima di tornare in cima
    }
    controlli.push(await nellaPagina.fuoco());
    assert.ok(await siVede(), `${controlli.at(-1)} si vede`);
  }
  assert.equal(controlli[0], "Ricomincia");
  const posti = ["Ricomincia", "calcolaQuadrato", "Il file app/forme.cpp", "Il file shapes/quadrato.h",
    "Come si usa"].map((inizio) => controlli.findIndex((nome) => nome.startsWith(inizio)));
  assert.ok(posti.every((posto, i) => posto >= 0 && (i === 0 || posto > posti[i - 1])),
    `i controlli: ${controlli}`);
  assert.equal(await scheda.locator("#fine").textContent(), fineNormale, "non ha ricominciato");
  for (let passo = 0; passo < 100 && await nellaPagina.fuoco() !== "Ricomincia"; passo++) {
    await premi("Shift+Tab");
  }
  await premi("Enter");
  await nellaPagina.attendi(menu, 1);
  assert.equal(await nellaPagina.fuoco(), "terminale", "il terminale riprende i tasti");
  assert.equal(await esegui([{premi: ["e"], fine: 1}], nellaPagina), 1);
  assert.deepEqual(nellaPagina.errori, []);
};

// La disposizione a ogni misura: il posto del disegno e del codice c'è
// dall'inizio, così il terminale non cambia misura da sé (né al primo disegno, né
// quando il riquadro del codice si riempie, né alla fine, né a un'esecuzione
// nuova); sul desktop terminale, disegno, chiamate e codice stanno nella finestra
// e la pagina non scorre; sul tablet e sul telefono il risultato, il disegno e la
// riga della fine stanno nella prima schermata, e il codice segue. Lo schermo di
// xterm.js sta nella sua cornice. Le scritte del disegno sono di almeno 12 px. Le immagini dello schermo vanno in schermate/.
prove.disposizione = async (browser) => {
  const misure = {};
  for (const [nome, opzioni] of [["desktop", desktop], ["tablet", tablet], ["telefono", telefono]]) {
    const nellaPagina = await NellaPagina.apri(browser, opzioni);
    const {scheda} = nellaPagina;
    const {width: larghezza, height: altezza} = opzioni.viewport;
    const riquadro = (selettore) => scheda.locator(selettore).boundingBox();
    // colonne e righe del terminale
    const colonne = () => scheda.evaluate(() =>
      `${window.forme.schermo.cols}×${window.forme.schermo.rows}`);
    const dentro = async (selettore) => {
      const box = await riquadro(selettore);
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= larghezza &&
        box.y + box.height <= altezza, `${nome}: ${selettore} nella finestra: ${JSON.stringify(box)}`);
    };
    const foto = async (cosa) => {
      await nellaPagina.schermo();
      await scheda.screenshot({path: path.join(cartellaUscita, `${nome}-${cosa}.png`)});
    };
    const scorre = () => scheda.evaluate(() => ({
      giu: document.documentElement.scrollHeight > innerHeight,
      lato: document.documentElement.scrollWidth > innerWidth,
      scrollY,
    }));
    const primaColonne = await colonne();
    assert.ok(parseInt(primaColonne) >= (nome === "telefono" ? 30 : 70), `${nome}: ${primaColonne}`);
    await dentro("#disegno");
    await dentro("#stato");
    const terminale = await riquadro("#terminale");
    const disegno = await riquadro("#disegno");
    const codice = await riquadro("#codice");
    // lo schermo di xterm.js sta dentro la sua cornice, senza sporgere
    const xterm = await riquadro("#terminale .xterm");
    assert.ok(xterm.x >= terminale.x && xterm.y >= terminale.y &&
      xterm.x + xterm.width <= terminale.x + terminale.width &&
      xterm.y + xterm.height <= terminale.y + terminale.height,
      `${nome}: il terminale nella sua cornice: ${JSON.stringify({xterm, terminale})}`);
    assert.ok(disegno.y >= terminale.y + terminale.height, `${nome}: il disegno sotto il terminale`);
    if (nome === "desktop") {
      assert.ok(codice.x >= terminale.x + terminale.width, `${nome}: il codice accanto`);
      await dentro("#chiamate");
      await dentro("#codice");
    } else {
      assert.ok(codice.y >= disegno.y + disegno.height, `${nome}: il codice sotto il disegno`);
      if (nome === "tablet") {
        await dentro("#chiamate");
      }
    }
    assert.deepEqual(await scorre(), {giu: nome !== "desktop", lato: false, scrollY: 0},
      `${nome}: la pagina non scorre (sul tablet e sul telefono solo verso il codice, sotto)`);
    await foto("menu");

    await esegui([
      {premi: ["3"], attendi: "lato a : "},
      {premi: ["3 4 5", "Enter"], attendi: "perimetro = 12"},
    ], nellaPagina);
    await scheda.locator("#disegno img").waitFor({state: "visible", timeout: limite});
    await scheda.waitForFunction(() => document.querySelector("#disegno img").naturalWidth > 0);
    assert.equal(await colonne(), primaColonne, `${nome}: colonne e righe dopo il primo disegno`);
    await dentro("#disegno img");
    // il risultato è nelle righe visibili del terminale
    assert.ok(await scheda.evaluate(() => {
      const buffer = window.forme.schermo.buffer.active;
      for (let riga = buffer.viewportY; riga < buffer.viewportY + window.forme.schermo.rows; riga++) {
        if (buffer.getLine(riga)?.translateToString().includes("perimetro = 12")) {
          return true;
        }
      }
      return false;
    }), `${nome}: il risultato si vede`);
    // le scritte del disegno: la dimensione nell'SVG per la scala dell'immagine
    const scritte = await scheda.evaluate(async () => {
      const immagine = document.querySelector("#disegno img");
      const svg = new DOMParser().parseFromString(await (await fetch(immagine.src)).text(),
        "image/svg+xml").documentElement;
      const scala = immagine.getBoundingClientRect().width / Number(svg.getAttribute("width"));
      const corpi = [...svg.querySelectorAll("text")].map((testo) =>
        Number(testo.getAttribute("font-size")) * scala);
      return {minima: Math.min(...corpi), corpi: [...new Set(corpi)].map((px) => px.toFixed(1))};
    });
    assert.ok(scritte.minima >= 12, `${nome}: scritte del disegno di ${JSON.stringify(scritte)} px`);
    await foto("triangolo");

    await esegui([{premi: ["x"], attendi: menu}, {premi: ["e"], fine: 1}], nellaPagina);
    await dentro("#fine");
    await dentro("#ricomincia");
    assert.equal(await colonne(), primaColonne, `${nome}: colonne e righe alla fine`);
    assert.equal((await scorre()).scrollY, 0);
    await foto("fine");
    if (nome === "telefono") {
      await scheda.tap("#ricomincia");
    } else {
      await scheda.click("#ricomincia");
    }
    await nellaPagina.attendi(menu, 1);
    assert.equal(await colonne(), primaColonne, `${nome}: colonne e righe dopo Ricomincia`);
    assert.equal((await scorre()).scrollY, 0, `${nome}: la pagina non è scorsa`);
    assert.deepEqual(nellaPagina.errori, []);
    misure[nome] = {terminale: primaColonne, scritte: scritte.corpi};
    await scheda.context().close();
  }
  console.log(`disposizione: ${JSON.stringify(misure)}`);
};

// La guida sotto il terminale dice ciò che il programma attende, e la fine come
// è andata, senza far sembrare un errore l'uscita normale; su uno schermo a
// tocco, di toccare il terminale per la tastiera.
prove.guida = async (browser) => {
  for (const [nome, opzioni, tocco] of [["desktop", desktop, ""], ["telefono", telefono, perIlTocco]]) {
    const nellaPagina = await NellaPagina.apri(browser, opzioni);
    const {scheda} = nellaPagina;
    await nellaPagina.attendiGuida(guide.menu + tocco);
    await esegui([{premi: ["2"], attendi: "Inserisci la base : "}], nellaPagina);
    await nellaPagina.attendiGuida(guide.numero + tocco);
    await esegui([{premi: ["3", "Enter"], attendi: "Inserisci l'altezza : "}], nellaPagina);
    await nellaPagina.attendiGuida(guide.numero + tocco);
    await esegui([{premi: ["4", "Enter"], attendi: "perimetro = 14"}], nellaPagina);
    await nellaPagina.attendiGuida(guide.pausa + tocco);
    await esegui([{premi: ["x"], attendi: menu}], nellaPagina);
    await nellaPagina.attendiGuida(guide.menu + tocco);
    assert.equal(await esegui([{premi: ["e"], fine: 1}], nellaPagina), 1);
    assert.equal(await scheda.locator("#fine").textContent(), fineNormale, nome);
    assert.equal(await scheda.locator("#guida").isVisible(), false, `${nome}: alla fine, la fine`);
    // Ctrl-C, dopo un'esecuzione nuova
    await nellaPagina.premi(["x"]);
    await nellaPagina.attendiGuida(guide.menu + tocco);
    assert.equal(await scheda.locator("#fine").isVisible(), false);
    assert.equal(await esegui([{premi: ["Control+C"], fine: 130}], nellaPagina), 130);
    assert.equal(await scheda.locator("#fine").textContent(),
      "Il programma è stato interrotto con Ctrl-C (stato di uscita 130). " +
      "Premi un tasto o Ricomincia per usarlo di nuovo.");
    assert.deepEqual(nellaPagina.errori, []);
    await scheda.context().close();
  }
};

// Ciò che lo schermo mostra è ciò che il programma legge, a ogni larghezza: sul
// telefono un numero che va a capo si cancella tutto; dopo che lo schermo cambia
// larghezza a metà di una riga, Backspace cancella ancora i caratteri battuti, e
// non la richiesta.
prove.cancellaAOgniLarghezza = async (browser) => {
  const ultimaRiga = async (nellaPagina) => (await nellaPagina.schermo()).split("\n").at(-1);
  const nellaPagina = await NellaPagina.apri(browser, telefono);
  await esegui([
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["3.14159265"], attendi: "65"},
    {premi: Array(10).fill("Backspace"), attendi: "\b \b"},
    {premi: ["2"], attendi: "2"},
  ], nellaPagina);
  assert.equal(await ultimaRiga(nellaPagina), "        Inserisci il lato : 2");
  await esegui([{premi: ["Enter"], attendi: "perimetro = 8"}], nellaPagina);
  await nellaPagina.scheda.context().close();

  for (const [da, a] of [[desktop, telefono], [telefono, desktop], [tablet, telefono]]) {
    const prova = await NellaPagina.apri(browser, da);
    await esegui([
      {premi: ["1"], attendi: "Inserisci il lato : "},
      {premi: ["123456789012"], attendi: "9012"},
    ], prova);
    const colonne = await prova.scheda.evaluate(() => window.forme.schermo.cols);
    await prova.scheda.setViewportSize(a.viewport);
    await prova.scheda.waitForFunction((prima) => window.forme.schermo.cols !== prima, colonne,
      {timeout: limite});
    assert.equal(await ultimaRiga(prova), "        Inserisci il lato : 123456789012");
    await esegui([
      {premi: Array(12).fill("Backspace"), attendi: "\b \b"},
      {premi: ["7"], attendi: "7"},
    ], prova);
    assert.equal(await ultimaRiga(prova), "        Inserisci il lato : 7",
      `da ${da.viewport.width} a ${a.viewport.width} px`);
    await esegui([{premi: ["Enter"], attendi: "perimetro = 28"}], prova);
    assert.deepEqual(prova.errori, []);
    await prova.scheda.context().close();
  }
};

prove.zip = async (browser) => {
  // Lo zip della pagina (cmake --build build-web --target package), estratto in
  // una cartella qualunque, qui con uno spazio e una lettera accentata nel nome:
  // una cartella sola, con gli stessi file della pagina compilata.
  const zip = ambiente("FORME_PAGINA_ZIP");
  const dove = fs.mkdtempSync(path.join(os.tmpdir(), "forme pagina à-"));
  try {
    const estrai = spawnSync(ambiente("FORME_CMAKE"), ["-E", "tar", "xf", zip],
      {cwd: dove, encoding: "utf8"});
    assert.equal(estrai.status, 0, `${zip} non si estrae: ${estrai.stderr}`);
    const cartelle = fs.readdirSync(dove);
    assert.equal(cartelle.length, 1, `nello zip una cartella sola, non ${cartelle}`);
    const radice = path.join(dove, cartelle[0]);
    const file = fileDi(radice);
    assert.deepEqual(file, fileDi(pagina), "gli stessi file della pagina");
    for (const nome of file) {
      assert.ok(fs.readFileSync(path.join(radice, nome)).equals(fs.readFileSync(path.join(pagina, nome))),
        `${nome} uguale a quello della pagina`);
    }
    assert.ok(file.includes("LICENSE.txt"), "la licenza di forme");

    // index.html da file://, senza rete: il menu, e un quadrato calcolato; la
    // pagina non chiede nulla fuori dalla sua cartella.
    const inCartella = pathToFileURL(radice).href + "/";
    const nellaPagina = await NellaPagina.apri(browser, {}, inCartella + "index.html");
    assert.equal(await nellaPagina.schermo(), titoloEMenu, "il menu");
    await esegui([
      {premi: ["1"], attendi: "Inserisci il lato : "},
      {premi: ["5", "Enter"], attendi: "perimetro = 20"},
    ], nellaPagina);
    const fuori = nellaPagina.richieste.filter(
      (richiesta) => !richiesta.startsWith(inCartella) && !richiesta.startsWith("blob:"));
    assert.deepEqual(fuori, [], "richieste fuori dalla cartella estratta");
    assert.ok(nellaPagina.richieste.includes(inCartella + "forme.js"));
    assert.deepEqual(nellaPagina.errori, []);
    console.log(`zip: ${file.length} file, estratto in ${radice}`);
  } finally {
    fs.rmSync(dove, {recursive: true, force: true});
  }
};

// Il riquadro «Il codice», letto come lo legge una persona: le voci dell'elenco
// delle chiamate (nome e profondità nell'elenco), la frase, e per ogni vista di
// codice il file, il suo testo, le righe segnate e quella evidenziata.
async function riquadroDelCodice(scheda) {
  return scheda.evaluate(() => {
    const riquadro = document.getElementById("codice");
    const elenco = document.getElementById("chiamate");
    const voci = [...elenco.querySelectorAll(".voce")].map((voce) => {
      let profondita = 0;
      for (let sopra = voce.closest("ol"); elenco.contains(sopra); sopra = sopra.parentElement.closest("ol")) {
        profondita += 1;
      }
      return {nome: voce.querySelector(".nome").textContent, profondita};
    });
    const viste = [...riquadro.querySelectorAll(".vista:not([hidden])")].map((vista) => ({
      file: vista.querySelector(".nome-file").textContent,
      testo: [...vista.querySelectorAll(".testo")].map((riga) => riga.textContent + "\n").join(""),
      segnate: [...vista.querySelectorAll("mark .testo")].map((riga) => riga.textContent),
      evidenziata: vista.querySelector(".evidenziata .testo")?.textContent ?? null,
    }));
    return {voci, frase: riquadro.querySelector(".frase").textContent, viste,
      elencoVisibile: elenco.querySelector("ol")?.hidden === false};
  });
}

// I testi della pagina, visibili, sotto 12 px: "elemento.classe: px".
function testiPiccoli(scheda) {
  return scheda.evaluate(() => {
    const piccoli = [];
    for (const elemento of document.querySelectorAll("body *")) {
      const testo = [...elemento.childNodes].some((nodo) => nodo.nodeType === 3 && nodo.textContent.trim());
      const dimensione = parseFloat(getComputedStyle(elemento).fontSize);
      if (testo && elemento.checkVisibility() && dimensione < 12) {
        piccoli.push(`${elemento.tagName}.${elemento.className}: ${dimensione}px`);
      }
    }
    return piccoli;
  });
}

// Attende che il riquadro spieghi il risultato della classe data (il riquadro si
// prepara quando la pagina è libera: può non esserci ancora).
async function attendiLaSpiegazione(scheda, classe) {
  await scheda.waitForFunction(
    (nome) => document.querySelector("#codice .frase")?.textContent.includes(`${nome}::stampa`),
    classe, {timeout: limite, polling: 20});
}

// Vero se i nomi attesi compaiono nell'elenco in quell'ordine (con altri fra loro).
function inOrdine(nomi, attesi) {
  let dove = 0;
  for (const nome of nomi) {
    if (nome === attesi[dove]) {
      dove += 1;
    }
  }
  return dove === attesi.length;
}

const radice = path.resolve(import.meta.dirname, "../..");
const sorgente = (file) => fs.readFileSync(path.join(radice, file), "utf8");
const classi = ["Quadrato", "Rettangolo", "Triangolo", "Rombo", "Cerchio"];

// Le chiamate di ogni forma, registrate dal programma: dopo il risultato l'elenco
// ha le funzioni di quella forma nell'ordine in cui sono state eseguite (il
// costruttore, dentro lui i calcoli nell'ordine della forma, poi stampa e
// disegna) e nessuna di un'altra forma; la frase nomina la classe dell'oggetto; la
// riga forma->stampa(); della schermata e il corpo di stampa sono segnati insieme.
prove.codiceDelleForme = async (browser) => {
  const forme = [
    {tasto: "1", misure: ["5"], classe: "Quadrato", calcoli: ["calcolaArea", "calcolaPerimetro"]},
    {tasto: "2", misure: ["3", "4"], classe: "Rettangolo", calcoli: ["calcolaArea", "calcolaPerimetro"]},
    {tasto: "3", misure: ["3", "4", "5"], classe: "Triangolo", calcoli: ["calcolaPerimetro", "calcolaArea"]},
    {tasto: "4", misure: ["5", "4"], classe: "Rombo", calcoli: ["calcolaPerimetro", "calcolaArea"]},
    {tasto: "5", misure: ["2"], classe: "Cerchio", calcoli: ["calcolaArea", "calcolaPerimetro"]},
  ];
  const nellaPagina = await NellaPagina.apri(browser, {viewport: {width: 1366, height: 768}});
  const {scheda} = nellaPagina;
  for (const {tasto, misure, classe, calcoli} of forme) {
    await nellaPagina.premi([tasto]);
    for (const misura of misure) {
      await nellaPagina.premi([misura, "Enter"]);
    }
    await attendiLaSpiegazione(scheda, classe);
    const {voci, frase, viste} = await riquadroDelCodice(scheda);
    const nomi = voci.map((voce) => voce.nome);
    const attesi = [`calcola${classe}`, "titolo", `${classe}::${classe}`, "Forma::Forma",
      ...calcoli.map((calcolo) => `${classe}::${calcolo}`), `${classe}::stampa`,
      `${classe}::disegna`];
    assert.ok(inOrdine(nomi, attesi), `${classe}: ${attesi} in ordine in ${nomi}`);
    assert.equal(voci[0].nome, `calcola${classe}`, `${classe}: l'elenco comincia dalla schermata`);
    const altre = classi.filter((altra) => altra !== classe);
    assert.deepEqual(nomi.filter((nome) => altre.some((altra) => nome.includes(altra))), [],
      `${classe}: nessuna funzione di un'altra forma`);
    assert.equal(frase, `forma è un puntatore a Forma, ma l'oggetto a cui punta è un ${classe}: ` +
      `la chiamata virtuale arriva a ${classe}::stampa.`);
    const [schermata, forma] = viste;
    assert.equal(schermata.file, "app/forme.cpp");
    assert.equal(schermata.evidenziata.trim(), "forma->stampa();", `${classe}: la riga della chiamata`);
    assert.equal(schermata.segnate[0], `void calcola${classe}(Forma* forma) {`);
    const file = `shapes/${classe.toLowerCase()}.h`;
    assert.equal(forma.file, file);
    assert.equal(forma.segnate[0].trim(), "void stampa() const override {", `${classe}: il corpo di stampa`);
    assert.equal(forma.segnate.at(-1).trim(), "}");
    // il testo mostrato è il file compilato, byte per byte
    assert.equal(schermata.testo, sorgente("app/forme.cpp"));
    assert.equal(forma.testo, sorgente(file), `${file} come nel repository`);
    await nellaPagina.premi(["x"]);
    await nellaPagina.attendi(menu, 1 + forme.findIndex((altra) => altra.classe === classe) + 1);
  }
  assert.deepEqual(nellaPagina.errori, []);
};

// Il triangolo: calcolaSemiPerimetro dentro calcolaPerimetro. Il quadrato rifiutato
// perché fuori dall'intervallo: costruito, controllato e distrutto prima che le
// misure siano chieste di nuovo, poi costruito una seconda volta.
prove.codiceDelleChiamate = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser, {viewport: {width: 1366, height: 768}});
  const {scheda} = nellaPagina;
  await esegui([
    {premi: ["3"], attendi: "lato a : "},
    {premi: ["3", "Enter", "4", "Enter", "5", "Enter"], attendi: "perimetro = 12"},
  ], nellaPagina);
  await attendiLaSpiegazione(scheda, "Triangolo");
  let {voci} = await riquadroDelCodice(scheda);
  const perimetro = voci.findIndex((voce) => voce.nome === "Triangolo::calcolaPerimetro");
  assert.ok(perimetro >= 0, "calcolaPerimetro nell'elenco");
  assert.deepEqual(voci[perimetro + 1], {nome: "Triangolo::calcolaSemiPerimetro",
    profondita: voci[perimetro].profondita + 1}, "calcolaSemiPerimetro dentro calcolaPerimetro");
  assert.equal(voci[perimetro + 2].nome, "Triangolo::calcolaArea");
  assert.equal(voci[perimetro + 2].profondita, voci[perimetro].profondita);

  await esegui([
    {premi: ["x"], attendi: menu},
    {premi: ["1"], attendi: "Inserisci il lato : "},
    {premi: ["1e3000", "Enter"], attendi: "fuori dall'intervallo"},
    {premi: ["5", "Enter"], attendi: "perimetro = 20"},
  ], nellaPagina);
  await attendiLaSpiegazione(scheda, "Quadrato");
  ({voci} = await riquadroDelCodice(scheda));
  const nomi = voci.map((voce) => voce.nome);
  const costruzioni = nomi.filter((nome) => nome === "Quadrato::Quadrato").length;
  assert.equal(costruzioni, 2, `due quadrati costruiti: ${nomi}`);
  const distrutto = nomi.findIndex((nome) => nome.includes("::~"));
  assert.ok(inOrdine(nomi.slice(0, distrutto + 1), ["Quadrato::Quadrato", "risultatiNellIntervallo<Quadrato>"]),
    `costruito e controllato prima di essere distrutto: ${nomi}`);
  assert.ok(inOrdine(nomi.slice(distrutto), ["scriviRifiuto", "leggiMisura", "Quadrato::Quadrato",
    "Quadrato::stampa"]), `distrutto prima che le misure siano chieste di nuovo: ${nomi}`);
  assert.deepEqual(nellaPagina.errori, []);
};

// Prima del primo risultato il riquadro mostra forma.h, com'è nel repository, con
// le frasi per chi impara. Sul desktop (1366 × 768) terminale, disegno, chiamate e
// codice si vedono insieme senza far scorrere la pagina, ogni vista del codice ha
// posto per almeno 12 righe, e nessun testo è sotto 12 px. La tastiera: il
// pulsante Codice porta all'elenco, una voce segna le sue righe e tiene il fuoco,
// Esc torna al terminale, e nulla arriva al programma. Per i lettori di schermo
// l'elenco è un elenco, la frase uno stato, le righe segnate un <mark>.
prove.codiceSulDesktop = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser, desktop);
  const {scheda} = nellaPagina;
  await scheda.waitForFunction(() => document.querySelector("#codice .vista-forma .nome-file")?.textContent !== "");
  let riquadro = await riquadroDelCodice(scheda);
  assert.equal(riquadro.elencoVisibile, false, "nessuna chiamata prima di un risultato");
  assert.deepEqual(riquadro.viste.map((vista) => vista.file), ["shapes/forma.h"]);
  assert.equal(riquadro.viste[0].testo, sorgente("shapes/forma.h"), "forma.h come nel repository");
  const spiegazione = await scheda.locator("#codice .spiegazione").textContent();
  for (const parola of ["classe astratta", "virtuale pura", "= 0", "puntatore a"]) {
    assert.ok(spiegazione.includes(parola), `le frasi per chi impara dicono ${parola}`);
  }

  await esegui([
    {premi: ["4"], attendi: "Inserisci il lato : "},
    {premi: ["5", "Enter", "4", "Enter"], attendi: "perimetro = 20"},
  ], nellaPagina);
  await attendiLaSpiegazione(scheda, "Rombo");
  const misure = await scheda.evaluate(() => {
    const dentro = (selettore) => {
      const r = document.querySelector(selettore).getBoundingClientRect();
      return r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
    };
    // quante righe di codice ha posto ogni vista
    const riga = parseFloat(getComputedStyle(document.querySelector("#codice .righe")).lineHeight);
    const righe = [...document.querySelectorAll("#codice .vista:not([hidden]) .scorre")]
      .map((vista) => Math.floor(vista.clientHeight / riga));
    return {
      scorre: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
      terminale: dentro("#terminale"), disegno: dentro("#disegno"), chiamate: dentro("#chiamate"),
      codice: dentro("#codice"), frase: dentro("#codice .frase"), colonne: window.forme.schermo.cols,
      righe,
    };
  });
  misure.piccoli = await testiPiccoli(scheda);
  assert.deepEqual(misure, {scorre: false, terminale: true, disegno: true, chiamate: true, codice: true,
    frase: true, piccoli: [], colonne: misure.colonne, righe: misure.righe}, JSON.stringify(misure));
  assert.ok(misure.colonne >= 80, `il terminale ha ${misure.colonne} colonne`);
  assert.ok(misure.righe.length === 2 && misure.righe.every((righe) => righe >= 12),
    `righe di codice in vista: ${misure.righe}`);
  await scheda.screenshot({path: path.join(cartellaUscita, "codice-desktop.png")});
  await scheda.locator("#chiamate .apri").first().click();  // i controlli ripiegati, aperti
  await scheda.getByRole("button", {name: "Come si usa"}).click();
  await scheda.locator("#aiuto summary").click();  // la versione
  assert.deepEqual(await testiPiccoli(scheda), [], "con tutto aperto, nessun testo sotto 12 px");
  await scheda.keyboard.press("Escape");  // chiude «Come si usa»
  await scheda.keyboard.press("Escape");  // di nuovo al terminale
  console.log(`codice sul desktop: ${JSON.stringify(misure)}`);

  const accessibile = await scheda.locator("main").ariaSnapshot();
  assert.match(accessibile, /- navigation "Le chiamate, in ordine":\n\s+- heading[^\n]*\n\s+- list:\n\s+- listitem:/);
  assert.match(accessibile, /- status:[\s\S]*chiamata virtuale arriva a[\s\S]*Rombo::stampa/);
  assert.match(accessibile, /- region "Il file app\/forme.cpp":[\s\S]*- mark:/);

  // la tastiera
  const prima = (await nellaPagina.byte()).length;
  const attivo = () => scheda.evaluate(() => document.activeElement.className ||
    document.activeElement.tagName);
  await scheda.keyboard.press("Shift+Tab");
  await scheda.keyboard.press("Enter");
  assert.match(await scheda.evaluate(() => document.activeElement.textContent), /Rombo::stampa/,
    "Codice porta alla chiamata virtuale nell'elenco");
  const calcolo = scheda.locator("#chiamate .voce", {hasText: "Rombo::calcolaArea"});
  await calcolo.focus();
  await scheda.keyboard.press("Enter");
  assert.equal(await calcolo.getAttribute("aria-current"), "true");
  assert.match(await attivo(), /voce/, "il fuoco resta sulla voce");
  assert.equal(await scheda.locator("#codice .annuncio").textContent(),
    "Rombo::calcolaArea: segnata la riga 39 di shapes/rombo.h: " +
    "void calcolaArea() override { area = lato * altezza; }");
  riquadro = await riquadroDelCodice(scheda);
  assert.deepEqual(riquadro.viste[1].segnate, [sorgente("shapes/rombo.h").split("\n")[38]]);
  await scheda.keyboard.press("Escape");
  assert.equal(await attivo(), "xterm-helper-textarea", "Esc torna al terminale");
  assert.equal((await nellaPagina.byte()).length, prima, "nulla è arrivato al programma");
  await esegui([{premi: ["x"], attendi: menu}], nellaPagina);
  assert.deepEqual(nellaPagina.errori, []);
};

// Sul telefono (360 × 640, tocco) il disegno e il codice sono a un tocco dai
// pulsanti in alto, e il terminale tiene la tastiera.
prove.codiceSulTelefono = async (browser) => {
  const nellaPagina = await NellaPagina.apri(browser, telefono);
  const {scheda} = nellaPagina;
  await scheda.tap("#terminale");
  await esegui([
    {premi: ["5"], attendi: "raggio : "},
    {premi: ["2", "Enter"], attendi: "circonferenza = 12.56"},
  ], nellaPagina);
  await attendiLaSpiegazione(scheda, "Cerchio");
  // l'inizio della parte in alto sullo schermo (a meno di una frazione di pixel)
  const inVista = (selettore) => scheda.evaluate((quale) => {
    const r = document.querySelector(quale).getBoundingClientRect();
    return r.top > -1 && r.top < innerHeight / 2;
  }, selettore);
  const campoDeiTasti = () => scheda.evaluate(() => document.activeElement.className);
  for (const [pulsante, parte] of [["Codice", "#codice"], ["Disegno", "#disegno"]]) {
    await scheda.getByRole("button", {name: pulsante, exact: true}).tap();
    assert.ok(await inVista(parte), `${pulsante}: in vista con un tocco`);
    assert.equal(await campoDeiTasti(), "xterm-helper-textarea", `${pulsante}: la tastiera resta al terminale`);
  }
  await scheda.getByRole("button", {name: "Codice", exact: true}).tap();
  await scheda.screenshot({path: path.join(cartellaUscita, "codice-telefono.png")});
  assert.deepEqual(await testiPiccoli(scheda), [], "nessun testo sotto 12 px");
  // una voce dell'elenco, sotto il disegno, porta sullo schermo le sue righe
  // segnate: nelle viste che la voce segna, la riga evidenziata (forma->stampa();)
  // o la prima segnata, visibile nella vista e sullo schermo, sotto la testata (la
  // chiamata virtuale segna la schermata e la forma)
  const segnateInVista = (viste) => scheda.waitForFunction((quali) => {
    const testata = document.querySelector("header").getBoundingClientRect().bottom;
    return quali.every((quale) => {
      const segno = document.querySelector(`#codice ${quale}:not([hidden]) mark.segnate`);
      if (segno === null) {
        return false;
      }
      const scorre = segno.closest(".scorre").getBoundingClientRect();
      const riga = (segno.querySelector(".evidenziata") ?? segno.firstElementChild)
        .getBoundingClientRect();
      return riga.top >= Math.max(scorre.top, testata) - 1 &&
        riga.bottom <= Math.min(scorre.bottom, innerHeight) + 1;
    });
  }, viste, {timeout: limite, polling: 50});
  for (const [voce, viste] of [["Cerchio::calcolaArea", [".vista-forma"]],
    ["Forma::Forma", [".vista-forma"]], ["chiamata virtuale", [".vista-schermata", ".vista-forma"]]]) {
    await scheda.getByRole("button", {name: "Disegno", exact: true}).tap();
    await scheda.locator("#chiamate .voce", {hasText: voce}).first().tap();
    await segnateInVista(viste);
  }
  await scheda.getByRole("button", {name: "Terminale", exact: true}).tap();
  assert.ok(await inVista("#terminale"));
  assert.equal(await campoDeiTasti(), "xterm-helper-textarea");
  assert.ok(await scheda.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
    "nulla scorre di lato");
  await esegui([{premi: ["x"], attendi: menu}], nellaPagina);
  assert.deepEqual(nellaPagina.errori, []);
};

const prova = prove[process.argv[2]];
assert.ok(prova, `prova sconosciuta: ${process.argv[2]}`);
fs.mkdirSync(cartellaUscita, {recursive: true});
await conChromium(prova);
console.log(`ok ${process.argv[2]}`);
