// La tela SVG: le figure che la forma disegna, nelle sue coordinate, portate in
// scala nell'immagine; ogni scritta accanto al suo segmento, senza toccare la forma
// né un'altra scritta, dentro l'immagine. Se le scritte non hanno posto attorno
// alla forma, la forma si rimpicciolisce finché lo hanno.

#include "disegno/svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "disegno/scritte.h"

namespace {

// Le dimensioni dei caratteri: il nome, le misure, i risultati. Nella pagina web il
// disegno, largo 640, si vede anche largo solo 320 px (un telefono): le misure
// restano di almeno 12 px.
constexpr double corpoNome = 30;
constexpr double baseNome = 48;  // la linea di base del nome, in alto
constexpr double corpoMisure = 24;
constexpr double corpoRisultati = 26;
constexpr double rigaRisultati = 32;
constexpr double sottoIRisultati = 14;  // dall'ultima linea di base al bordo
constexpr double distanzaMisure = 8;    // fra un segmento e la sua scritta
constexpr double aria = 3;              // attorno a ogni scritta: metà del tratto e un po'
constexpr double passo = 8;             // di quanto si allontana una scritta che non sta
constexpr int passi = 40;
constexpr long double riduzione = 0.9L;  // la scala della forma a ogni tentativo che non sta
constexpr int tentativi = 60;            // poi la forma è un punto

// Una coordinata con sei decimali, senza gli zeri finali: cifre fatte con gli interi,
// le stesse su ogni sistema.
std::string coordinata(double valore) {
    const long long milionesimi = std::llround(valore * 1e6);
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

// Un punto dell'immagine, in pixel, con l'asse y in giù. Dove il disegno è già in
// scala basta la precisione di double (nella pagina web, dove long double è in
// software, anche il codice è più piccolo).
struct Pixel {
    double x;
    double y;
};

// Un rettangolo dell'immagine, con i lati orizzontali e verticali: il centro e le due metà.
struct Riquadro {
    Pixel centro;
    double mezzaLarghezza;
    double mezzaAltezza;

    [[nodiscard]] double sinistra() const { return centro.x - mezzaLarghezza; }
    [[nodiscard]] double destra() const { return centro.x + mezzaLarghezza; }
    [[nodiscard]] double alto() const { return centro.y - mezzaAltezza; }
    [[nodiscard]] double basso() const { return centro.y + mezzaAltezza; }

    [[nodiscard]] Riquadro allargato(double di) const {
        return {centro, mezzaLarghezza + di, mezzaAltezza + di};
    }

    // Se i due rettangoli si sovrappongono o si toccano.
    [[nodiscard]] bool tocca(const Riquadro& altro) const {
        return std::abs(centro.x - altro.centro.x) <= mezzaLarghezza + altro.mezzaLarghezza &&
               std::abs(centro.y - altro.centro.y) <= mezzaAltezza + altro.mezzaAltezza;
    }

    // Il più piccolo rettangolo che contiene entrambi.
    [[nodiscard]] Riquadro unito(const Riquadro& altro) const {
        const double x0 = std::min(sinistra(), altro.sinistra());
        const double x1 = std::max(destra(), altro.destra());
        const double y0 = std::min(alto(), altro.alto());
        const double y1 = std::max(basso(), altro.basso());
        return {{(x0 + x1) / 2, (y0 + y1) / 2}, (x1 - x0) / 2, (y1 - y0) / 2};
    }
};

// Il riquadro di una scritta su una riga, di un dato corpo, attorno al centro dato.
Riquadro riquadroScritta(std::string_view testo, double corpo, Pixel centro) {
    return {centro, larghezzaScritta(testo, corpo) / 2, (sopraLaBase + sottoLaBase) * corpo / 2};
}

// La linea di base di una scritta centrata nel riquadro.
double lineaDiBase(const Riquadro& riquadro, double corpo) {
    return riquadro.basso() - sottoLaBase * corpo;
}

// Se il segmento entra nel riquadro (Liang e Barsky: si restringe l'intervallo del
// parametro t del segmento, da 0 a 1, ai punti fra i lati del riquadro).
bool entra(Pixel da, Pixel a, const Riquadro& riquadro) {
    const double dx = a.x - da.x;
    const double dy = a.y - da.y;
    const std::array<std::pair<double, double>, 4> lati = {{
        {-dx, da.x - riquadro.sinistra()},
        {dx, riquadro.destra() - da.x},
        {-dy, da.y - riquadro.alto()},
        {dy, riquadro.basso() - da.y},
    }};
    double primo = 0;
    double ultimo = 1;
    for (const auto& [verso, spazio] : lati) {
        if (verso == 0) {
            if (spazio < 0) {
                return false;  // parallelo al lato e fuori
            }
            continue;
        }
        const double t = spazio / verso;
        if (verso < 0) {
            primo = std::max(primo, t);
        } else {
            ultimo = std::min(ultimo, t);
        }
        if (primo > ultimo) {
            return false;
        }
    }
    return true;
}

// Se il contorno del cerchio passa nel riquadro: il punto del riquadro più vicino al
// centro sta dentro il cerchio, il più lontano fuori.
bool attraversa(Pixel centro, double raggio, const Riquadro& riquadro) {
    const double vicinoX = centro.x - std::clamp(centro.x, riquadro.sinistra(), riquadro.destra());
    const double vicinoY = centro.y - std::clamp(centro.y, riquadro.alto(), riquadro.basso());
    const double lontanoX =
        std::max(std::abs(centro.x - riquadro.sinistra()), std::abs(centro.x - riquadro.destra()));
    const double lontanoY =
        std::max(std::abs(centro.y - riquadro.alto()), std::abs(centro.y - riquadro.basso()));
    return std::hypot(vicinoX, vicinoY) <= raggio && std::hypot(lontanoX, lontanoY) >= raggio;
}

// Dalle coordinate della forma a quelle dell'immagine: una scala sola per x e y (le
// proporzioni restano), l'asse y rovesciato, il centro della forma nel punto dato.
class Trasformazione {
public:
    Trasformazione(Punto centroForma, long double scala, Pixel posto)
        : centroForma{centroForma}, scala{scala}, posto{posto} {}

    [[nodiscard]] Pixel operator()(Punto punto) const {
        return {posto.x + static_cast<double>((punto.x - centroForma.x) * scala),
                posto.y - static_cast<double>((punto.y - centroForma.y) * scala)};
    }

    [[nodiscard]] double lunghezza(long double misura) const {
        return static_cast<double>(misura * scala);
    }

    [[nodiscard]] Trasformazione spostata(Pixel di) const {
        return {centroForma, scala, {posto.x + di.x, posto.y + di.y}};
    }

private:
    Punto centroForma;
    long double scala;
    Pixel posto;
};

// La direzione di un vettore nelle coordinate della forma, nell'immagine (l'asse y
// rovesciato), lunga 1; nullopt per un vettore nullo.
std::optional<Pixel> direzioneNellImmagine(Punto vettore) {
    const long double lunghezza = std::hypot(vettore.x, vettore.y);
    if (!(lunghezza > 0)) {
        return std::nullopt;
    }
    return Pixel{static_cast<double>(vettore.x / lunghezza),
                 static_cast<double>(-vettore.y / lunghezza)};
}

// Quanto si sposta il centro di un riquadro, nella direzione data, perché il
// riquadro stia tutto al di là della retta per il punto di partenza: per la scritta
// accanto a un segmento, o oltre una sua estremità.
double perUscire(Pixel direzione, const Riquadro& riquadro) {
    return std::abs(direzione.x) * riquadro.mezzaLarghezza +
           std::abs(direzione.y) * riquadro.mezzaAltezza;
}

// Le figure come le vede l'impaginazione, nelle coordinate della forma: i tratti
// (i lati dei poligoni e i segmenti) e i contorni dei cerchi; e le misure da scrivere.
struct Tratto {
    Punto da;
    Punto a;
};

struct Tondo {
    Punto centro;
    long double raggio;
};

struct Figure {
    std::vector<Tratto> tratti;
    std::vector<Tondo> tondi;
};

// Se il riquadro, con l'aria attorno, tocca una figura portata nell'immagine.
bool toccaFigure(const Riquadro& riquadro, const Figure& figure, const Trasformazione& immagine) {
    const Riquadro conAria = riquadro.allargato(aria);
    return std::any_of(figure.tratti.begin(), figure.tratti.end(),
                       [&](const Tratto& tratto) {
                           return entra(immagine(tratto.da), immagine(tratto.a), conAria);
                       }) ||
           std::any_of(figure.tondi.begin(), figure.tondi.end(), [&](const Tondo& tondo) {
               return attraversa(immagine(tondo.centro), immagine.lunghezza(tondo.raggio), conAria);
           });
}

// Il posto della scritta di una misura: accanto al suo segmento, alla sua destra
// (per un lato di un contorno antiorario, fuori dalla forma), oppure oltre una
// delle sue estremità, prima quella da cui parte, lungo il segmento; ogni volta un
// passo più lontano, finché il riquadro non tocca le figure né le scritte già
// messe. Un segmento ridotto a un punto ha la scritta sotto.
std::optional<Riquadro> posto(const Svg::Misura& scritta, const Figure& figure,
                              const Trasformazione& immagine, const std::vector<Riquadro>& messe) {
    const Pixel da = immagine(scritta.da);
    const Pixel a = immagine(scritta.a);
    // la direzione dalle coordinate della forma, anche quando la scala la annulla
    const Pixel direzione =
        direzioneNellImmagine({scritta.a.x - scritta.da.x, scritta.a.y - scritta.da.y})
            .value_or(Pixel{1, 0});
    const Pixel normale = {-direzione.y, direzione.x};
    const Riquadro misura = riquadroScritta(scritta.testo, corpoMisure, {0, 0});
    const auto libero = [&](const Riquadro& riquadro) {
        return !toccaFigure(riquadro, figure, immagine) &&
               std::none_of(messe.begin(), messe.end(), [&](const Riquadro& messa) {
                   return riquadro.allargato(aria).tocca(messa);
               });
    };
    // la scritta spostata dal punto verso una direzione, tanto da lasciare la retta
    // che vi passa, e poi `lontano` in più
    const auto spostata = [&](Pixel punto, Pixel verso, double lontano) {
        const double quanto = distanzaMisure + perUscire(verso, misura) + lontano;
        return Riquadro{{punto.x + verso.x * quanto, punto.y + verso.y * quanto},
                        misura.mezzaLarghezza,
                        misura.mezzaAltezza};
    };
    const Pixel meta = {(da.x + a.x) / 2, (da.y + a.y) / 2};
    const Pixel indietro = {-direzione.x, -direzione.y};
    for (int volta = 0; volta <= passi; ++volta) {
        const double lontano = volta * passo;
        for (const Riquadro& candidato :
             {spostata(meta, normale, lontano), spostata(da, indietro, lontano),
              spostata(a, direzione, lontano)}) {
            if (libero(candidato)) {
                return candidato;
            }
        }
    }
    return std::nullopt;
}

// I riquadri delle scritte attorno alla forma portata nell'immagine, o nullopt se
// una non trova posto.
std::optional<std::vector<Riquadro>> scritteAttorno(const std::vector<Svg::Misura>& scritte,
                                                    const Figure& figure,
                                                    const Trasformazione& immagine) {
    std::vector<Riquadro> messe;
    for (const Svg::Misura& scritta : scritte) {
        const std::optional<Riquadro> riquadro = posto(scritta, figure, immagine, messe);
        if (!riquadro) {
            return std::nullopt;
        }
        messe.push_back(*riquadro);
    }
    return messe;
}

struct Disposizione {
    Trasformazione immagine;
    std::vector<Riquadro> scritte;
};

// Il rettangolo che contiene le figure, nelle coordinate della forma.
struct Ingombro {
    Punto minimo;
    Punto massimo;
};

Ingombro ingombro(const Figure& figure) {
    std::optional<Ingombro> risultato;
    const auto aggiungi = [&](Punto punto) {
        if (!risultato) {
            risultato = Ingombro{punto, punto};
        }
        risultato->minimo = {std::min(risultato->minimo.x, punto.x),
                             std::min(risultato->minimo.y, punto.y)};
        risultato->massimo = {std::max(risultato->massimo.x, punto.x),
                              std::max(risultato->massimo.y, punto.y)};
    };
    for (const Tratto& tratto : figure.tratti) {
        aggiungi(tratto.da);
        aggiungi(tratto.a);
    }
    for (const Tondo& tondo : figure.tondi) {
        aggiungi({tondo.centro.x - tondo.raggio, tondo.centro.y - tondo.raggio});
        aggiungi({tondo.centro.x + tondo.raggio, tondo.centro.y + tondo.raggio});
    }
    return risultato.value_or(Ingombro{{0, 0}, {0, 0}});
}

// La scala con cui le figure riempiono l'area del disegno: la dimensione che la
// riempie per prima decide; una forma ridotta a un punto resta un punto.
long double scalaCheRiempie(const Ingombro& figure) {
    const long double larghezzaForma = figure.massimo.x - figure.minimo.x;
    const long double altezzaForma = figure.massimo.y - figure.minimo.y;
    const long double larghezzaArea = Svg::areaDestra - Svg::areaSinistra;
    const long double altezzaArea = Svg::areaBasso - Svg::areaAlto;
    if (larghezzaForma * altezzaArea >= altezzaForma * larghezzaArea) {
        return larghezzaForma > 0 ? larghezzaArea / larghezzaForma : 0;
    }
    return altezzaArea / altezzaForma;
}

// Dove stanno la forma e le scritte delle misure: con la scala più grande, fino a
// quella che riempie l'area del disegno, con cui ogni scritta trova un posto e tutto
// sta nello spazio libero fra il nome e i risultati; il centro della forma al centro
// dell'area, quanto lo spazio lo permette.
Disposizione disponi(const std::vector<Svg::Misura>& scritte, const Figure& figure,
                     const Riquadro& libero) {
    const auto [minimo, massimo] = ingombro(figure);
    const Punto centroForma = {(minimo.x + massimo.x) / 2, (minimo.y + massimo.y) / 2};
    long double scala = scalaCheRiempie({minimo, massimo});
    const Pixel centroArea = {(Svg::areaSinistra + Svg::areaDestra) / 2.0,
                              (Svg::areaAlto + Svg::areaBasso) / 2.0};

    for (int tentativo = 0;; ++tentativo) {
        if (tentativo == tentativi) {
            scala = 0;
        }
        // prima con il centro della forma nell'origine, poi spostato nello spazio libero
        const Trasformazione attorno{centroForma, scala, {0, 0}};
        std::optional<std::vector<Riquadro>> messe = scritteAttorno(scritte, figure, attorno);
        if (messe) {
            const Pixel angolo = attorno(minimo);
            const Pixel opposto = attorno(massimo);
            Riquadro tutto = {{(angolo.x + opposto.x) / 2, (angolo.y + opposto.y) / 2},
                              std::abs(opposto.x - angolo.x) / 2,
                              std::abs(opposto.y - angolo.y) / 2};
            for (const Riquadro& messa : *messe) {
                tutto = tutto.unito(messa);
            }
            if (tutto.mezzaLarghezza <= libero.mezzaLarghezza &&
                tutto.mezzaAltezza <= libero.mezzaAltezza) {
                const Pixel di = {std::clamp(centroArea.x, libero.sinistra() - tutto.sinistra(),
                                             libero.destra() - tutto.destra()),
                                  std::clamp(centroArea.y, libero.alto() - tutto.alto(),
                                             libero.basso() - tutto.basso())};
                for (Riquadro& messa : *messe) {
                    messa.centro = {messa.centro.x + di.x, messa.centro.y + di.y};
                }
                return {attorno.spostata(di), std::move(*messe)};
            }
        }
        if (scala == 0) {
            // nemmeno attorno a un punto: con al più tre scritte non succede, e le
            // prove e il fuzzing lo controllano; il disegno resta, senza misure a posto
            return {attorno.spostata(centroArea), {}};
        }
        scala *= riduzione;
    }
}

// Il nome della forma con l'iniziale minuscola, per la descrizione.
std::string minuscolo(std::string nome) {
    if (!nome.empty() && nome[0] >= 'A' && nome[0] <= 'Z') {
        nome[0] = static_cast<char>(nome[0] - 'A' + 'a');
    }
    return nome;
}

// I vertici di un poligono nell'immagine: "x,y x,y ...".
std::string puntiSvg(std::span<const Punto> vertici, const Trasformazione& immagine) {
    std::string punti;
    for (const Punto& vertice : vertici) {
        const Pixel p = immagine(vertice);
        if (!punti.empty()) {
            punti += ' ';
        }
        punti += coordinata(p.x) + ',' + coordinata(p.y);
    }
    return punti;
}

std::string attributiPunto(std::string_view x, std::string_view y, Pixel punto) {
    std::string testo;
    testo += ' ';
    testo += x;
    testo += "=\"" + coordinata(punto.x) + "\" ";
    testo += y;
    testo += "=\"" + coordinata(punto.y) + '"';
    return testo;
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
    // le figure e le misure per l'impaginazione
    Figure figure;
    for (const Figura& figura : figure_) {
        if (figura.tipo == Tipo::cerchio) {
            figure.tondi.push_back({figura.punti[0], figura.raggio});
            continue;
        }
        const std::size_t lati = figura.tipo == Tipo::poligono ? figura.punti.size() : 1;
        for (std::size_t lato = 0; lato < lati; ++lato) {
            figure.tratti.push_back(
                {figura.punti[lato], figura.punti[(lato + 1) % figura.punti.size()]});
        }
    }
    // le righe dei risultati in basso
    const double primaRiga = altezza - rigaRisultati * static_cast<double>(risultati_.size()) -
                             sottoIRisultati + rigaRisultati;
    // lo spazio libero fra il nome e i risultati
    const double altoLibero = baseNome + sottoLaBase * corpoNome + aria;
    const double bassoLibero = primaRiga - sopraLaBase * corpoRisultati - aria;
    const Riquadro libero = {{larghezza / 2.0, (altoLibero + bassoLibero) / 2},
                             larghezza / 2.0 - aria,
                             (bassoLibero - altoLibero) / 2};
    const Disposizione disposizione = disponi(misure_, figure, libero);
    const Trasformazione& immagine = disposizione.immagine;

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
    riga(R"(<svg xmlns="http://www.w3.org/2000/svg" lang="it" width=")" + larghezzaTesto +
         R"(" height=")" + altezzaTesto + R"(" viewBox="0 0 )" + larghezzaTesto + ' ' +
         altezzaTesto + R"(" role="img" aria-labelledby="forme-titolo forme-descrizione">)");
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
    riga("<text" + attributiPunto("x", "y", {larghezza / 2.0, baseNome}) + " font-size=\"" +
         coordinata(corpoNome) + R"(" font-weight="bold">)" + testoXml(nome_) + "</text>");
    for (std::size_t indice = 0; indice < disposizione.scritte.size(); ++indice) {
        const Riquadro& riquadro = disposizione.scritte[indice];
        riga("<text" +
             attributiPunto("x", "y", {riquadro.centro.x, lineaDiBase(riquadro, corpoMisure)}) +
             " font-size=\"" + coordinata(corpoMisure) + "\">" + testoXml(misure_[indice].testo) +
             "</text>");
    }
    double y = primaRiga;
    for (const std::string& risultato : risultati_) {
        riga("<text" + attributiPunto("x", "y", {larghezza / 2.0, y}) + " font-size=\"" +
             coordinata(corpoRisultati) + "\">" + testoXml(risultato) + "</text>");
        y += rigaRisultati;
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
