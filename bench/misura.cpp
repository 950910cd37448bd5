// Misure di un processo intero, per bench/prestazioni.sh:
//   misura risorse INGRESSO COMANDO...      tempo di CPU (utente + sistema, µs) e
//                                           memoria residente massima (KiB) di
//                                           un'esecuzione
//   misura confronto N INGRESSO A -- B...   tempo mediano di N esecuzioni di A e di
//                                           B, alternate, e il rapporto B / A
// Lo standard input di ogni esecuzione è il file INGRESSO, l'uscita va a /dev/null.
// La memoria massima è il VmHWM del processo letto quando sta per uscire (lo ferma
// ptrace): ru_maxrss conterebbe anche la memoria del processo prima di exec.

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iomanip>
#include <iostream>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

struct Risorse {
    std::chrono::nanoseconds durata{};
    long cpuMicrosecondi = 0;
    long memoriaKiB = 0;
};

// Un processo finito per un segnale (un crash) non è una misura: si ferma tutto.
void controllaFine(const std::vector<char*>& comando, int stato) {
    if (WIFSIGNALED(stato)) {
        std::cerr << "misura: " << comando.front() << " terminato dal segnale " << WTERMSIG(stato)
                  << '\n';
        std::exit(2);
    }
}

// Un'esecuzione, di cui conta solo la durata.
Risorse esegui(const std::vector<char*>& comando, const char* ingresso) {
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, ingresso, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto inizio = std::chrono::steady_clock::now();
    pid_t figlio = 0;
    if (posix_spawn(&figlio, comando.front(), &azioni, nullptr, comando.data(), environ) != 0) {
        std::cerr << "misura: " << comando.front() << " non si avvia\n";
        std::exit(2);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    Risorse risorse;
    risorse.durata = std::chrono::steady_clock::now() - inizio;
    posix_spawn_file_actions_destroy(&azioni);
    controllaFine(comando, stato);
    return risorse;
}

// La memoria residente massima del processo fermo, in KiB.
long piccoDiMemoria(pid_t processo) {
    std::ifstream stato{"/proc/" + std::to_string(processo) + "/status"};
    for (std::string riga; std::getline(stato, riga);) {
        if (riga.rfind("VmHWM:", 0) == 0) {
            return std::stol(riga.substr(6));
        }
    }
    return -1;
}

// Un'esecuzione seguita con ptrace, per leggerne la memoria massima all'uscita.
Risorse eseguiSeguito(const std::vector<char*>& comando, const char* ingresso) {
    const pid_t figlio = fork();
    if (figlio == 0) {
        const int file = open(ingresso, O_RDONLY);
        const int nulla = open("/dev/null", O_WRONLY);
        dup2(file, STDIN_FILENO);
        dup2(nulla, STDOUT_FILENO);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        execv(comando.front(), comando.data());
        _exit(127);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    ptrace(PTRACE_SETOPTIONS, figlio, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC);
    ptrace(PTRACE_CONT, figlio, nullptr, nullptr);
    Risorse risorse;
    rusage uso{};
    for (;;) {
        wait4(figlio, &stato, 0, &uso);
        if (WIFEXITED(stato) || WIFSIGNALED(stato)) {
            break;
        }
        int segnale = 0;
        if ((stato >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            risorse.memoriaKiB = piccoDiMemoria(figlio);
        } else if (WSTOPSIG(stato) != SIGTRAP) {
            segnale = WSTOPSIG(stato);
        }
        ptrace(PTRACE_CONT, figlio, nullptr, segnale);
    }
    controllaFine(comando, stato);
    risorse.cpuMicrosecondi = (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000000L +
                              uso.ru_utime.tv_usec + uso.ru_stime.tv_usec;
    return risorse;
}

std::vector<char*> comando(std::span<char*> parole) {
    std::vector<char*> risultato(parole.begin(), parole.end());
    risultato.push_back(nullptr);
    return risultato;
}

double medianaMicrosecondi(std::vector<std::chrono::nanoseconds>& tempi) {
    std::nth_element(tempi.begin(), tempi.begin() + static_cast<long>(tempi.size() / 2),
                     tempi.end());
    return static_cast<double>(tempi[tempi.size() / 2].count()) / 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::span argomenti(argv, static_cast<std::size_t>(argc));
    const std::string modo = argomenti.size() > 1 ? argomenti[1] : "";
    if (modo == "risorse" && argomenti.size() > 3) {
        const Risorse risorse = eseguiSeguito(comando(argomenti.subspan(3)), argomenti[2]);
        std::cout << "cpu_us " << risorse.cpuMicrosecondi << "\nmemoria_kib " << risorse.memoriaKiB
                  << '\n';
        return 0;
    }
    if (modo == "confronto" && argomenti.size() > 6) {
        const int volte = std::atoi(argomenti[2]);
        const auto parole = argomenti.subspan(4);
        const auto separatore = std::find(parole.begin(), parole.end(), std::string_view{"--"});
        if (volte > 0 && separatore != parole.end()) {
            const auto a = comando({parole.begin(), separatore});
            const auto b = comando({separatore + 1, parole.end()});
            std::vector<std::chrono::nanoseconds> tempiA;
            std::vector<std::chrono::nanoseconds> tempiB;
            for (int i = 0; i < volte; ++i) {
                tempiA.push_back(esegui(a, argomenti[3]).durata);
                tempiB.push_back(esegui(b, argomenti[3]).durata);
            }
            const double medianaA = medianaMicrosecondi(tempiA);
            const double medianaB = medianaMicrosecondi(tempiB);
            std::cout << std::fixed << std::setprecision(1) << "mediana_a_us " << medianaA
                      << "\nmediana_b_us " << medianaB << '\n'
                      << std::setprecision(2) << "rapporto " << medianaB / medianaA << '\n';
            return 0;
        }
    }
    std::cerr << "uso: misura risorse INGRESSO COMANDO...\n"
                 "     misura confronto N INGRESSO A... -- B...\n";
    return 2;
}
