# Ciò che serve alle prove con GoogleTest, in tests/ e in tests/wine: GoogleTest,
# gli strumenti richiesti e le trascrizioni del programma intero.
#
# Ogni strumento che le prove usano è richiesto: senza, la configurazione si ferma
# e dice che cosa installare, o quale opzione spegne quelle prove.
#
# GoogleTest: quello del sistema; per un'altra architettura lo si compila dai
# sorgenti del pacchetto Debian googletest (/usr/src/googletest), mai scaricato.
if(CMAKE_CROSSCOMPILING)
    # Sotto qemu-user i programmi di prova si avviano senza caricatore né librerie
    # di destinazione, e la libreria C del compilatore non si mescola con quella
    # dei pacchetti multiarch: sono collegati staticamente.
    add_link_options(-static)
    set(FORME_GOOGLETEST /usr/src/googletest CACHE PATH "Sorgenti di GoogleTest per la compilazione incrociata")
    if(NOT EXISTS ${FORME_GOOGLETEST}/CMakeLists.txt)
        message(FATAL_ERROR "Mancano i sorgenti di GoogleTest in ${FORME_GOOGLETEST} (Debian: googletest)")
    endif()
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${FORME_GOOGLETEST} googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest)
    if(NOT GTest_FOUND)
        message(FATAL_ERROR "Le prove richiedono GoogleTest (Debian: libgtest-dev). "
                            "Per compilare solo il programma: -DBUILD_TESTING=OFF")
    endif()
endif()
include(GoogleTest)

# Uno strumento per le prove: trovato, o un errore che lo nomina.
macro(forme_strumento variabile programma opzione pacchetto)
    find_program(${variabile} ${programma})
    if(NOT ${variabile})
        message(FATAL_ERROR "Le prove richiedono ${programma} (Debian: ${pacchetto}). "
                            "Per farne a meno: -D${opzione}=OFF")
    endif()
endmacro()

# Le trascrizioni del programma intero, eseguito come lo esegue un utente:
# prova_programma(bersaglio eseguibile [DEFINIZIONI ...]). Le definizioni
# aggiunte scelgono lo strumento che lo avvia (FORME_AVVIO), le righe di
# Windows (FORME_RIGHE_WINDOWS) e i long double x87 calcolati come double
# (FORME_X87_EMULATO, sotto valgrind).
function(prova_programma bersaglio eseguibile)
    add_executable(${bersaglio} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/programma_test.cpp)
    target_include_directories(${bersaglio} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${bersaglio} PRIVATE
        FORME_ESEGUIBILE="${eseguibile}" FORME_VERSIONE="${PROJECT_VERSION}"
        FORME_SORGENTI="${PROJECT_SOURCE_DIR}" ${ARGN})
    target_link_libraries(${bersaglio} PRIVATE GTest::gtest_main)
endfunction()
