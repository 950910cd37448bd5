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
    int stato = -1;                 // lo stato di uscita, -1 se il processo non è uscito da sé
    std::size_t ingressoLetto = 0;  // quanti byte dell'input il processo ha letto
};

// Avvia il comando con i descrittori dati come standard input, output ed error.
// SIGPIPE torna all'azione predefinita, anche se chi esegue le prove lo ignora.
inline pid_t avvia(std::vector<std::string> comando, int ingresso, int uscita, int errori,
                   int daChiudere) {
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, ingresso, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, uscita, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&azioni, errori, STDERR_FILENO);
    if (daChiudere >= 0) {
        posix_spawn_file_actions_addclose(&azioni, daChiudere);
    }
    posix_spawnattr_t attributi;
    posix_spawnattr_init(&attributi);
    sigset_t predefiniti;
    sigemptyset(&predefiniti);
    sigaddset(&predefiniti, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributi, &predefiniti);
    posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argomenti;  // posix_spawn vuole char*, non const
    argomenti.reserve(comando.size() + 1);
    for (std::string& parola : comando) {
        argomenti.push_back(parola.data());
    }
    argomenti.push_back(nullptr);
    pid_t figlio = 0;
    const int errore = posix_spawnp(&figlio, comando.at(0).c_str(), &azioni, &attributi,
                                    argomenti.data(), environ);
    posix_spawnattr_destroy(&attributi);
    posix_spawn_file_actions_destroy(&azioni);
    if (errore != 0) {
        throw std::runtime_error{"avvio non riuscito: " + comando.at(0)};
    }
    return figlio;
}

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
    pid_t figlio = 0;
    try {
        figlio = avvia(std::move(comando), fileno(file), tubo[1], fileno(errori), tubo[0]);
    } catch (...) {
        close(tubo[0]);
        close(tubo[1]);
        std::fclose(file);
        std::fclose(errori);
        throw;
    }
    close(tubo[1]);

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
    // il figlio condivide la posizione nel file d'ingresso
    risultato.ingressoLetto = static_cast<std::size_t>(lseek(fileno(file), 0, SEEK_CUR));
    std::fclose(file);
    std::rewind(errori);
    for (std::size_t letti = 0;
         (letti = std::fread(blocco.data(), 1, blocco.size(), errori)) > 0;) {
        risultato.errori.append(blocco.data(), letti);
    }
    std::fclose(errori);
    return risultato;
}

// Il programma guidato attraverso due pipe, come da un altro programma che scrive
// ogni risposta solo dopo aver letto la domanda: se l'uscita non arriva prima che
// il programma si fermi ad attendere, il dialogo resta bloccato e la prova fallisce.
class Dialogo {
public:
    explicit Dialogo(std::vector<std::string> comando) {
        std::array<int, 2> ingresso{};
        std::array<int, 2> uscita{};
        if (pipe(ingresso.data()) != 0 || pipe(uscita.data()) != 0) {
            throw std::runtime_error{"pipe non create"};
        }
        figlio_ = avvia(std::move(comando), ingresso[0], uscita[1], STDERR_FILENO, -1);
        close(ingresso[0]);
        close(uscita[1]);
        scrittura_ = ingresso[1];
        lettura_ = uscita[0];
    }
    ~Dialogo() {
        chiudiIngresso();
        close(lettura_);
        if (!finito_) {
            kill(figlio_, SIGKILL);
            waitpid(figlio_, nullptr, 0);
        }
    }
    Dialogo(const Dialogo&) = delete;
    Dialogo& operator=(const Dialogo&) = delete;
    Dialogo(Dialogo&&) = delete;
    Dialogo& operator=(Dialogo&&) = delete;

    // Attende, al più per il tempo dato, che arrivi il testo dopo quanto già atteso.
    bool attendi(const std::string& testo,
                 std::chrono::milliseconds limite = std::chrono::seconds{30}) {
        const auto scadenza = std::chrono::steady_clock::now() + limite;
        for (;;) {
            const auto trovato = ricevuto_.find(testo, letto_);
            if (trovato != std::string::npos) {
                letto_ = trovato + testo.size();
                return true;
            }
            const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                scadenza - std::chrono::steady_clock::now());
            pollfd attesa{lettura_, POLLIN, 0};
            if (resta.count() <= 0 || poll(&attesa, 1, static_cast<int>(resta.count())) <= 0) {
                return false;
            }
            std::array<char, 4096> blocco{};
            const ssize_t letti = read(lettura_, blocco.data(), blocco.size());
            if (letti <= 0) {
                return false;
            }
            ricevuto_.append(blocco.data(), static_cast<std::size_t>(letti));
        }
    }

    [[nodiscard]] pid_t pid() const { return figlio_; }

    void scrivi(const std::string& testo) const {
        if (write(scrittura_, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size())) {
            throw std::runtime_error{"scrittura nella pipe non riuscita"};
        }
    }

    // Chiude l'input e attende la fine; restituisce lo stato di uscita (-1 se ucciso).
    int fine() {
        chiudiIngresso();
        int stato = 0;
        waitpid(figlio_, &stato, 0);
        finito_ = true;
        return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    }

private:
    void chiudiIngresso() {
        if (scrittura_ >= 0) {
            close(scrittura_);
            scrittura_ = -1;
        }
    }

    pid_t figlio_ = -1;
    int scrittura_ = -1;
    int lettura_ = -1;
    bool finito_ = false;
    std::string ricevuto_;
    std::size_t letto_ = 0;
};
