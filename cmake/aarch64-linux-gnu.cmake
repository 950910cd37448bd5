# Compilazione per Linux su ARM a 64 bit (aarch64: long double a quadrupla precisione,
# mantissa di 113 bit) con il compilatore di Debian g++-aarch64-linux-gnu; le prove
# girano sotto qemu-user. Uso:
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#   cmake --build build-aarch64 && ctest --test-dir build-aarch64
# Le librerie di destinazione sono quelle del compilatore (/usr/aarch64-linux-gnu) e
# quelle installate con il multiarch di Debian (pacchetti :arm64 in
# /usr/lib/aarch64-linux-gnu), dove find_library le cerca per CMAKE_LIBRARY_ARCHITECTURE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)  # per GoogleTest, che dichiara anche il C
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config guarda solo i file .pc dell'architettura di destinazione
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# ctest e gtest_discover_tests eseguono i programmi di prova con qemu; -L indica dove
# stanno il caricatore e le librerie, per chi collega dinamicamente.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
