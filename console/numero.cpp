#include "console/numero.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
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

// Infinito e NaN come li scrive la libreria C (inf, infinity, nan, nan(...)), in
// maiuscolo o minuscolo, con un segno facoltativo.
bool infinitoONan(std::string_view testo) {
    if (!testo.empty() && (testo.front() == '+' || testo.front() == '-')) {
        testo.remove_prefix(1);
    }
    return ugualiSenzaMaiuscole(testo, "inf") || ugualiSenzaMaiuscole(testo, "infinity") ||
           ugualiSenzaMaiuscole(testo, "nan") ||
           (ugualiSenzaMaiuscole(testo.substr(0, 4), "nan(") && testo.ends_with(')'));
}

// Un limite dell'intervallo come lo scrive il programma: sei cifre significative.
std::string limite(long double valore) {
    std::ostringstream testo;
    testo << valore;
    return testo.str();
}

}  // namespace

bool ugualiSenzaMaiuscole(std::string_view uno, std::string_view altro) {
    const auto minuscola = [](char lettera) {
        return lettera >= 'A' && lettera <= 'Z' ? static_cast<char>(lettera - 'A' + 'a') : lettera;
    };
    return uno.size() == altro.size() &&
           std::equal(uno.begin(), uno.end(), altro.begin(),
                      [&](char una, char altra) { return minuscola(una) == minuscola(altra); });
}

Numero numeroLetto(std::string_view testo) {
    if (testo.size() > parolaMassima) {
        return {std::nullopt,
                "Valore non valido: più di " + std::to_string(parolaMassima) + " caratteri."};
    }
    if (infinitoONan(testo)) {
        return {std::nullopt,
                "Valore non valido: infinito e NaN non sono misure; scrivi un numero."};
    }
    if (!formaDiNumero(testo)) {
        return {std::nullopt,
                "Valore non valido: scrivi un numero, con il punto come separatore decimale."};
    }
    if (scrittoZero(testo)) {
        return {testo.front() == '-' ? -0.0L : 0.0L, {}};
    }
    const std::string conTerminatore{testo};
    const long double numero = std::strtold(conTerminatore.c_str(), nullptr);
    // Troppo grande (infinito) o sotto il minimo normale (anche arrotondato a zero).
    if (std::isinf(numero)) {
        return {std::nullopt, "Valore fuori dall'intervallo: il numero più grande è circa " +
                                  limite(std::numeric_limits<long double>::max()) + "."};
    }
    if (!std::isnormal(numero)) {
        return {std::nullopt,
                "Valore fuori dall'intervallo: il numero più piccolo, oltre lo zero, è circa " +
                    limite(std::numeric_limits<long double>::min()) + "."};
    }
    return {numero, {}};
}

}  // namespace console
