# Scrive il WebAssembly di forme come script per la pagina: la costante formeWasm,
# i suoi byte in esadecimale. Da file:// il browser non scarica un .wasm a parte,
# ma carica uno script; compresso con gzip, l'esadecimale pesa un sesto meno del
# base64 (che non tiene i byte allineati, e gzip vi trova meno ripetizioni).
# Uso: cmake -DINGRESSO=forme.wasm -DUSCITA=forme-wasm.js -P esadecimale.cmake
file(READ ${INGRESSO} byte HEX)
file(WRITE ${USCITA} "// forme.wasm in esadecimale (web/esadecimale.cmake)\nconst formeWasm = \"${byte}\";\n")
