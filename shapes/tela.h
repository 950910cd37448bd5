#pragma once

#include <span>
#include <string_view>

#include "shapes/scala.h"

// La tela astratta su cui una forma si disegna: la forma sa dove stanno i suoi
// vertici, la tela sa come si scrive un disegno (l'SVG è una tela). Le coordinate
// sono quelle della forma, con l'asse y verso l'alto; la tela le porta in scala
// nel suo spazio, mantenendo le proporzioni.

struct Punto {
    long double x;
    long double y;
};

class Tela {
public:
    virtual ~Tela() = default;

    // Il nome della forma, in testa al disegno ("Triangolo").
    virtual void nome(std::string_view nome) = 0;
    // Il contorno chiuso della forma, con i vertici in senso antiorario.
    virtual void poligono(std::span<const Punto> vertici) = 0;
    // Il contorno di un cerchio.
    virtual void cerchio(Punto centro, long double raggio) = 0;
    // Un segmento che mostra una misura dentro la forma: continuo (il raggio) o
    // tratteggiato (l'altezza).
    virtual void segmento(Punto da, Punto a) = 0;
    virtual void segmentoTratteggiato(Punto da, Punto a) = 0;
    // Una misura data, scritta come la stampa la scrive ("lato a = 3"), accanto al
    // segmento da `da` ad `a`, alla sua destra (per un lato di un contorno
    // antiorario, fuori dalla forma) o, se lì non sta, oltre una sua estremità:
    // mai sopra la forma o un'altra scritta.
    virtual void misura(Punto da, Punto a, std::string_view etichetta, long double valore) = 0;
    // Un risultato, scritto come la stampa lo scrive ("area = 6"), sotto il disegno.
    virtual void risultato(std::string_view etichetta, long double valore) = 0;

    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;
    Tela(Tela&&) = delete;
    Tela& operator=(Tela&&) = delete;

protected:
    Tela() = default;
};
