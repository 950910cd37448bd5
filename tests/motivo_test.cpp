// Il motivo di un errore del sistema: in italiano quelli di una scrittura.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/motivo.h"

namespace {

TEST(Motivo, InItaliano) {
    EXPECT_EQ(motivo(ENOSPC), "spazio esaurito sul dispositivo");
    EXPECT_EQ(motivo(EPIPE), "pipe interrotta");
    EXPECT_EQ(motivo(EIO), "errore di input/output");
    EXPECT_EQ(motivo(EBADF), "descrittore di file non valido");
}

// Gli altri con il testo del sistema; nessun errore non è un successo.
TEST(Motivo, AltriDalSistema) {
    EXPECT_EQ(motivo(EXDEV), std::string{std::strerror(EXDEV)});
    EXPECT_EQ(motivo(0), "motivo sconosciuto");
}

}  // namespace
