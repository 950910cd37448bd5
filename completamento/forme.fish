# Completamento di fish per forme, come quello di bash: al primo argomento le forme
# e le opzioni, dopo --svg o -- le forme, ognuna con le misure che vuole; dopo una
# forma vengono le misure, numeri: mai nomi di file.

# Vero se la parola da completare è il posto della forma: dopo forme, forme --svg,
# forme -- o forme --svg --.
function __forme_posto_della_forma
    set -l prima (commandline -opc)
    switch "$prima[2..]"
        case '' --svg -- '--svg --'
            return 0
    end
    return 1
end

# Vero per il primo argomento, dove vanno anche le opzioni.
function __forme_primo_argomento
    test (count (commandline -opc)) -eq 1
end

complete -c forme -f
complete -c forme -n __forme_posto_della_forma -a quadrato -d 'il lato'
complete -c forme -n __forme_posto_della_forma -a rettangolo -d "la base e l'altezza"
complete -c forme -n __forme_posto_della_forma -a triangolo -d 'i tre lati'
complete -c forme -n __forme_posto_della_forma -a rombo -d "il lato e l'altezza"
complete -c forme -n __forme_posto_della_forma -a cerchio -d 'il raggio'
complete -c forme -n __forme_primo_argomento -s h -l help -d "mostra l'aiuto ed esce"
complete -c forme -n __forme_primo_argomento -l version -d 'mostra la versione ed esce'
complete -c forme -n __forme_primo_argomento -l svg -d 'scrive il disegno della forma in SVG'
complete -c forme -n __forme_primo_argomento -a -- -d 'fine delle opzioni'
