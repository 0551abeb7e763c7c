// Full repaint of a beam window of 1920 by 1080 pixels: off-screen image of the client area,
// load rows, beam band, analysis, shear force, bending moment and displacement with their
// numerical values. The beam has 5 m spans, each with a support at its start (hinged at 0,
// rollers after), a point load and two distributed loads, a roller at the right end and
// point loads on the last span up to the number of objects asked for.
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "view/picturerenderer.h"

namespace {

using namespace stavon;

// A beam of exactly `objects` objects (at least 5).
void BuildBeam(Document& document, int objects)
{
    const int spans = (objects - 1) / 4;
    const double l = 5.0;
    document.m_beamLength = spans * l;
    for (int i = 0; i <= spans; ++i) {
        std::unique_ptr<SupportCast> support;
        if (i == 0) support = std::make_unique<HingedSupport>();
        else support = std::make_unique<RollerSupport>();
        support->m_position = i * l;
        document.AddObject(std::move(support));
    }
    for (int i = 0; i < spans; ++i) {
        auto point = std::make_unique<PointLoad>();
        point->m_position = i * l + 1.5;
        point->m_value = 10.0 + i % 7;
        document.AddObject(std::move(point));
        for (double start : {0.5, 2.5}) {
            auto spread = std::make_unique<LinearDistributedLoad>();
            spread->m_position = i * l + start;
            spread->m_value = 4.0 + i % 3;
            spread->m_length = 1.5;
            document.AddObject(std::move(spread));
        }
    }
    for (int i = 0; static_cast<int>(document.m_objects.size()) < objects; ++i) {
        auto point = std::make_unique<PointLoad>();
        point->m_position = document.m_beamLength - 0.5 - 0.5 * i;
        point->m_value = 3.0;
        document.AddObject(std::move(point));
    }
}

void Repaint(benchmark::State& state, bool showBeam)
{
    Document document;
    BuildBeam(document, static_cast<int>(state.range(0)));
    const DisplayModes modes{showBeam, true, true, true, true};
    for (auto _ : state) {
        QImage image = RenderPicture(document, modes, QSize(1920, 1080));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = static_cast<double>(document.m_objects.size());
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
