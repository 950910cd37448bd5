// I flussi del programma sul terminale, per la durata della Sessione:
// - std::cout ricorda che cosa mostra lo schermo dall'ultima pulizia, così dopo
//   Ctrl-Z e fg lo si può ridisegnare;
// - std::cin legge i numeri dal terminale e si accorge della ripresa: una
//   lettura interrotta da un segnale non si ripete alla cieca come nei flussi
//   della libreria, ma dopo aver ridisegnato lo schermo.

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/posix.h"

namespace console {

namespace {

// Ciò che lo schermo mostra dall'ultima pulizia: quanto il programma ha scritto e
// le righe dei numeri, che il terminale ha mostrato mentre si scrivevano. Come
// lo schermo, che scorre, ne tiene solo le ultime righe: al più questi byte.
constexpr std::size_t ricordoMassimo = std::size_t{16} * 1024;
std::string schermo;

void ricorda(std::string_view testo) {
    schermo.append(testo);
    if (schermo.size() > ricordoMassimo) {
        const auto primaRigaIntera = schermo.find('\n', schermo.size() - ricordoMassimo);
        schermo.erase(0, primaRigaIntera == std::string::npos ? schermo.size() - ricordoMassimo
                                                              : primaRigaIntera + 1);
    }
}

// L'uscita sul terminale: passa tutto al flusso di prima, e lo ricorda.
class UscitaRicordata final : public std::streambuf {
public:
    explicit UscitaRicordata(std::streambuf& uscita) : uscita_{uscita} {}

    [[nodiscard]] std::streambuf& uscita() const { return uscita_; }

protected:
    int_type overflow(int_type carattere) override {
        if (traits_type::eq_int_type(carattere, traits_type::eof())) {
            return traits_type::not_eof(carattere);
        }
        const char scritto = traits_type::to_char_type(carattere);
        ricorda({&scritto, 1});
        return uscita_.sputc(scritto);
    }

    std::streamsize xsputn(const char* testo, std::streamsize quanti) override {
        ricorda({testo, static_cast<std::size_t>(quanti)});
        return uscita_.sputn(testo, quanti);
    }

    int sync() override { return uscita_.pubsync(); }

private:
    std::streambuf& uscita_;
};

// L'ingresso dal terminale. Nel modo in cui il terminale è stato trovato una
// lettura dà al più una riga, di al più 4096 byte.
class IngressoDelTerminale final : public std::streambuf {
public:
    // ricordate: le righe lette vanno nel ricordo dello schermo
    explicit IngressoDelTerminale(bool ricordate) : ricordate_{ricordate} {}

protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t letti = read(STDIN_FILENO, riga_.data(), riga_.size());
            if (letti > 0) {
                const auto lunghezza = static_cast<std::size_t>(letti);
                if (ricordate_) {
                    ricorda({riga_.data(), lunghezza});
                }
                setg(riga_.data(), riga_.data(), riga_.data() + lunghezza);
                return traits_type::to_int_type(riga_.front());
            }
            // fine dell'input (Ctrl-D), terminale chiuso, un errore: la fine
            if (letti == 0 || errno != EINTR) {
                return traits_type::eof();
            }
            if (ripreso()) {
                riprendi();
            }
        }
    }

    // I byte delle righe già finite che il terminale tiene per il programma.
    std::streamsize showmanyc() override {
        int pronti = 0;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): ioctl ha argomenti variabili
        if (ioctl(STDIN_FILENO, FIONREAD, &pronti) != 0 || pronti < 0) {
            return 0;
        }
        return pronti;
    }

private:
    bool ricordate_;
    std::array<char, 4096> riga_{};
};

std::optional<IngressoDelTerminale> ingressoDelTerminale;
std::optional<UscitaRicordata> uscitaRicordata;
std::streambuf* ingressoDiPrima = nullptr;

}  // namespace

void apriFlussiDelTerminale(bool tastiDalTerminale, bool schermoTerminale) {
    if (!tastiDalTerminale) {
        return;
    }
    ingressoDelTerminale.emplace(schermoTerminale);
    ingressoDiPrima = std::cin.rdbuf(&*ingressoDelTerminale);
    if (schermoTerminale) {
        uscitaRicordata.emplace(*std::cout.rdbuf());
        std::cout.rdbuf(&*uscitaRicordata);
    }
}

void chiudiFlussiDelTerminale() {
    if (uscitaRicordata) {
        std::cout.rdbuf(&uscitaRicordata->uscita());
        uscitaRicordata.reset();
    }
    if (ingressoDelTerminale) {
        std::cin.rdbuf(ingressoDiPrima);
        ingressoDelTerminale.reset();
    }
    schermo.clear();
}

void schermoPulito() {
    schermo.clear();
}

void ridisegna(std::string_view pulizia) {
    if (!uscitaRicordata) {
        return;
    }
    std::streambuf& uscita = uscitaRicordata->uscita();
    std::cout.flush();
    uscita.sputn(pulizia.data(), static_cast<std::streamsize>(pulizia.size()));
    uscita.sputn(schermo.data(), static_cast<std::streamsize>(schermo.size()));
    uscita.pubsync();
}

}  // namespace console
