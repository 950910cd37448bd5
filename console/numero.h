#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace console {

// Una parola più lunga non è un numero che si possa voler scrivere: la lettura la
// rifiuta senza tenerla (la memoria non cresce con l'input), la riga di comando
// con la stessa regola. Una riga del terminale è lunga al più 4095 caratteri.
inline constexpr std::size_t parolaMassima = 4096;

// Un testo letto come numero: il suo valore, oppure la frase che dice perché non
// è un numero, alla lettura e sulla riga di comando.
struct Numero {
    std::optional<long double> valore;
    std::string rifiuto;  // vuoto se c'è il valore
};

// Il testo è per intero un numero decimale nelle convenzioni del locale "C": un
// segno facoltativo, cifre con un punto decimale facoltativo, un esponente
// facoltativo (e o E, segno facoltativo, cifre). Niente altro: né spazi, né
// virgole, né "inf", "nan" o numeri esadecimali, né più di parolaMassima caratteri.
// Un numero non nullo fuori dall'intervallo dei long double normali, troppo grande
// o troppo piccolo, non ha valore; lo zero, scritto in qualunque modo, è zero.
// Il rifiuto dice quale di queste regole il testo non rispetta.
Numero numeroLetto(std::string_view testo);

// Due testi uguali a meno delle maiuscole delle lettere ASCII ("Inf" e "inf").
bool ugualiSenzaMaiuscole(std::string_view uno, std::string_view altro);

// Il valore di numeroLetto, senza il rifiuto.
inline std::optional<long double> numeroDaTesto(std::string_view testo) {
    return numeroLetto(testo).valore;
}

}  // namespace console
