# Letto da cpack quando fa un pacchetto (CPACK_PROJECT_CONFIG_FILE). Il .deb vuole
# gli strumenti di dpkg-dev: dpkg-shlibdeps calcola le dipendenze (senza, CPack
# farebbe un pacchetto senza dipendenze anche da un forme che ne ha) e
# dpkg-architecture dà l'architettura Debian di una compilazione incrociata.
if(CPACK_GENERATOR STREQUAL "DEB")
    foreach(programma dpkg-shlibdeps dpkg-architecture)
        find_program(FORME_${programma} ${programma})
        if(NOT FORME_${programma})
            message(FATAL_ERROR "Per il pacchetto .deb serve ${programma} (Debian: dpkg-dev)")
        endif()
    endforeach()
    if(CPACK_FORME_TRIPLA_GNU)
        execute_process(
            COMMAND ${FORME_dpkg-architecture} -t ${CPACK_FORME_TRIPLA_GNU} -q DEB_HOST_ARCH
            OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()
