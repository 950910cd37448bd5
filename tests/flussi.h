#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <utility>

// Per la durata di una prova std::cin legge da un testo preparato e std::cout
// scrive in un testo che la prova può leggere.
class Flussi {
public:
    explicit Flussi(std::string ingresso = {})
        : ingresso_{std::move(ingresso)},
          cinPrima_{std::cin.rdbuf(ingresso_.rdbuf())},
          coutPrima_{std::cout.rdbuf(uscita_.rdbuf())} {
        std::cin.clear();
    }
    ~Flussi() {
        std::cin.rdbuf(cinPrima_);
        std::cout.rdbuf(coutPrima_);
        std::cin.clear();
    }
    Flussi(const Flussi&) = delete;
    Flussi& operator=(const Flussi&) = delete;
    Flussi(Flussi&&) = delete;
    Flussi& operator=(Flussi&&) = delete;

    // Quanto è stato scritto finora; lo svuota.
    std::string scritto() {
        std::string testo = uscita_.str();
        uscita_.str({});
        return testo;
    }

    // L'input non ancora letto.
    static std::string nonLetto() {
        std::string resto;
        std::getline(std::cin, resto, '\0');
        return resto;
    }

private:
    std::istringstream ingresso_;
    std::ostringstream uscita_;
    std::streambuf* cinPrima_;
    std::streambuf* coutPrima_;
};
