#include "console/numero.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace console {

namespace {

bool cifra(char carattere) {
    return carattere >= '0' && carattere <= '9';
}

// Le cifre a partire da `da`; restituisce dove finiscono.
std::size_t dopoLeCifre(std::string_view testo, std::size_t da) {
    while (da < testo.size() && cifra(testo[da])) {
        ++da;
    }
    return da;
}

// Il testo ha la forma di un numero decimale? Nella mantissa, almeno una cifra.
bool formaDiNumero(std::string_view testo) {
    std::size_t posizione = 0;
    if (posizione < testo.size() && (testo[posizione] == '+' || testo[posizione] == '-')) {
        ++posizione;
    }
    const std::size_t inizioMantissa = posizione;
    posizione = dopoLeCifre(testo, posizione);
    std::size_t cifre = posizione - inizioMantissa;
    if (posizione < testo.size() && testo[posizione] == '.') {
        const std::size_t inizioDecimali = posizione + 1;
        posizione = dopoLeCifre(testo, inizioDecimali);
        cifre += posizione - inizioDecimali;
    }
    if (cifre == 0) {
        return false;
    }
    if (posizione < testo.size() && (testo[posizione] == 'e' || testo[posizione] == 'E')) {
        ++posizione;
        if (posizione < testo.size() && (testo[posizione] == '+' || testo[posizione] == '-')) {
            ++posizione;
        }
        const std::size_t inizioEsponente = posizione;
        posizione = dopoLeCifre(testo, inizioEsponente);
        if (posizione == inizioEsponente) {
            return false;
        }
    }
    return posizione == testo.size();
}

// Lo zero si riconosce dalle cifre della mantissa, qualunque sia l'esponente.
bool scrittoZero(std::string_view testo) {
    const std::string_view mantissa = testo.substr(0, testo.find_first_of("eE"));
    return mantissa.find_first_of("123456789") == std::string_view::npos;
}

}  // namespace

std::optional<long double> numeroDaTesto(std::string_view testo) {
    if (!formaDiNumero(testo)) {
        return std::nullopt;
    }
    if (scrittoZero(testo)) {
        return testo.front() == '-' ? -0.0L : 0.0L;
    }
    const std::string conTerminatore{testo};
    const long double numero = std::strtold(conTerminatore.c_str(), nullptr);
    // Troppo grande (infinito) o sotto il minimo normale (anche arrotondato a zero).
    if (!std::isnormal(numero)) {
        return std::nullopt;
    }
    return numero;
}

}  // namespace console
