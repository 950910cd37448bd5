// Le opzioni della riga di comando, come le leggono i programmi GNU: prima della
// forma, fino a "--"; un'opzione sconosciuta è detta tale. Le misure non sono
// opzioni, nemmeno quando cominciano con un segno meno.

#include "app/opzioni.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/citato.h"
#include "app/comando.h"
#include "console/numero.h"

namespace {

constexpr std::string_view svg = "--svg";
constexpr std::string_view fine = "--";
constexpr std::array<std::string_view, 3> daSole = {"--help", "-h", "--version"};

const std::string vediAiuto = " (vedi forme --help)";
const std::string elencoForme =
    " (le forme sono quadrato, rettangolo, triangolo, rombo e cerchio; vedi forme --help)";

// Un argomento che si legge come un'opzione: un trattino e altro, ma non un numero.
bool comeOpzione(std::string_view argomento) {
    return argomento.size() > 1 && argomento.front() == '-' &&
           !console::numeroDaTesto(argomento).has_value();
}

bool daSola(std::string_view argomento) {
    return std::find(daSole.begin(), daSole.end(), argomento) != daSole.end();
}

Richiesta errore(std::string testo) {
    return {Richiesta::Cosa::errore, {}, std::move(testo)};
}

std::string nonDaSola(std::string_view opzione) {
    return std::string{opzione} + " va scritta da sola, senza altri argomenti" + vediAiuto;
}

// Il primo argomento dopo le opzioni, che dovrebbe essere una forma e non lo è.
Richiesta nonUnaForma(std::string_view argomento) {
    if (console::numeroDaTesto(argomento)) {
        return errore("manca la forma: prima delle misure viene il suo nome" + elencoForme);
    }
    return errore("forma sconosciuta: " + citato(argomento) + elencoForme);
}

// Le opzioni prima della forma, fino alla prima parola che non lo è o a "--" compreso.
struct Opzioni {
    std::size_t quante = 0;
    bool disegno = false;
    bool chiuse = false;    // c'era "--": ciò che segue non è un'opzione
    std::string_view sola;  // la prima fra --help, -h e --version
    std::string errore;     // un'opzione sconosciuta o ripetuta
};

Opzioni leggiOpzioni(std::span<const std::string> argomenti) {
    Opzioni lette;
    for (; lette.quante < argomenti.size() && !lette.chiuse; ++lette.quante) {
        const std::string& opzione = argomenti[lette.quante];
        if (!comeOpzione(opzione)) {
            break;
        }
        if (opzione == fine) {
            lette.chiuse = true;
        } else if (opzione == svg) {
            if (lette.disegno) {
                lette.errore = "l'opzione --svg è scritta due volte" + vediAiuto;
                return lette;
            }
            lette.disegno = true;
        } else if (daSola(opzione)) {
            if (lette.sola.empty()) {
                lette.sola = opzione;
            }
        } else {
            lette.errore = "opzione sconosciuta: " + citato(opzione) + vediAiuto;
            return lette;
        }
    }
    return lette;
}

// Un'opzione scritta fra le misure, dopo la forma: l'errore che lo dice, o niente.
std::string opzioneFraLeMisure(std::span<const std::string> misure) {
    for (const std::string& misura : misure) {
        if (daSola(misura)) {
            return nonDaSola(misura);
        }
        if (misura == svg || misura == fine) {
            std::string testo = "l'opzione " + misura;
            testo += " va scritta prima della forma";
            return testo += vediAiuto;
        }
    }
    return {};
}

}  // namespace

Richiesta richiesta(std::span<const std::string> argomenti) {
    const Opzioni opzioni = leggiOpzioni(argomenti);
    if (!opzioni.errore.empty()) {
        return errore(opzioni.errore);
    }
    if (!opzioni.sola.empty()) {
        if (argomenti.size() > 1) {
            return errore(nonDaSola(opzioni.sola));
        }
        return {opzioni.sola == "--version" ? Richiesta::Cosa::versione : Richiesta::Cosa::aiuto,
                {},
                {}};
    }
    const std::span<const std::string> forma = argomenti.subspan(opzioni.quante);
    if (forma.empty()) {
        if (opzioni.disegno) {
            return errore("--svg vuole dopo di sé una forma e le sue misure" + vediAiuto);
        }
        return {};  // nessun argomento, o solo "--": il menu
    }
    if (!nomeDiForma(forma.front())) {
        return nonUnaForma(forma.front());
    }
    if (!opzioni.chiuse) {
        if (std::string fuoriPosto = opzioneFraLeMisure(forma.subspan(1)); !fuoriPosto.empty()) {
            return errore(std::move(fuoriPosto));
        }
    }
    return {opzioni.disegno ? Richiesta::Cosa::disegno : Richiesta::Cosa::calcolo, forma, {}};
}
