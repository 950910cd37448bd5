// Ciò che il programma scrive sullo standard output e sullo standard error va
// alla pagina un byte alla volta, come a un terminale (Module.stdout e
// Module.stderr, in pagina.js). Il programma non usa file: la pagina fa a meno
// del file system di emscripten (-sFILESYSTEM=0), che per questo solo costava
// tempo all'avvio, e la scrittura è questa.
mergeInto(LibraryManager.library, {
  fd_write: function(fd, iov, iovcnt, pnum) {
    const scrivi = fd === 2 ? Module["stderr"] : Module["stdout"];
    let scritti = 0;
    for (let i = 0; i < iovcnt; i++) {
      const inizio = HEAPU32[(iov >> 2) + 2 * i];
      const lunghezza = HEAPU32[(iov >> 2) + 2 * i + 1];
      for (let j = 0; j < lunghezza; j++) {
        scrivi(HEAPU8[inizio + j]);
      }
      scritti += lunghezza;
    }
    HEAPU32[pnum >> 2] = scritti;
    return 0;
  },
});
