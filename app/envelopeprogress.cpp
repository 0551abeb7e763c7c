/*
 * Shows a result choice and, when its envelope would take long to build, first builds it on a
 * worker thread behind a progress dialog that can be cancelled. Show is the direct way in. Follow
 * watches a view for the other case, a document change that makes the shown envelope costly:
 * OnDocumentChanged then switches to a plain case at once and RebuildLater brings the envelope
 * back through Show. m_building keeps the two ways from running into each other while the dialog's
 * event loop runs.
 */
#include "app/envelopeprogress.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include <QEventLoop>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "document/caseanalysisjob.h"
#include "document/document.h"
#include "view/view.h"

namespace stavon {

namespace {

// About a tenth of a second of building on this machine's kind (a beam of some 300 spans
// with a patterned case); the dialog itself appears only after half a second.
double g_workThreshold = 2e5;
// Milliseconds; one value for the whole program, so the setter changes it for every
// EnvelopeProgress.
int g_dialogDelay = 500;

bool IsEnvelopeChoice(const ResultChoice& choice)
{
    // Every kind other than a single case counts as an envelope here.
    return choice.kind != ResultChoice::Kind::Case;
}

}  // namespace

EnvelopeProgress::EnvelopeProgress(QWidget* dialogParent) : QObject(dialogParent), m_dialogParent(dialogParent) {}

void EnvelopeProgress::SetWorkThreshold(double work)
{
    g_workThreshold = work;
}

void EnvelopeProgress::SetDialogDelay(int milliseconds)
{
    g_dialogDelay = milliseconds;
}

bool EnvelopeProgress::IsLarge(const Document& document, const ResultChoice& choice) const
{
    // The order saves effort: the work is estimated only for an envelope that is not ready yet.
    return IsEnvelopeChoice(choice) && !document.EnvelopeReady(choice) && CaseAnalysisJob::Work(document, choice) > g_workThreshold;
}

bool EnvelopeProgress::Show(Document* document, const ResultChoice& choice)
{
    if (document == nullptr) return false;
    // A failed or cancelled build returns before SetShownResult, so what was shown stays.
    if (IsLarge(*document, choice) && !Build(document, choice)) return false;
    if (!IsEnvelopeChoice(choice)) m_lastPlainChoice = choice;
    document->SetShownResult(choice);
    return true;
}

bool EnvelopeProgress::Build(Document* document, const ResultChoice& choice)
{
    // The event loop below can lead back here; a second build is refused, not queued.
    if (m_building) return false;
    m_building = true;
    auto job = std::make_shared<CaseAnalysisJob>(*document, choice);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<int>>(0);
    // Starts at 1 and is kept at least 1 by the worker, because the ticker divides by it: 30 of
    // 120 steps give 100 * 30 / 120 = 25.
    auto total = std::make_shared<std::atomic<int>>(1);
    auto built = std::make_shared<std::atomic<bool>>(false);

    QProgressDialog dialog(QStringLiteral("Building the envelope..."), QStringLiteral("Cancel"), 0, 100, m_dialogParent);
    dialog.setWindowTitle(QStringLiteral("Stavon"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and close itself at 100, before the worker has ended.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(g_dialogDelay);
    dialog.setValue(0);

    QEventLoop loop;
    QThread* worker = QThread::create([job, cancel, done, total, built] {
        built->store(job->Run(*cancel, [done, total](int d, int t) {
            done->store(d);
            total->store(std::max(t, 1));
        }));
    });
    // The signal crosses threads and is therefore queued, so a worker that ends before loop.exec()
    // still ends the loop.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    connect(&dialog, &QProgressDialog::canceled, &loop, [cancel, &loop] {
        cancel->store(true);
        loop.quit();
    });
    QTimer ticker;
    ticker.setInterval(50);
    connect(&ticker, &QTimer::timeout, &dialog, [&dialog, &loop, cancel, done, total] {
        if (dialog.wasCanceled()) {
            cancel->store(true);
            loop.quit();
            return;
        }
        dialog.setValue(100 * done->load() / total->load());
    });
    ticker.start();
    worker->start();
    loop.exec();
    // Cancelled: the worker stops at its next step; what it built is dropped with it.
    worker->wait();
    // A QThread must not be destroyed while it runs, so the wait has to come first.
    delete worker;
    ticker.stop();
    dialog.reset();
    m_building = false;
    // Cancel wins even if the job finished in the meantime.
    if (cancel->load() || !built->load()) return false;
    return document->AdoptCaseResults(job->TakeResult(), job->Revision());
}

void EnvelopeProgress::Follow(View* view)
{
    if (view == m_view) return;
    if (m_view) m_view->disconnect(this);
    m_view = view;
    // An envelope still waiting belonged to the previous view's document and is given up.
    m_pending = false;
    if (m_view) connect(m_view, &View::DocumentChanged, this, &EnvelopeProgress::OnDocumentChanged);
}

void EnvelopeProgress::OnDocumentChanged()
{
    Document* document = m_view ? m_view->GetDocument() : nullptr;
    if (document == nullptr || m_building) return;
    const ResultChoice shown = document->ShownResult();
    if (!IsEnvelopeChoice(shown)) {
        m_lastPlainChoice = shown;
        return;
    }
    if (!IsLarge(*document, shown)) return;
    // Before anything draws it: the other set now, the envelope once it is built.
    m_pending = true;
    m_pendingChoice = shown;
    ResultChoice fallback = m_lastPlainChoice;
    // The change may have removed the remembered case; the default choice then stands in.
    if (!IsValidChoice(document->Cases(), document->Combinations(), fallback)) fallback = ResultChoice{};
    document->SetShownResult(fallback);
    RebuildLater();
}

void EnvelopeProgress::RebuildLater()
{
    // Runs once the current event is handled. Several changes may leave several timers, but the
    // first to get past the mouse check clears m_pending and the others do nothing.
    QTimer::singleShot(0, this, [this] {
        if (!m_pending) return;
        // Not in the middle of a drag: each step of it would start the building anew.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            QTimer::singleShot(100, this, [this] { RebuildLater(); });
            return;
        }
        m_pending = false;
        Document* document = m_view ? m_view->GetDocument() : nullptr;
        if (document == nullptr || !IsValidChoice(document->Cases(), document->Combinations(), m_pendingChoice)) return;
        // Taken before Show, which leaves it in place on failure, so the notice names what is
        // still on screen.
        const ResultChoice shown = document->ShownResult();
        if (Show(document, m_pendingChoice)) return;
        emit Notice(QStringLiteral("The envelope was not built: %1 is shown.")
                        .arg(QString::fromStdString(ResultChoiceTitle(document->Cases(), document->Combinations(), shown))));
    });
}

}  // namespace stavon
