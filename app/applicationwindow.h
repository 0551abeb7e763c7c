#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QPageLayout>
#include <QPointer>

#include "app/recentfilelist.h"
#include "view/view.h"

class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
class QToolBar;

namespace stavon {

class BeamWindow;
class Document;
class DocumentTemplate;
class HelpWindow;
class OpenDocument;
class ResultsPane;
class EnvelopeProgress;
class ResultSetBox;
class ViewEditor;

// The main window: the beam windows in a multi-document area, the menus (the short set while
// no beam window is active, the full set while one is), the tool bar and the keys. Commands
// go to the active beam window's editor, then its document, then this window; the
// application connects its own commands (New, About) to their actions.
class ApplicationWindow : public QMainWindow {
    Q_OBJECT

public:
    // documents is not owned and must outlive the window.
    explicit ApplicationWindow(DocumentTemplate* documents);
    ~ApplicationWindow() override;

    // The action of a command identifier, or null.
    QAction* Action(int id) const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    ResultsPane* Results() const { return m_resultsPane; }
    ResultSetBox* ResultSets() const { return m_resultSetBox; }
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

    // Makes a new beam of beamLength m and shows it in a window of its own.
    OpenDocument* OpenNewDocument(double beamLength);
    // Opens the file at path in a new window, or activates the document already open from
    // it. A failure is reported with the file message; null then.
    OpenDocument* OpenDocumentFile(const QString& path);
    // Another window on the document.
    BeamWindow* CreateBeamWindow(OpenDocument* document);
    // The open document of the active beam window, or null.
    OpenDocument* ActiveDocument() const;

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
    void OnViewUnits();
    // Edit > Beam Length...: the beam's length, refused with the document's reason.
    void OnEditBeamLength();
    // Edit > Load Cases and Edit > Combinations.
    void OnEditCases(bool combinations);
    // Undo and Redo of the active window's document.
    void OnEditUndo();
    void OnEditRedo();
    void OnWindowNewView();
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnHelpIndex();
    // Edit > Copy with no object selected: the results as tab-separated text and the
    // active window's picture as an image, on the clipboard together.
    void OnEditCopy();
    // File > Export...: asks for a file and writes the picture (PNG, SVG, PDF) or the
    // curves (CSV, at a step asked for next).
    void OnFileExport();
    // Writes the export chosen by the file's extension; false with *error set when it could
    // not. step is the CSV's step, in the unit of its positions (ShownExportFormat: m with the
    // Default units).
    // A PNG is pngWidth pixels wide, as high as the window's proportions make it; a PDF
    // stands on pdfPage when given, else on a page of the window's size. The selection's
    // frame is never drawn.
    bool ExportActive(const QString& path, double step, QString* error, const QPageLayout* pdfPage = nullptr,
                      int pngWidth = kPngWidth);
    static constexpr int kPngWidth = 1600;
    // Menu key or Shift+F10: the active window's context menu at its selection, or at the
    // middle of the window when nothing selected shows there.
    void OnContextMenuKey();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The CSV's step in the unit of its positions, asked with 0.1 m in that unit proposed;
    // refused until positive and finite.
    std::optional<double> AskExportStep();
    // The PDF's page: a size and orientation, or a layout of no size for the window's size.
    std::optional<QPageLayout> AskPdfPage();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateResultsPane();
    // Follows the active window with the pane and the probe.
    void FollowActiveView();
    void ShowProbe();
    // A zoom step of the active beam window about its middle.
    void ZoomActiveView(void (View::*zoom)(std::optional<int>));
    void RouteToEditor(void (ViewEditor::*handler)());
    void ShowMenuSet(bool beamWindowActive);
    void UpdateRecentFileMenu();
    void AddToRecentFileList(const QString& path);
    void UpdateWindowMenu();
    // Size and place of a new beam window: its size hint within the area, one cascade step
    // from the last window, wholly visible.
    void PlaceNewWindow(BeamWindow* window);
    // Whether window is maximised with its buttons in the menu bar, where Qt adds its title
    // to the caption.
    bool IsMaximisedIntoMenuBar(const BeamWindow* window) const;
    // The open document that shows window, or null when the window is closed.
    OpenDocument* OwnerOf(const BeamWindow* window) const;

    DocumentTemplate* m_documents;  // not owned
    QMdiArea* m_mdiArea;
    QToolBar* m_wndToolBar = nullptr;
    std::map<int, QAction*> m_actions;
    QAction* m_toolbarToggle = nullptr;
    QAction* m_mruPlaceholder = nullptr;
    QAction* m_contextMenuKey = nullptr;
    std::vector<QAction*> m_mruActions;
    std::vector<QAction*> m_windowListActions;

    // Menu set shown while no beam window is active, and the one while one is.
    QList<QMenu*> m_noDocumentMenus;
    QList<QMenu*> m_beamMenus;
    QMenu* m_windowMenu = nullptr;
    // The separator after the recent files in each File menu.
    std::vector<std::pair<QMenu*, QAction*>> m_recentFileEnds;
    int m_shownMenuSet = -1;

    RecentFileList m_recentFiles{4};
    std::unique_ptr<QPrinter> m_printer;
    QPointer<HelpWindow> m_helpWindow;
    ResultsPane* m_resultsPane = nullptr;
    ResultSetBox* m_resultSetBox = nullptr;  // in the tool bar
    EnvelopeProgress* m_envelopeProgress = nullptr;
    QPointer<View> m_probedView;
};

}  // namespace stavon
