# Compilazione per la pagina web (WebAssembly) con emscripten di Debian (emscripten).
# Uso: cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DBUILD_TESTING=OFF
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Le eccezioni di C++ (la fine dell'input) si prendono solo con -fexceptions.
# La pagina si scarica a ogni apertura: il codice è compilato per la dimensione
# (MinSizeRel, senza informazioni di debug) e ottimizzato tutto insieme al
# collegamento (-flto, anche con le librerie di emscripten). forme.js compresso
# passa così da 168 KB a 151 KB, con gli stessi calcoli: nessuna di queste
# opzioni cambia l'aritmetica.
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Tipo di compilazione")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -flto")  # anche nel collegamento

# Il collegamento ottimizzato esegue strumenti di emscripten in Node.js, che
# cercano i loro moduli (acorn) fra quelli di Debian.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
