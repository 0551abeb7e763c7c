// One frame of a drag in a beam window of 1920 by 1080 pixels with the beam, all three
// diagrams and their numerical values shown: the mouse move reaches the window's editor,
// which moves the last point load to the next grid place through the document (one merged
// step of the document's undo stack), and the window repaints at once, solving the moved
// beam. The counters show the work of one frame: the window lays its picture out once, the
// editor tells the command states once, the beam is solved once. The beams are those of the repaint benchmark: 5 m spans with a support, a point load
// and two distributed loads each, then point loads up to the number of objects asked for.
// BM_DragFrameEnvelope drags the same way while the envelope of the ultimate limit state is
// shown: the distributed loads in a permanent case G, the point loads in a variable case Q
// applied span by span (a unit per span), and two combinations (1.35 G + 1.5 Q and
// G + 1.5 Q), so that every frame solves a load group per unit and builds both bounds.
#include <memory>

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "bench/paintbeam.h"
#include "app/opendocument.h"
#include "document/document.h"
#include "document/envelope.h"
#include "document/pointload.h"
#include "document/resultchoice.h"
#include "view/dragmove.h"
#include "view/objectdialogs.h"
#include "view/view.h"
#include "view/vieweditor.h"

namespace {

using namespace stavon;

// A drag never asks: no dialogs.
class NoDialogs : public ObjectDialogs {
public:
    bool AskObject(QWidget*, const KindDescription&, double, std::vector<double>*, const Check&, LoadCaseChoice*) override
    {
        return false;
    }
};

// The beam of the repaint benchmark with its loads in the cases G and Q (patterned), two
// ULS combinations, the envelope of that state shown.
std::unique_ptr<Document> BuildEnvelopeBeam(int objects)
{
    std::unique_ptr<Document> document = bench::BuildPaintBeam(objects);
    document->EditCase(0, {0, "G", CaseAction::Permanent, false});
    const int g = document->Cases()[0].id;
    int q = -1;
    document->AddCase({0, "Q", CaseAction::Variable, true}, &q);
    for (const auto& object : document->Objects()) {
        if (dynamic_cast<const PointLoad*>(object.get()) != nullptr) document->SetObjectCase(object.get(), q);
    }
    document->AddCombination({"ULS 1", LimitState::ULS, {{g, 1.35}, {q, 1.5}}});
    document->AddCombination({"ULS 2", LimitState::ULS, {{g, 1.0}, {q, 1.5}}});
    document->SetShownResult({ResultChoice::Kind::Envelope, 0, LimitState::ULS});
    return document;
}

void DragFrames(benchmark::State& state, std::unique_ptr<Document> beam)
{
    OpenDocument open(std::move(beam), QStringLiteral("BEAM1"), QString());
    Document& document = *open.GetDocument();
    NoDialogs dialogs;
    View view(&document);
    view.SetModes(DisplayModes{true, true, true, true, true});
    auto* editor = new ViewEditor(&view, &dialogs);
    view.resize(1920, 1080);
    view.show();
    QApplication::processEvents();

    // Hold the last point load: select it, then press on it.
    const ObjectCast* held = document.Objects().back().get();
    document.SetSelection(held);
    const CRect rect = view.RectangleOf(held);
    int x0 = 0;
    double scale = 0.0;
    view.BeamScale(&x0, &scale);
    const QPoint press(static_cast<int>(x0 + PartPosition(*held, DragPart::Body) * scale), (rect.top + rect.bottom) / 2);
    if (view.ObjectAt(press) != held) {
        state.SkipWithError("the press does not hit the held load");
        return;
    }
    editor->OnLButtonDown(press);
    // Two grid steps to the left and back: every frame moves the load.
    const int stepPixels = static_cast<int>(2 * GridStep(document.BeamLength()) * scale) + 1;
    std::size_t commandUpdates = 0;
    QObject::connect(editor, &ViewEditor::CommandStateChanged, [&commandUpdates] { ++commandUpdates; });
    const std::size_t solvedBefore = document.SolveCount();
    const std::size_t laidOutBefore = view.LayoutCount();
    std::size_t frames = 0;
    for (auto _ : state) {
        editor->OnMouseMove(press - QPoint(frames % 2 == 0 ? stepPixels : 0, 0), false);
        ++frames;
    }
    const double perFrame = 1.0 / static_cast<double>(frames);
    state.counters["layouts_per_frame"] = static_cast<double>(view.LayoutCount() - laidOutBefore) * perFrame;
    state.counters["command_updates_per_frame"] = static_cast<double>(commandUpdates) * perFrame;
    state.counters["solves_per_frame"] = static_cast<double>(document.SolveCount() - solvedBefore) * perFrame;
    editor->OnLButtonUp();
    state.counters["objects"] = static_cast<double>(document.Objects().size());
    state.counters["undo_steps"] = open.UndoStack()->count();
}

void BM_DragFrame(benchmark::State& state)
{
    DragFrames(state, bench::BuildPaintBeam(static_cast<int>(state.range(0))));
}

void BM_DragFrameEnvelope(benchmark::State& state)
{
    std::unique_ptr<Document> beam = BuildEnvelopeBeam(static_cast<int>(state.range(0)));
    if (beam->ShownEnvelope() == nullptr) {
        state.SkipWithError("no envelope shown");
        return;
    }
    DragFrames(state, std::move(beam));
}

BENCHMARK(BM_DragFrame)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragFrameEnvelope)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
