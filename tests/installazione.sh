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
# la pagina di manuale, compressa, con la versione del programma
versione=$("$@" "$destinazione/bin/forme" --version | sed -n 's/^forme \([0-9][0-9.]*\)$/\1/p')
test -n "$versione"
gzip -dc "$destinazione/share/man/man1/forme.1.gz" | grep -q "^\.TH FORME 1 .* \"forme $versione\" "
# il copyright e il changelog, anche loro con la versione del programma
grep -q '^License: Expat$' "$destinazione/share/doc/forme/copyright"
gzip -dc "$destinazione/share/doc/forme/changelog.gz" | head -n 1 | grep -q "^forme ($versione) "
# il completamento di bash, nel file che bash-completion cerca per il comando forme:
# le parole della riga di comando, l'ultima quella da completare
completamento="$destinazione/share/bash-completion/completions/forme"
test -f "$completamento"
completa() {
    atteso=$1
    shift
    ottenuto=$(bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _forme
                        echo "${COMPREPLY[*]}"' sh "$completamento" "$@")
    if [ "$ottenuto" != "$atteso" ]; then
        echo "completamento di '$*': '$ottenuto' invece di '$atteso'" >&2
        exit 1
    fi
}
completa "rettangolo rombo" forme r
completa "--help --version --svg" forme --
completa "quadrato rettangolo triangolo rombo cerchio --help --version --svg" forme ''
completa "triangolo" forme --svg t
completa "quadrato rettangolo triangolo rombo cerchio" forme --svg -- ''
completa "rettangolo rombo" forme -- r
completa "" forme --svg quadrato ''
completa "" forme quadrato ''
completa "" forme ce 2
test "$(bash -c '. "$1"; complete -p forme' sh "$completamento")" = "complete -F _forme forme"
# i completamenti di zsh (sotto un prefisso che non è /usr, dove zsh cerca ciò che
# l'amministratore installa) e di fish, leggibili da tutti; le shell li provano
# interattive in pacchetti/prova.sh
for file in share/zsh/site-functions/_forme share/fish/vendor_completions.d/forme.fish; do
    if [ "$(stat -c %a "$destinazione/$file" 2>/dev/null)" != 644 ]; then
        echo "manca $file, o non è leggibile da tutti" >&2
        exit 1
    fi
done
head -n 1 "$destinazione/share/zsh/site-functions/_forme" | grep -qx '#compdef forme'
echo "installazione completa in $destinazione"
