#!/bin/sh
# Installa in una cartella temporanea e controlla ciò che vi si trova. Dopo la
# build, l'eventuale emulatore che esegue il programma (qemu-user con le opzioni).
set -eu
build=$1
shift
destinazione=$(mktemp -d)
trap 'rm -rf "$destinazione"' EXIT
cmake --install "$build" --prefix "$destinazione" >/dev/null
test -x "$destinazione/bin/forme"
test -f "$destinazione/share/man/man1/forme.1"
grep -q '^\.TH FORME 1' "$destinazione/share/man/man1/forme.1"
"$@" "$destinazione/bin/forme" --version | grep -q '^forme [0-9]'
echo "installazione completa in $destinazione"
