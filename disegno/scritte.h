#pragma once

#include <string_view>

// Quanto spazio occupa una scritta su una riga, nel carattere DejaVu Sans, il
// primo che il disegno chiede (gli altri, Arial e i caratteri senza grazie, sono
// più stretti o uguali). La misura vale per il disegno e per le prove che lo
// controllano: una scritta non deve toccare la forma né un'altra scritta.

// Le parti sopra e sotto la linea di base, in frazioni del corpo: le aste di b, d,
// h, l e le code di g, p, q, con un po' di margine.
inline constexpr double sopraLaBase = 0.78;
inline constexpr double sottoLaBase = 0.24;

// Il neretto (il nome della forma) è al più un quarto più largo.
inline constexpr double neretto = 1.25;

// La larghezza di un testo UTF-8 nel corpo dato: la somma degli avanzamenti dei
// caratteri ASCII stampabili; ogni altro carattere conta un corpo intero.
double larghezzaScritta(std::string_view testo, double corpo);
