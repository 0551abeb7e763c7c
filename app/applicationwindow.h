#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "app/recentfilelist.h"

class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolBar;

namespace stavon {

class Application;
class BeamWindow;
class Document;
class HelpWindow;
class ViewEditor;
struct OpenDocument;

// The main window: the beam windows in a multi-document area, the menus (the short set while
// no beam window is active, the full set while one is), the tool bar and the keys. Commands
// go to the active beam window's editor, then its document, then this window and the
// application.
class ApplicationWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ApplicationWindow(Application* application);
    ~ApplicationWindow() override;

    // The action of a command identifier, or null.
    QAction* Action(int id) const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    // The menus the menu bar shows now, in order.
    QList<QMenu*> Menus() const;
    const RecentFileList& RecentFiles() const { return m_recentFiles; }
    // The help window once F1 has opened it, else null.
    HelpWindow* Help() const;
    // The printer of Page Setup and Print, made on first use.
    QPrinter* Printer();

    // The active beam window, or null.
    BeamWindow* ActiveBeamWindow() const;
    // The open beam windows of document (of every document when null), in creation order.
    std::vector<BeamWindow*> BeamWindows(const Document* document = nullptr) const;

    // Makes a new document from the application's new-beam request and shows it; null when
    // the request was cancelled.
    OpenDocument* OpenNewDocument();
    // Opens the file at path in a new window, or activates the document already open from
    // it. A failure is reported with the file message; null then.
    OpenDocument* OpenDocumentFile(const QString& path);
    // Another window on the document.
    BeamWindow* CreateBeamWindow(OpenDocument* document);
    // Closes every window of the document; ask: first offer to save unsaved changes
    // (false when the user cancelled).
    bool CloseDocument(OpenDocument* document, bool ask);
    // Offers to save a modified document: true when it may be closed.
    bool SaveModified(OpenDocument* document);
    // Writes the document to path; reports a failure and leaves everything as it was.
    bool DoSave(OpenDocument* document, const QString& path);

    // Brings enabled and checked states of the commands, the menu set and the caption up to
    // date with the active beam window.
    void UpdateCommandUI();

    // Commands of the main window.
    void OnFileOpen();
    void OnFileClose();
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintSetup();
    void OnFileMru(int index);
    void OnEditProperties();
    void OnWindowNewView();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnHelpIndex();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void RouteToEditor(void (ViewEditor::*handler)());
    void ShowMenuSet(bool beamWindowActive);
    void UpdateRecentFileMenu();
    void AddToRecentFileList(const QString& path);
    void UpdateWindowTitles(const OpenDocument* document);
    void UpdateWindowMenu();
    bool SaveAs(OpenDocument* document);
    OpenDocument* ActiveDocument() const;
    void OnBeamWindowDestroyed(BeamWindow* window, Document* document);

    Application* m_application;  // not owned
    QMdiArea* m_mdiArea;
    QToolBar* m_wndToolBar = nullptr;
    std::map<int, QAction*> m_actions;
    QAction* m_toolbarToggle = nullptr;
    QAction* m_mruPlaceholder = nullptr;
    std::vector<QAction*> m_mruActions;
    std::vector<QAction*> m_windowListActions;

    // Menu set shown while no beam window is active, and the one while one is.
    QList<QMenu*> m_noDocumentMenus;
    QList<QMenu*> m_beamMenus;
    QMenu* m_windowMenu = nullptr;
    // The separator after the recent files in each File menu.
    std::vector<std::pair<QMenu*, QAction*>> m_recentFileEnds;
    int m_shownMenuSet = -1;

    // Beam windows that exist (closed ones until they are deleted), per document.
    std::map<const Document*, int> m_windowCounts;
    RecentFileList m_recentFiles{4};
    std::unique_ptr<QPrinter> m_printer;
    QPointer<HelpWindow> m_helpWindow;
    bool m_destroying = false;
};

}  // namespace stavon
