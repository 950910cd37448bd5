# Completamento di bash per forme: al primo argomento le forme e le opzioni, dopo
# --svg o -- le forme; dopo una forma vengono le misure, numeri che non si completano.
_forme() {
    local forme='quadrato rettangolo triangolo rombo cerchio'
    COMPREPLY=()
    if [[ $COMP_CWORD -eq 1 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$forme --help --version --svg" -- "${COMP_WORDS[1]}")
    elif [[ $COMP_CWORD -eq 2 && ( ${COMP_WORDS[1]} == --svg || ${COMP_WORDS[1]} == -- ) ]] ||
         [[ $COMP_CWORD -eq 3 && ${COMP_WORDS[1]} == --svg && ${COMP_WORDS[2]} == -- ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$forme" -- "${COMP_WORDS[COMP_CWORD]}")
    fi
}
complete -F _forme forme
