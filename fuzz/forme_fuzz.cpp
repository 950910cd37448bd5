// Byte qualsiasi come standard input dell'intero programma: la sessione deve
// finire da sé, senza errori di memoria, comportamenti indefiniti o perdite. Gli
// stessi byte, divisi in parole, sono anche gli argomenti di forme --svg: ogni
// forma accettata dà un disegno XML ben formato, con coordinate finite, in cui
// nessuna scritta tocca la forma o un'altra scritta o esce dall'immagine.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/comando.h"
#include "app/forme.h"
#include "tests/flussi.h"
#include "tests/scritte_libere.h"
#include "tests/svg_letto.h"

namespace {

// Le parole dei byte, separate da spazi, come le darebbe una shell.
std::vector<std::string> parole(const std::string& testo) {
    std::vector<std::string> trovate;
    std::istringstream flusso{testo};
    for (std::string parola; flusso >> parola;) {
        trovate.push_back(parola);
    }
    return trovate;
}

// Il disegno di una forma accettata: XML ben formato, ogni numero degli attributi
// finito, le scritte libere.
void disegnoBenFatto(const std::string& testo) {
    const std::vector<std::string> argomenti = parole(testo);
    if (argomenti.empty() || !nomeDiForma(argomenti[0])) {
        return;
    }
    std::ostringstream errori;
    std::streambuf* const erroriPrima = std::cerr.rdbuf(errori.rdbuf());
    Flussi flussi;
    const int stato = disegnaDaComando(argomenti);
    std::cerr.rdbuf(erroriPrima);
    if (stato != 0) {
        return;
    }
    const std::optional<std::vector<Elemento>> elementi = LettoreXml{flussi.scritto()}.elementi();
    if (!elementi) {
        __builtin_trap();
    }
    for (const Elemento& elemento : *elementi) {
        for (const auto& [nome, valore] : elemento.attributi) {
            if (nome == "xmlns" || nome == "lang" || nome == "id" || nome.starts_with("aria") ||
                nome == "role" || nome.starts_with("font") || nome.starts_with("text") ||
                nome == "fill" || nome == "stroke" || nome.starts_with("stroke-line")) {
                continue;
            }
            const std::optional<std::vector<double>> numeriLetti = numeri(valore);
            if (!numeriLetti) {
                __builtin_trap();
            }
            for (const double numero : *numeriLetti) {
                if (!std::isfinite(numero) || numero < 0 || numero > 640) {
                    __builtin_trap();
                }
            }
        }
    }
    if (!scritteLibere::difetti(*elementi).empty()) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    const std::span<const std::uint8_t> ingresso(dati, quanti);
    const std::string testo(ingresso.begin(), ingresso.end());
    {
        const Flussi flussi{testo};
        if (esegui() != 1) {
            __builtin_trap();
        }
    }
    disegnoBenFatto(testo);
    return 0;
}
