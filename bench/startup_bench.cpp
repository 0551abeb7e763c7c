// Start-up as the user waits for it: from making the program object (which builds the main
// window in InitInstance) to the end of the first paint, once without a file and once opening
// the example beam, where the wait ends when the beam window's picture has been painted.
// One QApplication serves every start, so the figure leaves out the process start, the
// dynamic linking and the QApplication itself; the first start in a process also pays for
// loading fonts and the style, later ones find them ready.
#include <chrono>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "app/applicationwindow.h"
#include "app/beamwindow.h"
#include "tests/support/privatehome.h"
#include "view/view.h"

namespace {

using namespace stavon;
using Clock = std::chrono::steady_clock;

// Notes the first paint event of the widgets it watches.
class PaintWatcher : public QObject {
public:
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    bool Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// The offscreen platform warns on every window that it cannot pass size hints on; that line
// would bury the results.
QtMessageHandler g_previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (g_previousHandler != nullptr) g_previousHandler(type, context, message);
}

// The widget whose first paint ends the wait: the beam window's picture when a file was
// opened, else the client area of the main window (painted in the same pass as its menu bar
// and tool bar). Null when the expected window is missing.
QWidget* PaintTarget(const Application& application, bool withFile)
{
    ApplicationWindow* window = application.MainWindow();
    if (window == nullptr || !window->isVisible()) return nullptr;
    if (!withFile) return window->MdiArea()->viewport();
    BeamWindow* beam = window->ActiveBeamWindow();
    if (beam == nullptr || beam->GetView() == nullptr) return nullptr;
    return beam->GetView()->viewport();
}

void Startup(benchmark::State& state, bool withFile)
{
    const QString example = QString::fromUtf8(STAVON_EXAMPLE_FILE);
    if (withFile && !QFileInfo::exists(example)) {
        state.SkipWithError("example file missing");
        return;
    }
    QStringList arguments;
    if (withFile) arguments << example;

    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto application = std::make_unique<Application>();
        if (!application->InitInstance(arguments)) {
            state.SkipWithError("InitInstance failed");
            break;
        }
        // Nothing is painted before the event loop runs, so watching from here misses nothing.
        QWidget* target = PaintTarget(*application, withFile);
        if (target == nullptr) {
            state.SkipWithError("window not shown");
            break;
        }
        PaintWatcher watcher;
        watcher.Watch(target);
        // The paint and the flush of the window happen inside one turn of the loop: once the
        // turn that delivered the paint event returns, the window is on the screen.
        const Clock::time_point deadline = start + std::chrono::seconds(10);
        while (!watcher.Painted() && Clock::now() < deadline) QCoreApplication::processEvents();
        const Clock::time_point end = Clock::now();
        if (!watcher.Painted()) {
            state.SkipWithError("no paint within 10 s");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());

        application.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_StartupNoFile(benchmark::State& state)
{
    Startup(state, false);
}
void BM_StartupWithFile(benchmark::State& state)
{
    Startup(state, true);
}

BENCHMARK(BM_StartupNoFile)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithFile)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings (recent files) and data files (the D-Bus activation file) go to
    // a folder of this run, never to the user's.
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    stavon::test::UsePrivateUserFolders(home.path());

    g_previousHandler = qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
