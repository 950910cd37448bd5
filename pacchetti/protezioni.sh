#!/usr/bin/env bash
# Le protezioni di un forme installato, lette nel binario stesso, non nelle opzioni
# con cui lo si è compilato. Uso:
#   pacchetti/protezioni.sh FORME_INSTALLATO FORME_DELLA_BUILD   (Linux, ELF)
#   pacchetti/protezioni.sh FORME.EXE                             (Windows, PE)
# Linux, come un programma Debian compilato con hardening=+all: indipendente dalla
# posizione (tipo DYN, flag PIE), tabelle del collegamento in sola lettura dopo
# l'avvio (GNU_RELRO e BIND_NOW), nessun segmento scrivibile ed eseguibile, nei
# segmenti eseguibili solo codice (né intestazioni né dati costanti), pila non
# eseguibile, e la protezione della pila nelle funzioni di forme. L'eseguibile
# installato è spogliato: i nomi delle funzioni e il file da cui vengono li dà
# quello della build, purché sia lo stesso collegamento (lo stesso build-id).
# Windows: DYNAMIC_BASE (con le rilocazioni), HIGH_ENTROPY_VA e NX_COMPAT.
# Servono readelf e objdump di binutils e, per ARM, quelli dei compilatori incrociati.
set -euo pipefail
export LC_ALL=C
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
installato=$1
errori=0

male() {
    echo "ERRORE: $installato: $*" >&2
    errori=$((errori + 1))
}

if [[ $(head -c 2 "$installato") == MZ ]]; then
    intestazione=$(objdump -p "$installato")
    for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
        grep -qw "$flag" <<<"$intestazione" || male "manca $flag"
    done
    # senza rilocazioni Windows non può spostarlo, DYNAMIC_BASE o no
    grep -q 'relocations stripped' <<<"$intestazione" && male "rilocazioni tolte"
    [ "$errori" -eq 0 ] || exit 1
    echo "$installato: DYNAMIC_BASE, HIGH_ENTROPY_VA, NX_COMPAT"
    exit 0
fi

build=${2:?"uso: $0 FORME_INSTALLATO FORME_DELLA_BUILD"}
case $(readelf -h "$installato" | awk -F': *' '/Machine:/ { print $2 }') in
Advanced\ Micro\ Devices\ X86-64) prefisso="" opzioni=() ;;
AArch64) prefisso=aarch64-linux-gnu- opzioni=() ;;
ARM) prefisso=arm-linux-gnueabihf- opzioni=(-M force-thumb) ;;  # Debian armhf è Thumb-2
*) male "architettura sconosciuta"; exit 1 ;;
esac
build_id() { readelf -n "$1" | awk '/Build ID:/ { print $3 }'; }
[ -n "$(build_id "$installato")" ] && [ "$(build_id "$installato")" = "$(build_id "$build")" ] ||
    { male "non è collegato come $build (build-id diverso)"; exit 1; }

# Tipo DYN, PIE nei flag, BIND_NOW
[ "$(readelf -h "$installato" | awk '/Type:/ { print $2 }')" = DYN ] || male "non è di tipo DYN"
dinamica=$(readelf -d "$installato")
grep -q 'FLAGS_1.*PIE' <<<"$dinamica" || male "manca il flag PIE"
grep -q 'FLAGS.*BIND_NOW' <<<"$dinamica" || male "manca BIND_NOW"

# I segmenti: GNU_RELRO, pila non eseguibile, nessun W+E; in un segmento
# eseguibile né il primo byte del file (le intestazioni) né una sezione che non
# sia codice (flag X in readelf -S).
segmenti=$(readelf -lW "$installato")
sezioni=$(readelf -SW "$installato")
grep -q '^ *GNU_RELRO ' <<<"$segmenti" || male "manca GNU_RELRO"
while read -r difetto; do
    male "$difetto"
done < <(awk -v sezioni="$sezioni" '
    BEGIN {
        numero = 0
        n = split(sezioni, righe, "\n")
        for (i = 1; i <= n; i++) {
            riga = righe[i]
            # Name Type Address Off Size ES Flg Lk Inf Al: senza flag, un campo in meno
            if (sub(/^ *\[ *[0-9]+\] /, "", riga) && split(riga, campi, " ") == 10) {
                codice[campi[1]] = campi[7] ~ /X/
            }
        }
    }
    # Type Offset VirtAddr PhysAddr FileSiz MemSiz Flg Align: i flag sono "R E", "RW"...
    /^ *[A-Z_]+ +0x/ {
        flag = ""
        for (i = 7; i < NF; i++) flag = flag $i
        tipo[numero] = $1
        eseguibile[numero] = flag ~ /E/
        if ($1 == "GNU_STACK" && flag ~ /E/) print "pila eseguibile"
        if ($1 == "LOAD" && flag ~ /W/ && flag ~ /E/) print "segmento scrivibile ed eseguibile"
        if ($1 == "LOAD" && flag ~ /E/ && $2 ~ /^0x0+$/) print "intestazioni in un segmento eseguibile"
        numero++
    }
    # la corrispondenza fra segmenti e sezioni: numero del segmento, sezioni
    /^ +[0-9][0-9]( |$)/ && tipo[$1 + 0] == "LOAD" && eseguibile[$1 + 0] {
        for (i = 2; i <= NF; i++) if (!codice[$i]) print "sezione " $i " in un segmento eseguibile"
    }' <<<"$segmenti")

# La protezione della pila: funzioni dei sorgenti di forme (dalle righe di debug
# dell'eseguibile della build) che chiamano __stack_chk_fail.
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
fallimento=$("${prefisso}objdump" -d "${opzioni[@]}" "$build" |
    sed -n 's/^0*\([0-9a-f]*\) <__stack_chk_fail\(@plt\)\{0,1\}>:$/\1/p')
[ -n "$fallimento" ] || male "__stack_chk_fail non c'è"
# indirizzo, dimensione e nome delle funzioni il cui file è nei sorgenti
"${prefisso}nm" -l -S --defined-only "$build" |
    awk -v radice="$sorgenti/" '$3 ~ /^[tTwW]$/ && index($NF, radice) == 1 { print $1, $2, $4 }' \
        >"$cartella/nostre"
"${prefisso}objdump" -d "${opzioni[@]}" "$installato" >"$cartella/installato.s"
protette=$(awk -v bersaglio="$fallimento" '
    function numero(esadecimale,    i, valore) {
        for (i = 1; i <= length(esadecimale); i++)
            valore = valore * 16 + index("0123456789abcdef", substr(esadecimale, i, 1)) - 1
        return valore
    }
    FILENAME ~ /nostre$/ {
        inizio[n] = numero($1); fine[n] = inizio[n] + numero($2); nome[n++] = $3
        next
    }
    $0 ~ ("^ *[0-9a-f]+:.*[ \t](call|bl|blx)[ \t]+(0x)?0*" bersaglio "( |$)") {
        indirizzo = numero(substr($1, 1, length($1) - 1))  # senza i due punti
        for (i = 0; i < n; i++) {
            if (indirizzo >= inizio[i] && indirizzo < fine[i]) viste[nome[i]]
        }
    }
    END { for (f in viste) print f }' "$cartella/nostre" "$cartella/installato.s" | wc -l)
nostre=$(wc -l <"$cartella/nostre")
[ "$nostre" -gt 0 ] || male "nessuna funzione dei sorgenti di forme in $build"
[ "$protette" -gt 0 ] || male "nessuna funzione di forme ha la protezione della pila"

[ "$errori" -eq 0 ] || exit 1
echo "$installato: DYN con PIE, GNU_RELRO, BIND_NOW, nessun segmento W+E, codice in segmenti suoi," \
    "pila non eseguibile; protezione della pila in $protette funzioni di forme su $nostre"
