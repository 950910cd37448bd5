#pragma once

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "shapes/forma.h"

// Che cosa si può usare: le decisioni sulle misure, senza input né output. Le
// letture delle schermate e la riga di comando le chiamano e dicono il rifiuto con
// queste frasi.

namespace rifiuto {
inline constexpr std::string_view misuraNegativa =
    "La misura deve essere un numero positivo o zero.";
inline constexpr std::string_view nonTriangolo =
    "I lati non formano un triangolo: ciascun lato deve essere al massimo la somma degli altri "
    "due.";
inline constexpr std::string_view romboImpossibile =
    "L'altezza di un rombo deve essere al massimo uguale al lato.";
inline constexpr std::string_view fuoriIntervallo =
    "Misure fuori dall'intervallo di calcolo: area o perimetro troppo grandi o troppo piccoli.";
}  // namespace rifiuto

// Un numero come lunghezza: positivo o zero, e -0 è zero; un negativo non lo è.
inline std::optional<long double> comeMisura(long double numero) {
    if (numero == 0) {
        return 0.0L;
    }
    if (numero > 0) {
        return numero;
    }
    return std::nullopt;
}

// L'altezza di un rombo non supera il lato.
inline bool romboPossibile(long double lato, long double altezza) {
    return altezza <= lato;
}

// Tre lati dal più lungo al più corto.
inline std::array<long double, 3> dalMaggiore(long double a, long double b, long double c) {
    std::array<long double, 3> lati = {a, b, c};
    std::sort(lati.begin(), lati.end(), std::greater<>{});
    return lati;
}

// L'unità nell'ultima cifra binaria di un numero: la distanza fra lui e il numero seguente.
inline long double ulp(long double numero) {
    if (numero == 0) {
        return 0;
    }
    return std::ldexp(1.0L, std::ilogb(numero) - (std::numeric_limits<long double>::digits - 1));
}

enum class Lati { triangolo, degenere, impossibile };

// Che cosa formano tre lati, dati in qualunque ordine. Se il lato più lungo
// supera la somma degli altri due non c'è triangolo; se la eguaglia, il triangolo
// è degenere (area zero). I lati scritti in decimale arrivano arrotondati in
// binario, quindi una differenza entro 4 ulp del lato più lungo conta come
// uguaglianza: 0.1, 0.2, 0.3 è degenere. La regola vale quando il lato più corto
// supera quella tolleranza; un lato più corto ancora (1e14, 1e14, 1e-6) si prende
// com'è, e il triangolo sottile è vero.
inline Lati tipoDiLati(long double a, long double b, long double c) {
    const auto [lungo, medio, corto] = dalMaggiore(a, b, c);
    // medio + corto - lungo, senza perdere cifre
    const long double eccesso = corto - (lungo - medio);
    const long double tolleranza = 4 * ulp(lungo);
    if (std::abs(eccesso) <= tolleranza && corto > tolleranza) {
        return Lati::degenere;
    }
    return eccesso < 0 ? Lati::impossibile : Lati::triangolo;
}

// Esegue `calcola`, che calcola area e perimetro di una forma e la restituisce, e
// dice se il calcolo è rimasto nell'intervallo dei long double: nessun overflow e
// nessun risultato non nullo sotto il minimo normale. L'unità in virgola mobile
// annota overflow e underflow nei suoi flag di eccezione senza interrompere il
// calcolo: si azzerano prima e si leggono dopo. Un risultato esatto sotto il minimo
// normale non accende il flag, ma si vede dal risultato stesso.
template <typename Calcolo>
bool calcoloNellIntervallo(Calcolo calcola) {
    std::feclearexcept(FE_OVERFLOW | FE_UNDERFLOW);
    const Forma& forma = calcola();
    return std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW) == 0 &&
           std::fpclassify(forma.getArea()) != FP_SUBNORMAL &&
           std::fpclassify(forma.getPerimetro()) != FP_SUBNORMAL;
}

// Una forma costruita con le sue misure, o nullptr se area o perimetro escono
// dall'intervallo di calcolo.
template <typename F, typename... Misure>
std::unique_ptr<Forma> formaNellIntervallo(Misure... misure) {
    std::unique_ptr<Forma> forma;
    const auto costruisci = [&]() -> const Forma& {
        forma = std::make_unique<F>(misure...);
        return *forma;
    };
    if (!calcoloNellIntervallo(costruisci)) {
        forma.reset();
    }
    return forma;
}

// Ricalcola area e perimetro attraverso l'interfaccia (il triangolo vuole prima il
// perimetro) e dice se sono rimasti nell'intervallo di calcolo.
inline bool ricalcoloNellIntervallo(Forma& forma) {
    return calcoloNellIntervallo([&]() -> const Forma& {
        forma.calcolaPerimetro();
        forma.calcolaArea();
        return forma;
    });
}
