#!/bin/sh
# forme.exe sotto Wine su un terminale (tmux), letto come lo mostra il terminale:
# la console di Wine disegna con i propri movimenti del cursore, quindi si
# confronta lo schermo (capture-pane), non i byte. Ogni attesa ha un limite. Poi
# il testo non ASCII in una console che non è in UTF-8, scritto e letto dalla riga
# di comando, con la code page della console uguale prima e dopo.
# Uso: console_windows.sh TMUX WINE FORME.EXE (WINEPREFIX preparato dall'ambiente)
set -eu
# testo in UTF-8 fra il terminale, tmux e Wine, che ne fa la riga di comando in UTF-16
export LC_ALL=C.UTF-8
tmux=$1
wine=$2
forme=$3

cartella=$(mktemp -d)
socket="forme-wine-$$"  # un server tmux tutto suo
t() { "$tmux" -L "$socket" -f "$cartella/tmux.conf" "$@"; }
trap 't kill-server 2>/dev/null || true; rm -rf "$cartella"' EXIT
# finito il programma lo schermo resta da leggere
echo 'set -g remain-on-exit on' >"$cartella/tmux.conf"

schermo() { t capture-pane -p; }

fallisce() {
    echo "FALLITO: $*"
    echo "--- lo schermo:"
    schermo
    exit 1
}

# attendi TESTO [VIETATO]: al più 60 s finché TESTO è sullo schermo; se invece
# compare VIETATO, fallisce subito.
attendi() {
    fine=$(($(date +%s) + 60))
    until schermo | grep -qF -- "$1"; do
        if [ -n "${2:-}" ] && schermo | grep -qF -- "$2"; then
            fallisce "«$2» sullo schermo, atteso «$1»"
        fi
        [ "$(date +%s)" -lt "$fine" ] || fallisce "dopo 60 s non si vede «$1»"
        sleep 0.05
    done
}

assente() {
    if schermo | grep -qF -- "$1"; then fallisce "«$1» è ancora sullo schermo"; fi
}

t new-session -d -x 80 -y 30 "'$wine' '$forme'; echo \"stato=\$?\""
attendi "e - Esci"

# 1 senza Invio apre il quadrato; il menu non c'è più
t send-keys 1
attendi "Inserisci il lato :"  # capture-pane toglie gli spazi in fondo alle righe
assente "e - Esci"

# 5 e Invio calcolano
t send-keys 5 Enter
attendi "perimetro = 20" "Valore non valido"
schermo | grep -q "lato = 5" || fallisce "manca il lato"
schermo | grep -q "area = 25" || fallisce "manca l'area"

# La pausa attende un tasto nuovo (l'Invio del numero non conta): il 2 chiude la
# pausa e riporta al menu, non apre il rettangolo.
t send-keys 2
attendi "e - Esci" "Inserisci la base"

# Al menu una freccia e F5 non aprono nulla (F5 non è letto come i suoi byte
# ESC [ 1 5 ~, il cui 1 aprirebbe il quadrato); e esce con stato 1. La console di
# Wine manda la freccia come i due codici di _getch e da un terminale non manda
# affatto F5; un secondo codice letto come tasto ridisegnerebbe solo il menu.
t send-keys Up
t send-keys F5
t send-keys e
attendi "stato=" "Inserisci"
schermo | grep -qx "stato=1" || fallisce "stato di uscita diverso da 1"
# il menu resta, e il tasto e non vi è scritto dopo «Esci»
schermo | grep -qx "[[:space:]]*e - Esci" || fallisce "il tasto del menu è stato scritto"
if schermo | grep -qx "[[:space:]]*Quadrato"; then fallisce "una freccia o F5 hanno aperto il quadrato"; fi

# In cmd, con la console nella sua code page (non UTF-8): l'aiuto con è e π, e una
# forma scritta con una lettera accentata, mostrati come sono; la code page dopo
# forme.exe è quella di prima.
t kill-server
windows() { "$wine" winepath -w "$1" 2>/dev/null; }
prima=$(windows "$cartella")'\prima.txt'
dopo=$(windows "$cartella")'\dopo.txt'
echo 'set -g remain-on-exit on' >"$cartella/tmux.conf"
t new-session -d -x 120 -y 50 \
    "'$wine' cmd /c 'chcp > $prima & $(windows "$forme") --help & $(windows "$forme") quadràto 5 & chcp > $dopo'; echo finito=\$?"
attendi "finito="
schermo | grep -qF "Lo stato di uscita è 1" || fallisce "la è dell'aiuto non si vede"
schermo | grep -qF "per π il valore 3.14" || fallisce "il π dell'aiuto non si vede"
schermo | grep -qF 'forma sconosciuta: "quadràto"' || fallisce "l'argomento non è come è stato scritto"
codice=$(tr -dc '0-9' <"$cartella/prima.txt")
[ -n "$codice" ] && [ "$codice" != 65001 ] || fallisce "la console è già in UTF-8 ($codice)"
cmp -s "$cartella/prima.txt" "$cartella/dopo.txt" ||
    fallisce "la code page è cambiata: $(cat "$cartella/prima.txt") poi $(cat "$cartella/dopo.txt")"
echo "console di Windows sotto Wine: tasti, pulizia, pausa e uscita come attesi; testo UTF-8 mostrato"
echo "com'è nella code page $codice, che resta"
