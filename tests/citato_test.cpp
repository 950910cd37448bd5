// Gli argomenti nei messaggi: fra virgolette, senza nulla che un terminale interpreti.

#include <gtest/gtest.h>

#include <iconv.h>

#include <array>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/citato.h"

namespace {

struct CasoCitazione {
    const char* nome;
    std::string argomento;
    std::string citazione;
};

void PrintTo(const CasoCitazione& caso, std::ostream* uscita) {
    *uscita << caso.nome;  // l'argomento stesso potrebbe muovere il terminale
}

class Citazione : public testing::TestWithParam<CasoCitazione> {};

TEST_P(Citazione, FraVirgoletteSenzaControlli) {
    EXPECT_EQ(citato(GetParam().argomento), GetParam().citazione);
}

INSTANTIATE_TEST_SUITE_P(
    Citato, Citazione,
    testing::Values(
        CasoCitazione{"Parola", "esagono", R"("esagono")"}, CasoCitazione{"Vuoto", "", R"("")"},
        CasoCitazione{"SpaziEPunteggiatura", "3,5 cm!", R"("3,5 cm!")"},
        CasoCitazione{"LettereAccentate", "perché più", R"("perché più")"},
        CasoCitazione{"TreEQuattroByte", "€ 😀", R"("€ 😀")"},
        CasoCitazione{"UltimoCarattereUnicode", "\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\""},
        CasoCitazione{"SpazioIndivisibileDopoIC1", "\xc2\xa0", "\"\xc2\xa0\""},
        CasoCitazione{"ACapoTabERitorno", "a\nb\tc\rd", R"("a\nb\tc\rd")"},
        CasoCitazione{"Escape", "\x1b[2J5", R"("\x1b[2J5")"},
        CasoCitazione{"TitoloDellaFinestra", "\x1b]0;x\x07", R"("\x1b]0;x\x07")"},
        CasoCitazione{"PrimoControllo", "\x01", R"("\x01")"},
        CasoCitazione{"UltimoControllo", "\x1f", R"("\x1f")"},
        CasoCitazione{"Canc", "\x7f", R"("\x7f")"},
        CasoCitazione{"VirgoletteEBarra", R"(a"b\c)", R"("a\"b\\c")"},
        CasoCitazione{"ControlloC1", "\u009b2J", R"("\u009b2J")"},
        CasoCitazione{"PrimoC1", "\xc2\x80", R"("\u0080")"},
        CasoCitazione{"UltimoC1", "\xc2\x9f", R"("\u009f")"},
        CasoCitazione{"ByteC1DaSolo", "\x9b[2J", R"("\x9b[2J")"},
        CasoCitazione{"ByteImpossibile", "5\xff", R"("5\xff")"},
        CasoCitazione{"Latin1", "perch\xe9", R"("perch\xe9")"},
        CasoCitazione{"Troncato", "\xe2\x82", R"("\xe2\x82")"},
        CasoCitazione{"TroncatoPrimaDiAscii", "\xe2(", R"("\xe2(")"},
        CasoCitazione{"TroppoLungo", "\xc0\xaf", R"("\xc0\xaf")"},
        CasoCitazione{"TroppoLungoATreByte", "\xe0\x80\xaf", R"("\xe0\x80\xaf")"},
        CasoCitazione{"TroppoLungoAQuattroByte", "\xf0\x8f\xbf\xbf", R"("\xf0\x8f\xbf\xbf")"},
        CasoCitazione{"Surrogato", "\xed\xa0\x80", R"("\xed\xa0\x80")"},
        CasoCitazione{"OltreUnicode", "\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},
        CasoCitazione{"ContinuazioneDaSola", "\x80-", R"("\x80-")"},
        // ciò che riordina o nasconde il testo mostrato
        CasoCitazione{"ForzaturaDaDestra", "\u202e5.2", R"("\u202e5.2")"},
        CasoCitazione{"PrimoIncasso", "\u202a", R"("\u202a")"},
        CasoCitazione{"PrimoIsolamento", "\u20665", R"("\u20665")"},
        CasoCitazione{"UltimoIsolamento", "\u2069", R"("\u2069")"},
        CasoCitazione{"SpazioAZero", "5\u200b", R"("5\u200b")"},
        CasoCitazione{"SegnoDaDestra", "\u200f", R"("\u200f")"},
        CasoCitazione{"SeparatoreDiRiga", "a\u2028b", R"("a\u2028b")"},
        CasoCitazione{"SeparatoreDiParagrafo", "\u2029", R"("\u2029")"},
        CasoCitazione{"OrdineDeiByte", "\ufeff5", R"("\ufeff5")"},
        CasoCitazione{"SegnoDiDirezioneArabo", "\u061c5", R"("\u061c5")"},
        CasoCitazione{"TrattinoFacoltativo", "5\u00ad", R"("5\u00ad")"},
        CasoCitazione{"UnioneDiParole", "\u2060", R"("\u2060")"},
        CasoCitazione{"SeparatoreMongolo", "\u180e", R"("\u180e")"},
        CasoCitazione{"ControlloDiFormaDeprecato", "\u206a", R"("\u206a")"},
        CasoCitazione{"Annotazione", "\ufff9", R"("\ufff9")"},
        CasoCitazione{"EtichettaDiLingua",
                      "\U000e0001"
                      "5",
                      R"("\U000e00015")"},
        CasoCitazione{"UltimaEtichetta", "\U000e007f", R"("\U000e007f")"},
        // i loro vicini si mostrano come sono
        CasoCitazione{"PrimaDegliSpaziAZero", "\u200a", "\"\u200a\""},
        CasoCitazione{"DopoLeForzature", "\u202f", "\"\u202f\""},
        CasoCitazione{"PrimaDegliIsolamenti", "\u2065", "\"\u2065\""},
        CasoCitazione{"DopoIControlliDiForma", "\u2070", "\"\u2070\""},
        CasoCitazione{"DopoLeAnnotazioni", "\ufffc", "\"\ufffc\""},
        CasoCitazione{"DopoLeEtichette", "\U000e0080", "\"\U000e0080\""},
        CasoCitazione{"PrimaDellOrdineDeiByte", "\ufefe", "\"\ufefe\""}),
    [](const testing::TestParamInfo<CasoCitazione>& info) { return std::string{info.param.nome}; });

// Un argomento lungo è accorciato ai primi 40 caratteri, con la sua lunghezza: i
// caratteri si contano interi, e un byte che non è UTF-8 conta come uno.
TEST(Citato, LungoAccorciato) {
    const std::string quaranta(40, '0');
    EXPECT_EQ(citato(quaranta), '"' + quaranta + '"');
    EXPECT_EQ(citato(quaranta + "5"), '"' + quaranta + "\"... di 41 caratteri");
    EXPECT_EQ(citato(std::string(std::size_t{128} * 1024, '7')),
              '"' + std::string(40, '7') + "\"... di 131072 caratteri");
    std::string accentate;
    for (int i = 0; i < 50; ++i) {
        accentate += "è";
    }
    EXPECT_EQ(citato(accentate), '"' + accentate.substr(0, 80) + "\"... di 50 caratteri");
    // i byte non UTF-8 contano uno per uno, e i primi 40 sono mostrati come codici
    std::string byte(39, 'a');
    byte += "\xff\xfe";
    EXPECT_EQ(citato(byte), '"' + std::string(39, 'a') + "\\xff\"... di 41 caratteri");
}

// I caratteri di un testo UTF-8, secondo la libreria C (iconv), o nullopt se il
// testo non è UTF-8 ben formato.
class Utf8 {
public:
    Utf8() : conversione_{iconv_open("UTF-32LE", "UTF-8")} {}
    ~Utf8() { iconv_close(conversione_); }
    Utf8(const Utf8&) = delete;
    Utf8& operator=(const Utf8&) = delete;
    Utf8(Utf8&&) = delete;
    Utf8& operator=(Utf8&&) = delete;

    [[nodiscard]] bool pronto() const {
        // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): l'errore di iconv_open
        return conversione_ != reinterpret_cast<iconv_t>(-1);
    }

    std::optional<std::vector<char32_t>> caratteri(std::string testo) {
        iconv(conversione_, nullptr, nullptr, nullptr, nullptr);
        std::string codici(testo.size() * sizeof(char32_t), '\0');
        char* da = testo.data();
        std::size_t restano = testo.size();
        char* a = codici.data();
        std::size_t spazio = codici.size();
        if (iconv(conversione_, &da, &restano, &a, &spazio) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        std::vector<char32_t> risultato((codici.size() - spazio) / sizeof(char32_t));
        std::memcpy(risultato.data(), codici.data(), risultato.size() * sizeof(char32_t));
        return risultato;
    }

private:
    iconv_t conversione_;
};

// Un carattere che un terminale non mostra come tale: i controlli e quelli che
// riordinano o nascondono il testo.
bool controllo(char32_t carattere) {
    return carattere < 0x20 || (carattere >= 0x7F && carattere <= 0x9F) ||
           (carattere >= 0x200B && carattere <= 0x200F) ||
           (carattere >= 0x2028 && carattere <= 0x202E) ||
           (carattere >= 0x2060 && carattere <= 0x2064) ||
           (carattere >= 0x2066 && carattere <= 0x206F) || carattere == 0xFEFF ||
           (carattere >= 0xFFF9 && carattere <= 0xFFFB) || carattere == 0xAD ||
           (carattere >= 0x600 && carattere <= 0x605) || carattere == 0x61C || carattere == 0x6DD ||
           carattere == 0x70F || carattere == 0x890 || carattere == 0x891 || carattere == 0x8E2 ||
           carattere == 0x180E;
}

// Tutti i testi fino a quattro byte presi dai valori ai confini delle classi UTF-8
// (controlli, ASCII, continuazioni, primi byte di ogni lunghezza), tutti quelli di
// due byte e tutti i caratteri di tre byte dopo E2 (i segni di direzione, gli spazi
// a larghezza zero, i separatori) e dopo EF BB: la citazione è sempre UTF-8 ben
// formato senza controlli, e un testo UTF-8 ben formato senza controlli, virgolette
// e barre resta uguale.
TEST(Citato, SempreSicura) {
    Utf8 utf8;
    ASSERT_TRUE(utf8.pronto());
    constexpr std::array<unsigned char, 24> confini = {
        0x00, 0x09, 0x1b, 0x1f, 0x20, 0x22, 0x41, 0x5c, 0x7e, 0x7f, 0x80, 0x8f,
        0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xed, 0xf0, 0xf4, 0xff};
    std::vector<std::string> testi;
    for (unsigned primo = 0; primo < 256; ++primo) {
        for (unsigned secondo = 0; secondo < 256; ++secondo) {
            testi.push_back({static_cast<char>(primo), static_cast<char>(secondo)});
        }
    }
    for (unsigned secondo = 0x80; secondo <= 0xBF; ++secondo) {
        for (unsigned terzo = 0; terzo < 256; ++terzo) {
            testi.push_back({'\xe2', static_cast<char>(secondo), static_cast<char>(terzo)});
        }
    }
    for (unsigned terzo = 0; terzo < 256; ++terzo) {
        testi.push_back({'\xef', '\xbb', static_cast<char>(terzo)});
    }
    for (const unsigned char a : confini) {
        for (const unsigned char b : confini) {
            for (const unsigned char c : confini) {
                testi.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                for (const unsigned char d : confini) {
                    testi.push_back({static_cast<char>(a), static_cast<char>(b),
                                     static_cast<char>(c), static_cast<char>(d)});
                }
            }
        }
    }
    int errori = 0;
    for (const std::string& testo : testi) {
        const std::string citazione = citato(testo);
        const auto mostrati = utf8.caratteri(citazione);
        bool sicura = mostrati.has_value();
        for (const char32_t carattere : mostrati.value_or(std::vector<char32_t>{})) {
            sicura = sicura && !controllo(carattere);
        }
        const auto scritti = utf8.caratteri(testo);
        bool semplice = scritti.has_value();
        for (const char32_t carattere : scritti.value_or(std::vector<char32_t>{})) {
            semplice = semplice && !controllo(carattere) && carattere != '"' && carattere != '\\';
        }
        const bool comeScritto = citazione == '"' + testo + '"';
        if (!sicura || semplice != comeScritto) {
            ADD_FAILURE() << "citazione " << testing::PrintToString(citazione) << " di "
                          << testing::PrintToString(testo);
            if (++errori == 10) {
                return;
            }
        }
    }
}

}  // namespace
