// What the search for the smallest and largest value of one long result curve costs, with
// the curve's pieces already computed: the curves of a continuous beam of equal spans under
// one uniform load (the spans away from the ends give nearly equal pieces, which never hold
// an extreme), of the same beam clamped at both ends (all spans alike: the pieces reach the
// same extremes within rounding), of the analysis benchmarks' beam (a point load and a partial uniform load in
// each span), and of a cantilever clamped at its right end with a point load every 5 m,
// where every piece from left to right goes beyond the extremes of all before it.
#include <memory>

#include <benchmark/benchmark.h>

#include "document/curvequeries.h"
#include "tests/support/beambuilder.h"

namespace {

using namespace stavon;

constexpr double kSpan = 5.0;

std::unique_ptr<Document> UniformBeam(long spans)
{
    test::BeamBuilder beam(spans * kSpan);
    for (long i = 0; i <= spans; ++i) beam.Hinged(i * kSpan);
    for (long i = 0; i < spans; ++i) beam.Distributed(i * kSpan, 4.0, kSpan);
    return beam.Build();
}

std::unique_ptr<Document> ClampedBeam(long spans)
{
    test::BeamBuilder beam(spans * kSpan);
    beam.Fixed(0.0);
    for (long i = 1; i < spans; ++i) beam.Hinged(i * kSpan);
    beam.Fixed(spans * kSpan);
    for (long i = 0; i < spans; ++i) beam.Distributed(i * kSpan, 4.0, kSpan);
    return beam.Build();
}

std::unique_ptr<Document> MixedBeam(long spans)
{
    test::BeamBuilder beam(spans * kSpan);
    for (long i = 0; i <= spans; ++i) beam.Hinged(i * kSpan);
    for (long i = 0; i < spans; ++i) beam.Point(i * kSpan + 1.5, 10.0).Distributed(i * kSpan + 2.0, 4.0, 2.5);
    return beam.Build();
}

std::unique_ptr<Document> Cantilever(long loads)
{
    test::BeamBuilder beam(loads * kSpan);
    beam.Fixed(loads * kSpan);
    for (long i = 0; i < loads; ++i) beam.Point(i * kSpan, 10.0);
    return beam.Build();
}

void Extremes(benchmark::State& state, std::unique_ptr<Document> (*beam)(long))
{
    const auto doc = beam(state.range(1));
    const auto& pieces = doc->Analysis().Pieces(static_cast<Curve>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(CurveExtremum(pieces));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(pieces.size()));
}

void ExtremesUniform(benchmark::State& state) { Extremes(state, UniformBeam); }
void ExtremesClamped(benchmark::State& state) { Extremes(state, ClampedBeam); }
void ExtremesMixed(benchmark::State& state) { Extremes(state, MixedBeam); }
void ExtremesCantilever(benchmark::State& state) { Extremes(state, Cantilever); }

// First argument the curve: 0 shear force, 1 bending moment, 2 displacement.
BENCHMARK(ExtremesUniform)->ArgsProduct({{0, 1, 2}, {100000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtremesClamped)->ArgsProduct({{0, 1, 2}, {100000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtremesMixed)->ArgsProduct({{0, 1, 2}, {100000}})->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtremesCantilever)->ArgsProduct({{0, 1, 2}, {10000}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
