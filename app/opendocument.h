#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUndoStack>

#include "document/beamfiletype.h"
#include "document/document.h"
#include "document/documenthistory.h"

class QWidget;

namespace stavon {

class BeamWindow;

// One document the program has open: the beam, the windows that show it, the file it was
// read from or saved to, its title, the automation client it was made for, and the question
// whether to save its changes. Closing its last window, Exit and an automation client that
// leaves all end it through Close or the close of its windows; nothing else counts them.
class OpenDocument : public QObject, private DocumentHistory {
    Q_OBJECT

public:
    // path: the file the document was read from, empty for a new beam.
    OpenDocument(std::unique_ptr<Document> document, const QString& title, const QString& path,
                 QObject* parent = nullptr);
    // Deletes the windows that still exist (closed ones awaiting deletion included) before
    // the beam they show.
    ~OpenDocument() override;

    Document* GetDocument() const { return m_document.get(); }
    // Every change of the beam, one entry per step for the user. Its clean state is the
    // saved (or read, or new) beam: the modified flag follows it.
    QUndoStack* UndoStack() { return &m_undoStack; }
    // "BEAM1", ... for a new beam, else the file name.
    const QString& Title() const { return m_title; }
    // The file, absolute and clean; empty for a beam never saved.
    const QString& Path() const { return m_path; }
    // Bus name of the automation client the document was made for, or empty.
    const QString& AutomationClient() const { return m_automationClient; }
    void SetAutomationClient(const QString& client) { m_automationClient = client; }

    // The open windows, in the order they were added.
    const std::vector<BeamWindow*>& Windows() const { return m_open; }
    bool Shows(const BeamWindow* window) const;
    // Takes a new window of this document: from now on its close goes through the document,
    // and it is titled with the others.
    void AddWindow(BeamWindow* window);

    // Save: to the document's file in its type (".stv" or JSON), or through Save As when it
    // has none or was read from a report.
    bool Save();
    // Save As: asks for a file and its type in the file dialog, starting in the last folder
    // used; a name ending in ".json" or ".stv" says the type, else the chosen filter does.
    bool SaveAs();
    // The file a dialog that writes this beam proposes, ending in suffix (".pdf"; empty for
    // none): the beam's own name beside its file, or a new beam's title in the folder last
    // used (the bare title when there is none yet).
    QString ProposedFile(const QString& suffix) const;
    // Writes the beam to path as type; a failure is reported with its reason and changes
    // nothing.
    bool SaveTo(const QString& path, BeamFileType type = BeamFileType::Stv);
    // Asks whether to save the changes of a modified document (Save, Discard, Cancel):
    // true when it may be closed.
    bool SaveModified();

    // Closes every window of the document; ask: offer to save the changes first (false when
    // the user cancelled). Afterwards the document is closed, and goes once its windows are
    // deleted.
    bool Close(bool ask);

    // Brings the window titles and the modified marker up to date: "BEAM1", or "BEAM1:1",
    // "BEAM1:2", ... with several windows, and "*" after them while the beam has unsaved
    // changes (Qt's "[*]" placeholder with the window's modified state).
    void UpdateTitles();

signals:
    // The titles or the modified marker changed.
    void TitlesChanged();
    // The document was written to path.
    void Saved(const QString& path);
    // Its last window closed or Close ran: the document is no longer open.
    void Closed(OpenDocument* document);

protected:
    // The close of an open window: the last one asks the save question first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The document's history is the undo stack; its clean entry is the saved beam.
    void Push(std::unique_ptr<DocumentCommand> command) override;
    bool IsClean() const override { return m_undoStack.isClean(); }
    void MarkClean() override { m_undoStack.setClean(); }
    void MarkUnclean() override { m_undoStack.resetClean(); }

    // Owner of the message boxes and dialogs: the window the beam windows live in.
    QWidget* DialogOwner() const;
    void Forget(BeamWindow* window);
    void DeleteWhenWindowsAreGone();

    std::unique_ptr<Document> m_document;
    QUndoStack m_undoStack;
    QString m_title;
    QString m_path;
    QString m_automationClient;
    std::vector<BeamWindow*> m_open;             // the windows not closed, in order
    std::vector<QPointer<QObject>> m_windows;     // every window that still exists
    int m_listenerId = 0;                         // of the update listener on the beam
};

}  // namespace stavon
