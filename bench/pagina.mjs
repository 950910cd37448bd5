// Il tempo dalla navigazione al menu disegnato nella pagina di forme, e lo stesso
// tempo per la stessa pagina con il solo terminale vuoto (senza il programma),
// aperte da file:// in Chromium headless, alternate, ognuna in un contesto nuovo
// (niente cache). "Disegnato" è il momento in cui le righe del terminale sono
// nella pagina (xterm.js le scrive appena prima di disegnare il fotogramma): il
// menu intero per forme, la prima riga per il terminale vuoto.
// Poi un testo incollato alla richiesta del lato del quadrato, come l'evento paste
// di un incolla vero: 1 MB di cifre senza Invio (la riga resta in modifica), e
// "5", Invio e 1 MB di "x" (il risultato, poi la pausa): il tempo dall'incolla
// allo schermo aggiornato (xterm.js ha scritto tutto e disegnato il fotogramma),
// mediana di N incolla, o "errore" se la pagina dà un errore.
// Uso: node bench/pagina.mjs CARTELLA_DELLA_PAGINA NODE_MODULES [APERTURE]
// Scrive: chromium VERSIONE, menu_ms MEDIANA, vuota_ms MEDIANA, incolla_cifre_ms
// MEDIANA, incolla_risultato_ms MEDIANA.

import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [cartella, moduli, quante = "10"] = process.argv.slice(2);
const aperture = Number(quante);
if (!cartella || !moduli || !(aperture > 0)) {
  console.error("uso: node bench/pagina.mjs CARTELLA_DELLA_PAGINA NODE_MODULES [APERTURE]");
  process.exit(2);
}
const { chromium } = createRequire(path.join(path.resolve(moduli), "x.js"))("playwright-core");
const pagina = path.resolve(cartella);
const limite = 60_000;  // solo contro un blocco

// La pagina di confronto: index.html con i soli script del terminale (xterm.js,
// addon-fit.js e schermo.js), senza il programma né il riquadro del codice: lo
// schermo di schermo.js, vuoto.
// Sta in una cartella temporanea; <base> la fa leggere dalla cartella della pagina.
function paginaVuota() {
  let html = fs.readFileSync(path.join(pagina, "index.html"), "utf8");
  const base = `<base href="${pathToFileURL(pagina).href}/">`;
  html = html.replace("<head>", `<head>\n${base}`);
  const delTerminale = ["xterm/xterm.js", "xterm/addon-fit.js", "schermo.js"];
  const script = /<script defer src="([^"]+)"[^>]*><\/script>\n/g;
  const trovati = [...html.matchAll(script)].map((trovato) => trovato[1]);
  html = html.replace(script, (tutto, sorgente) => (delTerminale.includes(sorgente) ? tutto : ""));
  if (!delTerminale.every((sorgente) => trovati.includes(sorgente)) || !trovati.includes("forme.js")) {
    throw new Error("index.html non ha più gli script attesi: la pagina di confronto non si fa");
  }
  const cartellaVuota = fs.mkdtempSync(path.join(os.tmpdir(), "forme-pagina-"));
  fs.writeFileSync(path.join(cartellaVuota, "vuota.html"), html);
  return {cartella: cartellaVuota, indirizzo: pathToFileURL(path.join(cartellaVuota, "vuota.html")).href};
}

// Prima di ogni script della pagina: annota in window.disegnato il momento
// (performance.now(), dall'inizio della navigazione) in cui le righe del
// terminale contengono il testo atteso ("" per una riga qualsiasi).
function osserva(atteso) {
  const controlla = () => {
    const righe = document.querySelector(".xterm-rows");
    if (righe !== null && righe.childElementCount > 0 && righe.textContent.includes(atteso)) {
      window.disegnato = performance.now();
      osservatore.disconnect();
    }
  };
  const osservatore = new MutationObserver(controlla);
  osservatore.observe(document, {childList: true, subtree: true, characterData: true});
}

async function tempo(browser, indirizzo, atteso) {
  const contesto = await browser.newContext({offline: true, viewport: {width: 1280, height: 800}});
  try {
    const scheda = await contesto.newPage();
    const errori = [];
    scheda.on("pageerror", (errore) => errori.push(errore.message));
    await scheda.addInitScript(osserva, atteso);
    await scheda.goto(indirizzo);
    await scheda.waitForFunction(() => window.disegnato !== undefined, null,
      {timeout: limite, polling: 50});
    if (errori.length > 0) {
      throw new Error(`${indirizzo}: ${errori.join("; ")}`);
    }
    return await scheda.evaluate(() => window.disegnato);
  } finally {
    await contesto.close();
  }
}

// Il tempo di un incolla di un megabyte (1 << 20 caratteri) dopo prima alla
// richiesta del lato: fino a quando lo schermo mostra atteso (se c'è) e xterm.js
// ha scritto e disegnato tutto ciò che ha ricevuto. null se la pagina dà un errore.
async function incolla(browser, indirizzo, prima, riempimento, atteso) {
  const contesto = await browser.newContext({offline: true, viewport: {width: 1280, height: 800}});
  try {
    const scheda = await contesto.newPage();
    const errori = [];
    scheda.on("pageerror", (errore) => errori.push(errore.message));
    await scheda.goto(indirizzo);
    const mostra = (testo) => scheda.waitForFunction((cercato) => {
      const decodifica = new TextDecoder();
      return window.forme.registro().some((parte) => decodifica.decode(parte).includes(cercato));
    }, testo, {timeout: limite, polling: 20});
    await mostra("e - Esci");
    await scheda.keyboard.press("1");
    await mostra("Inserisci il lato : ");
    const ms = await Promise.race([
      scheda.evaluate(async ([inizioTesto, carattere, cercato]) => {
        const testo = inizioTesto + carattere.repeat(1 << 20);
        const decodifica = new TextDecoder();
        const dati = new DataTransfer();
        dati.setData("text/plain", testo);
        const inizio = performance.now();
        document.activeElement.dispatchEvent(
          new ClipboardEvent("paste", {clipboardData: dati, bubbles: true, cancelable: true}));
        // le parti nuove del registro, finché una mostra il testo atteso
        let viste = 0;
        while (cercato !== "") {
          const registro = window.forme.registro();
          if (registro.slice(viste).some((parte) => decodifica.decode(parte).includes(cercato))) {
            break;
          }
          viste = registro.length;
          await new Promise((risolvi) => setTimeout(risolvi, 5));
        }
        // dopo ciò che la pagina manda a xterm.js nel compito in corso
        await new Promise((risolvi) => setTimeout(risolvi, 0));
        await new Promise((risolvi) => window.forme.schermo.write("", risolvi));
        await new Promise((risolvi) => requestAnimationFrame(() => risolvi()));
        return performance.now() - inizio;
      }, [prima, riempimento, atteso]),
      new Promise((risolvi) => scheda.on("pageerror", () => risolvi(null))),
    ]);
    return errori.length > 0 ? null : ms;
  } finally {
    await contesto.close();
  }
}

function mediana(valori) {
  const ordinati = [...valori].sort((a, b) => a - b);
  const meta = Math.floor(ordinati.length / 2);
  return ordinati.length % 2 === 1 ? ordinati[meta] : (ordinati[meta - 1] + ordinati[meta]) / 2;
}

const vuota = paginaVuota();
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: [
    "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync",
  ],
});
try {
  const forme = pathToFileURL(path.join(pagina, "index.html")).href;
  // una prima apertura di ciascuna, non contata: Chromium carica le sue parti
  await tempo(browser, forme, "e - Esci");
  await tempo(browser, vuota.indirizzo, "");
  const menu = [];
  const soloTerminale = [];
  for (let i = 0; i < aperture; i++) {
    menu.push(await tempo(browser, forme, "e - Esci"));
    soloTerminale.push(await tempo(browser, vuota.indirizzo, ""));
  }
  const cifre = [];
  const risultato = [];
  for (let i = 0; i < aperture; i++) {
    cifre.push(await incolla(browser, forme, "", "7", ""));
    risultato.push(await incolla(browser, forme, "5\n", "x", "perimetro = 20"));
  }
  const medianaO = (valori) => (valori.includes(null) ? "errore" : Math.round(mediana(valori)));
  console.log(`chromium ${browser.version()}`);
  console.log(`menu_ms ${Math.round(mediana(menu))}`);
  console.log(`vuota_ms ${Math.round(mediana(soloTerminale))}`);
  console.error(`aperture (ms), pagina: ${menu.map(Math.round).join(" ")}`);
  console.error(`aperture (ms), terminale vuoto: ${soloTerminale.map(Math.round).join(" ")}`);
  console.log(`incolla_cifre_ms ${medianaO(cifre)}`);
  console.log(`incolla_risultato_ms ${medianaO(risultato)}`);
  console.error(`incolla (ms), 1 MB di cifre: ${cifre.map((ms) => ms && Math.round(ms)).join(" ")}`);
  console.error(`incolla (ms), 5, Invio e 1 MB: ${risultato.map((ms) => ms && Math.round(ms)).join(" ")}`);
} finally {
  await browser.close();
  fs.rmSync(vuota.cartella, {recursive: true, force: true});
}
