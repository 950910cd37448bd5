#pragma once

// Uso interno dello strato di console: ciò che non dipende dal sistema.
namespace console {

// Il prossimo byte di std::cin che non sia un a capo ('\n' o '\r').
char tastoDalFlusso();

}  // namespace console
