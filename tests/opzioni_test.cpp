// Che cosa chiede la riga di comando: la decisione sui soli argomenti.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/opzioni.h"

namespace {

using Cosa = Richiesta::Cosa;

// Checks how richiesta turns the command line arguments into a request, without running the
// program. Each case pairs a list of arguments with the expected kind of request, the place where
// the shape begins and the exact error text. One parameterised test runs through the whole table:
// it compares kind and error for every case, then checks forma according to the kind. The fields
// are filled by position, so a case that expects an error must also write a 0 for primoDellaForma.
struct CasoOpzioni {
    const char* nome;
    // The program name is not included: an empty list stands for a call without arguments and asks
    // for the menu.
    std::vector<std::string> argomenti;
    Cosa cosa;
    // Index in argomenti of the shape's name: 0 for quadrato 5, 1 when --svg or -- comes first, 2
    // for --svg -- cerchio 2. The test ignores it for the other kinds.
    std::size_t primoDellaForma = 0;  // calcolo e disegno: dove comincia la forma
    // Empty means that no error is expected, and this is compared too, so a valid request that
    // carried a message would fail.
    std::string errore = {};
};

// The name is enough to find the case in the table, and it keeps the arguments, one of which
// contains an escape byte, out of the test output.
void PrintTo(const CasoOpzioni& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

// The table below is attached through this class name, the second argument of the macro; the first
// is just a prefix, which here happens to be the same word.
class Opzioni : public testing::TestWithParam<CasoOpzioni> {};

TEST_P(Opzioni, CosaEErrore) {
    const CasoOpzioni& caso = GetParam();
    const Richiesta chiesto = richiesta(caso.argomenti);
    EXPECT_EQ(chiesto.cosa, caso.cosa);
    EXPECT_EQ(chiesto.errore, caso.errore);
    // Only a calculation or a drawing carries a shape, so only these two kinds have a position to
    // check.
    if (caso.cosa == Cosa::calcolo || caso.cosa == Cosa::disegno) {
        // This must stop the test at once: the next checks look at where forma begins, which says
        // nothing when it is empty.
        ASSERT_FALSE(chiesto.forma.empty());
        // Addresses are compared, not texts: forma has to point into the caller's own arguments,
        // without a copy. Those arguments must therefore outlive the request.
        EXPECT_EQ(chiesto.forma.data(), &caso.argomenti.at(caso.primoDellaForma));
        // The shape takes everything up to the end. For --svg -- cerchio 2 that is 4 - 2 = 2
        // elements, the name and its measure; for quadrato -x the -x stays in as a measure, to be
        // judged later.
        EXPECT_EQ(chiesto.forma.size(), caso.argomenti.size() - caso.primoDellaForma);
    } else {
        // Menu, help, version and errors leave forma empty, even when the arguments do name a
        // shape, as in --version quadrato 5.
        EXPECT_TRUE(chiesto.forma.empty());
    }
}

// Ending of the errors about options. It is a std::string so that a literal can be joined to it
// with +, which two plain literals do not allow.
const std::string vedi = " (vedi forme --help)";
// Ending of the errors about a missing or unknown shape, which also lists the valid names.
const std::string forme =
    " (le forme sono quadrato, rettangolo, triangolo, rombo e cerchio; vedi forme --help)";

// The same word changes meaning with its position. Before the shape -x is an unknown option, after
// it a measure; --svg after the shape is an error, unless -- came first, and then it is a measure
// too. Right after -- even --help is read as the name of a shape. A leading number, -5 included,
// means that the shape is missing. In SconosciutaCitata the argument holds a real escape byte,
// while the raw string expects the visible characters \x1b in the message.
INSTANTIATE_TEST_SUITE_P(
    Opzioni, Opzioni,
    testing::Values(
        // ciò che si può chiedere
        CasoOpzioni{"Niente", {}, Cosa::menu}, CasoOpzioni{"SoloFine", {"--"}, Cosa::menu},
        CasoOpzioni{"Aiuto", {"--help"}, Cosa::aiuto},
        CasoOpzioni{"AiutoBreve", {"-h"}, Cosa::aiuto},
        CasoOpzioni{"Versione", {"--version"}, Cosa::versione},
        CasoOpzioni{"Forma", {"quadrato", "5"}, Cosa::calcolo, 0},
        CasoOpzioni{"FormaSenzaMisure", {"rombo"}, Cosa::calcolo, 0},
        CasoOpzioni{"ComeNelMenu", {"Quadrato", "5"}, Cosa::calcolo, 0},
        CasoOpzioni{"TuttoMaiuscolo", {"CERCHIO", "2"}, Cosa::calcolo, 0},
        CasoOpzioni{"MisuraNegativa", {"quadrato", "-2"}, Cosa::calcolo, 0},
        CasoOpzioni{"MisuraComeOpzioneSconosciuta", {"quadrato", "-x"}, Cosa::calcolo, 0},
        CasoOpzioni{"DopoLaFine", {"--", "cerchio", "2"}, Cosa::calcolo, 1},
        CasoOpzioni{"OpzioneComeMisuraDopoLaFine", {"--", "quadrato", "--svg"}, Cosa::calcolo, 1},
        CasoOpzioni{"Disegno", {"--svg", "triangolo", "3", "4", "5"}, Cosa::disegno, 1},
        CasoOpzioni{"DisegnoDopoLaFine", {"--svg", "--", "cerchio", "2"}, Cosa::disegno, 2},
        // le opzioni sconosciute sono opzioni
        CasoOpzioni{
            "OpzioneSconosciuta", {"-x"}, Cosa::errore, 0, R"(opzione sconosciuta: "-x")" + vedi},
        CasoOpzioni{"VersioneInItaliano",
                    {"--versione"},
                    Cosa::errore,
                    0,
                    R"(opzione sconosciuta: "--versione")" + vedi},
        CasoOpzioni{"SconosciutaDopoSvg",
                    {"--svg", "-x", "quadrato", "5"},
                    Cosa::errore,
                    0,
                    R"(opzione sconosciuta: "-x")" + vedi},
        CasoOpzioni{"SconosciutaCitata",
                    {"--\x1b[2J"},
                    Cosa::errore,
                    0,
                    R"(opzione sconosciuta: "--\x1b[2J")" + vedi},
        // --help e --version da sole
        CasoOpzioni{"AiutoEVersione",
                    {"--help", "--version"},
                    Cosa::errore,
                    0,
                    "--help va scritta da sola, senza altri argomenti" + vedi},
        CasoOpzioni{"AiutoEFine",
                    {"-h", "--"},
                    Cosa::errore,
                    0,
                    "-h va scritta da sola, senza altri argomenti" + vedi},
        CasoOpzioni{"AiutoDopoSvg",
                    {"--svg", "--help"},
                    Cosa::errore,
                    0,
                    "--help va scritta da sola, senza altri argomenti" + vedi},
        CasoOpzioni{"VersioneConUnaForma",
                    {"--version", "quadrato", "5"},
                    Cosa::errore,
                    0,
                    "--version va scritta da sola, senza altri argomenti" + vedi},
        CasoOpzioni{"AiutoDopoLaForma",
                    {"quadrato", "5", "--help"},
                    Cosa::errore,
                    0,
                    "--help va scritta da sola, senza altri argomenti" + vedi},
        // --svg e -- prima della forma
        CasoOpzioni{"SvgDopoLaForma",
                    {"quadrato", "--svg", "5"},
                    Cosa::errore,
                    0,
                    "l'opzione --svg va scritta prima della forma" + vedi},
        CasoOpzioni{"FineDopoLaForma",
                    {"quadrato", "--", "5"},
                    Cosa::errore,
                    0,
                    "l'opzione -- va scritta prima della forma" + vedi},
        CasoOpzioni{"SvgDueVolte",
                    {"--svg", "--svg", "quadrato", "5"},
                    Cosa::errore,
                    0,
                    "l'opzione --svg è scritta due volte" + vedi},
        CasoOpzioni{"SvgSenzaForma",
                    {"--svg"},
                    Cosa::errore,
                    0,
                    "--svg vuole dopo di sé una forma e le sue misure" + vedi},
        CasoOpzioni{"SvgEFineSenzaForma",
                    {"--svg", "--"},
                    Cosa::errore,
                    0,
                    "--svg vuole dopo di sé una forma e le sue misure" + vedi},
        // la forma
        CasoOpzioni{"FormaSconosciuta",
                    {"esagono", "3"},
                    Cosa::errore,
                    0,
                    R"(forma sconosciuta: "esagono")" + forme},
        CasoOpzioni{"Vuoto", {""}, Cosa::errore, 0, R"(forma sconosciuta: "")" + forme},
        CasoOpzioni{"Trattino", {"-"}, Cosa::errore, 0, R"(forma sconosciuta: "-")" + forme},
        CasoOpzioni{"AiutoDopoLaFine",
                    {"--", "--help"},
                    Cosa::errore,
                    0,
                    R"(forma sconosciuta: "--help")" + forme},
        CasoOpzioni{"SvgDopoLaFine",
                    {"--", "--svg", "quadrato", "5"},
                    Cosa::errore,
                    0,
                    R"(forma sconosciuta: "--svg")" + forme},
        CasoOpzioni{"SoloMisure",
                    {"5", "4"},
                    Cosa::errore,
                    0,
                    "manca la forma: prima delle misure viene il suo nome" + forme},
        CasoOpzioni{"MisuraNegativaSenzaForma",
                    {"-5"},
                    Cosa::errore,
                    0,
                    "manca la forma: prima delle misure viene il suo nome" + forme}),
    [](const testing::TestParamInfo<CasoOpzioni>& info) { return std::string{info.param.nome}; });

}  // namespace
