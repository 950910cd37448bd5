#!/usr/bin/env bash
# Prova i pacchetti come li usa chi li scarica. Da root, su Debian:
#   pacchetti/prova.sh build/forme_1.0.0_amd64.deb build-aarch64/forme_1.0.0_arm64.deb \
#       build-windows/forme-1.0.0-win64.zip
# Ogni .deb: i file che deve contenere, lintian senza errori né avvisi, le
# protezioni di forme (pacchetti/protezioni.sh, con l'eseguibile della build
# accanto al .deb per i nomi delle funzioni). Quello
# dell'architettura di questa macchina si installa con apt-get: forme, la pagina di
# manuale e il completamento con Tab in bash, zsh e fish interattive, i file
# controllati con dpkg --verify; poi apt-get remove --purge non lascia nulla. Gli altri: forme del
# pacchetto sotto qemu-user. Uno .zip: forme.exe, README.txt e LICENSE.txt con le
# righe di Windows, le protezioni di forme.exe, e forme.exe sotto Wine.
# Servono lintian, dpkg-dev, man-db, bash-completion, zsh, fish, tmux, qemu-user e
# wine64.
set -euo pipefail

protezioni=$(dirname "$(realpath "$0")")/protezioni.sh
cartella=$(mktemp -d)
installato=""
tmux=(tmux -L "forme-prova-$$" -f /dev/null)
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
finale() {
    "${tmux[@]}" kill-server 2>/dev/null || true
    if [ -d "$cartella/wine" ]; then
        WINEPREFIX="$cartella/wine" "$wineserver" -k 2>/dev/null || true
    fi
    if [ -n "$installato" ]; then
        apt-get remove --purge -y forme >/dev/null || true
    fi
    rm -rf "$cartella"
}
trap finale EXIT

fallito() {
    echo "ERRORE: $*" >&2
    exit 1
}

# L'uscita di "forme cerchio 2" e di "forme quadrato 5", com'è su Linux.
cerchio=$'\n\traggio = 2\n\tarea = 12.56\n\tcirconferenza = 12.56\n'
quadrato=$'\n\tlato = 5\n\tarea = 25\n\tperimetro = 20\n'

# uguale DESCRIZIONE ATTESO OTTENUTO
uguale() {
    if [ "$2" != "$3" ]; then
        printf 'atteso:\n%s\nottenuto:\n%s\n' "$2" "$3" | cat -A >&2
        fallito "$1"
    fi
}

# I file che ogni pacchetto Debian installa, tutti e soli, con i permessi e il
# proprietario.
contenuto_deb() {
    local atteso ottenuto
    atteso="./usr/bin/forme -rwxr-xr-x root/root
./usr/share/bash-completion/completions/forme -rw-r--r-- root/root
./usr/share/doc/forme/changelog.gz -rw-r--r-- root/root
./usr/share/doc/forme/copyright -rw-r--r-- root/root
./usr/share/fish/vendor_completions.d/forme.fish -rw-r--r-- root/root
./usr/share/lintian/overrides/forme -rw-r--r-- root/root
./usr/share/man/man1/forme.1.gz -rw-r--r-- root/root
./usr/share/zsh/vendor-completions/_forme -rw-r--r-- root/root"
    ottenuto=$(dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6, $1, $2 }' | LC_ALL=C sort)
    uguale "$1: i file del pacchetto" "$atteso" "$ottenuto"
    ottenuto=$(dpkg-deb -c "$1" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
    uguale "$1: cartelle di root, 0755" "" "$ottenuto"
    # i campi di controllo; nessuna dipendenza, perché forme è collegato
    # staticamente, se non dalla libreria C dove la carica (armhf, PIE)
    uguale "$1: sezione e priorità" $'math\noptional' "$(dpkg-deb -f "$1" Section Priority | sed 's/^[^:]*: //')"
    [ -n "$(dpkg-deb -f "$1" Maintainer)" ] || fallito "$1: manca il campo Maintainer"
    local dipendenze forme="$cartella/forme-$(basename "$1")" campo voce installati
    local campi=(Static-Built-Using)
    dipendenze=$(dpkg-deb -f "$1" Depends Pre-Depends)
    dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/bin/forme >"$forme"
    if readelf -lW "$forme" | grep -q '^ *INTERP '; then
        [[ $dipendenze =~ ^Depends:\ libc6\ \(\>=\ [0-9.]+\)$ ]] ||
            fallito "$1: forme carica la libreria C, e dipende da: ${dipendenze:-niente}"
    else
        [ -z "$dipendenze" ] || fallito "$1: forme è statico, e dipende da $dipendenze"
        campi+=(Built-Using)  # la libreria C è dentro forme
    fi
    # ciò che il collegamento statico vi ha messo: i pacchetti sorgente, ognuno con
    # la versione di un pacchetto installato su questa macchina, che lo ha compilato
    installati=$(dpkg-query -W -f='${source:Package} (= ${source:Version})\n' | sort -u)
    for campo in "${campi[@]}"; do
        [ -n "$(dpkg-deb -f "$1" "$campo")" ] || fallito "$1: manca il campo $campo"
        while read -r voce; do
            grep -qxF "$voce" <<<"$installati" ||
                fallito "$1: $campo nomina «$voce», che non è il sorgente di un pacchetto installato"
        done < <(dpkg-deb -f "$1" "$campo" | tr ',' '\n' | sed 's/^ *//')
        echo "$1: $campo: $(dpkg-deb -f "$1" "$campo")"
    done
    [[ $(dpkg-deb -f "$1" Static-Built-Using) == *"ncurses ("* ]] ||
        fallito "$1: Static-Built-Using non nomina ncurses, la cui libreria tinfo è in forme"
}

lintian_deb() {
    local uscita stato=0
    uscita=$(lintian --display-info --pedantic --fail-on error,warning "$1" 2>&1) || stato=$?
    uscita=$(printf '%s\n' "$uscita" | grep -v 'running with root privileges' || true)
    echo "lintian --pedantic: ${uscita:-niente da segnalare}"
    [ "$stato" -eq 0 ] || fallito "$1: lintian trova errori o avvisi"
    # le eccezioni, che il pacchetto porta con il loro motivo
    echo "eccezioni per lintian (/usr/share/lintian/overrides/forme):"
    dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/share/lintian/overrides/forme | grep -v '^#'
}

# Attende al più 30 s che lo schermo di tmux mostri il testo: un limite contro il
# blocco, non un'attesa. Lo schermo resta in $schermo.
schermo=""
attendi_schermo() {
    local i
    for ((i = 0; i < 300; i++)); do
        schermo=$("${tmux[@]}" capture-pane -p)
        [[ $schermo == *"$1"* ]] && return 0
        sleep 0.1
    done
    return 1
}

# Il completamento con il tasto Tab in una shell interattiva su un terminale
# (tmux), configurata come quella di un nuovo utente con il prompt "pronto> ":
# forme ro diventa forme rombo, forme --svg t forme --svg triangolo. Il comando
# completato si esegue: l'uso della forma nell'errore dice che cosa c'era sulla
# riga (un suggerimento grigio di fish, non accettato, non basta).
# completamento_interattivo NOME COMANDO
completamento_interattivo() {
    local nome=$1 comando=$2 prova
    "${tmux[@]}" new-session -d -x 100 -y 20 "$comando"
    attendi_schermo "pronto>" || fallito "$nome non mostra il prompt; lo schermo:
$schermo"
    for prova in 'forme ro:uso: forme rombo LATO ALTEZZA' 'forme --svg t:uso: forme triangolo A B C'; do
        "${tmux[@]}" send-keys "${prova%%:*}" Tab
        "${tmux[@]}" send-keys Enter
        attendi_schermo "${prova#*:}" ||
            fallito "in $nome, Tab non completa '${prova%%:*}'; lo schermo:
$schermo"
    done
    "${tmux[@]}" kill-server
    echo "completamento di forme con Tab in $nome"
}

# bash, zsh con compinit e fish, ciascuna con la configurazione di un utente nuovo.
completamenti_interattivi() {
    printf '. /etc/skel/.bashrc\nPS1="pronto> "\n' >"$cartella/bashrc"
    completamento_interattivo "bash -i" "HISTFILE=/dev/null bash --rcfile '$cartella/bashrc' -i"
    mkdir -p "$cartella/zsh"
    printf 'autoload -Uz compinit && compinit -d %s\nPS1="pronto> "\n' \
        "$cartella/zsh/.zcompdump" >"$cartella/zsh/.zshrc"
    completamento_interattivo "zsh -i" "HISTFILE=/dev/null ZDOTDIR='$cartella/zsh' zsh -i"
    mkdir -p "$cartella/fish/config/fish" "$cartella/fish/dati"
    printf 'set -g fish_greeting\nfunction fish_prompt; echo -n "pronto> "; end\n' \
        >"$cartella/fish/config/fish/config.fish"
    completamento_interattivo fish \
        "XDG_CONFIG_HOME='$cartella/fish/config' XDG_DATA_HOME='$cartella/fish/dati' fish"
}

# I file del pacchetto che dpkg escluderebbe (path-exclude in /etc/dpkg/dpkg.cfg.d/,
# come nelle immagini minime che tolgono pagine di manuale e documentazione): per
# provare il pacchetto li si include, solo in questa installazione.
inclusioni_dpkg() {
    local deb=$1 modello file
    [ -d /etc/dpkg/dpkg.cfg.d ] || return 0
    while read -r modello; do
        while read -r file; do
            # shellcheck disable=SC2053  # il modello di dpkg è un glob
            if [[ $file == $modello ]]; then
                echo "nota: dpkg escluderebbe $file ($modello): incluso per la prova" >&2
                echo "-oDpkg::Options::=--path-include=$file"
            fi
        done < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
    done < <(sed -n 's/^path-exclude[= ]\+//p' /etc/dpkg/dpkg.cfg.d/* 2>/dev/null)
}

prova_deb_installato() {
    local deb file opzioni
    deb=$(realpath "$1")
    dpkg-query -W -f='${Status}' forme 2>/dev/null | grep -q 'install ok installed' &&
        fallito "forme è già installato: la prova ha bisogno di una macchina senza"
    mapfile -t opzioni < <(inclusioni_dpkg "$deb")
    installato=sì
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${opzioni[@]}" "$deb"
    uguale "forme installato in /usr/bin" /usr/bin/forme "$(command -v forme)"
    "$protezioni" /usr/bin/forme "$(dirname "$deb")/forme"
    uguale "forme cerchio 2" "$cerchio" "$(forme cerchio 2; echo x)"
    uguale "man -w forme" /usr/share/man/man1/forme.1.gz "$(man -w forme)"
    man forme 2>/dev/null | grep -q 'area e perimetro di alcune forme geometriche' ||
        fallito "man forme non mostra la pagina"
    completamenti_interattivi
    [ -z "$(dpkg --verify forme)" ] || fallito "dpkg --verify forme: $(dpkg --verify forme)"

    local -a elenco
    mapfile -t elenco < <(dpkg -L forme)
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y forme
    installato=""
    dpkg-query -W -f='${Status}' forme 2>/dev/null | grep -q 'installed' &&
        fallito "forme è ancora installato"
    for file in "${elenco[@]}"; do
        # restano solo la radice (/., nell'elenco di dpkg-deb) e le cartelle di
        # altri pacchetti, come /usr/bin
        if [ "$file" != /. ] && { [ -e "$file" ] || [ -L "$file" ]; }; then
            if ! [ -d "$file" ] || ! dpkg-query -S "$file" >/dev/null 2>&1; then
                fallito "dopo apt-get remove --purge forme resta $file"
            fi
        fi
    done
    echo "$1: installato, provato e rimosso senza resti"
}

prova_deb_altra_architettura() {
    local deb=$1 architettura=$2 processore
    processore=$(dpkg-architecture -a "$architettura" -q DEB_HOST_GNU_CPU 2>/dev/null)
    dpkg-deb -x "$deb" "$cartella/$architettura"
    "$protezioni" "$cartella/$architettura/usr/bin/forme" "$(dirname "$deb")/forme"
    uguale "forme cerchio 2 ($architettura, sotto qemu-$processore)" "$cerchio" \
        "$("qemu-$processore" "$cartella/$architettura/usr/bin/forme" cerchio 2; echo x)"
    echo "$deb: forme sotto qemu-$processore"
}

prova_zip() {
    local zip testo righe crlf
    zip=$(realpath "$1")
    mkdir "$cartella/zip"
    (cd "$cartella/zip" && cmake -E tar xf "$zip")
    local -a eseguibili
    mapfile -t eseguibili < <(find "$cartella/zip" -name forme.exe)
    [ ${#eseguibili[@]} -eq 1 ] || fallito "$1: forme.exe manca o non è uno solo"
    local radice=${eseguibili[0]%/forme.exe}
    "$protezioni" "$radice/forme.exe"
    for testo in README.txt LICENSE.txt; do
        [ -f "$radice/$testo" ] || fallito "$1: manca $testo accanto a forme.exe"
        righe=$(wc -l <"$radice/$testo")
        crlf=$(grep -c $'\r$' "$radice/$testo" || true)
        if [ "$righe" -eq 0 ] || [ "$righe" != "$crlf" ]; then
            fallito "$1: $testo ha $crlf righe su $righe che finiscono con CR LF"
        fi
    done
    # Wine con un prefisso suo, senza Mono né Gecko, che forme.exe non usa
    export WINEPREFIX="$cartella/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    "$wine" wineboot --init >"$cartella/wine.log" 2>&1 || { cat "$cartella/wine.log"; fallito "wineboot"; }
    "$wineserver" -w
    uguale "forme.exe quadrato 5 sotto Wine" "${quadrato//$'\n'/$'\r\n'}" \
        "$("$wine" "$radice/forme.exe" quadrato 5 </dev/null; echo x)"
    "$wineserver" -k || true
    echo "$1: forme.exe sotto Wine"
}

nativa=$(dpkg --print-architecture)
# le uscite finiscono con una x, perché $( ) toglierebbe gli a capo finali
cerchio+=x
quadrato+=x
for pacchetto in "$@"; do
    echo "== $pacchetto"
    case $pacchetto in
    *.deb)
        contenuto_deb "$pacchetto"
        lintian_deb "$pacchetto"
        architettura=$(dpkg-deb -f "$pacchetto" Architecture)
        if [ "$architettura" = "$nativa" ]; then
            prova_deb_installato "$pacchetto"
        else
            prova_deb_altra_architettura "$pacchetto" "$architettura"
        fi
        ;;
    *.zip) prova_zip "$pacchetto" ;;
    *) fallito "$pacchetto: né .deb né .zip" ;;
    esac
done
echo "pacchetti provati: $#"
