// La memoria del programma non cresce con l'input, e se finisce il programma lo
// dice in una riga ed esce con uno stato suo.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/processo.h"
#include "tests/pty.h"

namespace {

const std::string nonValido =
    "\tValore non valido: scrivi un numero, con il punto come separatore decimale.\n";
const std::string troppoLungo = "\tValore non valido: più di 4096 caratteri.\n";

// La memoria residente massima del processo finora (VmHWM), in KiB.
long piccoDiMemoria(pid_t processo) {
    std::ifstream stato{"/proc/" + std::to_string(processo) + "/status"};
    for (std::string riga; std::getline(stato, riga);) {
        if (riga.rfind("VmHWM:", 0) == 0) {
            return std::stol(riga.substr(6));
        }
    }
    return -1;
}

// Attende che la condizione sia vera, al più un minuto.
bool attendiChe(const std::function<bool()>& condizione) {
    const auto scadenza = std::chrono::steady_clock::now() + std::chrono::minutes{1};
    while (!condizione()) {
        if (std::chrono::steady_clock::now() > scadenza) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return true;
}

struct CasoRigaLunga {
    const char* nome;
    char carattere;  // la riga, dopo il tasto 1 del menu: 32 MiB di questo carattere
    bool rifiutata;  // la riga è una parola che non è un numero
};

void PrintTo(const CasoRigaLunga& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class RigaLunga : public testing::TestWithParam<CasoRigaLunga> {};

// Al quadrato, da una pipe, una riga di 32 MiB: il programma la legge tutta e
// attende la riga seguente con al più 2 MiB di memoria in più di quando legge la
// parola "abc"; poi il quadrato si calcola con il numero seguente.
TEST_P(RigaLunga, NonETenutaInMemoria) {
    const CasoRigaLunga& caso = GetParam();
    // il rifiuto atteso, se la riga è rifiutata
    const auto attesaDopo = [](const std::string& righe, const std::string& rifiuto) {
        Dialogo forme{{FORME_ESEGUIBILE}};
        EXPECT_TRUE(forme.attendi("e - Esci"));
        forme.scrivi("1");
        EXPECT_TRUE(forme.attendi("Inserisci il lato : "));
        // a pezzi, come da un altro programma: nella prova non c'è la riga intera
        const std::size_t pezzo = std::size_t{64} * 1024;
        for (std::size_t scritti = 0; scritti < righe.size(); scritti += pezzo) {
            forme.scrivi(righe.substr(scritti, pezzo));
        }
        if (!rifiuto.empty()) {
            EXPECT_TRUE(forme.attendi(rifiuto + "\tInserisci il lato : "));
        }
        // fermo in lettura con la pipe vuota: ha letto tutto
        EXPECT_TRUE(attendiChe([&] { return pty::fermoInLettura(forme.pid()); }));
        const long picco = piccoDiMemoria(forme.pid());
        forme.scrivi("5\nx\ne\n");
        EXPECT_TRUE(forme.attendi("\tlato = 5\n\tarea = 25\n\tperimetro = 20\n"));
        EXPECT_EQ(forme.fine(), 1);
        return picco;
    };
    const long normale = attesaDopo("abc\n", nonValido);
    const long conLaRiga = attesaDopo(std::string(32U << 20U, caso.carattere) + "\n",
                                      caso.rifiutata ? troppoLungo : "");
    ASSERT_GT(normale, 0);
    EXPECT_LE(conLaRiga - normale, 2048) << normale << " KiB con abc, " << conLaRiga << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Memoria, RigaLunga,
                         testing::Values(CasoRigaLunga{"Cifre", '1', true},
                                         CasoRigaLunga{"Spazi", ' ', false},
                                         CasoRigaLunga{"Lettere", 'a', true}),
                         [](const testing::TestParamInfo<CasoRigaLunga>& info) {
                             return std::string{info.param.nome};
                         });

// Con sempre meno memoria (il limite dei dati, ulimit -d, che parte da 4 KiB e
// cresce di 4 KiB): finché la libreria non riesce ad avviarsi il programma non
// parte; da quando parte, ogni sessione finisce come quella completa, oppure con
// la riga "forme: memoria esaurita" su standard error e lo stato 4, mai in altro
// modo. Almeno un limite deve finire con lo stato 4.
TEST(Memoria, EsauritaUnaRigaEStatoQuattro) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "i sanitizer riservano molta più memoria di quella del programma";
#endif
    const std::string ingresso = "1\n5\nx\ne\n";
    const Esecuzione completa = esegui({FORME_ESEGUIBILE}, ingresso);
    ASSERT_EQ(completa.stato, 1);
    bool avviato = false;
    int esaurite = 0;
    for (int kib = 4;; kib += 4) {
        ASSERT_LT(kib, 64 * 1024) << "con 64 MiB la sessione non è ancora completa";
        const Esecuzione run = esegui(
            {"sh", "-c", R"(ulimit -d "$1" && exec "$0")", FORME_ESEGUIBILE, std::to_string(kib)},
            ingresso);
        if (run.stato == 1 && run.uscita == completa.uscita && run.errori.empty()) {
            break;
        }
        if (run.stato == 4) {
            EXPECT_EQ(run.errori, "forme: memoria esaurita\n") << kib << " KiB";
            avviato = true;
            ++esaurite;
            continue;
        }
        EXPECT_FALSE(avviato) << kib << " KiB: stato " << run.stato << ", errori: " << run.errori;
    }
    EXPECT_GT(esaurite, 0);
}

}  // namespace
