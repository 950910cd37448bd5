#pragma once

// Esegue forme come lo esegue un utente, con lo standard input preso da un file.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

struct Esecuzione {
    std::string uscita;
    std::string errori;
    int stato = -1;  // lo stato di uscita, -1 se il processo non è uscito da sé
};

// Avvia il comando con l'input dato (attraverso un file), raccoglie standard
// output e standard error e attende la fine, al più per il tempo dato; oltre,
// il processo è ucciso.
inline Esecuzione esegui(std::vector<std::string> comando, const std::string& ingresso,
                         std::chrono::milliseconds limite = std::chrono::seconds{60}) {
    FILE* errori = std::tmpfile();
    FILE* file = std::tmpfile();
    if (errori == nullptr || file == nullptr ||
        std::fwrite(ingresso.data(), 1, ingresso.size(), file) != ingresso.size()) {
        throw std::runtime_error{"file di input non scritto"};
    }
    std::rewind(file);
    std::array<int, 2> tubo{};
    if (pipe(tubo.data()) != 0) {
        throw std::runtime_error{"pipe non creata"};
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, fileno(file), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, fileno(errori), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    std::vector<char*> argomenti;  // posix_spawn vuole char*, non const
    argomenti.reserve(comando.size() + 1);
    for (std::string& parola : comando) {
        argomenti.push_back(parola.data());
    }
    argomenti.push_back(nullptr);
    pid_t figlio = 0;
    const int errore =
        posix_spawnp(&figlio, comando.at(0).c_str(), &azioni, nullptr, argomenti.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    std::fclose(file);
    if (errore != 0) {
        close(tubo[0]);
        throw std::runtime_error{"avvio non riuscito: " + comando.at(0)};
    }

    Esecuzione risultato;
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    std::array<char, 4096> blocco{};
    for (;;) {
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
            scadenza - std::chrono::steady_clock::now());
        pollfd attesa{tubo[0], POLLIN, 0};
        if (resta.count() <= 0 || poll(&attesa, 1, static_cast<int>(resta.count())) <= 0) {
            kill(figlio, SIGKILL);
            break;
        }
        const ssize_t letti = read(tubo[0], blocco.data(), blocco.size());
        if (letti <= 0) {
            break;
        }
        risultato.uscita.append(blocco.data(), static_cast<std::size_t>(letti));
    }
    close(tubo[0]);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    if (WIFEXITED(stato)) {
        risultato.stato = WEXITSTATUS(stato);
    }
    std::rewind(errori);
    for (std::size_t letti = 0;
         (letti = std::fread(blocco.data(), 1, blocco.size(), errori)) > 0;) {
        risultato.errori.append(blocco.data(), letti);
    }
    std::fclose(errori);
    return risultato;
}
