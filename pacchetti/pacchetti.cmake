# Installazione e pacchetti (cmake --build BUILD --target package): su Linux il
# pacchetto Debian forme_VERSIONE_ARCHITETTURA.deb, per Windows uno zip con
# forme.exe, per il browser uno zip con la pagina web. La versione è solo quella di project(): il programma, la pagina di
# manuale, il changelog e i pacchetti la prendono da lì.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(FORME_MANUTENTORE "gli autori di forme <forme@example.org>" CACHE STRING
    "Chi cura i pacchetti, come \"Nome <indirizzo>\" (campo Maintainer e changelog)")
set(documenti ${PROJECT_BINARY_DIR}/pacchetti)

set(CPACK_PACKAGE_NAME forme)
set(CPACK_PACKAGE_VENDOR "gli autori di forme")
set(CPACK_PACKAGE_CONTACT "${FORME_MANUTENTORE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "area e perimetro di alcune forme geometriche")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(WIN32)
    # Lo zip per Windows: forme.exe e, con le righe di Windows (CR LF), il README
    # e la licenza come file .txt, che Windows apre da sé.
    install(TARGETS forme RUNTIME DESTINATION .)
    foreach(testo README.md LICENSE)
        file(READ ${PROJECT_SOURCE_DIR}/${testo} contenuto)
        string(REPLACE "\n" "\r\n" contenuto "${contenuto}")
        get_filename_component(nome ${testo} NAME_WE)
        file(WRITE ${documenti}/${nome}.txt "${contenuto}")
        install(FILES ${documenti}/${nome}.txt DESTINATION .)
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
            CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${testo})
    endforeach()
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
elseif(EMSCRIPTEN)
    # La pagina web: la cartella pagina/ della build (web/CMakeLists.txt), così
    # com'è, nella cartella forme-VERSIONE-web dello zip. Estratta dove si vuole,
    # index.html si apre con un doppio clic, anche senza rete.
    install(DIRECTORY ${PROJECT_BINARY_DIR}/pagina/ DESTINATION .)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME web)
else()
    install(TARGETS forme RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Spogliato (--strip, e sempre nei pacchetti), come fa Debian anche senza la
    # sezione .comment: le versioni dei compilatori, che non servono a eseguirlo.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/forme\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
    # I completamenti, dove ogni shell li cerca da sé: bash-completion e fish sotto
    # share del prefisso (anche ~/.local), zsh nelle cartelle di $fpath, che per i
    # pacchetti Debian (prefisso /usr) è vendor-completions e per il resto (il
    # prefisso predefinito /usr/local) site-functions. Il prefisso si sa solo
    # installando (cmake --install --prefix, o /usr nel pacchetto): lo decide lo
    # script d'installazione.
    install(FILES completamento/forme.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME forme)
    install(FILES completamento/forme.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
    install(CODE "
        if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
            set(forme_zsh vendor-completions)
        else()
            set(forme_zsh site-functions)
        endif()
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zsh/\${forme_zsh}\"
            TYPE FILE PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
            FILES \"${PROJECT_SOURCE_DIR}/completamento/_forme\")")

    # La pagina di manuale con la versione, compressa come Debian la vuole:
    # gzip -9, senza nome né data del file (-n), così il pacchetto è riproducibile.
    configure_file(man/forme.1.in ${documenti}/forme.1 @ONLY)
    # Il changelog di Debian da CHANGELOG.md, e il file copyright da LICENSE.
    if(FORME_STATIC_PIE)
        set(collegamento statico)
    elseif(FORME_STATICO)
        set(collegamento libc-condivisa)
    endif()
    add_custom_command(OUTPUT ${documenti}/forme.1.gz ${documenti}/changelog.gz ${documenti}/copyright
        COMMAND gzip -9nkf forme.1
        COMMAND sh ${PROJECT_SOURCE_DIR}/pacchetti/changelog-debian.sh
            ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION} ${FORME_MANUTENTORE} changelog
        COMMAND gzip -9nkf changelog
        COMMAND sh ${PROJECT_SOURCE_DIR}/pacchetti/copyright-debian.sh
            ${PROJECT_SOURCE_DIR}/LICENSE copyright ${collegamento}
        DEPENDS ${documenti}/forme.1 CHANGELOG.md LICENSE
            pacchetti/changelog-debian.sh pacchetti/copyright-debian.sh
        WORKING_DIRECTORY ${documenti}
        VERBATIM)
    add_custom_target(documenti ALL
        DEPENDS ${documenti}/forme.1.gz ${documenti}/changelog.gz ${documenti}/copyright)
    install(FILES ${documenti}/forme.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${documenti}/copyright ${documenti}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
    if(FORME_STATICO)
        # per lintian, le eccezioni di un forme collegato staticamente, con i motivi;
        # quella di static-pie solo dove forme lo è
        file(READ pacchetti/lintian-overrides eccezioni)
        if(NOT FORME_STATIC_PIE)
            string(REGEX REPLACE "\n# static-pie:.*" "\n" eccezioni "${eccezioni}")
        endif()
        file(CONFIGURE OUTPUT ${documenti}/lintian-overrides CONTENT "${eccezioni}" @ONLY)
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
            CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/pacchetti/lintian-overrides)
        install(FILES ${documenti}/lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME forme)
        # La mappa del linker dice quali librerie sono entrate in forme: il .deb le
        # dichiara nei campi Built-Using e Static-Built-Using, dopo che cpack lo ha fatto.
        target_link_options(forme PRIVATE "LINKER:-Map=${documenti}/forme.map")
        set(CPACK_FORME_MAPPA ${documenti}/forme.map)
        set(CPACK_FORME_COSTRUITO_CON ${PROJECT_SOURCE_DIR}/pacchetti/costruito-con.sh)
        set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/pacchetti/cpack-dopo.cmake)
    endif()

    # Il pacchetto Debian. L'architettura è quella per cui si compila, anche in una
    # compilazione incrociata (la tripla GNU del compilatore, per cpack-deb.cmake).
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # la descrizione lunga, sotto il riassunto
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
        "Calcola l'area e il perimetro di un quadrato, un rettangolo, un triangolo,
un rombo o un cerchio: da un menu che si comanda con un tasto, oppure con il
nome di una forma e le sue misure sulla riga di comando (forme cerchio 2).
Ogni misura è controllata, e una misura rifiutata è spiegata.

È anche un esempio di classe astratta in C++: ogni forma deriva dalla classe
Forma, e ogni risultato è stampato attraverso di essa.")
    # le dipendenze dalle librerie condivise, da dpkg-shlibdeps: nessuna per un
    # forme collegato staticamente
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    if(CMAKE_CROSSCOMPILING)
        set(CPACK_FORME_TRIPLA_GNU ${CMAKE_LIBRARY_ARCHITECTURE})
    endif()
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/pacchetti/cpack-deb.cmake)
endif()

include(CPack)
