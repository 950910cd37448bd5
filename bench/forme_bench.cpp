// Quanto costa, in processo, una schermata intera e la lettura e la stampa di un numero.

#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>

#include "app/forme.h"
#include "console/console.h"
#include "tests/flussi.h"

namespace {

// Una schermata intera: pulizia, titolo, intestazione, misure, risultato e pausa.
void Schermata(benchmark::State& stato, void (*schermata)(Forma*), const std::string& ingresso) {
    for (auto _ : stato) {
        // Built anew for each iteration because the screen consumes its input: the measures first,
        // then the key that ends the final pause. Its setup is therefore part of the measured
        // time.
        Flussi flussi{ingresso};
        schermata(nullptr);
        benchmark::DoNotOptimize(flussi.scritto());
    }
}
BENCHMARK_CAPTURE(Schermata, Quadrato, calcolaQuadrato, "5\nx\n");
BENCHMARK_CAPTURE(Schermata, Triangolo, calcolaTriangolo, "3\n4\n5\nx\n");

void LetturaNumero(benchmark::State& stato) {
    std::string righe;
    for (int i = 0; i < 1000; ++i) {
        righe += "2.5\n";
    }
    for (auto _ : stato) {
        // The clock stops before this block opens and again before it closes, so building and
        // destroying the streams stays out of the reading time.
        stato.PauseTiming();
        {
            Flussi flussi{righe};
            stato.ResumeTiming();
            for (int i = 0; i < 1000; ++i) {
                benchmark::DoNotOptimize(console::leggiNumero(""));
            }
            stato.PauseTiming();
        }
        stato.ResumeTiming();
    }
    // Must match the 1000 reads per iteration, so that the reported rate is per number.
    stato.SetItemsProcessed(stato.iterations() * 1000);
}
BENCHMARK(LetturaNumero);

void StampaNumero(benchmark::State& stato) {
    std::ostringstream uscita;
    long double numero = 0.4330127L;
    for (auto _ : stato) {
        uscita << numero;
        // Varies the digits printed: at the default precision of 6, 0.433013 is followed by
        // 1.43301.
        numero += 1;
        // The shift binds before the comparison: past 1048576 characters the buffer is emptied,
        // which bounds memory however many iterations run.
        if (uscita.tellp() > 1 << 20) {
            uscita.str({});
        }
    }
    stato.SetItemsProcessed(stato.iterations());
}
BENCHMARK(StampaNumero);

}  // namespace

BENCHMARK_MAIN();
