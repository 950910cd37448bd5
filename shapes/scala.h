#pragma once

#include <cmath>

// Le misure di una forma portate attorno a 1: divise per la potenza di due che sta
// sotto la misura maggiore, che finisce fra 1 e 2. La divisione è esatta e le
// proporzioni restano quelle vere; nessun quadrato o prodotto di misure enormi
// (1e4000) o minuscole (1e-4000) esce dall'intervallo. Servono alle coordinate del
// disegno e a rifare un calcolo nella stessa forma in un'altra scala.
class Scala {
public:
    explicit Scala(long double maggiore) : esponente{maggiore > 0 ? std::ilogb(maggiore) : 0} {}

    [[nodiscard]] long double operator()(long double misura) const {
        return std::ldexp(misura, -esponente);
    }

private:
    int esponente;
};
