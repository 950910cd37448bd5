#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "shapes/forma.h"
#include "shapes/scala.h"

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

// Un risultato che si può usare: zero, o un numero normale. Un infinito vuol dire
// che il calcolo ha superato il massimo dei long double; un numero sotto il minimo
// normale, che è sceso sotto il minimo perdendo cifre. Si guarda il risultato, non
// i flag di eccezione dell'unità in virgola mobile, che non ogni piattaforma ha
// (WebAssembly no): così le risposte sono le stesse ovunque.
inline bool risultatoUsabile(long double risultato) {
    return risultato == 0 || std::isnormal(risultato);
}

// Un'area nulla è vera (un lato nullo, un triangolo degenere) o viene da un calcolo
// sceso sotto ogni long double: il quadrato di lato 1e-4000 ha area 1e-8000, e il
// prodotto dà zero. Con la misura più grande almeno 1 non succede: un'area vera non
// nulla è allora almeno dell'ordine della misura più piccola, che è un numero
// normale. Altrimenti si guarda la stessa forma in un'altra scala: tutte le misure
// moltiplicate per la stessa potenza di due (un cambio di scala esatto), che porta
// la più grande fra 1 e 2. L'area cambia scala anche lei, e resta nulla solo se è
// nulla davvero.
template <typename F, typename... Misure>
bool areaNullaVera(Misure... misure) {
    const long double massima = std::max({misure...});
    if (massima >= 1 || massima == 0) {
        return true;
    }
    const Scala scala{massima};
    return F(scala(misure)...).getArea() == 0;
}

// Area e perimetro della forma, costruita con queste misure, sono nell'intervallo di
// calcolo: nessun risultato oltre il massimo, nessuno non nullo sotto il minimo
// normale.
template <typename F, typename... Misure>
bool risultatiNellIntervallo(const Forma& forma, Misure... misure) {
    return risultatoUsabile(forma.getArea()) && risultatoUsabile(forma.getPerimetro()) &&
           (forma.getArea() != 0 || areaNullaVera<F>(misure...));
}

// Una forma costruita con le sue misure, o nullptr se area o perimetro escono
// dall'intervallo di calcolo.
template <typename F, typename... Misure>
std::unique_ptr<Forma> formaNellIntervallo(Misure... misure) {
    auto forma = std::make_unique<F>(misure...);
    if (!risultatiNellIntervallo<F>(*forma, misure...)) {
        return nullptr;
    }
    return forma;
}
