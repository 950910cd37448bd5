# Compilazione per Linux su ARM a 32 bit (armhf: long double uguale a double, mantissa
# di 53 bit) con il compilatore di Debian g++-arm-linux-gnueabihf; le prove
# girano sotto qemu-user. Uso:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
#   cmake --build build-armhf && ctest --test-dir build-armhf
# Le librerie di destinazione sono quelle del compilatore (/usr/arm-linux-gnueabihf) e
# quelle installate con il multiarch di Debian (pacchetti :armhf in
# /usr/lib/arm-linux-gnueabihf), dove find_library le cerca per CMAKE_LIBRARY_ARCHITECTURE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)  # per GoogleTest, che dichiara anche il C
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# pkg-config guarda solo i file .pc dell'architettura di destinazione
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
# ctest e gtest_discover_tests eseguono i programmi di prova con qemu; -L indica dove
# stanno il caricatore e le librerie, per chi collega dinamicamente.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
