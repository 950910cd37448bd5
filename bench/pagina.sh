#!/usr/bin/env bash
# Le cifre della pagina web nel README, misurate in un'esecuzione sola di questo
# script: la dimensione di tutta la cartella della pagina compressa con gzip (ogni
# file come lo manda un server, gzip al livello predefinito), e il tempo dalla
# navigazione al menu disegnato, rispetto alla stessa pagina con il solo
# terminale vuoto (mediane di N aperture alternate, in Chromium headless), e il
# tempo di un incolla di 1 MB a una richiesta (mediana di N).
# Stampa la tabella del README; esce con errore se la pagina supera 330 KB.
# Uso: bench/pagina.sh [aperture]   (predefinite: 10)
# La pagina è quella della build web (build-web, CMakePresets.json). Servono
# emscripten, nodejs (npm) e chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-web
aperture=${1:-10}
massimo=330000  # 330 KB, da 1000 byte

# La pagina, con il comando del README (niente da fare se è già compilata).
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
pagina=$build/pagina

# kB con una cifra decimale e la virgola, come nel README
kb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1000 }' | tr . ,; }

compressa=0
mapfile -t file < <(find "$pagina" -type f | LC_ALL=C sort)
for percorso in "${file[@]}"; do
    compressa=$((compressa + $(gzip -c "$percorso" | wc -c)))
done
programma=$(($(gzip -c "$pagina/forme.js" | wc -c) + $(gzip -c "$pagina/forme-wasm.js" | wc -c)))
terminale=$(gzip -c "$pagina/xterm/xterm.js" | wc -c)
codice=0  # il riquadro del codice: il modulo, i sorgenti con la tabella, Prism
for percorso in "$pagina"/codice.* "$pagina"/funzioni.js "$pagina"/prism/*; do
    codice=$((codice + $(gzip -c "$percorso" | wc -c)))
done

tempi=$(node bench/pagina.mjs "$pagina" "$build/npm/node_modules" "$aperture")
valore() { awk -v chiave="$1" '$1 == chiave { print $2 }' <<<"$tempi"; }
menu=$(valore menu_ms)
vuota=$(valore vuota_ms)
rapporto=$(awk -v a="$menu" -v b="$vuota" 'BEGIN { printf "%.2f", a / b }' | tr . ,)
incollaCifre=$(valore incolla_cifre_ms)
incollaRisultato=$(valore incolla_risultato_ms)

modello=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
chromium=$(valore chromium)
echo "Misure del $(date +%F) su $(nproc) core $modello, Chromium $chromium headless:"
echo
echo "| misura | valore | obiettivo |"
echo "|---|---|---|"
echo "| la cartella della pagina (${#file[@]} file) compressa con gzip | $(kb "$compressa") KB (il programma, forme.js e forme-wasm.js, $(kb "$programma") KB; xterm.js $(kb "$terminale") KB; il riquadro del codice $(kb "$codice") KB) | ≤ 330 KB |"
echo "| dalla navigazione al menu disegnato, mediana di $aperture aperture | $menu ms | |"
echo "| la stessa pagina con il solo terminale vuoto, mediana di $aperture aperture | $vuota ms | |"
echo "| rapporto fra le due | ${rapporto}× | ≤ 1,3× |"
echo "| un incolla di 1 MB di cifre alla richiesta del lato, fino allo schermo aggiornato, mediana di $aperture | $incollaCifre ms | < 1 s |"
echo "| un incolla di «5», Invio e 1 MB alla richiesta del lato, fino al risultato e alla pausa, mediana di $aperture | $incollaRisultato ms | < 1 s |"

if [ "$compressa" -gt "$massimo" ]; then
    echo "ERRORE: la pagina compressa è di $compressa byte, più di $massimo" >&2
    exit 1
fi
