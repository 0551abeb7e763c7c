// Full repaint of a beam window of 1920 by 1080 pixels: off-screen image of the client area,
// load rows, beam band, analysis, shear force, bending moment and displacement with their
// numerical values. The beam has 5 m spans, each with a support at its start (hinged at 0,
// rollers after), a point load and two distributed loads, a roller at the right end and
// point loads on the last span up to the number of objects asked for.
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include "bench/paintbeam.h"
#include "document/document.h"
#include "view/picturerenderer.h"

namespace {

using namespace stavon;

void Repaint(benchmark::State& state, bool showBeam)
{
    const auto built = bench::BuildPaintBeam(static_cast<int>(state.range(0)));
    Document& document = *built;
    const DisplayModes modes{showBeam, true, true, true, true};
    const std::size_t solvedBefore = document.SolveCount();
    for (auto _ : state) {
        QImage image = RenderPicture(document, modes, QSize(1920, 1080));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = static_cast<double>(document.Objects().size());
    // The document keeps its analysis: an unchanged beam is solved at most once in all.
    state.counters["solves"] = static_cast<double>(document.SolveCount() - solvedBefore);
}

// A change of the beam before every repaint (the last point load moves by 1 cm and back):
// each repaint solves exactly once.
void BM_RepaintAfterEdit(benchmark::State& state)
{
    const auto built = bench::BuildPaintBeam(static_cast<int>(state.range(0)));
    Document& document = *built;
    const DisplayModes modes{true, true, true, true, true};
    const std::size_t solvedBefore = document.SolveCount();
    std::size_t repaints = 0;
    for (auto _ : state) {
        const ObjectCast* last = document.Objects().back().get();
        const auto* load = static_cast<const LoadCast*>(last);
        const double step = (repaints % 2 == 0) ? 0.01 : -0.01;
        document.ReplaceObject(last, std::make_unique<PointLoad>(load->Position() + step, load->Value()), "Move");
        QImage image = RenderPicture(document, modes, QSize(1920, 1080));
        benchmark::DoNotOptimize(image.constBits());
        ++repaints;
    }
    state.counters["objects"] = static_cast<double>(document.Objects().size());
    state.counters["solves_per_repaint"] =
        static_cast<double>(document.SolveCount() - solvedBefore) / static_cast<double>(repaints);
}

// Everything shown: with many objects the load rows push the diagrams down the window.
void BM_RepaintAll(benchmark::State& state)
{
    Repaint(state, true);
}
// Beam hidden: the three diagrams and their values fill the window.
void BM_RepaintDiagrams(benchmark::State& state)
{
    Repaint(state, false);
}

BENCHMARK(BM_RepaintAll)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintDiagrams)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAfterEdit)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
