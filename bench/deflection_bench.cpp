// What the deflection check of every span costs beside the analysis it reads: of one result
// (a continuous beam, no cases), and of the ULS envelope of the load-case benchmark beam
// (make_cases_beam's: spans of 5 m, G uniform, Q uniform patterned one unit per span, W a
// point load per mid-span, the eight generator rows), whose patterned rows take the worst
// on/off choice of the units span by span. The analysis is solved once before timing; the
// check itself keeps nothing between calls.
#include <memory>

#include <benchmark/benchmark.h>

#include "document/caseanalysis.h"
#include "document/combinationgenerators.h"
#include "document/deflectioncheck.h"
#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"

namespace {

using namespace stavon;

std::unique_ptr<Document> CasesBeam(long spans)
{
    const double l = 5.0;
    auto doc = std::make_unique<Document>(spans * l);
    for (long i = 0; i <= spans; ++i) doc->AddObject(std::make_unique<HingedSupport>(i * l));
    doc->EditCase(0, {0, "G", CaseAction::Permanent, false});
    int q = -1;
    int w = -1;
    doc->AddCase({0, "Q", CaseAction::Variable, true}, &q);
    doc->AddCase({0, "W", CaseAction::Variable, false}, &w);
    doc->AddObject(std::make_unique<LinearDistributedLoad>(0.0, 5.0, spans * l), doc->Cases()[0].id);
    doc->AddObject(std::make_unique<LinearDistributedLoad>(0.0, 3.0, spans * l), q);
    for (long i = 0; i < spans; ++i) doc->AddObject(std::make_unique<PointLoad>((i + 0.5) * l, 10.0), w);
    for (const Combination& c : Eurocode1990Combinations(doc->Cases(), {})) doc->AddCombination(c);
    for (const Combination& c : Asce7Combinations(doc->Cases(), 1)) doc->AddCombination(c);
    return doc;
}

// A continuous beam of n spans, a uniform load over all and a point load in each span.
std::unique_ptr<Document> PlainBeam(long spans)
{
    const double l = 5.0;
    auto doc = std::make_unique<Document>(spans * l);
    for (long i = 0; i <= spans; ++i) doc->AddObject(std::make_unique<HingedSupport>(i * l));
    doc->AddObject(std::make_unique<LinearDistributedLoad>(0.0, 5.0, spans * l));
    for (long i = 0; i < spans; ++i) doc->AddObject(std::make_unique<PointLoad>((i + 0.3) * l, 10.0));
    return doc;
}

void OneResult(benchmark::State& state)
{
    const auto doc = PlainBeam(state.range(0));
    const AnalysisResult& result = doc->Analysis();
    for (auto _ : state) benchmark::DoNotOptimize(CheckDeflection(result, {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OneResult)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void PatternedEnvelope(benchmark::State& state)
{
    const auto doc = CasesBeam(state.range(0));
    const CaseAnalysis& analysis = doc->CaseResults();
    const ResultChoice uls{ResultChoice::Kind::Envelope, 0, LimitState::ULS};
    benchmark::DoNotOptimize(analysis.StateEnvelope(LimitState::ULS));  // solved before timing
    for (auto _ : state) benchmark::DoNotOptimize(CheckDeflection(analysis, uls, {}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PatternedEnvelope)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// For scale: the analysis and the envelope the check reads, from a fresh document.
void EnvelopeItself(benchmark::State& state)
{
    const auto doc = CasesBeam(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = CasesBeam(state.range(0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(copy->CaseResults().StateEnvelope(LimitState::ULS));
    }
}
BENCHMARK(EnvelopeItself)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
