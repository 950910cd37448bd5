#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/forma.h"
#include "shapes/tela.h"

// Il disegno di una forma come documento SVG a sé: la forma in scala, centrata in
// un'immagine di misura fissa, con le misure accanto a ciò che misurano (mai sopra
// la forma o un'altra scritta), il nome in alto, l'area e il perimetro in basso.
// Nero su bianco; titolo e descrizione in italiano per chi legge con un lettore di
// schermo. Lo scrivono forme --svg e la pagina web.
std::string disegnoSvg(const Forma& forma);

// La tela che scrive SVG: raccoglie ciò che la forma disegna e, quando il disegno
// è completo, trova il posto delle scritte, porta la forma in scala e scrive il
// documento.
class Svg final : public Tela {
public:
    // L'immagine e l'area che la forma riempie, con i margini per le scritte; la
    // forma è più piccola se le scritte non vi hanno posto.
    static constexpr int larghezza = 640;
    static constexpr int altezza = 480;
    static constexpr int areaSinistra = 170;
    static constexpr int areaDestra = 470;
    static constexpr int areaAlto = 90;
    static constexpr int areaBasso = 350;

    Svg() = default;

    void nome(std::string_view nome) override;
    void poligono(std::span<const Punto> vertici) override;
    void cerchio(Punto centro, long double raggio) override;
    void segmento(Punto da, Punto a) override;
    void segmentoTratteggiato(Punto da, Punto a) override;
    void misura(Punto da, Punto a, std::string_view etichetta, long double valore) override;
    void risultato(std::string_view etichetta, long double valore) override;

    // Il documento SVG di ciò che è stato disegnato.
    [[nodiscard]] std::string documento() const;

    // Una scritta da mettere accanto al segmento che misura.
    struct Misura {
        Punto da;
        Punto a;
        std::string testo;
    };

private:
    enum class Tipo { poligono, cerchio, segmento, tratteggiato };
    struct Figura {
        Tipo tipo;
        std::vector<Punto> punti;  // il cerchio: il centro
        long double raggio = 0;
    };
    std::string nome_;
    std::vector<Figura> figure_;
    std::vector<Misura> misure_;
    std::vector<std::string> risultati_;
};
