// Per il riquadro «Il codice» della pagina, scrive funzioni.js: i sorgenti che la
// pagina mostra, byte per byte come sono stati compilati, e la tabella delle funzioni
// di app/ e shapes/ che il programma registra quando le esegue (web/chiamate.cpp).
//
// La tabella va dal numero di una funzione nel WebAssembly (la mappa dei simboli di
// emscripten, --emit-symbol-map, con i nomi del linker non decodificati) al suo nome
// leggibile, al file e alle righe della sua definizione, e al suo genere: una
// funzione di Forma o di una forma, una del programma (app/), un aiuto di shapes/
// (letture e controlli). File, righe e classi vengono dalle informazioni di debug
// (DWARF) degli stessi sorgenti compilati a parte con -g, lette con llvm-dwarfdump:
// le scrive il compilatore, nessuna è scritta a mano.
//
// Uso: node funzioni.mjs RADICE SIMBOLI USCITA LLVM-DWARFDUMP FILE... -- OGGETTO...
//   RADICE: la cartella dei sorgenti; SIMBOLI: la mappa dei simboli; FILE: i
//   sorgenti che la pagina mostra (relativi a RADICE); OGGETTO: i file oggetto con
//   le informazioni di debug.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

// Le voci (DIE) di `llvm-dwarfdump --debug-info`, con il genitore e gli attributi
// di una riga; l'indentazione dice la profondità.
export function leggiVoci(testo) {
  const voci = new Map();
  const aperte = [];  // le voci antenate della riga che si legge, per profondità
  let voce = null;
  for (const riga of testo.split("\n")) {
    const inizio = /^0x([0-9a-f]+):( +)(DW_TAG_\w+|NULL)/.exec(riga);
    if (inizio !== null) {
      const profondita = (inizio[2].length - 1) / 2;
      aperte.length = profondita;
      if (inizio[3] === "NULL") {
        voce = null;
        continue;
      }
      voce = {indirizzo: parseInt(inizio[1], 16), tag: inizio[3], attributi: {},
        genitore: aperte.at(-1) ?? null, figli: []};
      voce.genitore?.figli.push(voce);
      voci.set(voce.indirizzo, voce);
      aperte.push(voce);
      continue;
    }
    const attributo = /^\s+(DW_AT_\w+)\s+\((.*)\)$/.exec(riga);
    if (voce !== null && attributo !== null) {
      voce.attributi[attributo[1]] = valore(attributo[2]);
    }
  }
  return voci;
}

// Il valore di un attributo: un testo fra virgolette, il riferimento a un'altra
// voce (0x... "nome"), un numero, o il testo com'è.
function valore(testo) {
  let parti = /^"(.*)"$/.exec(testo);
  if (parti !== null) {
    return parti[1];
  }
  parti = /^0x([0-9a-f]+)( ".*")?$/.exec(testo);
  if (parti !== null) {
    return parseInt(parti[1], 16);
  }
  return /^\d+$/.test(testo) ? Number(testo) : testo;
}

// Le righe di `llvm-dwarfdump --debug-line`: per ogni indirizzo del codice, il file
// (percorso assoluto) e la riga da cui viene.
export function leggiRighe(testo, cartellaDellaCompilazione) {
  const cartelle = [cartellaDellaCompilazione];
  const file = [];
  const righe = [];
  let nome = null;
  for (const riga of testo.split("\n")) {
    let parti = /^include_directories\[\s*(\d+)\] = "(.*)"$/.exec(riga);
    if (parti !== null) {
      cartelle[Number(parti[1])] = path.resolve(cartellaDellaCompilazione, parti[2]);
      continue;
    }
    if ((parti = /^file_names\[\s*(\d+)\]:$/.exec(riga)) !== null) {
      nome = {indice: Number(parti[1])};
      continue;
    }
    if (nome !== null && (parti = /^\s+name: "(.*)"$/.exec(riga)) !== null) {
      nome.nome = parti[1];
      continue;
    }
    if (nome !== null && (parti = /^\s+dir_index: (\d+)$/.exec(riga)) !== null) {
      file[nome.indice] = path.resolve(cartelle[Number(parti[1])], nome.nome);
      nome = null;
      continue;
    }
    if ((parti = /^0x([0-9a-f]+)\s+(\d+)\s+\d+\s+(\d+)\s/.exec(riga)) !== null) {
      righe.push({indirizzo: parseInt(parti[1], 16), riga: Number(parti[2]),
        file: file[Number(parti[3])]});
    }
  }
  return righe;
}

// La voce che dichiara una funzione (nella classe, per un membro) e quella che la
// definisce portano ciascuna una parte degli attributi.
function dichiarazione(voce, voci) {
  const altra = voce.attributi.DW_AT_specification ?? voce.attributi.DW_AT_abstract_origin;
  return altra === undefined ? voce : voci.get(altra);
}

function attributo(voce, voci, nome) {
  return voce.attributi[nome] ?? dichiarazione(voce, voci).attributi[nome];
}

const classi = new Set(["DW_TAG_class_type", "DW_TAG_structure_type"]);

// La classe di cui una funzione fa parte: quella in cui è dichiarata o, per una
// lambda, quella della funzione che la contiene; null per una funzione libera.
function classeDi(voce, voci) {
  for (let sopra = dichiarazione(voce, voci).genitore; sopra !== null; sopra = sopra.genitore) {
    if (classi.has(sopra.tag) && sopra.attributi.DW_AT_name !== undefined) {
      return sopra;
    }
    if (sopra.tag === "DW_TAG_subprogram") {
      return classeDi(sopra, voci);
    }
  }
  return null;
}

// Vero se la classe è Forma o ne deriva.
function discendeDaForma(classe, voci) {
  if (classe.attributi.DW_AT_name === "Forma") {
    return true;
  }
  return classe.figli.some((voce) => voce.tag === "DW_TAG_inheritance" &&
    discendeDaForma(voci.get(voce.attributi.DW_AT_type), voci));
}

// Il nome di una funzione come lo scrive chi legge il codice: con la sua classe
// ("Quadrato::calcolaArea"), gli argomenti dei modelli ma non i parametri, e
// "lambda in f" per una lambda scritta nella funzione f.
export function nomeLeggibile(voce, voci) {
  const propria = dichiarazione(voce, voci);
  const sopra = propria.genitore;
  if (sopra !== null && classi.has(sopra.tag) && sopra.attributi.DW_AT_name === undefined) {
    return `lambda in ${nomeLeggibile(sopra.genitore, voci)}`;
  }
  const nome = semplificato(propria.attributi.DW_AT_name);
  const classe = sopra !== null && classi.has(sopra.tag) ? sopra.attributi.DW_AT_name : null;
  return classe === null ? nome : `${semplificato(classe)}::${nome}`;
}

// Gli argomenti dei modelli che dicono qualcosa a chi legge: le classi e le lambda
// ("lambda" invece di "(lambda at file:riga:colonna)"), non i tipi dei numeri
// (formaNellIntervallo<Quadrato, long double> è formaNellIntervallo<Quadrato>).
export function semplificato(nome) {
  return nome.replaceAll(/\(lambda at [^)]*\)/g, "lambda").replace(/<(.*)>$/, (_, argomenti) => {
    const restano = argomenti.split(", ").filter((argomento) => !tipiDeiNumeri.test(argomento));
    return restano.length === 0 ? "" : `<${restano.join(", ")}>`;
  });
}
const tipiDeiNumeri = /^((long |unsigned |signed )*(double|float|int|long|short|char)|bool)$/;

// Le funzioni definite nei file mostrati: {nome, file, prima, ultima, genere,
// virtuale}, per nome del linker. Prima e ultima sono le righe della definizione,
// dal nome (o da "template" sopra di lui) alla riga più in basso del suo codice.
export function funzioniDefinite(voci, righe, radice, mostrati, testi) {
  const funzioni = new Map();
  for (const voce of voci.values()) {
    if (voce.tag !== "DW_TAG_subprogram" || voce.attributi.DW_AT_low_pc === undefined) {
      continue;
    }
    const percorso = attributo(voce, voci, "DW_AT_decl_file");
    const assoluto = path.resolve(percorso);
    const file = path.relative(radice, assoluto).split(path.sep).join("/");
    const linker = attributo(voce, voci, "DW_AT_linkage_name");
    if (!mostrati.includes(file) || linker === undefined) {
      continue;
    }
    const inizio = voce.attributi.DW_AT_low_pc;
    const fine = voce.attributi.DW_AT_high_pc;
    let prima = attributo(voce, voci, "DW_AT_decl_line");
    // La riga più in basso del codice della funzione, tranne quelle dei campi della
    // classe, che un costruttore inizializza con il valore scritto accanto a loro.
    const classe = classeDi(voce, voci);
    const campi = new Set((classe?.figli ?? [])
      .filter((figlio) => figlio.tag === "DW_TAG_member")
      .map((campo) => campo.attributi.DW_AT_decl_line));
    let ultima = prima;
    for (const riga of righe) {
      if (riga.indirizzo >= inizio && riga.indirizzo < fine && riga.file === assoluto &&
          !campi.has(riga.riga)) {
        ultima = Math.max(ultima, riga.riga);
      }
    }
    const sorgente = testi.get(file).split("\n");
    if (attributo(voce, voci, "DW_AT_artificial") === undefined) {
      ultima = rigaDiChiusura(sorgente, prima, ultima);  // la graffa dopo un return
    }
    if (/^\s*template\b/.test(sorgente[prima - 2] ?? "")) {
      prima -= 1;
    }
    let genere = "aiuto";
    if (classe !== null && discendeDaForma(classe, voci)) {
      genere = "forma";
    } else if (file.startsWith("app/")) {
      genere = "programma";
    }
    const descrizione = {nome: nomeLeggibile(voce, voci), file, prima, ultima, genere};
    if (attributo(voce, voci, "DW_AT_virtuality") !== undefined) {
      descrizione.virtuale = true;
    }
    funzioni.set(linker, descrizione);
  }
  return funzioni;
}

// La riga, da `ultima` in giù, in cui le graffe aperte dalla riga `prima` in poi
// sono tutte chiuse (le righe contano da 1). Il codice di una funzione che finisce
// con un return non arriva alla graffa che la chiude. Graffe nei testi, nei
// caratteri e nei commenti non contano.
export function rigaDiChiusura(sorgente, prima, ultima) {
  let aperte = 0;
  for (let numero = prima; numero <= sorgente.length; numero++) {
    const riga = sorgente[numero - 1].replace(/"(\\.|[^"\\])*"|'(\\.|[^'\\])*'|\/\/.*$/g, "");
    for (const carattere of riga) {
      aperte += carattere === "{" ? 1 : carattere === "}" ? -1 : 0;
    }
    if (numero >= ultima && aperte <= 0) {
      return numero;
    }
  }
  return ultima;
}

// La mappa dei simboli: "numero:nome" per riga, il nome scritto con \xx per i
// caratteri speciali. Il collegamento ottimizzato può aggiungere ".N" o ".llvm.N"
// ai nomi interni.
export function leggiSimboli(testo) {
  const simboli = new Map();
  for (const riga of testo.split("\n")) {
    const parti = /^(\d+):(.*)$/.exec(riga);
    if (parti !== null) {
      const nome = parti[2].replaceAll(/\\([0-9a-f]{2})/g,
        (_, codice) => String.fromCharCode(parseInt(codice, 16)));
      simboli.set(parti[1], nome.replace(/\.(llvm\.)?\d+$/, ""));
    }
  }
  return simboli;
}

// La tabella per la pagina: dal numero della funzione alla sua descrizione.
export function tabella(simboli, funzioni) {
  const risultato = {};
  for (const [numero, nome] of simboli) {
    const funzione = funzioni.get(nome);
    if (funzione !== undefined) {
      risultato[numero] = funzione;
    }
  }
  return risultato;
}

// Un sorgente in UTF-8: la pagina lo mostra come testo, che riscritto in UTF-8 è di
// nuovo il file, byte per byte.
function leggiTesto(percorso) {
  const byte = fs.readFileSync(percorso);
  const testo = byte.toString("utf8");
  if (!Buffer.from(testo, "utf8").equals(byte)) {
    throw new Error(`${percorso} non è UTF-8 valido`);
  }
  return testo;
}

function principale([radice, fileSimboli, uscita, dwarfdump, ...resto]) {
  const elenco = resto.slice(0, resto.indexOf("--"));
  const oggetti = resto.slice(resto.indexOf("--") + 1);
  const testi = new Map(elenco.map((file) => [file, leggiTesto(path.join(radice, file))]));
  const funzioni = new Map();
  for (const oggetto of oggetti) {
    const leggi = (sezione) => execFileSync(dwarfdump, [sezione, oggetto],
      {encoding: "utf8", maxBuffer: 1 << 30});
    const voci = leggiVoci(leggi("--debug-info"));
    const unita = [...voci.values()].find((voce) => voce.tag === "DW_TAG_compile_unit");
    const righe = leggiRighe(leggi("--debug-line"), unita.attributi.DW_AT_comp_dir);
    for (const [nome, funzione] of funzioniDefinite(voci, righe, radice, elenco, testi)) {
      funzioni.set(nome, funzione);
    }
  }
  const perNumero = tabella(leggiSimboli(fs.readFileSync(fileSimboli, "utf8")), funzioni);
  const sorgenti = Object.fromEntries(testi);
  fs.writeFileSync(uscita,
    "// Scritto da web/funzioni.mjs durante la compilazione della pagina.\n" +
    `const sorgenti = ${JSON.stringify(sorgenti)};\n` +
    `const funzioni = ${JSON.stringify(perNumero)};\n`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  principale(process.argv.slice(2));
}
