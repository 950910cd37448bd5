#!/bin/sh
# Il changelog del pacchetto Debian (formato di deb-changelog(5)) da CHANGELOG.md:
# ogni voce "## VERSIONE (AAAA-MM-GG)" con il suo elenco ("- " apre un punto, due
# spazi lo continuano) diventa una voce di Debian. La prima voce deve essere la
# versione del programma, e nessuna riga può superare 80 caratteri.
# Uso: changelog-debian.sh CHANGELOG.md VERSIONE "Nome <indirizzo>" USCITA
set -eu
sorgente=$1
versione=$2
manutentore=$3
uscita=$4
trap 'rm -f "$uscita.nuovo"' EXIT  # un file a metà non resta

prima=$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$sorgente" | head -n 1)
if [ "$prima" != "$versione" ]; then
    echo "$sorgente: la prima voce è la versione '$prima', ma il programma è la $versione" >&2
    exit 1
fi

LC_ALL=C awk -v manutentore="$manutentore" -v sorgente="$sorgente" '
function errore(messaggio) {
    printf "%s:%d: %s\n", sorgente, NR, messaggio > "/dev/stderr"
    fallito = 1
    exit 1
}
# la riga di chiusura di una voce: chi e quando
function chiudi() {
    if (data != "") {
        print ""
        print " -- " manutentore "  " data
    }
}
/^## / {
    chiudi()
    giorno = $3
    if (NF != 3 || giorno !~ /^\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/)
        errore("il titolo di una voce è \"## VERSIONE (AAAA-MM-GG)\"")
    comando = "date -u -R -d " substr(giorno, 2, 10)
    data = ""
    comando | getline data
    close(comando)
    if (data == "")
        errore("data non valida: " giorno)
    if (voci++)
        print ""
    print "forme (" $2 ") unstable; urgency=medium"
    print ""
    next
}
data == "" { next }  # il titolo e la presentazione, prima della prima voce
/^$/ { next }
{
    caratteri = $0
    gsub(/[\200-\277]/, "", caratteri)  # i byte che continuano un carattere UTF-8
    if (length(caratteri) > 76)
        errore("riga troppo lunga per il changelog di Debian (al massimo 76 caratteri)")
}
/^- / { print "  * " substr($0, 3); next }
/^  [^ ]/ { print "    " substr($0, 3); next }
{ errore("una riga di una voce comincia con \"- \" o con due spazi") }
END {
    if (fallito)
        exit 1
    chiudi()
}
' "$sorgente" >"$uscita.nuovo"
mv "$uscita.nuovo" "$uscita"
