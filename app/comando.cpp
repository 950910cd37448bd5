// Una forma dalla riga di comando: le misure sono gli argomenti, controllati
// dalle stesse funzioni delle schermate, e il risultato è quello che la schermata
// stampa per la forma, attraverso un puntatore a Forma.

#include "app/comando.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/citato.h"
#include "console/numero.h"
#include "disegno/svg.h"
#include "shapes/cerchio.h"
#include "shapes/controlli.h"
#include "shapes/forma.h"
#include "shapes/quadrato.h"
#include "shapes/rettangolo.h"
#include "shapes/rombo.h"
#include "shapes/triangolo.h"

namespace {

// Una forma costruita dalle misure, o la frase del rifiuto che la impedisce.
struct Costruzione {
    std::unique_ptr<Forma> forma;
    std::string_view rifiuto;
};

// La forma di formaNellIntervallo, o il rifiuto se il calcolo ne è uscito.
Costruzione nellIntervallo(std::unique_ptr<Forma> forma) {
    if (!forma) {
        return {nullptr, rifiuto::fuoriIntervallo};
    }
    return {std::move(forma), {}};
}

// Le cinque forme dalle misure già lette come lunghezze, con i controlli delle
// schermate nel loro ordine.

Costruzione quadrato(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Quadrato>(misure[0]));
}

Costruzione rettangolo(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Rettangolo>(misure[0], misure[1]));
}

Costruzione triangolo(std::span<const long double> misure) {
    if (tipoDiLati(misure[0], misure[1], misure[2]) == Lati::impossibile) {
        return {nullptr, rifiuto::nonTriangolo};
    }
    return nellIntervallo(formaNellIntervallo<Triangolo>(misure[0], misure[1], misure[2]));
}

Costruzione rombo(std::span<const long double> misure) {
    if (!romboPossibile(misure[0], misure[1])) {
        return {nullptr, rifiuto::romboImpossibile};
    }
    return nellIntervallo(formaNellIntervallo<Rombo>(misure[0], misure[1]));
}

Costruzione cerchio(std::span<const long double> misure) {
    return nellIntervallo(formaNellIntervallo<Cerchio>(misure[0]));
}

struct FormaDaComando {
    std::string_view nome;
    std::string_view misure;  // i nomi delle misure nell'uso, nell'ordine delle richieste
    std::size_t quante;
    Costruzione (*costruisci)(std::span<const long double>);
};

constexpr std::array formeDaComando = {
    FormaDaComando{"quadrato", "LATO", 1, quadrato},
    FormaDaComando{"rettangolo", "BASE ALTEZZA", 2, rettangolo},
    FormaDaComando{"triangolo", "A B C", 3, triangolo},
    FormaDaComando{"rombo", "LATO ALTEZZA", 2, rombo},
    FormaDaComando{"cerchio", "RAGGIO", 1, cerchio},
};

// Un nome scritto in minuscolo o, come nel menu, con l'iniziale maiuscola (o tutto
// maiuscolo): le lettere ASCII senza distinzione.
const FormaDaComando* cerca(std::string_view nome) {
    const auto* trovata = std::find_if(formeDaComando.begin(), formeDaComando.end(),
                                       [&](const FormaDaComando& forma) {
                                           return console::ugualiSenzaMaiuscole(nome, forma.nome);
                                       });
    return trovata == formeDaComando.end() ? nullptr : trovata;
}

// Una riga di rifiuto su std::cerr, con l'argomento rifiutato se c'è.
void rifiuta(std::string_view frase, std::optional<std::string_view> argomento = std::nullopt) {
    std::cerr << "forme: " << frase;
    if (argomento) {
        std::cerr << " (argomento " << citato(*argomento) << ')';
    }
    std::cerr << '\n';
}

}  // namespace

bool nomeDiForma(std::string_view argomento) {
    return cerca(argomento) != nullptr;
}

namespace {

// La forma degli argomenti, dopo i controlli delle schermate; se un controllo la
// rifiuta, la riga di rifiuto su std::cerr e nullptr.
std::unique_ptr<Forma> formaDaComando(std::span<const std::string> argomenti) {
    const FormaDaComando& scelta = *cerca(argomenti[0]);
    const std::span<const std::string> testi = argomenti.subspan(1);
    if (testi.size() != scelta.quante) {
        std::cerr << "forme: numero di misure sbagliato; uso: forme " << scelta.nome << ' '
                  << scelta.misure << '\n';
        return nullptr;
    }
    // Ogni argomento come una misura letta dalla schermata: un numero, poi una lunghezza.
    std::vector<long double> misure;
    for (const std::string_view testo : testi) {
        const console::Numero numero = console::numeroLetto(testo);
        if (!numero.valore) {
            rifiuta(numero.rifiuto, testo);
            return nullptr;
        }
        const std::optional<long double> misura = comeMisura(*numero.valore);
        if (!misura) {
            rifiuta(rifiuto::misuraNegativa, testo);
            return nullptr;
        }
        misure.push_back(*misura);
    }
    Costruzione costruzione = scelta.costruisci(misure);
    if (!costruzione.forma) {
        rifiuta(costruzione.rifiuto);
    }
    return std::move(costruzione.forma);
}

}  // namespace

int calcolaDaComando(std::span<const std::string> argomenti) {
    const std::unique_ptr<Forma> forma = formaDaComando(argomenti);
    if (!forma) {
        return 2;
    }
    // Come nelle schermate: la stampa attraverso l'interfaccia Forma.
    forma->stampa();
    return 0;
}

int disegnaDaComando(std::span<const std::string> argomenti) {
    const std::unique_ptr<Forma> forma = formaDaComando(argomenti);
    if (!forma) {
        return 2;
    }
    std::cout << disegnoSvg(*forma);
    return 0;
}
