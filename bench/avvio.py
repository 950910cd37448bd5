#!/usr/bin/env python3
"""Scrive cmake/avvio.ld: l'elenco delle sezioni di codice che forme esegue
dall'avvio all'uscita, che il linker mette insieme all'inizio del codice.

Il sistema carica le pagine del codice a blocchi di 64 KiB, al primo uso di
ciascun blocco; le funzioni che l'avvio esegue (la libreria C, i flussi e i
locale della libreria C++, forme) sono sparse in tutto il codice e toccano quasi
ogni blocco. Messe insieme, i blocchi da caricare sono pochi.

Compila forme in Release con la mappa del linker, lo esegue sotto callgrind nei
modi in cui bench/prestazioni.sh lo misura (e una sessione con ogni forma), e
cerca nella mappa le sezioni che contengono le istruzioni eseguite. Sotto
valgrind la libreria C sceglie le varianti delle funzioni di stringa per il
processore di valgrind, non per quello vero: di queste prende tutte le varianti.
Poi esegue forme davvero, con perf, e aggiunge la sezione di ogni primo accesso
a un blocco di codice fuori dall'elenco (ciò che sotto valgrind non gira), finché
non ne restano.

Da rieseguire quando il codice dell'avvio cambia; un elenco vecchio non rompe
niente, rende solo l'avvio più lento.

Uso: bench/avvio.py [cartella di build]   (predefinita: build-avvio)
Servono valgrind e, per il secondo passo, perf.
"""

import bisect
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# Una sezione d'ingresso nel codice: (inizio, fine, nome della sezione, file).
Sezione = tuple[int, int, str, str]

RADICE = Path(__file__).resolve().parent.parent
USCITA = RADICE / "cmake" / "avvio.ld"

# Gli ingressi: e al menu, la fine dell'input al menu, a una richiesta, alla
# pausa, e una sessione con ogni forma e un valore rifiutato.
INGRESSI = {
    "subito": "e\n",
    "fine-al-menu": "",
    "fine-alla-richiesta": "1\n",
    "fine-alla-pausa": "1\n5\n",
    "sessione": "1\nx\n5\nx\n2\n3\n4\nx\n3\n3\n4\n5\nx\n4\n5\n4\nx\n5\n2\nx\ne\n",
}


def compila(cartella: Path, mappa: Path) -> Path:
    subprocess.run(["cmake", "-S", str(RADICE), "-B", str(cartella),
                    "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF",
                    f"-DCMAKE_EXE_LINKER_FLAGS=-Wl,-Map={mappa}"],
                   check=True, stdout=subprocess.DEVNULL)
    (cartella / "forme").unlink(missing_ok=True)  # così il linker riscrive la mappa
    subprocess.run(["cmake", "--build", str(cartella), "--target", "forme"],
                   check=True, stdout=subprocess.DEVNULL)
    return cartella / "forme"


def istruzioni_eseguite(forme: Path, lavoro: Path) -> set[int]:
    """Gli indirizzi di tutte le istruzioni eseguite, da tutti gli ingressi."""
    indirizzi = set()
    for nome, testo in INGRESSI.items():
        traccia = lavoro / f"callgrind.{nome}"
        subprocess.run(["valgrind", "--tool=callgrind", "--dump-instr=yes",
                        "--compress-pos=no", f"--callgrind-out-file={traccia}", str(forme)],
                       input=testo.encode(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        for riga in traccia.read_text().splitlines():
            if trovato := re.match(r"0x([0-9a-f]+) ", riga):
                indirizzi.add(int(trovato.group(1), 16))
    return indirizzi


def sezioni_di_codice(mappa: Path) -> list[Sezione]:
    """Le sezioni d'ingresso che il linker ha messo nel codice, per indirizzo."""
    sezioni = []
    nel_codice = False
    nome_lungo = None
    for riga in mappa.read_text().splitlines():
        if re.match(r"^\.text(\.avvio)?\s", riga):
            nel_codice = True
            continue
        if re.match(r"^\S", riga):
            nel_codice = False
        if not nel_codice:
            continue
        # un nome lungo sta da solo sulla sua riga, l'indirizzo sulla seguente
        if trovato := re.match(r"^ (\.text\S*)$", riga):
            nome_lungo = trovato.group(1)
            continue
        trovato = re.match(r"^ (\.text\S*)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", riga)
        if trovato:
            nome = trovato.group(1) or nome_lungo
            inizio, lunghezza = int(trovato.group(2), 16), int(trovato.group(3), 16)
            if nome and lunghezza:
                sezioni.append((inizio, inizio + lunghezza, nome, trovato.group(4)))
        nome_lungo = None
    return sorted(sezioni)


def membro(file: str) -> tuple[str, str]:
    """(archivio, oggetto) di un file della mappa; archivio vuoto per un oggetto."""
    if trovato := re.match(r"^(.*)\((.*)\)$", file):
        return Path(trovato.group(1)).name, trovato.group(2)
    return "", Path(file).name


def modello(file: str, sezione: str) -> str:
    archivio, oggetto = membro(file)
    return f"*{archivio}:{oggetto}({sezione})" if archivio else f"*{oggetto}({sezione})"


def esegui_con_perf(forme: Path, lavoro: Path) -> set[int] | None:
    """Gli indirizzi dei primi accessi a ogni blocco (page fault), eseguendo forme
    davvero: trovano il codice che sotto valgrind non gira. None senza perf."""
    indirizzi = set()
    for nome, testo in INGRESSI.items():
        dati = lavoro / f"perf.{nome}"
        try:
            subprocess.run(["perf", "record", "-q", "-e", "page-faults", "-c", "1", "-d",
                            "-o", str(dati), str(forme)], input=testo.encode(),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            letto = subprocess.run(["perf", "script", "-i", str(dati), "-F", "addr"],
                                   capture_output=True, text=True, check=True)
        except (FileNotFoundError, subprocess.CalledProcessError):
            return None
        indirizzi.update(int(riga, 16) for riga in letto.stdout.split())
    return indirizzi


def nelle_sezioni(indirizzi: set[int], sezioni: list[Sezione]) -> set[tuple[str, str]]:
    """Le sezioni (file, nome) che contengono almeno uno degli indirizzi."""
    inizi = [sezione[0] for sezione in sezioni]
    trovate = set()
    for indirizzo in indirizzi:
        i = bisect.bisect_right(inizi, indirizzo) - 1
        if i >= 0 and indirizzo < sezioni[i][1]:
            trovate.add((sezioni[i][3], sezioni[i][2]))
    return trovate


def con_le_varianti(usate: set[tuple[str, str]],
                    sezioni: list[Sezione]) -> set[tuple[str, str]]:
    """Le varianti di una funzione della libreria C (strlen.o sceglie all'avvio
    fra strlen-sse2.o, strlen-avx2.o, strlen-evex.o...): tutte, se ne è eseguita
    una."""
    libreria_c = {membro(file)[1] for _, _, _, file in sezioni if membro(file)[0] == "libc.a"}
    scelte = set()
    for file, _ in usate:
        archivio, oggetto = membro(file)
        base, variante, _ = oggetto.partition("-")
        if archivio == "libc.a" and variante and f"{base}.o" in libreria_c:
            scelte.add(base)
    return usate | {(file, nome) for _, _, nome, file in sezioni
                    if membro(file)[0] == "libc.a" and membro(file)[1].partition("-")[0] in scelte}


def scrivi(ordine: list[tuple[str, str]]) -> None:
    righe = dict.fromkeys(modello(file, nome) for file, nome in ordine)
    USCITA.write_text(
        "/* Il codice che forme esegue dall'avvio all'uscita, insieme all'inizio del\n"
        "   codice: il sistema ne carica meno blocchi. Scritto da bench/avvio.py (non a\n"
        "   mano); un elenco vecchio non rompe niente. */\n"
        "SECTIONS\n{\n  .text.avvio :\n  {\n"
        + "".join(f"    {riga}\n" for riga in righe)
        + "  }\n}\nINSERT BEFORE .text;\n")


def main() -> None:
    cartella = Path(sys.argv[1] if len(sys.argv) > 1 else RADICE / "build-avvio").resolve()
    mappa = cartella / "forme.map"
    with tempfile.TemporaryDirectory() as temporanea:
        lavoro = Path(temporanea)
        forme = compila(cartella, mappa)
        sezioni = sezioni_di_codice(mappa)
        usate = con_le_varianti(nelle_sezioni(istruzioni_eseguite(forme, lavoro), sezioni),
                                sezioni)
        # nell'ordine in cui stanno ora
        ordine = [(file, nome) for _, _, nome, file in sezioni if (file, nome) in usate]
        scrivi(ordine)
        # Poi forme vero, finché non tocca più blocchi fuori dall'elenco: ogni
        # giro trova il primo accesso a ciascun blocco.
        for _ in range(10):
            forme = compila(cartella, mappa)
            sezioni = sezioni_di_codice(mappa)
            primi_accessi = esegui_con_perf(forme, lavoro)
            if primi_accessi is None:
                print("senza perf: solo ciò che gira sotto valgrind", file=sys.stderr)
                break
            nuove = con_le_varianti(nelle_sezioni(primi_accessi, sezioni), sezioni) - set(ordine)
            if not nuove:
                break
            ordine += sorted(nuove)
            scrivi(ordine)
        elencate = set(ordine)
        byte = sum(fine - inizio for inizio, fine, nome, file in sezioni
                   if (file, nome) in elencate)
    print(f"{USCITA.relative_to(RADICE)}: {len(ordine)} sezioni, {byte} byte di codice")


if __name__ == "__main__":
    main()
