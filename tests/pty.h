#pragma once

// Un programma avviato su uno pseudo-terminale nuovo, di cui è il terminale di
// controllo, come una shell in una finestra di terminale: ciò che scrive, le
// impostazioni del terminale, lo stato dei suoi processi. Le attese hanno un
// limite e controllano spesso: nessuna attesa fissa.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pty {

using namespace std::chrono_literals;

constexpr auto limite = 10s;  // oltre, l'attesa fallisce

inline std::size_t conta(const std::string& testo, const std::string& parte) {
    std::size_t volte = 0;
    for (auto da = testo.find(parte); da != std::string::npos; da = testo.find(parte, da + 1)) {
        ++volte;
    }
    return volte;
}

inline bool stesseImpostazioni(const termios& prima, const termios& dopo) {
    return prima.c_iflag == dopo.c_iflag && prima.c_oflag == dopo.c_oflag &&
           prima.c_cflag == dopo.c_cflag && prima.c_lflag == dopo.c_lflag &&
           std::memcmp(prima.c_cc, dopo.c_cc, sizeof prima.c_cc) == 0;
}

// L'ambiente di un caso: TERM come indicato (vuoto: non impostata), il PATH
// delle prove, messaggi della shell in inglese.
inline std::vector<std::string> ambiente(const std::string& term = "xterm") {
    const char* percorso = std::getenv("PATH");
    std::vector<std::string> variabili = {
        "PATH=" + std::string{percorso != nullptr ? percorso : ""}, "LC_ALL=C"};
    if (!term.empty()) {
        variabili.push_back("TERM=" + term);
    }
    return variabili;
}

// I campi di /proc/PID/stat dopo il nome del comando: il primo è lo stato,
// poi il padre, il gruppo, la sessione. Vuoto se il processo non c'è.
inline std::vector<std::string> campiStat(pid_t processo) {
    std::ifstream stat{"/proc/" + std::to_string(processo) + "/stat"};
    std::string riga;
    std::getline(stat, riga);
    const auto dopoNome = riga.rfind(')');
    std::istringstream testo{dopoNome == std::string::npos ? "" : riga.substr(dopoNome + 1)};
    std::vector<std::string> campi;
    for (std::string campo; testo >> campo;) {
        campi.push_back(campo);
    }
    return campi;
}

// Lo stato del processo (R, S, T, Z...), o 0 se non c'è più.
inline char stato(pid_t processo) {
    const std::vector<std::string> campi = campiStat(processo);
    return campi.empty() ? '\0' : campi.front().front();
}

// Terminato: non c'è più, o è uno zombie in attesa del padre.
inline bool terminato(pid_t processo) {
    const char attuale = stato(processo);
    return attuale == '\0' || attuale == 'Z';
}

// Fermo in read o in poll, in attesa dal terminale.
inline bool fermoInLettura(pid_t processo) {
    if (stato(processo) != 'S') {
        return false;
    }
    std::ifstream chiamata{"/proc/" + std::to_string(processo) + "/syscall"};
    long numero = -1;
    chiamata >> numero;
    return numero == 0 /* read */ || numero == 7 /* poll */;
}

// Tempo di CPU del processo finora, in tick dell'orologio (utime + stime).
inline long tempoCpu(pid_t processo) {
    const std::vector<std::string> campi = campiStat(processo);
    return std::stol(campi.at(11)) + std::stol(campi.at(12));
}

// I processi della sessione, con il nome del comando.
struct Processo {
    pid_t pid;
    std::string nome;
};
inline std::vector<Processo> processiDellaSessione(pid_t sessione) {
    std::vector<Processo> processi;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return processi;
    }
    while (const dirent* voce = readdir(proc)) {
        const pid_t processo = std::atoi(voce->d_name);
        const std::vector<std::string> campi = campiStat(processo);
        if (processo > 0 && campi.size() > 3 && std::stoi(campi[3]) == sessione) {
            std::ifstream comm{"/proc/" + std::to_string(processo) + "/comm"};
            std::string nome;
            std::getline(comm, nome);
            processi.push_back({processo, nome});
        }
    }
    closedir(proc);
    return processi;
}

// Il processo della sessione con quel nome di comando, o -1 se non c'è.
inline pid_t processoDellaSessione(pid_t sessione, const std::string& nome) {
    for (const Processo& processo : processiDellaSessione(sessione)) {
        if (processo.nome == nome) {
            return processo.pid;
        }
    }
    return -1;
}

// Come si avvia il programma sul terminale.
struct Avvio {
    std::vector<std::string> comando;                 // il programma e i suoi argomenti
    std::vector<std::string> variabili = ambiente();  // l'ambiente intero
    std::vector<int> ignorati = {};                   // segnali ignorati all'avvio
    bool nonBloccante = false;  // O_NONBLOCK sul terminale, lasciato da un altro programma
};

class Pty {
public:
    explicit Pty(const Avvio& avvio) {
        if (openpty(&principale_, &secondario_, nullptr, nullptr, nullptr) != 0) {
            throw std::runtime_error{"openpty"};
        }
        tcgetattr(secondario_, &iniziali_);
        figlio_ = fork();
        if (figlio_ == 0) {
            avviaNelFiglio(avvio);
        }
    }
    ~Pty() {
        // Tutta la sessione: anche i processi avviati dalla shell.
        for (const Processo& processo : processiDellaSessione(figlio_)) {
            kill(processo.pid, SIGKILL);
        }
        if (!finito_) {
            kill(figlio_, SIGKILL);
            waitpid(figlio_, nullptr, 0);
        }
        chiudiPrincipale();
        close(secondario_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
    Pty(Pty&&) = delete;
    Pty& operator=(Pty&&) = delete;

    // Scrive i tasti in una sola scrittura, come arrivano da una tastiera o un incolla.
    void scrivi(const std::string& tasti) const {
        ASSERT_EQ(write(principale_, tasti.data(), tasti.size()),
                  static_cast<ssize_t>(tasti.size()));
    }

    // Attende che la condizione sia vera, raccogliendo intanto ciò che arriva.
    bool attendiChe(const std::function<bool()>& condizione) {
        const auto scadenza = std::chrono::steady_clock::now() + limite;
        while (!condizione()) {
            if (std::chrono::steady_clock::now() > scadenza) {
                return false;
            }
            ricevi(10);
        }
        return true;
    }

    // Attende che quanto ricevuto contenga il testo, volte volte in tutto.
    bool attendi(const std::string& testo, std::size_t volte = 1) {
        return attendiChe([&] { return conta(ricevuto_, testo) >= volte; });
    }

    // Attende che il processo sia fermo in una lettura, poi raccoglie quanto
    // è stato scritto prima.
    bool attendiInLettura(pid_t processo) {
        if (!attendiChe([processo] { return fermoInLettura(processo); })) {
            return false;
        }
        while (ricevi(0)) {
        }
        return true;
    }
    bool attendiInLettura() { return attendiInLettura(figlio_); }

    // Attende la fine del processo avviato; restituisce lo stato di waitpid.
    int attendiFine() {
        int stato = 0;
        const bool finito = attendiChe([&] { return waitpid(figlio_, &stato, WNOHANG) != 0; });
        if (!finito) {
            ADD_FAILURE() << "il programma non è terminato";
            return -1;
        }
        finito_ = true;
        while (ricevi(0)) {
        }
        return stato;
    }

    [[nodiscard]] termios impostazioni() const {
        termios attuali{};
        tcgetattr(secondario_, &attuali);
        return attuali;
    }
    void imposta(const termios& impostazioni) const {
        tcsetattr(secondario_, TCSANOW, &impostazioni);
    }
    // I flag del file aperto del terminale, condiviso con il programma (O_NONBLOCK).
    [[nodiscard]] int flag() const {
        return fcntl(secondario_, F_GETFL);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    }

    [[nodiscard]] const termios& iniziali() const { return iniziali_; }
    [[nodiscard]] const std::string& ricevuto() const { return ricevuto_; }
    [[nodiscard]] pid_t pid() const { return figlio_; }

    void chiudiPrincipale() {
        if (principale_ >= 0) {
            close(principale_);
            principale_ = -1;
        }
    }

private:
    // Nel figlio: segnali come li lascia una shell a un comando (azioni
    // predefinite, nessuno bloccato) salvo quelli da ignorare, nessun file
    // core, il terminale come terminale di controllo, poi il programma.
    [[noreturn]] void avviaNelFiglio(const Avvio& avvio) const {
        close(principale_);
        for (int segnale = 1; segnale < NSIG; ++segnale) {
            std::signal(segnale, SIG_DFL);
        }
        for (const int segnale : avvio.ignorati) {
            std::signal(segnale, SIG_IGN);
        }
        sigset_t nessuno;
        sigemptyset(&nessuno);
        sigprocmask(SIG_SETMASK, &nessuno, nullptr);
        const rlimit senzaCore{0, 0};
        setrlimit(RLIMIT_CORE, &senzaCore);
        login_tty(secondario_);
        if (avvio.nonBloccante) {
            const int flag = fcntl(STDIN_FILENO, F_GETFL);    // NOLINT(*-pro-type-vararg)
            fcntl(STDIN_FILENO, F_SETFL, flag | O_NONBLOCK);  // NOLINT(*-pro-type-vararg)
        }
        std::vector<std::string> parole = avvio.comando;
        std::vector<std::string> variabili = avvio.variabili;
        std::vector<char*> argomenti;  // execvpe vuole char*, non const
        argomenti.reserve(parole.size() + 1);
        for (std::string& parola : parole) {
            argomenti.push_back(parola.data());
        }
        argomenti.push_back(nullptr);
        std::vector<char*> ambiente;
        ambiente.reserve(variabili.size() + 1);
        for (std::string& variabile : variabili) {
            ambiente.push_back(variabile.data());
        }
        ambiente.push_back(nullptr);
        execvpe(argomenti.front(), argomenti.data(), ambiente.data());
        _exit(127);
    }

    // Raccoglie ciò che arriva entro i millisecondi dati; falso se non arriva nulla.
    bool ricevi(int millisecondi) {
        pollfd attesa{principale_, POLLIN, 0};
        if (principale_ < 0) {
            poll(nullptr, 0, millisecondi);  // terminale chiuso: solo l'attesa
            return false;
        }
        if (poll(&attesa, 1, millisecondi) <= 0) {
            return false;
        }
        std::array<char, 4096> blocco{};
        const ssize_t letti = read(principale_, blocco.data(), blocco.size());
        if (letti <= 0) {
            return false;
        }
        ricevuto_.append(blocco.data(), static_cast<std::size_t>(letti));
        return true;
    }

    int principale_ = -1;
    int secondario_ = -1;
    termios iniziali_{};
    pid_t figlio_ = -1;
    bool finito_ = false;
    std::string ricevuto_;
};

}  // namespace pty
