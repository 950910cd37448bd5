// Il riquadro «Il codice»: i sorgenti del programma come sono stati compilati e,
// dopo ogni risultato, le chiamate delle funzioni di app/ e shapes/ che la
// schermata ha eseguito, nell'ordine (accanto al disegno, in #chiamate), con la
// chiamata virtuale spiegata.
//
// Le chiamate le registra il programma stesso: le funzioni di app/ e shapes/ sono
// compilate con -finstrument-functions, e all'entrata e all'uscita di ognuna
// web/chiamate.cpp passa il suo numero a una Registrazione (entra, esce). Da quel
// numero funzioni.js (scritto da web/funzioni.mjs alla compilazione) dà il nome, il
// file e le righe; sorgenti, in funzioni.js, sono i file stessi. La classe
// dell'oggetto la dice il programma insieme al disegno (typeid, in
// console/console_web.cpp): risultato.
//
// Il menu non attende il riquadro: la pagina lo prepara (prepara) quando è
// libera, dopo il menu, e solo allora carica funzioni.js e Prism.

"use strict";

const codice = (() => {
  // L'operazione virtuale che il riquadro spiega: quella che ogni schermata chiama
  // attraverso il puntatore a Forma.
  const operazione = "stampa";
  const mostratoAllInizio = "shapes/forma.h";
  const massimoVoci = 400;  // un elenco più lungo (centinaia di misure rifiutate) si ferma qui

  // Gli script che il riquadro carica quando si prepara: la tabella e i sorgenti,
  // Prism con le grammatiche da cui viene quella del C++.
  const script = ["funzioni.js", "prism/prism-core.min.js", "prism/prism-clike.min.js",
    "prism/prism-c.min.js", "prism/prism-cpp.min.js"];

  // Il riquadro nella pagina: la frase della chiamata virtuale e due viste di
  // codice, la schermata (app/) e la forma (shapes/); accanto a forma.h, poche
  // frasi per chi impara. L'elenco delle chiamate sta accanto al disegno.
  const riquadro = document.getElementById("codice");
  const chiamate = document.getElementById("chiamate");
  const struttura = `
      <p class="frase" role="status"></p>
      <p class="annuncio per-i-lettori" aria-live="polite"></p>
      <div class="viste">
        <div class="spiegazione">
          <p><code>Forma</code> è una <strong>classe astratta</strong>: dice che cosa sa fare ogni
          forma (stamparsi, calcolare area e perimetro, disegnarsi) ma non come. Per
          questo non si crea mai un oggetto <code>Forma</code>, ma un <code>Quadrato</code>,
          un <code>Cerchio</code>…</p>
          <p>Un'<strong>operazione virtuale pura</strong>, scritta con <code>= 0</code>, non ha
          corpo: è una promessa che ogni classe derivata mantiene scrivendo la sua
          versione, con <code>override</code>.</p>
          <p>Le schermate tengono la forma che creano con un <strong>puntatore a
          <code>Forma</code></strong>: la stessa riga, <code>forma-&gt;stampa();</code>, stampa
          ogni forma, e ogni oggetto risponde con la sua <code>stampa</code>. Dopo un
          risultato, qui si vede quale.</p>
        </div>
        <section class="vista vista-schermata" hidden>
          <h3 class="nome-file"></h3>
          <div class="scorre" tabindex="0" role="region"></div>
        </section>
        <section class="vista vista-forma" hidden>
          <h3 class="nome-file"></h3>
          <div class="scorre" tabindex="0" role="region"></div>
        </section>
      </div>`;

  // --- I sorgenti, evidenziati da Prism, una riga per elemento ---

  // Le righe di un file come nodi del DOM: i gettoni di Prism divisi agli a capo.
  function righeEvidenziate(testo) {
    const righe = [[]];
    const aggiungi = (contenuto, classi) => {
      if (typeof contenuto === "string") {
        contenuto.split("\n").forEach((pezzo, indice) => {
          if (indice > 0) {
            righe.push([]);
          }
          if (pezzo !== "") {
            const nodo = classi.length === 0 ? document.createTextNode(pezzo) : elementoCon("span", classi, pezzo);
            righe.at(-1).push(nodo);
          }
        });
      } else if (Array.isArray(contenuto)) {
        contenuto.forEach((parte) => aggiungi(parte, classi));
      } else {
        aggiungi(contenuto.content, [...classi, "token", contenuto.type].concat(contenuto.alias ?? []));
      }
    };
    aggiungi(Prism.tokenize(testo, Prism.languages.cpp), []);
    if (testo.endsWith("\n")) {
      righe.pop();  // l'a capo finale chiude l'ultima riga, non ne apre una
    }
    return righe;
  }

  function elementoCon(nome, classi, testo) {
    const elemento = document.createElement(nome);
    elemento.className = [].concat(classi).join(" ");
    if (testo !== undefined) {
      elemento.textContent = testo;
    }
    return elemento;
  }

  // Un file mostrato: il suo elemento, le sue righe e il tratto segnato.
  class VistaDelFile {
    constructor(file) {
      this.file = file;
      this.elemento = elementoCon("code", "righe");
      this.elemento.dataset.file = file;
      this.righe = righeEvidenziate(sorgenti[file]).map((nodi, indice) => {
        const riga = elementoCon("span", "riga");
        const numero = elementoCon("span", "numero", String(indice + 1));
        numero.setAttribute("aria-hidden", "true");
        const testo = elementoCon("span", "testo");
        testo.append(...nodi);
        riga.append(numero, testo);
        this.elemento.append(riga);
        return riga;
      });
      this.segno = null;
    }

    // Segna le righe da prima a ultima (contano da 1): un <mark>, che i lettori di
    // schermo annunciano; la riga evidenziata, se c'è, lo è di più.
    segna(prima, ultima, evidenziata = null) {
      this.togliSegno();
      this.segno = elementoCon("mark", "segnate");
      this.righe[prima - 1].before(this.segno);
      this.segno.append(...this.righe.slice(prima - 1, ultima));
      this.righe[(evidenziata ?? 0) - 1]?.classList.add("evidenziata");
    }

    togliSegno() {
      if (this.segno !== null) {
        this.segno.replaceWith(...this.segno.childNodes);
        this.segno = null;
      }
      this.elemento.querySelector(".evidenziata")?.classList.remove("evidenziata");
    }

    testoDelleRighe(prima, ultima) {
      return sorgenti[this.file].split("\n").slice(prima - 1, ultima);
    }
  }

  const viste = new Map();
  function vista(file) {
    if (!viste.has(file)) {
      viste.set(file, new VistaDelFile(file));
    }
    return viste.get(file);
  }

  // --- Il riquadro ---

  // Le parti del riquadro, fatte una volta, dopo il menu (prepara).
  let parti = null;
  let preparato = null;  // la promessa di prepara

  // Uno script della pagina, caricato ora; la promessa si compie quando ha girato.
  function carica(sorgente) {
    return new Promise((risolvi, rifiuta) => {
      const elemento = document.createElement("script");
      elemento.src = sorgente;
      elemento.async = false;  // nell'ordine in cui sono aggiunti
      elemento.onload = risolvi;
      elemento.onerror = () => rifiuta(new Error(`${sorgente} non si carica`));
      document.head.append(elemento);
    });
  }

  // Carica gli script, fa le parti e mostra forma.h; una volta sola.
  function prepara() {
    preparato ??= Promise.all(script.map(carica)).then(() => {
      riquadro.insertAdjacentHTML("beforeend", struttura);
      const elenco = document.createElement("ol");
      elenco.hidden = true;
      chiamate.append(elenco);
      parti = {
        frase: riquadro.querySelector(".frase"),
        annuncio: riquadro.querySelector(".annuncio"),
        senzaChiamate: chiamate.querySelector(".senza-chiamate"),
        elenco,
        spiegazione: riquadro.querySelector(".spiegazione"),
        schermata: riquadro.querySelector(".vista-schermata"),
        forma: riquadro.querySelector(".vista-forma"),
      };
      mostraInizio();
    });
    return preparato;
  }

  // Un riquadro di codice (la schermata o la forma) che mostra un file.
  function mostraFile(contenitore, file) {
    const laVista = vista(file);
    contenitore.hidden = false;
    contenitore.querySelector(".nome-file").textContent = file;
    const righe = contenitore.querySelector(".scorre");
    righe.setAttribute("aria-label", `Il file ${file}`);
    if (righe.firstChild !== laVista.elemento) {
      righe.replaceChildren(laVista.elemento);
    }
    return {laVista, righe};
  }

  // Un file in un riquadro, che scorre da sé fino al tratto segnato, senza far
  // scorrere la pagina. Le frasi per chi impara stanno solo con forma.h
  // all'inizio: con le righe segnate le viste hanno tutto il posto, prima di
  // scorrere.
  function mostraNelRiquadro(contenitore, file, prima, ultima, evidenziata) {
    parti.spiegazione.hidden = true;
    const {laVista, righe} = mostraFile(contenitore, file);
    laVista.segna(prima, ultima, evidenziata);
    // la prima riga segnata in alto, se la riga evidenziata resta in vista
    const inizio = laVista.righe[prima - 1].offsetTop - laVista.elemento.offsetTop;
    const riga = laVista.righe[(evidenziata ?? prima) - 1];
    const fine = riga.offsetTop - laVista.elemento.offsetTop + riga.offsetHeight;
    const margine = riga.offsetHeight;
    const altezza = righe.clientHeight;
    let alto = inizio - margine;
    if (fine > alto + altezza) {
      alto = inizio;  // senza margine sopra, pur di vedere la prima riga
    }
    if (fine > alto + altezza) {
      alto = fine + margine - altezza;
    }
    righe.scrollTop = Math.max(0, alto);
  }

  // Segna una funzione della tabella: nel riquadro della schermata se è di app/,
  // in quello della forma altrimenti; e lo dice a chi usa un lettore di schermo.
  // Restituisce il riquadro delle righe segnate.
  function segnaFunzione(funzione) {
    const contenitore = funzione.file.startsWith("app/") ? parti.schermata : parti.forma;
    mostraNelRiquadro(contenitore, funzione.file, funzione.prima, funzione.ultima);
    const prima = vista(funzione.file).testoDelleRighe(funzione.prima, funzione.prima)[0].trim();
    const righe = funzione.prima === funzione.ultima
      ? `segnata la riga ${funzione.prima}` : `segnate le righe da ${funzione.prima} a ${funzione.ultima}`;
    parti.annuncio.textContent = `${funzione.nome}: ${righe} di ${funzione.file}: ${prima}`;
    return contenitore;
  }

  // Le righe segnate sullo schermo: dove il codice sta sotto l'elenco (il
  // telefono, il tablet) la pagina scorre fin lì, dalla prima vista segnata
  // all'ultima se ci stanno; sul desktop sono già in vista.
  function portaInVista(prima, ultima = prima) {
    const sopra = prima.getBoundingClientRect().top;
    const sotto = ultima.getBoundingClientRect().bottom;
    const testata = document.querySelector("header").getBoundingClientRect().bottom;
    if (sopra >= testata && sotto <= innerHeight) {
      return;
    }
    if (sotto - sopra <= innerHeight - testata) {
      scrollBy({top: sotto - innerHeight});  // l'ultima in fondo allo schermo
    } else {
      scrollBy({top: sopra - testata});  // la prima sotto la testata
    }
  }

  // Lo stato iniziale: forma.h e le frasi per chi impara, nessuna chiamata.
  function mostraInizio() {
    parti.frase.replaceChildren();
    parti.elenco.hidden = true;
    parti.elenco.replaceChildren();
    parti.senzaChiamate.hidden = false;
    parti.schermata.hidden = true;
    parti.spiegazione.hidden = false;
    const {laVista, righe} = mostraFile(parti.forma, mostratoAllInizio);
    laVista.togliSegno();
    righe.scrollTop = 0;
  }

  // --- L'elenco delle chiamate ---

  // Da una chiamata registrata alle voci dell'elenco: le chiamate uguali di seguito
  // (senza altre dentro) diventano una voce con il numero delle volte; una chiamata
  // dentro una con lo stesso nome (i distruttori, che il compilatore fa in due
  // funzioni) si fonde con lei.
  function voci(nodo) {
    let figli = conosciute(nodo.figli);
    while (figli.length === 1 && funzioni[figli[0].numero].nome === funzioni[nodo.numero].nome) {
      figli = conosciute(figli[0].figli);
    }
    const risultato = [];
    for (const figlio of figli.map(voci)) {
      const ultima = risultato.at(-1);
      if (ultima !== undefined && ultima.numero === figlio.numero &&
          ultima.figli.length === 0 && figlio.figli.length === 0) {
        ultima.volte += 1;
      } else {
        risultato.push(figlio);
      }
    }
    return {nodo, numero: nodo.numero, volte: 1, figli: risultato};
  }

  // Le chiamate che la tabella conosce: al posto di una che non conosce (non
  // dovrebbero essercene), quelle fatte dentro di lei.
  function conosciute(figli) {
    return figli.flatMap((figlio) =>
      (funzioni[figlio.numero] === undefined ? conosciute(figlio.figli) : [figlio]));
  }

  // Vero se sotto la voce ci sono solo aiuti (letture e controlli): la si ripiega.
  function soloAiuti(voce) {
    return voce.figli.every((figlio) => funzioni[figlio.numero].genere === "aiuto" && soloAiuti(figlio));
  }

  let voceVirtuale = null;  // il pulsante della chiamata virtuale spiegata

  function elementoDellaVoce(voce, virtuale) {
    const funzione = funzioni[voce.numero];
    const elemento = document.createElement("li");
    const pulsante = elementoCon("button", ["voce", funzione.genere]);
    pulsante.type = "button";
    pulsante.append(elementoCon("span", "nome", funzione.nome));
    if (voce.volte > 1) {
      pulsante.append(elementoCon("span", "volte", ` ×${voce.volte}`));
    }
    const dove = `${funzione.file.replace(/^.*\//, "")}:${funzione.prima}`;
    pulsante.append(elementoCon("span", "dove", dove));
    if (voce === virtuale) {
      pulsante.append(elementoCon("span", "etichetta", "chiamata virtuale"));
      voceVirtuale = pulsante;
    }
    pulsante.addEventListener("click", () => {
      if (pulsante === voceVirtuale) {
        mostraChiamataVirtuale(true);
        portaInVista(parti.schermata, parti.forma);
      } else {
        portaInVista(segnaFunzione(funzione));
      }
      for (const altro of parti.elenco.querySelectorAll("[aria-current]")) {
        altro.removeAttribute("aria-current");
      }
      pulsante.setAttribute("aria-current", "true");
    });
    elemento.append(pulsante);
    if (voce.figli.length > 0) {
      const figli = document.createElement("ol");
      figli.append(...voce.figli.map((figlio) => elementoDellaVoce(figlio, virtuale)));
      if (funzione.genere === "aiuto" && soloAiuti(voce)) {
        // letture e controlli: ripiegati, si aprono a richiesta
        const apri = elementoCon("button", "apri");
        apri.type = "button";
        apri.setAttribute("aria-expanded", "false");
        apri.setAttribute("aria-label", `Le chiamate dentro ${funzione.nome}`);
        apri.textContent = "+";
        figli.hidden = true;
        apri.addEventListener("click", () => {
          figli.hidden = !figli.hidden;
          apri.setAttribute("aria-expanded", String(!figli.hidden));
          apri.textContent = figli.hidden ? "+" : "−";
        });
        elemento.append(apri);
      }
      elemento.append(figli);
    }
    return elemento;
  }

  // --- La chiamata virtuale ---

  let spiegata = null;  // {schermata, chiamata, riga, classe}

  // Le due righe segnate insieme: la chiamata nella schermata e il corpo raggiunto.
  // La frase la annuncia il suo stato; scelta di nuovo dall'elenco, l'annuncio.
  function mostraChiamataVirtuale(annuncia) {
    const {schermata, chiamata, riga} = spiegata;
    mostraNelRiquadro(parti.schermata, schermata.file, schermata.prima, schermata.ultima, riga);
    segnaFunzione(chiamata);
    parti.annuncio.textContent = annuncia ? parti.frase.textContent : "";
  }

  // Nella schermata, la riga che chiama l'operazione attraverso un puntatore
  // ("forma->stampa();"), il nome del puntatore e la sua classe (dal parametro).
  function rigaDellaChiamata(schermata) {
    const righe = vista(schermata.file).testoDelleRighe(schermata.prima, schermata.ultima);
    const chiamata = new RegExp(`(\\w+)->${operazione}\\(`);
    const indice = righe.findIndex((riga) => chiamata.test(riga));
    if (indice < 0) {
      return null;
    }
    const puntatore = chiamata.exec(righe[indice])[1];
    const tipo = new RegExp(`(\\w+)\\s*\\*\\s*${puntatore}\\b`).exec(righe.join("\n"))?.[1] ?? "Forma";
    return {riga: schermata.prima + indice, puntatore, tipo};
  }

  function codiceInLinea(testo) {
    return elementoCon("code", [], testo);
  }

  // --- Una esecuzione del programma ---

  let attuale = null;  // la Registrazione dell'esecuzione in corso

  // Le chiamate di un'esecuzione, come il programma le fa: un albero di nodi
  // {numero, figli}. I nomi vengono dopo, dalla tabella.
  class Registrazione {
    constructor() {
      this.pila = [];     // le chiamate in corso, dalla più esterna
      this.radice = {numero: null, figli: []};
    }

    entra(numero) {
      const sopra = this.pila.at(-1) ?? this.radice;
      const nodo = {numero, figli: []};
      sopra.figli.push(nodo);
      this.pila.push(nodo);
    }

    // Anche le uscite che mancano (un'eccezione non passa dall'uscita) si chiudono qui.
    esce(numero) {
      const indice = this.pila.findLastIndex((nodo) => nodo.numero === numero);
      if (indice >= 0) {
        this.pila.length = indice;
      }
    }

    // Il risultato, quando la schermata lo disegna: classe è il nome della classe
    // dell'oggetto come lo dà typeid (la lunghezza, poi il nome: "8Quadrato").
    // Le chiamate in corso e quelle già fatte dentro ognuna, com'erano ora, vanno
    // al riquadro quando la pagina è libera, dopo che il terminale ha mostrato il
    // risultato; nell'albero resta solo la strada fino alla chiamata in corso.
    risultato(classe) {
      const inCorso = this.pila.map((nodo) => ({numero: nodo.numero, figli: [...nodo.figli]}));
      let sopra = this.radice;
      for (const nodo of this.pila) {
        sopra.figli = [nodo];
        sopra = nodo;
      }
      sopra.figli = [];
      const mostra = () => {
        if (attuale === this) {  // non dopo che un'esecuzione nuova ha rimesso il riquadro
          mostraRisultato(inCorso, classe.replace(/^\d+/, ""));
        }
      };
      prepara().then(() => requestIdleCallback(mostra, {timeout: 1000}));
    }
  }

  // La schermata è la chiamata in corso che ha chiamato l'operazione virtuale.
  function mostraRisultato(inCorso, classe) {
    const eVirtuale = (nodo) => {
      const funzione = funzioni[nodo.numero];
      return funzione?.virtuale && funzione.nome.endsWith(`::${operazione}`);
    };
    const nodoSchermata = inCorso.findLast((nodo) => nodo.figli.some(eVirtuale));
    if (nodoSchermata === undefined || funzioni[nodoSchermata.numero] === undefined) {
      return;
    }
    const nodoChiamata = nodoSchermata.figli.findLast(eVirtuale);
    const schermata = funzioni[nodoSchermata.numero];
    const chiamata = funzioni[nodoChiamata.numero];
    const trovata = rigaDellaChiamata(schermata);
    spiegata = {schermata, chiamata, riga: trovata?.riga ?? null};

    // l'elenco
    voceVirtuale = null;
    const radice = voci(nodoSchermata);
    const virtuale = radice.figli.find((voce) => voce.nodo === nodoChiamata);
    let restano = massimoVoci;
    const limita = (voce) => {
      restano -= 1;
      const figli = [];
      for (const figlio of voce.figli) {
        if (restano <= 0) {
          break;
        }
        figli.push(limita(figlio));
      }
      voce.figli = figli;
      return voce;
    };
    parti.elenco.replaceChildren(elementoDellaVoce(limita(radice), virtuale));
    parti.elenco.firstChild.firstChild.classList.add("schermata");
    parti.elenco.hidden = false;
    parti.senzaChiamate.hidden = true;

    // la frase, fatta dall'esecuzione
    const frase = [];
    if (trovata !== null) {
      frase.push(codiceInLinea(trovata.puntatore), " è un puntatore a ", codiceInLinea(trovata.tipo),
        ", ma l'oggetto a cui punta è un ", codiceInLinea(classe),
        ": la chiamata virtuale arriva a ", codiceInLinea(chiamata.nome), ".");
    } else {
      frase.push("L'oggetto è un ", codiceInLinea(classe), ".");
    }
    parti.frase.replaceChildren(...frase);
    mostraChiamataVirtuale(false);
    voceVirtuale?.setAttribute("aria-current", "true");
  }

  return {
    prepara,

    // Un'esecuzione nuova del programma: il riquadro torna com'era all'inizio.
    nuovaEsecuzione() {
      if (parti !== null) {
        mostraInizio();
      }
      attuale = new Registrazione();
      return attuale;
    },

    // Il fuoco della tastiera nel riquadro: sulla voce segnata dell'elenco, o sul
    // codice mostrato.
    daiIlFuoco() {
      const voce = parti?.elenco.querySelector("[aria-current]");
      const vista = riquadro.querySelector(".vista:not([hidden]) .scorre");
      (voce ?? vista ?? riquadro).focus();
    },
  };
})();
