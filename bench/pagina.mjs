// Il tempo dalla navigazione al menu disegnato nella pagina di forme, e lo stesso
// tempo per la stessa pagina con il solo terminale vuoto (senza il programma),
// aperte da file:// in Chromium headless, alternate, ognuna in un contesto nuovo
// (niente cache). "Disegnato" è il momento in cui le righe del terminale sono
// nella pagina (xterm.js le scrive appena prima di disegnare il fotogramma): il
// menu intero per forme, la prima riga per il terminale vuoto.
// Uso: node bench/pagina.mjs CARTELLA_DELLA_PAGINA NODE_MODULES [APERTURE]
// Scrive: chromium VERSIONE, menu_ms MEDIANA, vuota_ms MEDIANA.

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

// La pagina di confronto: index.html senza il programma (né terminale.js,
// forme-wasm.js, forme.js, pagina.js), con il solo schermo di schermo.js, vuoto.
// Sta in una cartella temporanea; <base> la fa leggere dalla cartella della pagina.
function paginaVuota() {
  let html = fs.readFileSync(path.join(pagina, "index.html"), "utf8");
  const base = `<base href="${pathToFileURL(pagina).href}/">`;
  html = html.replace("<head>", `<head>\n${base}`);
  for (const script of ["terminale.js", "forme-wasm.js", "forme.js", "pagina.js"]) {
    html = html.replace(`<script src="${script}"></script>\n`, "");
  }
  if (html.includes("forme.js") || html.includes("pagina.js") || !html.includes("schermo.js")) {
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
  console.log(`chromium ${browser.version()}`);
  console.log(`menu_ms ${Math.round(mediana(menu))}`);
  console.log(`vuota_ms ${Math.round(mediana(soloTerminale))}`);
  console.error(`aperture (ms), pagina: ${menu.map(Math.round).join(" ")}`);
  console.error(`aperture (ms), terminale vuoto: ${soloTerminale.map(Math.round).join(" ")}`);
} finally {
  await browser.close();
  fs.rmSync(vuota.cartella, {recursive: true, force: true});
}
