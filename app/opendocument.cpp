#include "app/opendocument.h"

#include <algorithm>
#include <string>

#include <QEvent>
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/beamwindow.h"
#include "app/documenttemplate.h"
#include "app/filefailuredetail.h"
#include "app/lastfolder.h"
#include "app/messagebox.h"
#include "app/recentfilelist.h"
#include "app/undostep.h"
#include "document/beamfiletype.h"
#include "document/documentcommand.h"

namespace stavon {

OpenDocument::OpenDocument(std::unique_ptr<Document> document, const QString& title, const QString& path,
                           QObject* parent)
    : QObject(parent), m_document(std::move(document)), m_title(title), m_path(path)
{
    // Every command that changes the beam ends by updating the views: the marker follows.
    m_listenerId = m_document->AddUpdateListener([this] { UpdateTitles(); });
    m_document->SetHistory(this);
    // Applying, undoing and redoing a command each move the stack away from or back to its
    // clean entry: the modified marker follows.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this] { UpdateTitles(); });
}

OpenDocument::~OpenDocument()
{
    // The list is emptied first and each window disconnected before it is deleted, so the
    // destroyed handler cannot run on this half-destroyed object. The windows go while the
    // document they show still exists.
    for (const QPointer<QObject>& window : std::exchange(m_windows, {})) {
        if (!window) continue;
        disconnect(window, nullptr, this, nullptr);
        delete window.data();
    }
    m_document->RemoveUpdateListener(m_listenerId);
    m_document->SetHistory(nullptr);
    // clear can emit indexChanged, so the handler is cut off first. The steps hold a plain pointer
    // to the document and are therefore dropped while it is alive.
    m_undoStack.disconnect(this);
    m_undoStack.clear();
}

void OpenDocument::Push(std::unique_ptr<DocumentCommand> command)
{
    m_undoStack.push(new UndoStep(m_document.get(), std::move(command)));
}

bool OpenDocument::Shows(const BeamWindow* window) const
{
    return std::find(m_open.begin(), m_open.end(), window) != m_open.end();
}

void OpenDocument::AddWindow(BeamWindow* window)
{
    m_open.push_back(window);
    m_windows.emplace_back(window);
    window->installEventFilter(this);
    // destroyed comes from the QObject destructor, when the BeamWindow part is already gone. Hence
    // the window is identified by its address alone.
    connect(window, &QObject::destroyed, this, [this, window](QObject* gone) {
        std::erase_if(m_windows, [gone](const QPointer<QObject>& each) { return each.isNull() || each == gone; });
        // A window deleted without being closed (the main window going first) is gone too;
        // window is only compared here, no longer used.
        if (std::find(m_open.begin(), m_open.end(), window) != m_open.end()) {
            std::erase(m_open, window);
            if (m_open.empty()) emit Closed(this);
        }
        DeleteWhenWindowsAreGone();
    });
    UpdateTitles();
}

QWidget* OpenDocument::DialogOwner() const
{
    // The top-level window around the first open beam window, or null when none is open.
    return m_open.empty() ? nullptr : m_open.front()->window();
}

void OpenDocument::UpdateTitles()
{
    const bool modified = m_document->IsModified();
    // One window shows the plain title; two windows of BEAM1 show "BEAM1:1" and "BEAM1:2". Numbers
    // follow the position in m_open, so closing one renumbers the rest.
    for (std::size_t i = 0; i < m_open.size(); ++i) {
        // "[*]" is where Qt shows the modified marker while the window is marked modified.
        const QString title = m_open.size() == 1 ? m_title : QStringLiteral("%1:%2").arg(m_title).arg(i + 1);
        m_open[i]->setWindowTitle(title + QStringLiteral("[*]"));
        m_open[i]->setWindowModified(modified);
    }
    emit TitlesChanged();
}

bool OpenDocument::Save()
{
    // A report is not written back: its beam goes to a file of its own through Save As.
    if (m_path.isEmpty() || m_document->FileType() == BeamFileType::Report) return SaveAs();
    return SaveTo(m_path, m_document->FileType());
}

bool OpenDocument::SaveAs()
{
    QFileDialog dialog(DialogOwner(), QStringLiteral("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(SaveFileFilters());
    // The type the beam has now is offered first; a name without an extension gets the
    // chosen type's.
    const bool json = m_document->FileType() != BeamFileType::Stv;
    const QString jsonFilter = QString::fromLatin1(kJsonFileFilter);
    dialog.selectNameFilter(json ? jsonFilter : QString::fromLatin1(kFileFilter));
    dialog.setDefaultSuffix(json ? QStringLiteral("json") : QString::fromLatin1(kFileExtension).mid(1));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, jsonFilter](const QString& filter) {
        dialog.setDefaultSuffix(filter == jsonFilter ? QStringLiteral("json") : QString::fromLatin1(kFileExtension).mid(1));
    });
    if (m_path.isEmpty()) {
        dialog.selectFile(ProposedFile({}));
    } else if (m_document->FileType() == BeamFileType::Report) {
        dialog.selectFile(ProposedFile(QStringLiteral(".json")));
    } else {
        dialog.selectFile(m_path);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString path = dialog.selectedFiles().constFirst();
    // The name's extension says the type; a name with neither takes the chosen filter's.
    BeamFileType type = BeamFileTypeForName(QFile::encodeName(path).toStdString());
    if (type == BeamFileType::Stv && !path.endsWith(QString::fromLatin1(kFileExtension), Qt::CaseInsensitive) &&
        dialog.selectedNameFilter() == jsonFilter) {
        type = BeamFileType::Json;
    }
    return SaveTo(path, type);
}

QString OpenDocument::ProposedFile(const QString& suffix) const
{
    if (m_path.isEmpty()) {
        const QString folder = LastFolder();
        return folder.isEmpty() ? m_title + suffix : QDir(folder).filePath(m_title + suffix);
    }
    const QFileInfo file(m_path);
    return file.dir().filePath(file.completeBaseName() + suffix);
}

bool OpenDocument::SaveTo(const QString& path, BeamFileType type)
{
    std::string error;
    std::string detail;
    if (!m_document->Save(QFile::encodeName(path).toStdString(), type, &error, &detail)) {
        const QString reason = detail.empty() ? SaveFailureDetail(path)
                                              : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) +
                                                    QLatin1Char('\n') + QString::fromStdString(detail);
        AfxMessageBox(DialogOwner(), QString::fromStdString(error), reason);
        return false;
    }
    m_path = RecentFileList::Normalize(path);
    m_title = DocumentTemplate::TitleForPath(path);
    RememberFolderOf(m_path);
    UpdateTitles();
    emit Saved(m_path);
    return true;
}

bool OpenDocument::SaveModified()
{
    if (!m_document->IsModified()) return true;
    switch (AskSaveChanges(DialogOwner(), m_title)) {
    case QMessageBox::Save:
        // A cancelled Save As or a failed write returns false here, so the document is not closed.
        return Save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool OpenDocument::Close(bool ask)
{
    // With ask false, unsaved changes are dropped without a question.
    if (ask && !SaveModified()) return false;
    // Windows taken out of the open list close without asking again.
    const std::vector<BeamWindow*> closing = std::exchange(m_open, {});
    // Each close reaches eventFilter, which no longer finds the window in m_open and lets the
    // event through.
    for (BeamWindow* window : closing) window->close();
    emit Closed(this);
    DeleteWhenWindowsAreGone();
    return true;
}

bool OpenDocument::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    auto* window = static_cast<BeamWindow*>(watched);
    // Returning false passes the event on to the window; returning true below swallows it and
    // keeps the window open.
    if (!Shows(window)) return false;
    // Only the last window of a document asks about its changes.
    if (m_open.size() == 1 && !SaveModified()) {
        event->ignore();
        return true;
    }
    // Taken off the list before the window handles the event; it stays in m_windows until it is
    // destroyed.
    Forget(window);
    return false;
}

void OpenDocument::Forget(BeamWindow* window)
{
    std::erase(m_open, window);
    if (m_open.empty()) {
        emit Closed(this);
        DeleteWhenWindowsAreGone();
    } else {
        UpdateTitles();
    }
}

void OpenDocument::DeleteWhenWindowsAreGone()
{
    std::erase_if(m_windows, [](const QPointer<QObject>& window) { return window.isNull(); });
    // Called both on closing and on each window's destruction, as either may come last.
    // deleteLater waits for the event loop, so the callers still on the stack can finish.
    if (m_open.empty() && m_windows.empty()) deleteLater();
}

}  // namespace stavon
