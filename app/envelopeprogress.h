#pragma once

#include <QObject>
#include <QPointer>

#include "document/resultchoice.h"

class QWidget;

namespace stavon {

class Document;
class View;

// Shows result sets whose envelope takes long to build (pattern loading costs a load group
// per span, so the work grows with the square of the spans) without a frozen window and a
// half result: such an envelope is built on a worker thread over a copy of the beam
// (document/caseanalysisjob.h) while a progress dialog, shown after half a second, lets the
// user cancel. Until it is done the windows show what they showed; Cancel leaves them so.
class EnvelopeProgress : public QObject {
    Q_OBJECT

public:
    explicit EnvelopeProgress(QWidget* dialogParent);

    // Shows the choice in the document's windows: at once when its envelope is small or
    // built already; otherwise once it is built, or not at all when the user cancels.
    // Returns whether the choice is shown.
    bool Show(Document* document, const ResultChoice& choice);

    // Follows view's document: after a change of the beam while a large envelope is shown,
    // the windows show the set shown before it (the first case when that was an envelope
    // too) and the envelope is built again once no mouse button is held; Cancel keeps the
    // other set and says so in Notice().
    void Follow(View* view);

    // Above this measure of work (CaseAnalysisJob::Work) an envelope is built on the worker
    // thread, and the dialog appears after this many milliseconds (tests lower both).
    static void SetWorkThreshold(double work);
    static void SetDialogDelay(int milliseconds);

signals:
    // A line for the status bar: the envelope was not built, and what is shown instead.
    void Notice(const QString& text);

private:
    bool IsLarge(const Document& document, const ResultChoice& choice) const;
    // Builds the choice's envelope with the dialog; true when it was built and is kept.
    bool Build(Document* document, const ResultChoice& choice);
    void OnDocumentChanged();
    void RebuildLater();

    QWidget* m_dialogParent;
    QPointer<View> m_view;
    bool m_pending = false;          // an envelope to build again for m_view's document
    ResultChoice m_pendingChoice;    // that envelope
    ResultChoice m_lastPlainChoice;  // the set shown before it
    bool m_building = false;
};

}  // namespace stavon
