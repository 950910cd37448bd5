#!/bin/sh
# Il file copyright del pacchetto Debian, nel formato leggibile dalle macchine
# (copyright-format 1.0), dal file LICENSE: chi ha il copyright e il testo della
# licenza MIT, che Debian chiama Expat; per un forme collegato staticamente, anche
# le licenze delle librerie che contiene: tutte (statico), o tutte tranne la
# libreria C, che carica dal sistema (libc-condivisa).
# Uso: copyright-debian.sh LICENSE USCITA [statico|libc-condivisa]
set -eu
licenza=$1
uscita=$2
collegamento=${3:-}
trap 'rm -f "$uscita.nuovo"' EXIT  # un file a metà non resta

titolari=$(sed -n 's/^Copyright (c) //p' "$licenza")
if [ -z "$titolari" ]; then
    echo "$licenza: manca la riga \"Copyright (c) ANNO TITOLARI\"" >&2
    exit 1
fi
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: forme"
    case $collegamento in
    statico)
        cat <<FINE
Comment: forme è collegato staticamente con la libreria C GNU (LGPL 2.1 o
 successiva), con la libreria standard del C++ di GCC (GPL 3 o successiva
 con l'eccezione della libreria di runtime di GCC) e con la libreria tinfo di
 ncurses (licenza di tipo X11). I loro sorgenti sono nei pacchetti Debian
 glibc, gcc e ncurses; con i sorgenti di forme si può ricollegarlo.
FINE
        ;;
    libc-condivisa)
        cat <<FINE
Comment: forme è collegato staticamente con la libreria standard del C++ di
 GCC (GPL 3 o successiva con l'eccezione della libreria di runtime di GCC) e
 con la libreria tinfo di ncurses (licenza di tipo X11); la libreria C la
 carica dal sistema. I loro sorgenti sono nei pacchetti Debian gcc e ncurses;
 con i sorgenti di forme si può ricollegarlo.
FINE
        ;;
    esac
    cat <<FINE

Files: *
Copyright: $titolari
License: Expat
FINE
    # il testo dopo la riga del copyright, con le righe vuote scritte " ."
    sed '1,/^Copyright (c) /d' "$licenza" | sed '1{/^$/d;}; s/^$/./; s/^/ /'
} >"$uscita.nuovo"
mv "$uscita.nuovo" "$uscita"
