#!/usr/bin/env bash
# Le cifre delle prestazioni del README, misurate in un'esecuzione sola di questo
# script sulla macchina dove gira: avvio e uscita rispetto a /bin/true, per ogni
# modo di uscire (e, la fine dell'input al menu, a una richiesta, alla pausa), tempo di
# CPU per schermata in una sessione di 100.000 schermate lette da un file, memoria
# residente massima, scritture per schermata. Stampa la tabella del README.
# Uso: bench/prestazioni.sh. Il programma è quello della build dei benchmark
# (build-benchmark, in Release: CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-benchmark
cmake --preset benchmark >/dev/null
cmake --build --preset benchmark -j "$(nproc)" --target forme misura >/dev/null
forme=$build/forme
misura=$build/bench/misura

cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
schermate=100000
printf 'e\n' >"$cartella/subito"
# la fine dell'input al menu, alla richiesta del lato, alla pausa
: >"$cartella/fine-al-menu"
printf '1\n' >"$cartella/fine-alla-richiesta"
printf '1\n5\n' >"$cartella/fine-alla-pausa"
# ogni schermata: quadrato, lato 5, un tasto per la pausa
awk -v n="$schermate" 'BEGIN { for (i = 0; i < n; i++) print "1\n5\nx" }' >"$cartella/schermate"
printf 'e\n' >>"$cartella/schermate"

valore() { awk -v chiave="$1" '$1 == chiave { print $2 }'; }
# un numero con la virgola decimale, come nel README
virgola() { tr . ,; }

# il rapporto dei tempi mediani di 1000 esecuzioni alternate con /bin/true
rapporto() { "$misura" confronto 1000 "$1" /bin/true -- "$forme" | valore rapporto | virgola; }
avvio=$(rapporto "$cartella/subito")
fine_menu=$(rapporto "$cartella/fine-al-menu")
fine_richiesta=$(rapporto "$cartella/fine-alla-richiesta")
fine_pausa=$(rapporto "$cartella/fine-alla-pausa")
subito=$("$misura" risorse "$cartella/subito" "$forme")
sessione=$("$misura" risorse "$cartella/schermate" "$forme")
cpu_subito=$(valore cpu_us <<<"$subito")
cpu_sessione=$(valore cpu_us <<<"$sessione")
memoria=$(valore memoria_kib <<<"$sessione")
memoria_true=$("$misura" risorse "$cartella/subito" /bin/true | valore memoria_kib)

per_schermata=$(awk -v a="$cpu_sessione" -v b="$cpu_subito" -v n="$schermate" \
    'BEGIN { printf "%.2f", (a - b) / n }')
scritture="(serve strace)"
if command -v strace >/dev/null; then
    # forme esce sempre con 1 dal menu
    strace -f -qq -c -o "$cartella/strace" -e trace=write,writev "$forme" \
        <"$cartella/schermate" >/dev/null || [ $? -eq 1 ]
    chiamate=$(awk '$NF == "total" { print $(NF-1) }' "$cartella/strace")
    scritture=$(awk -v c="$chiamate" -v n="$schermate" 'BEGIN { printf "%.3f", c / n }')
fi

modello=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memoria_macchina=$(awk '/^MemTotal/ { printf "%.0f", $2 / 1048576 }' /proc/meminfo)
echo "Misure del $(date +%F) su $(nproc) core $modello, ${memoria_macchina} GiB, compilazione Release:"
echo
echo "| misura | valore | obiettivo |"
echo "|---|---|---|"
rispetto_true=$(awk -v m="$memoria" -v t="$memoria_true" 'BEGIN { printf "%.2f", m / t }')
echo "| avvio e uscita con \`e\`, rispetto a \`/bin/true\` (mediane di 1000 esecuzioni alternate) | ${avvio}× | ≤ 1,1× |"
echo "| avvio e fine dell'input al menu (\`forme < /dev/null\`), come sopra | ${fine_menu}× | ≤ 1,1× |"
echo "| avvio e fine dell'input alla richiesta del lato (\`1\`), come sopra | ${fine_richiesta}× | ≤ 1,1× |"
echo "| avvio e fine dell'input alla pausa (\`1\`, \`5\`), come sopra | ${fine_pausa}× | ≤ 1,1× |"
echo "| tempo di CPU per schermata, sessione di $schermate schermate da un file | $(virgola <<<"$per_schermata") µs | ≤ 3 µs |"
echo "| memoria residente massima in quella sessione | $memoria KiB ($(virgola <<<"$rispetto_true")× \`/bin/true\`) | ≤ 1536 KiB |"
echo "| chiamate \`write\` per schermata in quella sessione | $(virgola <<<"$scritture") | ≤ 0,05 |"
