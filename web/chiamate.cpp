// Le chiamate che il riquadro «Il codice» della pagina mostra. Le funzioni di app/ e
// shapes/ sono compilate con -finstrument-functions (web/CMakeLists.txt): il
// compilatore mette all'inizio e alla fine di ognuna una chiamata a queste due, con
// l'indirizzo della funzione, che nel WebAssembly è il suo posto nella tabella delle
// funzioni. La pagina ne ricava il numero della funzione nel modulo, e da lì il nome
// (web/codice.js, con la tabella di web/funzioni.mjs). Nel codice di app/ e shapes/
// non c'è nulla per questo. Queste due non sono registrate, o chiamerebbero se stesse.

#include <emscripten.h>

#include <cstdint>

namespace {

// La Registrazione dell'esecuzione (Module.codice, web/codice.js). wasmTable.get dà
// la funzione a quel posto della tabella; il suo nome è il numero nel modulo.
// clang-format off
EM_JS(void, entrataAllaPagina, (int posto), { Module.codice.entra(wasmTable.get(posto).name); });
EM_JS(void, uscitaAllaPagina, (int posto), { Module.codice.esce(wasmTable.get(posto).name); });
// clang-format on

[[gnu::no_instrument_function]] int posto(void* funzione) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(funzione));
}

}  // namespace

// Il secondo argomento, il punto della chiamata, resta inutilizzato: nel
// WebAssembly non c'è un indirizzo di ritorno da leggere.
extern "C" {
[[gnu::no_instrument_function]] void __cyg_profile_func_enter(void* funzione, void* /*chiamata*/) {
    entrataAllaPagina(posto(funzione));
}

[[gnu::no_instrument_function]] void __cyg_profile_func_exit(void* funzione, void* /*chiamata*/) {
    uscitaAllaPagina(posto(funzione));
}
}
