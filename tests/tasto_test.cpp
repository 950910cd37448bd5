// Che cosa è un tasto, dai soli byte: nessun terminale.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/tasto.h"

namespace {

// Each row pairs the bytes received so far with the three results expected from decoding their
// first key. Bytes after that key may be present and must not change the result.
struct CasoTasto {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* nome;
    std::string_view byte;  // ciò che il terminale ha mandato finora
    // A key of several bytes is identified by its first byte: '\xc3' for é, '\x1b' for an arrow.
    // '\0' stands both for a NUL byte and for empty input; the length, 1 or 0, tells them apart.
    char tasto;
    // Bytes taken by the first key: "\x1b[A1" gives 3 and leaves the 1. A byte that interrupts a
    // sequence is not counted, so "\x1b[1\x03" also gives 3.
    std::size_t lunghezza;
    // True while further bytes could still extend the key, as with a lone Esc; an interrupted
    // sequence is already complete.
    bool incompleto;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in
// failures.
void PrintTo(const CasoTasto& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class Decodifica : public testing::TestWithParam<CasoTasto> {};

TEST_P(Decodifica, PrimoTastoDeiByte) {
    const CasoTasto& caso = GetParam();
    // Converting to unsigned char keeps bytes from 0x80 up positive even where char is signed.
    const std::vector<unsigned char> byte(caso.byte.begin(), caso.byte.end());
    const console::Decodifica tasto = console::decodificaTasto(byte);
    EXPECT_EQ(tasto.tasto, caso.tasto);
    EXPECT_EQ(tasto.lunghezza, caso.lunghezza);
    EXPECT_EQ(tasto.incompleto, caso.incompleto);
}

using namespace std::string_view_literals;

// Some literals are split because a hex escape takes every hex digit that follows: "\xe21" would
// be a single escape. The NUL case needs the sv suffix, since a view built from a plain pointer
// stops at the first NUL and would be empty.
INSTANTIATE_TEST_SUITE_P(
    Tasto, Decodifica,
    testing::Values(
        // un byte: solo il primo conta, il resto è di altri tasti
        CasoTasto{"Cifra", "1", '1', 1, false}, CasoTasto{"DueTastiInBlocco", "15", '1', 1, false},
        CasoTasto{"Invio", "\r", '\r', 1, false}, CasoTasto{"CtrlD", "\x04", '\x04', 1, false},
        CasoTasto{"ByteNullo", "\0"sv, '\0', 1, false},
        // UTF-8: il carattere intero
        CasoTasto{"EAccentata", "\xc3\xa9x", '\xc3', 2, false},
        CasoTasto{"Euro", "\xe2\x82\xac", '\xe2', 3, false},
        CasoTasto{"Emoji", "\xf0\x9f\x98\x80", '\xf0', 4, false},
        CasoTasto{"EuroSenzaUltimoByte", "\xe2\x82", '\xe2', 2, true},
        CasoTasto{"CarattereInterrotto",
                  "\xe2"
                  "1",
                  '\xe2', 1, false},
        CasoTasto{"ContinuazioneDaSola", "\x82", '\x82', 1, false},
        CasoTasto{"ByteNonUtf8", "\xff\x82", '\xff', 1, false},
        // Esc da solo e Alt+tasto
        CasoTasto{"EscDaSolo", "\x1b", '\x1b', 1, true},
        CasoTasto{"AltUno",
                  "\x1b"
                  "1",
                  '\x1b', 2, false},
        CasoTasto{"AltEAccentata", "\x1b\xc3\xa9", '\x1b', 3, false},
        CasoTasto{"AltEsc", "\x1b\x1b", '\x1b', 2, false},
        // CSI: fino al byte finale
        CasoTasto{"FrecciaSu", "\x1b[A", '\x1b', 3, false},
        CasoTasto{"FrecciaSuPoiUno", "\x1b[A1", '\x1b', 3, false},
        CasoTasto{"CtrlFrecciaDestra", "\x1b[1;5C", '\x1b', 6, false},
        CasoTasto{"F5", "\x1b[15~", '\x1b', 5, false},
        CasoTasto{"MaiuscF12", "\x1b[24;2~", '\x1b', 7, false},
        CasoTasto{"CsiConIntermedio", "\x1b[1 q", '\x1b', 5, false},
        CasoTasto{"CsiSenzaFinale", "\x1b[15", '\x1b', 4, true},
        CasoTasto{"CsiSoloApertura", "\x1b[", '\x1b', 2, true},
        CasoTasto{"CsiInterrotta", "\x1b[1\x03", '\x1b', 3, false},
        // SS3 e la console di Linux
        CasoTasto{"F1", "\x1bOP", '\x1b', 3, false},
        CasoTasto{"Ss3SenzaFinale", "\x1bO", '\x1b', 2, true},
        CasoTasto{"F5ConsoleDiLinux", "\x1b[[E", '\x1b', 4, false},
        CasoTasto{"ConsoleDiLinuxSenzaFinale", "\x1b[[", '\x1b', 3, true},
        // nessun byte
        CasoTasto{"Vuoto", "", '\0', 0, true}),
    [](const testing::TestParamInfo<CasoTasto>& info) { return std::string{info.param.nome}; });

}  // namespace
