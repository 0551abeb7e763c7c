// Whole analysis of a continuous beam: build the model, solve it, read the three curves.
// Each span of 5 m carries a point load and a partial uniform load.
#include <benchmark/benchmark.h>

#include "engine/ctraeger.h"

namespace {

using stavon::CTraeger;

void Analyse(benchmark::State& state)
{
    const int spans = static_cast<int>(state.range(0));
    const double l = 5.0;
    for (auto _ : state) {
        CTraeger t;
        t.Laenge = spans * l;
        t.EI = 2.1e8 * 8.36e-5;
        for (int i = 0; i <= spans; ++i) t.AuflagerEinfuegen(i * l);
        for (int i = 0; i < spans; ++i) {
            t.PunktLastEinfuegen(i * l + 1.5, 10.0);
            t.GleichLastEinfuegen(i * l + 2.0, 4.0, 2.5);
        }
        t.Berechnen();
        double summe = 0.0;
        for (auto* k = t.Querkraftverlauf.Erster; k; k = k->Naechster) summe += k->Element->K0;
        for (auto* k = t.Momentenverlauf.Erster; k; k = k->Naechster) summe += k->Element->K0;
        for (auto* k = t.Biegelinie.Erster; k; k = k->Naechster) summe += k->Element->K0;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * spans);
    state.counters["time_per_span"] = benchmark::Counter(static_cast<double>(spans),
                                                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(Analyse)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
