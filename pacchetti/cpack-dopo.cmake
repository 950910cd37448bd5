# Eseguito da cpack dopo aver fatto i pacchetti (CPACK_POST_BUILD_SCRIPTS): il .deb
# di un forme collegato staticamente dice i pacchetti sorgente delle librerie che
# contiene (pacchetti/costruito-con.sh, dalla mappa del linker).
foreach(pacchetto ${CPACK_PACKAGE_FILES})
    if(pacchetto MATCHES "\\.deb$")
        execute_process(
            COMMAND sh ${CPACK_FORME_COSTRUITO_CON} ${CPACK_FORME_MAPPA} ${pacchetto}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
