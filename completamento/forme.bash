# Completamento di bash per forme: al primo argomento le forme e le opzioni;
# dopo una forma vengono le misure, numeri che non si completano.
_forme() {
    COMPREPLY=()
    if [[ $COMP_CWORD -eq 1 ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'quadrato rettangolo triangolo rombo cerchio --help --version' -- "${COMP_WORDS[1]}")
    fi
}
complete -F _forme forme
