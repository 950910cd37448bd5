#pragma once

// Uso interno dello strato di console: ciò che non dipende dal sistema.
namespace console {

// Il prossimo byte di std::cin che non sia uno spazio: spazio, tabulazione, a capo,
// ritorno carrello, tabulazione verticale o salto pagina non sono mai tasti.
char tastoDalFlusso();

}  // namespace console
