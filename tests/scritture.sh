#!/bin/sh
# Una sessione di 20.000 schermate da un file: l'uscita va scritta a blocchi, non
# una riga alla volta (al più una chiamata write ogni 20 schermate, cioè ogni 4 KiB
# circa), e tutta (il testo scritto è quello di 20.000 schermate).
set -eu
strace=$1
forme=$2
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
awk 'BEGIN { for (i = 0; i < 20000; i++) print "1\n5\nx"; print "e" }' >"$cartella/ingresso"
# forme esce con 1 dal menu
"$strace" -f -qq -c -o "$cartella/conteggio" -e trace=write,writev \
    "$forme" <"$cartella/ingresso" >"$cartella/uscita" || [ $? -eq 1 ]
chiamate=$(awk '$NF == "total" { print $(NF-1) }' "$cartella/conteggio")
schermate=$(grep -c 'perimetro = 20$' "$cartella/uscita")
echo "$chiamate chiamate write per $schermate schermate"
test "$schermate" -eq 20000
test "$chiamate" -le 1000
