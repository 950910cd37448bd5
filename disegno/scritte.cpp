#include "disegno/scritte.h"

#include <array>

namespace {

// Gli avanzamenti dei caratteri da ' ' (32) a '~' (126) in DejaVu Sans, in unità
// del carattere (2048 per corpo): i valori della sua tabella hmtx.
constexpr std::array<int, 95> avanzamenti = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};
constexpr int unitaPerCorpo = 2048;

}  // namespace

double larghezzaScritta(std::string_view testo, double corpo) {
    int unita = 0;
    for (const char carattere : testo) {
        const auto byte = static_cast<unsigned char>(carattere);
        if (byte >= 0x80 && byte < 0xC0) {
            continue;  // il seguito di un carattere UTF-8, già contato
        }
        const bool nellaTabella = byte >= ' ' && byte <= '~';
        unita += nellaTabella ? avanzamenti.at(byte - ' ') : unitaPerCorpo;
    }
    return unita * corpo / unitaPerCorpo;
}
