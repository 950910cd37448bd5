// La tela SVG: le figure che la forma disegna, nelle sue coordinate, portate in
// scala nell'area del disegno; le scritte accanto ai segmenti, senza coprirsi.

#include "disegno/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>

namespace {

// Le dimensioni dei caratteri: il nome, le misure, i risultati. Nella pagina web il
// disegno, largo 640, si vede anche largo solo 320 px (un telefono): le misure
// restano di almeno 12 px.
constexpr int corpoNome = 30;
constexpr int corpoMisure = 24;
constexpr int corpoRisultati = 26;
constexpr long double interlineaRisultati = 32;
constexpr long double distanzaMisure = 8;  // fra un segmento e la sua scritta

// Una coordinata con sei decimali, senza gli zeri finali: cifre fatte con gli interi,
// le stesse su ogni sistema.
std::string coordinata(long double valore) {
    const long long milionesimi = std::llround(valore * 1e6L);
    const long long assoluti = std::llabs(milionesimi);
    std::string testo = milionesimi < 0 ? "-" : "";
    testo += std::to_string(assoluti / 1000000);
    std::string decimali = std::to_string(1000000 + (assoluti % 1000000)).substr(1);
    while (!decimali.empty() && decimali.back() == '0') {
        decimali.pop_back();
    }
    if (!decimali.empty()) {
        testo += '.' + decimali;
    }
    return testo;
}

// Un testo dentro un documento XML.
std::string testoXml(std::string_view testo) {
    std::string risultato;
    for (const char carattere : testo) {
        switch (carattere) {
        case '&': risultato += "&amp;"; break;
        case '<': risultato += "&lt;"; break;
        case '>': risultato += "&gt;"; break;
        case '"': risultato += "&quot;"; break;
        case '\'': risultato += "&apos;"; break;
        default: risultato += carattere; break;
        }
    }
    return risultato;
}

// "etichetta = valore", con il valore nel formato della stampa: quello predefinito
// di un flusso, come std::cout quando la forma si stampa.
std::string conValore(std::string_view etichetta, long double valore) {
    std::ostringstream testo;
    testo << etichetta << " = " << valore;
    return testo.str();
}

// Quanti caratteri mostra un testo UTF-8.
long double caratteri(std::string_view testo) {
    return static_cast<long double>(std::count_if(testo.begin(), testo.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// Un rettangolo dell'immagine: il centro e le due metà.
struct Riquadro {
    long double x;
    long double y;
    long double mezzaLarghezza;
    long double mezzaAltezza;

    // Se i due rettangoli, con uno spazio di 2 attorno, si toccano.
    [[nodiscard]] bool tocca(const Riquadro& altro) const {
        return std::abs(x - altro.x) < mezzaLarghezza + altro.mezzaLarghezza + 4 &&
               std::abs(y - altro.y) < mezzaAltezza + altro.mezzaAltezza + 4;
    }
};

// Dalle coordinate della forma a quelle dell'immagine: una scala sola per x e y (le
// proporzioni restano), l'asse y rovesciato, il centro delle figure al centro
// dell'area del disegno.
class Trasformazione {
public:
    Trasformazione(Punto minimo, Punto massimo)
        : centroForma{(minimo.x + massimo.x) / 2, (minimo.y + massimo.y) / 2} {
        const long double larghezzaForma = massimo.x - minimo.x;
        const long double altezzaForma = massimo.y - minimo.y;
        const long double larghezzaArea = Svg::areaDestra - Svg::areaSinistra;
        const long double altezzaArea = Svg::areaBasso - Svg::areaAlto;
        // la dimensione che riempie per prima l'area decide la scala; una forma
        // ridotta a un punto resta un punto, al centro
        if (larghezzaForma * altezzaArea >= altezzaForma * larghezzaArea) {
            if (larghezzaForma > 0) {
                scala = larghezzaArea / larghezzaForma;
            }
        } else {
            scala = altezzaArea / altezzaForma;
        }
    }

    [[nodiscard]] Punto operator()(Punto punto) const {
        return {centroArea.x + (punto.x - centroForma.x) * scala,
                centroArea.y - (punto.y - centroForma.y) * scala};
    }

    [[nodiscard]] long double lunghezza(long double misura) const { return misura * scala; }

private:
    Punto centroForma;
    Punto centroArea = {(Svg::areaSinistra + Svg::areaDestra) / 2.0L,
                        (Svg::areaAlto + Svg::areaBasso) / 2.0L};
    long double scala = 1;
};

// La trasformazione che porta nell'area del disegno tutti i punti dati.
Trasformazione inScala(std::span<const Punto> punti) {
    if (punti.empty()) {
        return {{0, 0}, {0, 0}};
    }
    Punto minimo = punti.front();
    Punto massimo = punti.front();
    for (const Punto& punto : punti) {
        minimo = {std::min(minimo.x, punto.x), std::min(minimo.y, punto.y)};
        massimo = {std::max(massimo.x, punto.x), std::max(massimo.y, punto.y)};
    }
    return {minimo, massimo};
}

// I vertici di un poligono nell'immagine: "x,y x,y ...".
std::string puntiSvg(std::span<const Punto> vertici, const Trasformazione& immagine) {
    std::string punti;
    for (const Punto& vertice : vertici) {
        const Punto p = immagine(vertice);
        if (!punti.empty()) {
            punti += ' ';
        }
        punti += coordinata(p.x) + ',' + coordinata(p.y);
    }
    return punti;
}

std::string attributiPunto(std::string_view x, std::string_view y, Punto punto) {
    std::string testo;
    testo += ' ';
    testo += x;
    testo += "=\"" + coordinata(punto.x) + "\" ";
    testo += y;
    testo += "=\"" + coordinata(punto.y) + '"';
    return testo;
}

// La scritta di una misura accanto al suo segmento (da, a nell'immagine), alla
// destra della forma: spostata dal segmento lungo la normale quanto basta perché il
// suo riquadro non lo tocchi, poi ancora finché non copre le scritte già messe, e
// dentro l'immagine. Un segmento ridotto a un punto ha la scritta sotto.
Riquadro posto(Punto da, Punto a, std::string_view testo, const std::vector<Riquadro>& messi) {
    const long double dx = a.x - da.x;
    const long double dy = a.y - da.y;
    const long double lunghezza = std::hypot(dx, dy);
    // la destra nelle coordinate della forma, con l'asse y in su, è qui (-dy, dx)
    Punto normale = {0, 1};
    if (lunghezza > 1e-9L) {
        normale = {-dy / lunghezza, dx / lunghezza};
    }
    Riquadro riquadro{0, 0, 0.3L * corpoMisure * caratteri(testo), corpoMisure / 2.0L};
    const long double distanza = distanzaMisure + std::abs(normale.x) * riquadro.mezzaLarghezza +
                                 std::abs(normale.y) * riquadro.mezzaAltezza;
    riquadro.x = (da.x + a.x) / 2 + normale.x * distanza;
    riquadro.y = (da.y + a.y) / 2 + normale.y * distanza;
    for (int passo = 0; passo < 20; ++passo) {
        const bool copre = std::any_of(messi.begin(), messi.end(), [&](const Riquadro& messo) {
            return riquadro.tocca(messo);
        });
        if (!copre) {
            break;
        }
        riquadro.x += normale.x * (corpoMisure / 2.0L);
        riquadro.y += normale.y * (corpoMisure / 2.0L);
    }
    const auto dentro = [](long double centro, long double meta, long double misura) {
        const long double margine = 4 + meta;
        return misura < 2 * margine ? misura / 2 : std::clamp(centro, margine, misura - margine);
    };
    riquadro.x = dentro(riquadro.x, riquadro.mezzaLarghezza, Svg::larghezza);
    riquadro.y = dentro(riquadro.y, riquadro.mezzaAltezza, Svg::altezza);
    return riquadro;
}

// Il nome della forma con l'iniziale minuscola, per la descrizione.
std::string minuscolo(std::string nome) {
    if (!nome.empty() && nome[0] >= 'A' && nome[0] <= 'Z') {
        nome[0] = static_cast<char>(nome[0] - 'A' + 'a');
    }
    return nome;
}

}  // namespace

void Svg::nome(std::string_view nome) {
    nome_ = nome;
}

void Svg::poligono(std::span<const Punto> vertici) {
    figure_.push_back({Tipo::poligono, {vertici.begin(), vertici.end()}});
}

void Svg::cerchio(Punto centro, long double raggio) {
    figure_.push_back({Tipo::cerchio, {centro}, raggio});
}

void Svg::segmento(Punto da, Punto a) {
    figure_.push_back({Tipo::segmento, {da, a}});
}

void Svg::segmentoTratteggiato(Punto da, Punto a) {
    figure_.push_back({Tipo::tratteggiato, {da, a}});
}

void Svg::misura(Punto da, Punto a, std::string_view etichetta, long double valore) {
    misure_.push_back({da, a, conValore(etichetta, valore)});
}

void Svg::risultato(std::string_view etichetta, long double valore) {
    risultati_.push_back(conValore(etichetta, valore));
}

std::string Svg::documento() const {
    // i punti estremi delle figure, nelle coordinate della forma
    std::vector<Punto> estremi;
    for (const Figura& figura : figure_) {
        for (const Punto& punto : figura.punti) {
            estremi.push_back({punto.x - figura.raggio, punto.y - figura.raggio});
            estremi.push_back({punto.x + figura.raggio, punto.y + figura.raggio});
        }
    }
    const Trasformazione immagine = inScala(estremi);

    std::string misureDette;
    for (const Misura& misura : misure_) {
        misureDette += (misureDette.empty() ? "" : ", ") + misura.testo;
    }
    std::string risultatiDetti;
    for (const std::string& risultato : risultati_) {
        risultatiDetti += (risultatiDetti.empty() ? "" : ", ") + risultato;
    }

    std::string svg;
    const auto riga = [&](const std::string& testo) { svg += testo + '\n'; };
    const std::string larghezzaTesto = std::to_string(larghezza);
    const std::string altezzaTesto = std::to_string(altezza);
    riga(R"(<?xml version="1.0" encoding="UTF-8"?>)");
    riga(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + larghezzaTesto + R"(" height=")" +
         altezzaTesto + R"(" viewBox="0 0 )" + larghezzaTesto + ' ' + altezzaTesto +
         R"(" role="img" aria-labelledby="forme-titolo forme-descrizione">)");
    riga("<title id=\"forme-titolo\">" + testoXml(nome_ + ": " + misureDette) + "</title>");
    riga("<desc id=\"forme-descrizione\">" +
         testoXml("Disegno in scala del " + minuscolo(nome_) + " con " + misureDette + "; " +
                  risultatiDetti + ".") +
         "</desc>");
    riga(R"(<rect width=")" + larghezzaTesto + R"(" height=")" + altezzaTesto +
         R"(" fill="#ffffff"/>)");

    // le figure: il contorno pieno di grigio chiaro, i segmenti delle misure sopra
    riga(R"(<g fill="#eeeeee" stroke="#000000" stroke-width="2" stroke-linejoin="round" )"
         R"(stroke-linecap="round">)");
    for (const Figura& figura : figure_) {
        switch (figura.tipo) {
        case Tipo::poligono:
            riga(R"(<polygon points=")" + puntiSvg(figura.punti, immagine) + R"("/>)");
            break;
        case Tipo::cerchio:
            riga("<circle" + attributiPunto("cx", "cy", immagine(figura.punti[0])) + " r=\"" +
                 coordinata(immagine.lunghezza(figura.raggio)) + "\"/>");
            break;
        case Tipo::segmento:
        case Tipo::tratteggiato:
            riga("<line" + attributiPunto("x1", "y1", immagine(figura.punti[0])) +
                 attributiPunto("x2", "y2", immagine(figura.punti[1])) +
                 (figura.tipo == Tipo::tratteggiato
                      ? R"( stroke-width="1.5" stroke-dasharray="6 4")"
                      : "") +
                 "/>");
            break;
        }
    }
    riga("</g>");

    // le scritte: il nome in alto, le misure accanto ai segmenti, i risultati in basso
    riga(R"(<g font-family="DejaVu Sans, Arial, sans-serif" fill="#000000" text-anchor="middle">)");
    riga(R"(<text x=")" + coordinata(larghezza / 2.0L) + R"(" y="48" font-size=")" +
         std::to_string(corpoNome) + R"(" font-weight="bold">)" + testoXml(nome_) + "</text>");
    std::vector<Riquadro> messi;
    for (const Misura& misura : misure_) {
        const Riquadro riquadro =
            posto(immagine(misura.da), immagine(misura.a), misura.testo, messi);
        messi.push_back(riquadro);
        // la linea di base poco sotto il centro: il testo sta al centro del riquadro
        riga("<text" + attributiPunto("x", "y", {riquadro.x, riquadro.y + 0.35L * corpoMisure}) +
             R"( font-size=")" + std::to_string(corpoMisure) + R"(">)" + testoXml(misura.testo) +
             "</text>");
    }
    long double y =
        altezza - interlineaRisultati * static_cast<long double>(risultati_.size()) - 14;
    for (const std::string& risultato : risultati_) {
        y += interlineaRisultati;
        riga("<text" + attributiPunto("x", "y", {larghezza / 2.0L, y}) + R"( font-size=")" +
             std::to_string(corpoRisultati) + R"(">)" + testoXml(risultato) + "</text>");
    }
    riga("</g>");
    riga("</svg>");
    return svg;
}

std::string disegnoSvg(const Forma& forma) {
    Svg svg;
    forma.disegna(svg);
    return svg.documento();
}
