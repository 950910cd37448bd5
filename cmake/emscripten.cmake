# Compilazione per la pagina web (WebAssembly) con emscripten di Debian (emscripten).
# Uso: cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DBUILD_TESTING=OFF
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Le eccezioni di C++ (la fine dell'input) si prendono solo con -fexceptions.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Il collegamento ottimizzato esegue strumenti di emscripten in Node.js, che
# cercano i loro moduli (acorn) fra quelli di Debian.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
