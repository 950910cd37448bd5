#pragma once

#include <optional>
#include <string_view>

namespace console {

// La risposta a un testo che non è un numero, alla lettura e sulla riga di comando.
inline constexpr std::string_view valoreNonValido =
    "Valore non valido: scrivi un numero, con il punto come separatore decimale.";

// Il valore di un testo che è per intero un numero decimale nelle convenzioni del
// locale "C": un segno facoltativo, cifre con un punto decimale facoltativo, un
// esponente facoltativo (e o E, segno facoltativo, cifre). Niente altro: né spazi,
// né virgole, né "inf", "nan" o numeri esadecimali.
// Un numero non nullo fuori dall'intervallo dei long double normali, troppo grande
// o troppo piccolo, non ha valore; lo zero, scritto in qualunque modo, è zero.
std::optional<long double> numeroDaTesto(std::string_view testo);

}  // namespace console
