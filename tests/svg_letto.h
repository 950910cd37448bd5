#pragma once

// Un documento SVG riletto dalle prove: se è XML ben formato e quali elementi
// contiene, con gli attributi e il testo. Basta per ciò che forme scrive; xmllint
// lo conferma nelle prove.

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

struct Elemento {
    std::string nome;
    std::map<std::string, std::string, std::less<>> attributi;
    std::string testo;  // il testo contenuto direttamente, con le entità risolte
};

class LettoreXml {
public:
    explicit LettoreXml(std::string_view documento) : resto_{documento} {}

    // Gli elementi nell'ordine in cui si aprono, o nullopt se il documento non è
    // XML ben formato: una dichiarazione facoltativa, un elemento radice, nient'altro.
    std::optional<std::vector<Elemento>> elementi() {
        if (resto_.starts_with("<?xml")) {
            const std::size_t fine = resto_.find("?>");
            if (fine == std::string_view::npos) {
                return std::nullopt;
            }
            resto_.remove_prefix(fine + 2);
        }
        spazi();
        if (!elemento()) {
            return std::nullopt;
        }
        spazi();
        if (!resto_.empty()) {
            return std::nullopt;
        }
        return std::move(elementi_);
    }

private:
    static bool spazio(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    static bool lettera(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    }
    static bool carattereDiNome(char c) {
        return lettera(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    }

    void spazi() {
        while (!resto_.empty() && spazio(resto_.front())) {
            resto_.remove_prefix(1);
        }
    }

    bool consuma(std::string_view testo) {
        if (!resto_.starts_with(testo)) {
            return false;
        }
        resto_.remove_prefix(testo.size());
        return true;
    }

    std::optional<std::string> nome() {
        if (resto_.empty() || !lettera(resto_.front())) {
            return std::nullopt;
        }
        std::size_t lunghezza = 1;
        while (lunghezza < resto_.size() && carattereDiNome(resto_[lunghezza])) {
            ++lunghezza;
        }
        std::string trovato{resto_.substr(0, lunghezza)};
        resto_.remove_prefix(lunghezza);
        return trovato;
    }

    // Testo fino a `fine` (escluso), con le entità risolte; nullopt se vi compare un
    // '<' o un '&' che non apre un'entità nota.
    std::optional<std::string> testoFino(char fine) {
        std::string testo;
        while (!resto_.empty() && resto_.front() != fine) {
            const char c = resto_.front();
            if (c == '<') {
                return std::nullopt;
            }
            if (c != '&') {
                testo += c;
                resto_.remove_prefix(1);
                continue;
            }
            bool nota = false;
            for (const auto& [entita, carattere] : entita_) {
                if (consuma(entita)) {
                    testo += carattere;
                    nota = true;
                    break;
                }
            }
            if (!nota) {
                return std::nullopt;
            }
        }
        return testo;
    }

    bool elemento() {
        if (!consuma("<")) {
            return false;
        }
        const std::optional<std::string> nomeElemento = nome();
        if (!nomeElemento) {
            return false;
        }
        const std::size_t indice = elementi_.size();
        elementi_.push_back({*nomeElemento, {}, {}});
        for (;;) {
            const bool separato = !resto_.empty() && spazio(resto_.front());
            spazi();
            if (consuma("/>")) {
                return true;
            }
            if (consuma(">")) {
                break;
            }
            const std::optional<std::string> attributo = nome();
            if (!separato || !attributo || !consuma("=") || resto_.empty()) {
                return false;
            }
            const char virgoletta = resto_.front();
            if (virgoletta != '"' && virgoletta != '\'') {
                return false;
            }
            resto_.remove_prefix(1);
            const std::optional<std::string> valore = testoFino(virgoletta);
            if (!valore || !consuma(std::string_view{&virgoletta, 1}) ||
                !elementi_[indice].attributi.emplace(*attributo, *valore).second) {
                return false;
            }
        }
        // il contenuto: testo ed elementi, fino alla chiusura con lo stesso nome
        for (;;) {
            const std::optional<std::string> testo = testoFino('<');
            if (!testo || resto_.empty()) {
                return false;
            }
            elementi_[indice].testo += *testo;
            if (consuma("</")) {
                const std::optional<std::string> chiuso = nome();
                spazi();
                return chiuso == *nomeElemento && consuma(">");
            }
            if (!elemento()) {
                return false;
            }
        }
    }

    static constexpr std::array<std::pair<std::string_view, char>, 5> entita_ = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}}};
    std::string_view resto_;
    std::vector<Elemento> elementi_;
};

// I numeri di un attributo, separati da spazi o virgole (points="1,2 3,4"), o
// nullopt se vi compare altro.
inline std::optional<std::vector<double>> numeri(std::string_view testo) {
    std::vector<double> trovati;
    while (!testo.empty()) {
        if (testo.front() == ' ' || testo.front() == ',') {
            testo.remove_prefix(1);
            continue;
        }
        double numero = 0;
        const auto [fine, errore] =
            std::from_chars(testo.data(), testo.data() + testo.size(), numero);
        if (errore != std::errc{}) {
            return std::nullopt;
        }
        trovati.push_back(numero);
        testo.remove_prefix(static_cast<std::size_t>(fine - testo.data()));
    }
    return trovati;
}
