#!/usr/bin/env bash
# Tempo del processo intero: una sessione che esce subito e una di 1000
# schermate (quadrato, lato 5, pausa) da uno standard input preparato.
# Uso: bench/tempi.sh [percorso di forme]   (predefinito: build/forme)
set -euo pipefail
forme=${1:-build/forme}
ripetizioni=20

cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
printf 'e\n' >"$cartella/subito"
for _ in $(seq 1000); do printf '1\n5\nx\n'; done >"$cartella/schermate"
printf 'e\n' >>"$cartella/schermate"

# Microsecondi medi di una sessione con l'input dato.
media_us() {
    local inizio fine
    inizio=$(date +%s%N)
    for _ in $(seq "$ripetizioni"); do
        "$forme" <"$1" >/dev/null || true
    done
    fine=$(date +%s%N)
    echo $(((fine - inizio) / ripetizioni / 1000))
}

subito=$(media_us "$cartella/subito")
schermate=$(media_us "$cartella/schermate")
echo "sessione che esce subito:   $subito µs"
echo "sessione di 1000 schermate: $schermate µs"
echo "per schermata:              $(((schermate - subito) / 1000)).$(((schermate - subito) % 1000 / 100)) µs"
