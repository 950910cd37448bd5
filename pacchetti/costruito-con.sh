#!/bin/sh
# Un forme collegato staticamente contiene codice di altri pacchetti: il .deb lo
# dichiara, con i pacchetti sorgente e le loro versioni, come Debian vuole.
# Static-Built-Using (dpkg-deb 1.21.3 e seguenti) nomina tutti quelli da cui il
# linker ha preso qualcosa, per sapere che forme va ricompilato quando uno cambia
# (una correzione di sicurezza della libreria C, per esempio); Built-Using quelli
# i cui sorgenti l'archivio deve tenere per la licenza: la libreria C GNU (LGPL),
# che si ricollega con forme. Le librerie vengono dalla mappa del linker, i
# pacchetti da dpkg: tutto quando il pacchetto si fa.
# Uso: costruito-con.sh MAPPA PACCHETTO.deb (il pacchetto è riscritto con i campi)
set -eu
mappa=$1
deb=$2
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT

# I file delle librerie: gli archivi da cui il linker ha preso un membro e i file
# oggetto dell'avvio (crt1.o e simili), con il loro percorso vero.
{
    sed -n 's/^\(\/[^ (]*\.a\)(.*/\1/p' "$mappa"
    sed -n 's/^LOAD \(\/.*\.o\)$/\1/p' "$mappa"
} | xargs -r realpath | sort -u >"$cartella/file"
if [ ! -s "$cartella/file" ]; then
    echo "$mappa: nessuna libreria collegata" >&2
    exit 1
fi

# Il pacchetto di ogni file, poi il suo pacchetto sorgente con la versione.
: >"$cartella/statici"
: >"$cartella/licenza"
while read -r file; do
    if ! pacchetto=$(dpkg -S "$file" 2>/dev/null); then
        echo "$file non viene da un pacchetto: il .deb non saprebbe dire che cosa contiene" >&2
        exit 1
    fi
    sorgente=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' "${pacchetto%%: *}")
    echo "$sorgente" >>"$cartella/statici"
    case $file in
    */libc.a) echo "$sorgente" >>"$cartella/licenza" ;;
    esac
done <"$cartella/file"
elenco() { sort -u "$1" | sed ':a;N;$!ba;s/\n/, /g'; }

# I campi prima della descrizione, che resta l'ultima; il pacchetto rifatto con
# dpkg-deb, con i file di root come quello di CPack.
dpkg-deb -R "$deb" "$cartella/pacchetto"
controllo="$cartella/pacchetto/DEBIAN/control"
awk -v licenza="$(elenco "$cartella/licenza")" -v statici="$(elenco "$cartella/statici")" '
    /^Description:/ {
        if (licenza != "") print "Built-Using: " licenza
        print "Static-Built-Using: " statici
    }
    { print }' "$controllo" >"$controllo.nuovo"
mv "$controllo.nuovo" "$controllo"
dpkg-deb --root-owner-group --build "$cartella/pacchetto" "$deb" >/dev/null
