// Quando un errore di scrittura vuol dire che il terminale è stato chiuso: solo
// EIO, e solo se all'inizio della Sessione lo standard output era un terminale.
// Ogni caso in un processo figlio, con lo standard output scelto.

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <string>

#include "console/console.h"

namespace {

struct CasoErrore {
    const char* nome;
    bool suTerminale;  // lo standard output è un terminale
    int errore;
    bool chiuso;
};

void PrintTo(const CasoErrore& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class TerminaleChiuso : public testing::TestWithParam<CasoErrore> {};

TEST_P(TerminaleChiuso, SoloEioSuUnTerminale) {
    const CasoErrore& caso = GetParam();
    int principale = -1;
    int secondario = -1;
    ASSERT_EQ(openpty(&principale, &secondario, nullptr, nullptr, nullptr), 0);
    const pid_t figlio = fork();
    if (figlio == 0) {
        // l'ingresso da /dev/null: la Sessione non legge dal terminale
        std::FILE* nulla = std::fopen("/dev/null", "r+");
        dup2(fileno(nulla), STDIN_FILENO);
        dup2(caso.suTerminale ? secondario : fileno(nulla), STDOUT_FILENO);
        bool risposta = false;
        {
            const console::Sessione sessione;
            risposta = console::terminaleChiuso(caso.errore);
        }
        const bool dopoLaSessione = console::terminaleChiuso(caso.errore);
        _exit(risposta == caso.chiuso && !dopoLaSessione ? 0 : 1);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    close(principale);
    close(secondario);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
}

INSTANTIATE_TEST_SUITE_P(Console, TerminaleChiuso,
                         testing::Values(CasoErrore{"EioSuUnTerminale", true, EIO, true},
                                         CasoErrore{"DiscoPienoSuUnTerminale", true, ENOSPC, false},
                                         CasoErrore{"PipeChiusaSuUnTerminale", true, EPIPE, false},
                                         CasoErrore{"EioSuUnFile", false, EIO, false}),
                         [](const testing::TestParamInfo<CasoErrore>& info) {
                             return std::string{info.param.nome};
                         });

}  // namespace
