// Un carattere UTF-8 dai suoi byte: ben formato, troncato o mal formato, e quanti
// byte usa.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/utf8.h"

namespace {

using Stato = console::CarattereUtf8::Stato;

// One row of the table: the input bytes and the three results expected from decoding their first
// character.
struct CasoUtf8 {
    const char* nome;
    // A plain literal converts to a view that ends at its first zero byte, so the ByteNullo row
    // needs the sv suffix to keep its one byte.
    std::string_view byte;
    Stato stato;
    // For input that is not well formed this counts the bytes that could still begin a character,
    // and at least 1: E2 82 ( gives 2, but E0 80 AF gives 1 because 80 cannot follow E0.
    std::size_t lunghezza;
    // Compared in every row, so truncated and malformed input must yield 0.
    char32_t punto;
};

// GoogleTest finds this through the namespace of CasoUtf8, so it must stay beside the type;
// failures then show the row's name.
void PrintTo(const CasoUtf8& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class Utf8 : public testing::TestWithParam<CasoUtf8> {};

TEST_P(Utf8, PrimoCarattere) {
    const CasoUtf8& caso = GetParam();
    const console::CarattereUtf8 carattere = console::carattereUtf8(caso.byte);
    EXPECT_EQ(carattere.stato, caso.stato);
    EXPECT_EQ(carattere.lunghezza, caso.lunghezza);
    EXPECT_EQ(carattere.punto, caso.punto);
}

using namespace std::string_view_literals;

// The lambda turns nome into the test name, so each nome must be unique and hold only ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Utf8, Utf8,
    testing::Values(
        // ben formati: solo il primo carattere conta
        CasoUtf8{"Ascii", "ab", Stato::benFormato, 1, 'a'},
        CasoUtf8{"ByteNullo", "\0"sv, Stato::benFormato, 1, 0},
        CasoUtf8{"EAccentata", "\xc3\xa9x", Stato::benFormato, 2, 0xE9},
        CasoUtf8{"PrimoADueByte", "\xc2\x80", Stato::benFormato, 2, 0x80},
        CasoUtf8{"Euro", "\xe2\x82\xac", Stato::benFormato, 3, 0x20AC},
        CasoUtf8{"PrimoATreByte", "\xe0\xa0\x80", Stato::benFormato, 3, 0x800},
        CasoUtf8{"PrimaDeiSurrogati", "\xed\x9f\xbf", Stato::benFormato, 3, 0xD7FF},
        CasoUtf8{"Emoji", "\xf0\x9f\x98\x80", Stato::benFormato, 4, 0x1F600},
        CasoUtf8{"UltimoPunto", "\xf4\x8f\xbf\xbf", Stato::benFormato, 4, 0x10FFFF},
        // troncati: i byte finiscono dove il carattere potrebbe continuare
        CasoUtf8{"EuroSenzaUltimoByte", "\xe2\x82", Stato::troncato, 2, 0},
        CasoUtf8{"SoloIlPrimo", "\xf0", Stato::troncato, 1, 0},
        CasoUtf8{"EmojiSenzaUltimoByte", "\xf0\x9f\x98", Stato::troncato, 3, 0},
        // mal formati: la parte iniziale che poteva cominciare un carattere
        CasoUtf8{"ContinuazioneDaSola", "\x82", Stato::malFormato, 1, 0},
        CasoUtf8{"Interrotto", "\xe2(", Stato::malFormato, 1, 0},
        CasoUtf8{"InterrottoDopoDue", "\xe2\x82(", Stato::malFormato, 2, 0},
        CasoUtf8{"TroppoLungoADue", "\xc0\xaf", Stato::malFormato, 1, 0},
        CasoUtf8{"TroppoLungoATre", "\xe0\x80\xaf", Stato::malFormato, 1, 0},
        CasoUtf8{"TroppoLungoAQuattro", "\xf0\x8f\xbf\xbf", Stato::malFormato, 1, 0},
        CasoUtf8{"Surrogato", "\xed\xa0\x80", Stato::malFormato, 1, 0},
        CasoUtf8{"OltreUnicode", "\xf4\x90\x80\x80", Stato::malFormato, 1, 0},
        CasoUtf8{"PrimoByteImpossibile", "\xf5\x80\x80\x80", Stato::malFormato, 1, 0},
        CasoUtf8{"ByteFF", "\xff", Stato::malFormato, 1, 0}),
    [](const testing::TestParamInfo<CasoUtf8>& info) { return std::string{info.param.nome}; });

// Il punto di codice scritto in UTF-8 come dice lo standard.
std::string codificato(char32_t punto) {
    // The cast is needed because the braced returns below do not allow narrowing from unsigned to
    // char.
    const auto byte = [](unsigned valore) { return static_cast<char>(valore); };
    if (punto < 0x80) {
        // The braces build a string of one char, so U+0000 gives one zero byte and not an empty
        // string.
        return {byte(punto)};
    }
    if (punto < 0x800) {
        // U+00E9 gives C0|3 = C3, then 80|29 = A9.
        return {byte(0xC0 | (punto >> 6)), byte(0x80 | (punto & 0x3F))};
    }
    if (punto < 0x10000) {
        // Surrogates pass through here unchecked, which the test relies on: U+D800 becomes ED A0
        // 80.
        return {byte(0xE0 | (punto >> 12)), byte(0x80 | ((punto >> 6) & 0x3F)),
                byte(0x80 | (punto & 0x3F))};
    }
    // U+1F600 gives F0 9F 98 80. The caller keeps punto at or below 0x10FFFF.
    return {byte(0xF0 | (punto >> 18)), byte(0x80 | ((punto >> 12) & 0x3F)),
            byte(0x80 | ((punto >> 6) & 0x3F)), byte(0x80 | (punto & 0x3F))};
}

// Ogni punto di codice torna se stesso, con tutti i suoi byte; ogni surrogato è mal
// formato; ogni carattere senza l'ultimo byte è troncato, e con quel byte cambiato
// in ASCII è mal formato e finisce prima.
TEST(Utf8, OgniPuntoDiCodice) {
    int errori = 0;
    // Stopping at ten errors keeps a broken decoder from reporting over a million failures.
    for (char32_t punto = 0; punto <= 0x10FFFF && errori < 10; ++punto) {
        const std::string byte = codificato(punto);
        const console::CarattereUtf8 intero = console::carattereUtf8(byte);
        const bool surrogato = punto >= 0xD800 && punto <= 0xDFFF;
        bool giusto = surrogato ? intero.stato == Stato::malFormato && intero.lunghezza == 1
                                : intero.stato == Stato::benFormato &&
                                      intero.lunghezza == byte.size() && intero.punto == punto;
        // A single byte would leave an empty prefix, and a surrogate is already malformed at its
        // second byte, so neither has a truncated form to check.
        if (byte.size() > 1 && !surrogato) {
            const std::string_view senzaUltimo = std::string_view{byte}.substr(0, byte.size() - 1);
            const console::CarattereUtf8 troncato = console::carattereUtf8(senzaUltimo);
            giusto = giusto && troncato.stato == Stato::troncato &&
                     troncato.lunghezza == byte.size() - 1;
            // The x cannot continue a character and is not counted: E2 82 x must report length 2.
            const console::CarattereUtf8 interrotto =
                console::carattereUtf8(std::string{senzaUltimo} + 'x');
            giusto = giusto && interrotto.stato == Stato::malFormato &&
                     interrotto.lunghezza == byte.size() - 1;
        }
        if (!giusto) {
            // The cast is there because C++20 streams reject char32_t.
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(punto);
            ++errori;
        }
    }
}

}  // namespace
