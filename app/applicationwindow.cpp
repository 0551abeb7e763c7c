/*
 * Builds the main window around an MDI area and turns menu, key, tool bar and drop commands into
 * calls on the active beam window, its view, its editor or its document. One QAction per command
 * id is shared by two menu sets and the tool bar, so UpdateCommandUI sets enabling, check marks
 * and texts in one place; most command paths end there. Activating a beam window runs
 * UpdateCommandUI and then FollowActiveView, which points the results pane, the result set box,
 * the envelope progress and the status bar probe at the new view. The actions must exist before
 * menus, tool bar and pane are made, because those look them up by id. A window counts as a beam
 * window while some open document claims it, which keeps closed windows that still await deletion
 * out of every command.
 */
#include "app/newbeamlength.h"
#include "app/applicationwindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QSaveFile>
#include <QStatusBar>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include "app/beamwindow.h"
#include "app/dataexchange.h"
#include "app/dialogflags.h"
#include "app/deflectionlimitsdialog.h"
#include "app/envelopeprogress.h"
#include "app/enveloperows.h"
#include "view/commandids.h"
#include "app/documenttemplate.h"
#include "app/helpwindow.h"
#include "app/lastfolder.h"
#include "app/messagebox.h"
#include "app/opendocument.h"
#include "app/picturesizedialog.h"
#include "app/pixelart.h"
#include "app/programicons.h"
#include "app/reportaction.h"
#include "app/createbeamdialog.h"
#include "app/propertiesdialog.h"
#include "app/resultsetbox.h"
#include "app/resultspane.h"
#include "app/unitsdialog.h"
#include "app/unitsettings.h"
#include "document/envelope.h"
#include "document/quantitytext.h"
#include "document/unit.h"
#include "document/shownunits.h"
#include "app/resulttexts.h"
#include "app/combinationsdialog.h"
#include "app/loadcasesdialog.h"
#include "document/analysisresult.h"
#include "document/curvescsv.h"
#include "document/exportformat.h"
#include "view/vieweditor.h"
#include "document/document.h"
#include "platform/crecttracker.h"
#include "view/picturerenderer.h"
#include "view/view.h"

namespace stavon {

namespace {

// Commands that need an active beam window.
constexpr int kBeamCommands[] = {
    ID_FILE_CLOSE,     ID_FILE_SAVE,        ID_FILE_SAVE_AS,      ID_FILE_PRINT,        ID_EDIT_PROPERTIES,   ID_EDIT_BEAM_LENGTH,
    ID_EDIT_LOAD_CASES, ID_EDIT_COMBINATIONS,
    ID_CREATE_FIXED,   ID_CREATE_HINGED,    ID_CREATE_ROLLER,     ID_CREATE_POINT_LOAD, ID_CREATE_DISTRIBUTED_LOAD,
    ID_CREATE_SPRING,  ID_CREATE_HINGE,     ID_CREATE_VARYING_LOAD, ID_CREATE_POINT_MOMENT,
    ID_VIEW_BEAM,      ID_VIEW_SHEAR,       ID_VIEW_MOMENT,       ID_VIEW_DISPLACEMENT, ID_VIEW_VALUES,
    ID_VIEW_DIMENSIONS, ID_VIEW_ZOOM_IN,  ID_VIEW_ZOOM_OUT,     ID_VIEW_ZOOM_FIT,
    ID_WINDOW_NEW,     ID_WINDOW_CASCADE,   ID_WINDOW_TILE_HORZ,  ID_WINDOW_ARRANGE,    ID_FILE_EXPORT,
};

// Whether the results pane shows, kept in the settings.
const QString kResultsVisibleKey = QStringLiteral("Results/Visible");

// The display-mode commands and the flags of the view they toggle.
struct ModeCommand {
    // The id is the key into the action map; CreateActions and UpdateCommandUI both look the
    // action up by it without a null check, so it must also stand in the command table.
    int id;
    // Read by UpdateCommandUI to set the check mark from the active view; the flag itself is not
    // changed through this table.
    bool DisplayModes::*flag;
    // Runs on the active window's editor through RouteToEditor when the person triggers the
    // command.
    void (ViewEditor::*handler)();
};
// One row per display mode drives both the connection in CreateActions and the check marks in
// UpdateCommandUI. The same ids carry a null handler in the command table there, so a mode is
// connected once. A new mode needs a row in both tables.
constexpr ModeCommand kModeCommands[] = {
    {ID_VIEW_BEAM, &DisplayModes::m_showBeam, &ViewEditor::OnViewBeam},
    {ID_VIEW_SHEAR, &DisplayModes::m_showShearForce, &ViewEditor::OnViewShear},
    {ID_VIEW_MOMENT, &DisplayModes::m_showBendingMoment, &ViewEditor::OnViewMoment},
    {ID_VIEW_DISPLACEMENT, &DisplayModes::m_showDisplacement, &ViewEditor::OnViewDisplacement},
    {ID_VIEW_VALUES, &DisplayModes::m_showValues, &ViewEditor::OnViewValues},
    {ID_VIEW_DIMENSIONS, &DisplayModes::m_showDimensions, &ViewEditor::OnViewDimensions},
};

// Tool bar entries in order; 0 is a separator. The images follow the buttons' order.
constexpr int kToolBarEntries[] = {
    ID_FILE_NEW,  ID_FILE_OPEN,         ID_FILE_SAVE,   0, ID_EDIT_PROPERTIES,  0,
    ID_CREATE_FIXED, ID_CREATE_HINGED,  ID_CREATE_ROLLER, 0, ID_CREATE_POINT_LOAD, ID_CREATE_DISTRIBUTED_LOAD,
    0,            ID_EDIT_DELETE,       0,              ID_VIEW_BEAM, ID_VIEW_SHEAR, ID_VIEW_MOMENT,
    ID_VIEW_DISPLACEMENT, 0,            ID_VIEW_VALUES,
    0,            ID_EDIT_UNDO,         ID_EDIT_REDO,
    0,            ID_CREATE_SPRING,     ID_CREATE_HINGE, 0, ID_CREATE_VARYING_LOAD, ID_CREATE_POINT_MOMENT,
};
// The count includes the separators: 21 buttons and 9 zeros. Adding or removing an entry means
// changing this number too.
static_assert(std::size(kToolBarEntries) == 30);

// A command's name for its tool tip: the menu text without mnemonic, key and dots.
QString PlainName(const QString& text)
{
    // The tab part goes first, because the dots are looked for at the very end of what is left.
    // "&Open...\tCtrl+O" becomes "&Open...", then "Open...", then "Open".
    QString name = text.section(QLatin1Char('\t'), 0, 0);
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QStringLiteral("..."))) name.chop(3);
    return name;
}

}  // namespace

// The order of the steps matters. The recent files are read before CreateActions, which makes one
// action per place in that list; menus, tool bar and results pane then take their actions from the
// map. UpdateRecentFileMenu needs the separators that CreateMenus stored, and UpdateCommandUI
// needs the menu sets and the actions.
ApplicationWindow::ApplicationWindow(DocumentTemplate* documents)
    : m_documents(documents), m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setWindowIcon(ApplicationIcon());
    setAcceptDrops(true);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    // This signal is connected twice, and Qt calls the slots in the order of connection: the
    // commands are updated first and FollowActiveView runs second. The second connection waits
    // until the pane, the result set box and the envelope progress exist, since FollowActiveView
    // uses them unchecked.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { UpdateCommandUI(); });

    QSettings settings;
    m_recentFiles.ReadList(settings);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateResultsPane();
    statusBar();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { FollowActiveView(); });
    UpdateRecentFileMenu();
    UpdateCommandUI();
    // A comfortable size that still fits the screen's free area.
    const QSize preferred(960, 680);
    // On a free area of 1280 by 720 the limit is nine tenths, 1152 by 648, so the window becomes
    // 960 by 648. Without a screen the preferred size is taken as it is.
    resize(screen() != nullptr ? preferred.boundedTo(screen()->availableGeometry().size() * 9 / 10) : preferred);
    // The results pane as wide as its numbers need, but at most 3/8 of the window.
    resizeDocks({m_resultsPane}, {std::min(m_resultsPane->PreferredWidth(), width() * 3 / 8)}, Qt::Horizontal);
}

// The deletions happen in the body, where m_actions and the other members still exist. Windows
// left to the base class destructor would go after those members, and a signal from one of them
// could then reach a half destroyed main window.
ApplicationWindow::~ApplicationWindow()
{
    // Windows and views go first, while the documents they show are still there; closed
    // windows waiting for their deletion go now too. Nothing is updated on the way.
    m_mdiArea->disconnect(this);
    for (OpenDocument* document : m_documents->Documents()) document->disconnect(this);
    // findChildren returns a list of its own, so deleting a window inside the loop does not
    // disturb the iteration. It searches the whole tree below the area and thus also finds windows
    // that no document claims any more.
    for (BeamWindow* window : m_mdiArea->findChildren<BeamWindow*>()) delete window;
}

// Null for an id without an action. Most callers in this class use the result unchecked, so an id
// put into a menu list, kBeamCommands, kToolBarEntries or kModeCommands must also be in the
// command table of CreateActions.
QAction* ApplicationWindow::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// Null until OnHelpIndex has opened the guide for the first time.
HelpWindow* ApplicationWindow::Help() const
{
    return m_helpWindow;
}

// Made on the first call and kept by this window, so that Page Setup and Print work on the same
// object and a session that does neither makes none.
QPrinter* ApplicationWindow::Printer()
{
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

// Reads the menu bar as it stands, so the answer is the set that ShowMenuSet put there last, not
// both sets.
QList<QMenu*> ApplicationWindow::Menus() const
{
    QList<QMenu*> menus;
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() != nullptr) menus.append(action->menu());
    }
    return menus;
}

// Builds the actions from a table, connects those that have a handler, and then refines single
// ones: second keys, icons, tool tips and the display modes. The part of a text after the tab is
// only what the menu displays; the working key is the separate key field, so a changed shortcut
// must be changed in both.
void ApplicationWindow::CreateActions()
{
    struct Command {
        int id;
        const char* text;
        QKeySequence key;
        int image;  // tool bar image, -1 for none
        bool checkable;
        // Empty where the connection is made elsewhere: the display modes further down from
        // kModeCommands, the tool bar and results toggles in CreateToolBar and CreateResultsPane.
        std::function<void()> handler;
    };
    // New and About belong to the application, which connects them.
    const Command commands[] = {
        {ID_FILE_NEW, "&New\tCtrl+N", QKeySequence(Qt::CTRL | Qt::Key_N), 0, false, nullptr},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", QKeySequence(Qt::CTRL | Qt::Key_O), 1, false, [this] { OnFileOpen(); }},
        {ID_FILE_CLOSE, "&Close", {}, -1, false, [this] { OnFileClose(); }},
        {ID_FILE_SAVE, "&Save\tCtrl+S", QKeySequence(Qt::CTRL | Qt::Key_S), 2, false, [this] { OnFileSave(); }},
        {ID_FILE_SAVE_AS, "Save &As...", {}, -1, false, [this] { OnFileSaveAs(); }},
        {ID_FILE_EXPORT, "&Export...", {}, -1, false, [this] { OnFileExport(); }},
        {ID_FILE_REPORT, "&Report...", {}, -1, false, [this] {
             // ID_FILE_REPORT is not listed in kBeamCommands, so its action is not disabled with
             // the others, and this check is what makes the command do nothing when no document is
             // active.
             if (OpenDocument* open = ActiveDocument()) MakeReport(this, *open);
         }},
        {ID_FILE_PRINT_SETUP, "Page Set&up...", {}, -1, false, [this] { OnFilePrintSetup(); }},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", QKeySequence(Qt::CTRL | Qt::Key_P), -1, false, [this] { OnFilePrint(); }},
        // Ctrl+X ends the program; Copy is the one clipboard command.
        {ID_EDIT_COPY, "C&opy\tCtrl+C", QKeySequence(Qt::CTRL | Qt::Key_C), -1, false, [this] { OnEditCopy(); }},
        {ID_APP_EXIT, "E&xit\tCtrl+X", QKeySequence(Qt::CTRL | Qt::Key_X), -1, false, [this] { close(); }},
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z), -1, false, [this] { OnEditUndo(); }},
        {ID_EDIT_REDO, "&Redo\tCtrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Y), -1, false, [this] { OnEditRedo(); }},
        {ID_EDIT_DELETE, "&Delete\tDel", QKeySequence(Qt::Key_Delete), 9, false,
         [this] { RouteToEditor(&ViewEditor::OnEditDelete); }},
        {ID_EDIT_PROPERTIES, "&Properties", {}, 3, false, [this] { OnEditProperties(); }},
        {ID_EDIT_BEAM_LENGTH, "Beam &Length...", {}, -1, false, [this] { OnEditBeamLength(); }},
        {ID_EDIT_LOAD_CASES, "Load C&ases...", {}, -1, false, [this] { OnEditCases(false); }},
        {ID_EDIT_COMBINATIONS, "Co&mbinations...", {}, -1, false, [this] { OnEditCases(true); }},
        {ID_CREATE_FIXED, "&Fixed Support\tAlt+X", QKeySequence(Qt::ALT | Qt::Key_X), 4, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateFixed); }},
        {ID_CREATE_HINGED, "&Hinged Support\tAlt+N", QKeySequence(Qt::ALT | Qt::Key_N), 5, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateHinged); }},
        {ID_CREATE_ROLLER, "&Roller Support\tAlt+R", QKeySequence(Qt::ALT | Qt::Key_R), 6, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateRoller); }},
        {ID_CREATE_POINT_LOAD, "&Point Load\tAlt+P", QKeySequence(Qt::ALT | Qt::Key_P), 7, false,
         [this] { RouteToEditor(&ViewEditor::OnCreatePointLoad); }},
        {ID_CREATE_DISTRIBUTED_LOAD, "&Linear Distributed Load\tAlt+L", QKeySequence(Qt::ALT | Qt::Key_L), 8, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateDistributedLoad); }},
        {ID_CREATE_SPRING, "&Spring Support\tAlt+S", QKeySequence(Qt::ALT | Qt::Key_S), 15, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateSpring); }},
        {ID_CREATE_HINGE, "Hin&ge\tAlt+G", QKeySequence(Qt::ALT | Qt::Key_G), 16, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateHinge); }},
        {ID_CREATE_VARYING_LOAD, "&Varying Distributed Load\tAlt+T", QKeySequence(Qt::ALT | Qt::Key_T), 17, false,
         [this] { RouteToEditor(&ViewEditor::OnCreateVaryingLoad); }},
        {ID_CREATE_POINT_MOMENT, "Point &Moment\tAlt+M", QKeySequence(Qt::ALT | Qt::Key_M), 18, false,
         [this] { RouteToEditor(&ViewEditor::OnCreatePointMoment); }},
        {ID_VIEW_BEAM, "&Beam with Loads", {}, 10, true, nullptr},
        {ID_VIEW_SHEAR, "&Shear Force", {}, 11, true, nullptr},
        {ID_VIEW_MOMENT, "&Bending Moment", {}, 12, true, nullptr},
        {ID_VIEW_DISPLACEMENT, "&Displacement", {}, 13, true, nullptr},
        {ID_VIEW_VALUES, "&Numerical Values", {}, 14, true, nullptr},
        {ID_VIEW_DIMENSIONS, "Di&mension Line", {}, -1, true, nullptr},
        {ID_VIEW_ZOOM_IN, "Zoom &In\tCtrl++", QKeySequence(Qt::CTRL | Qt::Key_Plus), -1, false,
         [this] { ZoomActiveView(&View::ZoomIn); }},
        {ID_VIEW_ZOOM_OUT, "Zoom &Out\tCtrl+-", QKeySequence(Qt::CTRL | Qt::Key_Minus), -1, false,
         [this] { ZoomActiveView(&View::ZoomOut); }},
        {ID_VIEW_ZOOM_FIT, "&Fit to Window\tCtrl+0", QKeySequence(Qt::CTRL | Qt::Key_0), -1, false,
         [this] { if (BeamWindow* window = ActiveBeamWindow()) window->GetView()->ZoomToFit(); }},
        {ID_VIEW_TOOLBAR, "&Toolbar", {}, -1, true, nullptr},
        {ID_VIEW_RESULTS, "&Results", {}, -1, true, nullptr},
        {ID_VIEW_UNITS, "&Units...", {}, -1, false, [this] { OnViewUnits(); }},
        {ID_VIEW_DEFLECTION_LIMITS, "&Deflection Limits...", {}, -1, false,
         [this] {
             // The results pane of every beam window follows the new limits.
             if (!AskDeflectionLimits(this)) return;
             for (OpenDocument* document : m_documents->Documents()) document->GetDocument()->UpdateAllViews();
         }},
        {ID_WINDOW_NEW, "&New View", {}, -1, false, [this] { OnWindowNewView(); }},
        {ID_WINDOW_CASCADE, "&Cascade", {}, -1, false, [this] { OnWindowCascade(); }},
        {ID_WINDOW_TILE_HORZ, "&Tile", {}, -1, false, [this] { OnWindowTile(); }},
        {ID_WINDOW_ARRANGE, "&Arrange Icons", {}, -1, false, [this] { OnWindowArrange(); }},
        {ID_APP_ABOUT_BOX, "&About...", {}, -1, false, nullptr},
        {ID_HELP_INDEX, "&User Guide\tF1", QKeySequence(Qt::Key_F1), -1, false, [this] { OnHelpIndex(); }},
    };
    // The window owns the actions as their parent, and the map keeps plain pointers to them for
    // lookup by id. A row with an empty key gets no shortcut, and one with image -1 gets no icon
    // here.
    for (const Command& command : commands) {
        auto* action = new QAction(QString::fromLatin1(command.text), this);
        action->setData(command.id);
        action->setShortcut(command.key);
        action->setToolTip(PlainName(action->text()));
        action->setCheckable(command.checkable);
        if (command.image >= 0) action->setIcon(QIcon(QPixmap::fromImage(ToolBarImage(command.image))));
        // An empty std::function must not be connected: calling it on a trigger would throw.
        if (command.handler) connect(action, &QAction::triggered, this, command.handler);
        // Keys work in both menu sets, whatever the menu bar shows.
        addAction(action);
        m_actions[command.id] = action;
    }
    // Undo and redo have image -1 in the table because their pictures come from UndoImage and not
    // from the numbered tool bar images.
    Action(ID_EDIT_UNDO)->setIcon(QIcon(QPixmap::fromImage(UndoImage(false))));
    Action(ID_EDIT_REDO)->setIcon(QIcon(QPixmap::fromImage(UndoImage(true))));
    // setShortcuts replaces the key given in the loop, so the first key has to be listed again
    // beside the new one. The same holds for Zoom In and Exit below.
    Action(ID_EDIT_REDO)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Ctrl+= zooms in too: on many keyboards + is the shifted =.
    Action(ID_VIEW_ZOOM_IN)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // Ctrl+Q ends the program as on every desktop, besides the program's own Ctrl+X.
    Action(ID_APP_EXIT)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // The diagrams' buttons name them as their boxes do.
    Action(ID_VIEW_SHEAR)->setToolTip(QStringLiteral("Shear Force FZ [kN]"));
    Action(ID_VIEW_MOMENT)->setToolTip(QStringLiteral("Bending Moment MY [kNm]"));
    Action(ID_VIEW_DISPLACEMENT)->setToolTip(QStringLiteral("Displacement UZ [mm]"));
    // The row is captured by value, so the lambda does not depend on the loop variable. The
    // connection uses triggered and not toggled: UpdateCommandUI calls setChecked on these
    // actions, which emits toggled, and a handler hung on that would flip the mode again.
    for (const ModeCommand& mode : kModeCommands) {
        connect(Action(mode.id), &QAction::triggered, this,
                [this, mode] { RouteToEditor(mode.handler); });
        // The tool bar shows the image; the View menu shows a check mark, which styles draw
        // only for items without an icon.
        Action(mode.id)->setIconVisibleInMenu(false);
    }

    // The context menu of the active beam window from the keyboard.
    m_contextMenuKey = new QAction(this);
    // This action has no command id and is in no menu, hence the member of its own instead of an
    // entry in the map. Adding it to the window is what makes its keys work.
    m_contextMenuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(m_contextMenuKey, &QAction::triggered, this, &ApplicationWindow::OnContextMenuKey);
    addAction(m_contextMenuKey);

    // Stands in the File menus while the recent list is empty. It shares the id of the first
    // recent file but is disabled, is not entered in the map and has no handler.
    m_mruPlaceholder = new QAction(QStringLiteral("Rescent File"), this);
    m_mruPlaceholder->setData(static_cast<int>(ID_FILE_MRU_FILE1));
    m_mruPlaceholder->setEnabled(false);
    // The actions are made once, without text; UpdateRecentFileMenu names and places them. The
    // lambda keeps the place in the list and not a path, so an action opens whatever file stands
    // at that place when it is chosen.
    for (int i = 0; i < m_recentFiles.Size(); ++i) {
        auto* action = new QAction(this);
        action->setData(static_cast<int>(ID_FILE_MRU_FILE1) + i);
        connect(action, &QAction::triggered, this, [this, i] { OnFileMru(i); });
        m_mruActions.push_back(action);
        m_actions[ID_FILE_MRU_FILE1 + i] = action;
    }
}

// Makes both menu sets up front but puts neither into the menu bar; ShowMenuSet does that. The
// sets hold the same QAction objects, so enabling or renaming one shows in both. The menus are
// children of the window, which lets the bar be emptied without losing them.
void ApplicationWindow::CreateMenus()
{
    auto menu = [this](const char* title) {
        auto* created = new QMenu(QString::fromLatin1(title), this);
        return created;
    };
    auto add = [this](QMenu* target, std::initializer_list<int> ids) {
        for (int id : ids) {
            // Zero in an id list means a separator, as in the tool bar table.
            if (id == 0) {
                target->addSeparator();
            } else {
                target->addAction(Action(id));
            }
        }
    };

    // Shown while no beam window is active.
    QMenu* file = menu("&File");
    add(file, {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_PRINT_SETUP, 0});
    // The separator after the recent files is remembered with its menu as the place to insert
    // before. Each File menu needs its own, since an action can only be inserted before one that
    // is in the same menu.
    m_recentFileEnds.emplace_back(file, file->addSeparator());
    add(file, {ID_APP_EXIT});
    QMenu* view = menu("&View");
    add(view, {ID_VIEW_TOOLBAR, ID_VIEW_RESULTS, 0, ID_VIEW_UNITS, ID_VIEW_DEFLECTION_LIMITS});
    QMenu* help = menu("&Help");
    add(help, {ID_HELP_INDEX, ID_APP_ABOUT_BOX});
    m_noDocumentMenus = {file, view, help};

    // Shown while a beam window is active.
    QMenu* beamFile = menu("&File");
    add(beamFile, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_EXPORT, ID_FILE_REPORT, 0,
                   ID_FILE_PRINT_SETUP,
                   ID_FILE_PRINT, 0});
    m_recentFileEnds.emplace_back(beamFile, beamFile->addSeparator());
    add(beamFile, {ID_APP_EXIT});
    QMenu* edit = menu("&Edit");
    add(edit, {ID_EDIT_UNDO, ID_EDIT_REDO, 0, ID_EDIT_DELETE, ID_EDIT_PROPERTIES, ID_EDIT_BEAM_LENGTH, ID_EDIT_LOAD_CASES,
               ID_EDIT_COMBINATIONS});
    QMenu* create = edit->addMenu(QStringLiteral("&Create"));
    add(create, {ID_CREATE_FIXED, ID_CREATE_HINGED, ID_CREATE_ROLLER, ID_CREATE_SPRING, ID_CREATE_HINGE, 0,
                 ID_CREATE_POINT_LOAD, ID_CREATE_DISTRIBUTED_LOAD, ID_CREATE_VARYING_LOAD, ID_CREATE_POINT_MOMENT});
    add(edit, {0, ID_EDIT_COPY});
    QMenu* beamView = menu("&View");
    add(beamView, {ID_VIEW_BEAM, ID_VIEW_SHEAR, ID_VIEW_MOMENT, ID_VIEW_DISPLACEMENT, 0, ID_VIEW_VALUES,
                   ID_VIEW_DIMENSIONS, 0, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_FIT, 0,
                   ID_VIEW_TOOLBAR, ID_VIEW_RESULTS, 0, ID_VIEW_UNITS, ID_VIEW_DEFLECTION_LIMITS});
    m_windowMenu = menu("&Window");
    add(m_windowMenu, {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE});
    // The window list is built when this menu opens, not when windows come and go, so titles and
    // modified marks are current at that moment.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &ApplicationWindow::UpdateWindowMenu);
    QMenu* beamHelp = menu("&Help");
    add(beamHelp, {ID_HELP_INDEX, ID_APP_ABOUT_BOX});
    m_beamMenus = {beamFile, edit, beamView, m_windowMenu, beamHelp};

    // State can change without a signal that this window listens to, so the commands are brought
    // up to date once more just before a menu appears.
    for (QMenu* each : m_noDocumentMenus + m_beamMenus) {
        connect(each, &QMenu::aboutToShow, this, &ApplicationWindow::UpdateCommandUI);
    }
}

// Fills the bar from kToolBarEntries with the shared actions and adds the result set box at its
// end. Must run after CreateActions, and before FollowActiveView is connected, since it also makes
// the envelope progress.
void ApplicationWindow::CreateToolBar()
{
    m_wndToolBar = new QToolBar(QStringLiteral("ToolBar"), this);
    m_wndToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_wndToolBar->setIconSize(QSize(16, 15));
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    for (int id : kToolBarEntries) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
        } else {
            m_wndToolBar->addAction(Action(id));
        }
    }
    // The result set shown: only while the beam has more than one to choose from.
    m_resultSetBox = new ResultSetBox(m_wndToolBar);
    // A widget inside a tool bar is shown and hidden through the action that addWidget returns, so
    // the box's signal is wired to that action and not to the widget itself.
    QAction* box = m_wndToolBar->addWidget(m_resultSetBox);
    box->setVisible(false);
    connect(m_resultSetBox, &ResultSetBox::ChoicesChanged, box, &QAction::setVisible);
    // A long envelope is built with progress and a way to cancel.
    m_envelopeProgress = new EnvelopeProgress(this);
    // The box does not switch the document's result set itself: a choice goes through the envelope
    // progress, whose answer is handed back to the box.
    m_resultSetBox->SetShowChoice(
        [this](Document* document, const ResultChoice& choice) { return m_envelopeProgress->Show(document, choice); });
    connect(m_envelopeProgress, &EnvelopeProgress::Notice, this, [this](const QString& text) { statusBar()->showMessage(text); });
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // View > Toolbar shows and hides the bar and carries its check mark.
    QAction* toggle = Action(ID_VIEW_TOOLBAR);
    toggle->setChecked(true);
    // The link runs both ways without a loop. Choosing the command emits triggered and moves the
    // bar; a change of the bar's own action only calls setChecked, which does not emit triggered.
    connect(toggle, &QAction::triggered, m_wndToolBar, &QToolBar::setVisible);
    connect(m_wndToolBar->toggleViewAction(), &QAction::toggled, toggle, &QAction::setChecked);
}

// Makes the docked pane and restores whether it was shown; with nothing stored yet it is shown.
// The check mark and the visibility are set before the connections below, so restoring them does
// not write the setting back.
void ApplicationWindow::CreateResultsPane()
{
    m_resultsPane = new ResultsPane(this);
    addDockWidget(Qt::RightDockWidgetArea, m_resultsPane);
    const bool visible = QSettings().value(kResultsVisibleKey, true).toBool();
    m_resultsPane->setVisible(visible);
    QAction* toggle = Action(ID_VIEW_RESULTS);
    toggle->setChecked(visible);
    connect(toggle, &QAction::triggered, m_resultsPane, &QDockWidget::setVisible);
    // The pane's own action follows only explicit showing and hiding (the menu, its close
    // button), not the main window's: that is what the settings keep.
    connect(m_resultsPane->toggleViewAction(), &QAction::toggled, this, [toggle](bool on) {
        toggle->setChecked(on);
        QSettings().setValue(kResultsVisibleKey, on);
    });
}

// Runs at each activation of a sub window, also with none left, when a null view is passed on so
// that the followers let go of the old one. The probe connections change only when the view really
// differs.
void ApplicationWindow::FollowActiveView()
{
    BeamWindow* active = ActiveBeamWindow();
    View* view = active != nullptr ? active->GetView() : nullptr;
    // First to hear of a change: a long envelope is put aside before the others draw it.
    m_envelopeProgress->Follow(view);
    m_resultsPane->SetView(view);
    m_resultSetBox->SetView(view);
    // Without this return a second activation of the same view would connect the signals again,
    // and ShowProbe would then run several times for one change.
    if (view == m_probedView) return;
    // Drops what this window connected to the old view, which is the two probe signals. The
    // connection for CommandStateChanged is made on the editor and stays.
    if (m_probedView) m_probedView->disconnect(this);
    m_probedView = view;
    if (view) {
        connect(view, &View::ProbeChanged, this, &ApplicationWindow::ShowProbe);
        connect(view, &View::DocumentChanged, this, &ApplicationWindow::ShowProbe);
    }
    ShowProbe();
}

// Rewrites the status bar from the state of the followed view, so it can be called after whatever
// may have changed: probe, document, view or units. Without a view, a probe position or curves the
// message is cleared, which also removes a notice shown there earlier.
void ApplicationWindow::ShowProbe()
{
    View* view = m_probedView;
    if (view == nullptr || !view->ProbeX() || view->GetDocument() == nullptr ||
        !view->GetDocument()->Analysis().HasCurves()) {
        statusBar()->clearMessage();
        return;
    }
    const Document& document = *view->GetDocument();
    const Envelope* envelope = document.ShownEnvelope();
    // The envelope's text is used only when an envelope is shown and has curves; otherwise the
    // text comes from the document's single analysis.
    statusBar()->showMessage(envelope != nullptr && envelope->HasCurves()
                                 ? EnvelopeProbeText(*envelope, document.Combinations(), *view->ProbeX())
                                 : ProbeText(document.Analysis(), *view->ProbeX()));
}

// Copies the shown results as text and as a picture in one clipboard entry, so the program that
// pastes can take either. It does nothing while an object is selected, the same rule by which
// UpdateCommandUI enables Copy. The clipboard takes ownership of the data object, hence no delete.
void ApplicationWindow::OnEditCopy()
{
    BeamWindow* window = ActiveBeamWindow();
    if (window == nullptr || window->GetDocument()->Selection() != nullptr) return;
    View* view = window->GetView();
    auto* data = new QMimeData;
    data->setText(ShownResultCopyText(*window->GetDocument()));
    data->setImageData(RenderPicture(*window->GetDocument(), view->Modes(), view->ClientSize()));
    QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// Takes the selection away while it lives and gives it back after: an exported picture
// shows the beam, not what the user happens to have selected.
class SelectionHidden {
public:
    // The old selection is read in the initialiser list, before the body clears it; the other way
    // round there would be nothing to give back.
    explicit SelectionHidden(Document* document) : m_document(document), m_selection(document->Selection())
    {
        m_document->SetSelection(nullptr);
    }
    // Runs on whichever return ends the export, so a failed one gives the selection back too.
    // Copying is disabled because a copy would restore the selection early. The document must
    // outlive the guard, which holds plain pointers.
    ~SelectionHidden() { m_document->SetSelection(m_selection); }
    SelectionHidden(const SelectionHidden&) = delete;
    SelectionHidden& operator=(const SelectionHidden&) = delete;

private:
    Document* m_document;
    const ObjectCast* m_selection;
};

// The CSV step's refusal, naming the unit it is asked in: "... a positive number of metres."
QString StepRefusal(const Unit& unit)
{
    return QStringLiteral("The step must be a positive number of %1.").arg(QString::fromUtf8(UnitInWords(unit)));
}

// The step proposed for a CSV: 0.1 m, in the unit given and rounded to one significant
// digit (0.3 ft, 4 in, 100 mm).
double ProposedStep(const Unit& unit)
{
    // In feet 0.1 m is about 0.328 and becomes 0.3; in inches it is about 3.94 and becomes 4.
    return OneSignificantDigit(FromModel(0.1, unit));
}

// The picture on one page of the given size, its proportions kept, centred within margins
// of 10 mm, lines and text as vectors.
bool WritePdfOnPage(const QString& path, const Document& document, const DisplayModes& modes, QSize client,
                    const QPageLayout& layout, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so each early
    // return below leaves a file that was already there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        // The inner block matters: the painter and then the writer are destroyed at its end, which
        // completes the PDF. Committing while they were alive would store an unfinished file.
        QPdfWriter writer(&file);
        // At 72 dots per inch one device unit is one point, so the rectangle in points below can
        // be used for drawing without conversion.
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Stavon"));
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        if (!painter.isActive()) {
            *error = QStringLiteral("The PDF page could not be drawn.");
            return false;
        }
        // The rectangle excludes the margins and the painter's origin already lies at its corner,
        // so only its width and height are used. A4 landscape leaves about 785 by 538 points; a
        // client of 800 by 600 gets the smaller scale, 538 / 600 = 0.897, is about 717 wide and
        // starts about 34 points in from the left.
        const QRectF page = layout.paintRectPoints();
        const double scale = std::min(page.width() / client.width(), page.height() / client.height());
        painter.translate((page.width() - client.width() * scale) / 2.0, (page.height() - client.height() * scale) / 2.0);
        painter.scale(scale, scale);
        RenderPictureVector(&painter, document, modes, client, false, WindowColor());
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

// The suffix of the path picks the format, in either letter case; a suffix other than svg, pdf and
// csv is written as PNG. step matters only for CSV, pdfPage only for PDF and pngWidth only for
// PNG. error must not be null, because the failure branches write through it. With no active beam
// window the result is false and error stays untouched.
bool ApplicationWindow::ExportActive(const QString& path, double step, QString* error, const QPageLayout* pdfPage,
                                     int pngWidth)
{
    BeamWindow* window = ActiveBeamWindow();
    if (window == nullptr) return false;
    // Taken before drawing starts and held to the end of the function, so every format is drawn
    // without the selection.
    const SelectionHidden hidden(window->GetDocument());
    const Document& document = *window->GetDocument();
    View* view = window->GetView();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("svg")) return WritePictureSvg(path, document, view->Modes(), view->ClientSize(), error);
    if (suffix == QStringLiteral("pdf")) {
        // Without a page layout the picture is written by WritePicturePdf at the window's size;
        // with one it is scaled to fit that page.
        if (pdfPage != nullptr) return WritePdfOnPage(path, document, view->Modes(), view->ClientSize(), *pdfPage, error);
        return WritePicturePdf(path, document, view->Modes(), view->ClientSize(), error);
    }
    if (suffix == QStringLiteral("csv")) {
        const ExportFormat format = ShownExportFormat();
        const Envelope* envelope = document.ShownEnvelope();
        // The CSV holds what the window shows: the envelope if one is shown, otherwise the curves
        // of the analysis. The text is built before the file is opened, so a refused step, which
        // yields an empty text, touches no file.
        const std::string csv = envelope != nullptr ? EnvelopeCsv(*envelope, document.BeamLength(), step, format)
                                                    : CurvesCsv(document.Analysis(), step, format);
        if (csv.empty()) {
            *error = StepRefusal(format.units.Of(Quantity::Position));
            return false;
        }
        QSaveFile file(path);
        // The three steps run left to right and stop at the first failure, so a file that could
        // not be opened or written is not committed.
        if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 ||
            !file.commit()) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    // The window's picture, drawn for an image pngWidth pixels wide: the same layout at a
    // finer resolution, so that it prints and projects sharply.
    const QSize client = view->ClientSize();
    // A width of zero or less counts as one pixel, which keeps the ratio positive.
    const qreal ratio = PictureRatio(client, std::max(1, pngWidth));
    QImage picture = RenderPictureArea(&document, view->Modes(), client, QRect(QPoint(0, 0), client), ratio, WindowColor());
    // A null image is how Qt reports that the memory for the pixels could not be had, which a very
    // large width can cause.
    if (picture.isNull()) {
        *error = QStringLiteral("There is not enough memory for a picture %1 pixels wide.").arg(pngWidth);
        return false;
    }
    // This changes no pixels. It only takes away the scale used for drawing, so that the image is
    // stored as a plain picture of its full width.
    picture.setDevicePixelRatio(1.0);
    if (!picture.save(path, "PNG")) {
        *error = QStringLiteral("The picture could not be written to %1.").arg(path);
        return false;
    }
    return true;
}

// Asks for the file first and then for what its format needs: a width for PNG, a step for CSV, a
// page for PDF. Cancelling at whichever question ends the command before something is written.
void ApplicationWindow::OnFileExport()
{
    if (ActiveBeamWindow() == nullptr) return;
    QFileDialog dialog(this, QStringLiteral("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                           QStringLiteral("PDF document (*.pdf)"), QStringLiteral("Curves as CSV (*.csv)")});
    if (const OpenDocument* open = ActiveDocument()) dialog.selectFile(open->ProposedFile(QStringLiteral(".png")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty()) {
        // The extension of the chosen filter.
        const QString filter = dialog.selectedNameFilter();
        // For "PDF document (*.pdf)" the star is at 14 and the closing bracket at 19, so four
        // characters from 15 are taken: ".pdf". The suffix is read again afterwards, so the
        // questions below see the added one.
        const int star = filter.indexOf(QStringLiteral("*."));
        if (star >= 0) path += filter.mid(star + 1, filter.indexOf(QLatin1Char(')'), star) - star - 1);
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    double step = 0.1;
    std::optional<QPageLayout> page;
    int pngWidth = kPngWidth;
    if (suffix == QStringLiteral("png")) {
        PictureSizeDialog ask(ActiveBeamWindow()->GetView()->ClientSize(), this);
        ask.m_width = RememberedPictureWidth();
        if (ask.DoModal() != IDOK) return;
        pngWidth = ask.m_width;
        RememberPictureWidth(pngWidth);
    } else if (suffix == QStringLiteral("csv")) {
        std::optional<double> asked = AskExportStep();
        if (!asked) return;
        step = *asked;
    } else if (suffix == QStringLiteral("pdf")) {
        page = AskPdfPage();
        if (!page) return;
    }
    QString error;
    // Two answers lead to a null layout: no page was asked for, or the window's own size was
    // chosen, which AskPdfPage returns as a layout whose page size is Custom.
    const QPageLayout* layout = page && page->pageSize().id() != QPageSize::Custom ? &*page : nullptr;
    if (!ExportActive(path, step, &error, layout, pngWidth)) AfxMessageBox(this, error);
}

// Returns the step in the unit of the CSV's positions, not in metres, or nothing when cancelled.
// The loop ends only with a finite number above zero or with Cancel; after a refusal the same
// dialog comes back with the typed text still in it.
std::optional<double> ApplicationWindow::AskExportStep()
{
    QInputDialog ask(this);
    ask.setWindowTitle(QStringLiteral("Export"));
    // In the unit of the CSV's positions, typed with another where the person wants.
    const Unit& shown = ShownExportFormat().units.Of(Quantity::Position);
    ask.setLabelText(QStringLiteral("Step along the beam [%1]:").arg(QString::fromUtf8(shown.symbol)));
    ask.setInputMode(QInputDialog::TextInput);
    ask.setTextValue(FormatDialogDouble(ProposedStep(shown)));
    ask.setWindowFlags(kDialogFlags);
    while (ask.exec() == QDialog::Accepted) {
        const QuantityReading reading = ReadQuantity(ask.textValue().toStdString(), Quantity::Position, shown);
        // A value typed with its own unit is converted to the shown one: with metres shown, 500 mm
        // becomes 0.5. An unreadable entry counts as 0 and is refused by the next test.
        const double step = reading.ok ? Convert(reading.value, *reading.unit, shown) : 0.0;
        if (reading.ok && std::isfinite(step) && step > 0.0) return step;
        // An entry that was read but is not a positive number, and one that is no number, both get
        // the step's own refusal; other reading errors keep their message. The second case is
        // recognised by its exact text, so rewording that message in ReadQuantity means changing
        // it here too.
        ErrorMessageBox(&ask, reading.ok || reading.message == "Please enter a number." ? StepRefusal(shown)
                                                                                        : QString::fromStdString(reading.message));
    }
    return std::nullopt;
}

// There are three outcomes: nothing when cancelled, a default layout for the window's size, and a
// full layout for a paper size. A default QPageLayout reports the page size Custom, which is what
// OnFileExport tests for.
std::optional<QPageLayout> ApplicationWindow::AskPdfPage()
{
    struct Choice {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    };
    static constexpr Choice kChoices[] = {
        {"The window's size", QPageSize::Custom, QPageLayout::Portrait},
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
        {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
        {"A3 landscape", QPageSize::A3, QPageLayout::Landscape},
        {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
        {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
    };
    QStringList names;
    for (const Choice& choice : kChoices) names << QString::fromLatin1(choice.name);
    QInputDialog ask(this);
    ask.setWindowTitle(QStringLiteral("Export"));
    ask.setLabelText(QStringLiteral("Page size:"));
    ask.setComboBoxItems(names);
    ask.setComboBoxEditable(false);
    ask.setWindowFlags(kDialogFlags);
    if (ask.exec() != QDialog::Accepted) return std::nullopt;
    // The names were added in the order of kChoices, so the position of the text is the index into
    // the table. Text that is not found gives -1, which is raised to 0, the window's size.
    const Choice& chosen = kChoices[std::max<qsizetype>(0, names.indexOf(ask.textValue()))];
    if (chosen.size == QPageSize::Custom) return QPageLayout();
    return QPageLayout(QPageSize(chosen.size), chosen.orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Lets Zoom In and Zoom Out share the check for an active window. A command has no number to give,
// so the optional argument is passed empty.
void ApplicationWindow::ZoomActiveView(void (View::*zoom)(std::optional<int>))
{
    if (BeamWindow* window = ActiveBeamWindow()) (window->GetView()->*zoom)(std::nullopt);
}

// The update also runs when no window took the command. Qt flips a checkable action before it
// emits triggered, so the mode actions must be set back to what the view really shows.
void ApplicationWindow::RouteToEditor(void (ViewEditor::*handler)())
{
    if (BeamWindow* window = ActiveBeamWindow()) (window->GetEditor()->*handler)();
    UpdateCommandUI();
}

// Null when no open document shows the window. ActiveBeamWindow and BeamWindows rely on that to
// leave out closed windows that the area still lists.
OpenDocument* ApplicationWindow::OwnerOf(const BeamWindow* window) const
{
    for (OpenDocument* document : m_documents->Documents()) {
        if (document->Shows(window)) return document;
    }
    return nullptr;
}

// currentSubWindow still names the window while a dialog or another program is active, where
// activeSubWindow would give null. Commands that open a dialog therefore keep their target.
BeamWindow* ApplicationWindow::ActiveBeamWindow() const
{
    auto* window = qobject_cast<BeamWindow*>(m_mdiArea->currentSubWindow());
    return window != nullptr && OwnerOf(window) != nullptr ? window : nullptr;
}

// With null the windows of all documents are returned, otherwise those of the one given. The order
// is that of creation: PlaceNewWindow takes the last as the newest, and the Window menu numbers
// them in this order.
std::vector<BeamWindow*> ApplicationWindow::BeamWindows(const Document* document) const
{
    std::vector<BeamWindow*> windows;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* window = qobject_cast<BeamWindow*>(sub);
        if (window == nullptr || OwnerOf(window) == nullptr) continue;
        if (document == nullptr || window->GetDocument() == document) windows.push_back(window);
    }
    return windows;
}

bool ApplicationWindow::IsMaximisedIntoMenuBar(const BeamWindow* window) const
{
    // Styles that fill the area with a maximised window put its buttons into the menu bar.
    return window->isMaximized() && window->maximizedButtonsWidget() != nullptr;
}

OpenDocument* ApplicationWindow::ActiveDocument() const
{
    BeamWindow* window = ActiveBeamWindow();
    return window != nullptr ? OwnerOf(window) : nullptr;
}

// Changes the bar only when the other set is needed. UpdateCommandUI comes here very often, also
// while a menu is about to open, and rebuilding the bar then would pull that menu away.
void ApplicationWindow::ShowMenuSet(bool beamWindowActive)
{
    const int set = beamWindowActive ? 1 : 0;
    if (set == m_shownMenuSet) return;
    m_shownMenuSet = set;
    menuBar()->clear();
    for (QMenu* menu : beamWindowActive ? m_beamMenus : m_noDocumentMenus) menuBar()->addMenu(menu);
}

// Derives the state of the commands from the active window alone and keeps no history, so it may
// be called at any time and more than once. A new command that needs a beam window belongs in
// kBeamCommands; one with a further condition, such as Delete or Copy, gets its own line here.
void ApplicationWindow::UpdateCommandUI()
{
    BeamWindow* active = ActiveBeamWindow();
    ShowMenuSet(active != nullptr);
    for (int id : kBeamCommands) Action(id)->setEnabled(active != nullptr);
    Action(ID_EDIT_DELETE)->setEnabled(active != nullptr && active->GetEditor()->CanDelete());
    Action(ID_EDIT_COPY)->setEnabled(active != nullptr && active->GetDocument()->Selection() == nullptr);
    // Undo and Redo name the step they would take: "&Undo Create Point Load\tCtrl+Z".
    QUndoStack* history = ActiveDocument() != nullptr ? ActiveDocument()->UndoStack() : nullptr;
    // Without an active document there is no history: both commands are disabled and fall back to
    // the bare texts "&Undo" and "&Redo" with their keys.
    const struct {
        int id;
        const char* verb;
        const char* key;
        bool can;
        QString step;
    } steps[] = {
        {ID_EDIT_UNDO, "&Undo", "Ctrl+Z", history != nullptr && history->canUndo(),
         history != nullptr ? history->undoText() : QString()},
        {ID_EDIT_REDO, "&Redo", "Ctrl+Y", history != nullptr && history->canRedo(),
         history != nullptr ? history->redoText() : QString()},
    };
    for (const auto& step : steps) {
        QString text = QString::fromLatin1(step.verb);
        if (step.can && !step.step.isEmpty()) text += QLatin1Char(' ') + step.step;
        Action(step.id)->setText(text + QLatin1Char('\t') + QString::fromLatin1(step.key));
        // The tool tip follows the new text: "&Undo Create Point Load\tCtrl+Z" gives "Undo Create
        // Point Load".
        Action(step.id)->setToolTip(PlainName(Action(step.id)->text()));
        Action(step.id)->setEnabled(step.can);
    }
    // With no active window the modes are all unchecked. setChecked does not emit triggered, so
    // this does not call the editor's handlers.
    for (const ModeCommand& mode : kModeCommands) {
        Action(mode.id)->setChecked(active != nullptr && active->GetView()->Modes().*mode.flag);
    }
    // "Stavon - BEAM1" with the active window's title and its modified marker. While that
    // window is maximised its controls join the menu bar, and Qt itself adds " - [BEAM1]"
    // to the caption: then the caption names the program only, so the title shows once.
    QString caption = QString::fromLatin1(kAppTitle);
    if (active != nullptr && !IsMaximisedIntoMenuBar(active)) caption += QStringLiteral(" - ") + active->windowTitle();
    if (caption != windowTitle()) setWindowTitle(caption);
    setWindowModified(active != nullptr && active->isWindowModified());
}

// The pointer returned stays the template's property; callers do not delete it.
OpenDocument* ApplicationWindow::OpenNewDocument(double beamLength)
{
    OpenDocument* document = m_documents->CreateNewDocument(beamLength);
    CreateBeamWindow(document);
    return document;
}

// A file that is already open is not read again: its first window is brought forward instead. A
// failure is reported here and answered with null, which OnFileMru uses to drop the entry. The
// recent list gets the document's own path rather than the argument, so one file is entered in one
// spelling.
OpenDocument* ApplicationWindow::OpenDocumentFile(const QString& path)
{
    if (OpenDocument* open = m_documents->FindByPath(path)) {
        if (!open->Windows().empty()) m_mdiArea->setActiveSubWindow(open->Windows().front());
        AddToRecentFileList(open->Path());
        return open;
    }
    QString error;
    QString detail;
    OpenDocument* document = m_documents->OpenDocumentFile(path, &error, &detail);
    if (document == nullptr) {
        AfxMessageBox(this, error, detail);
        return nullptr;
    }
    RememberFolderOf(document->Path());
    AddToRecentFileList(document->Path());
    CreateBeamWindow(document);
    return document;
}

// The order is essential. The document's window list must still be empty at the test for its first
// window, and the new window must not belong to the document while it is being placed. AddWindow
// therefore comes after both, and before activation, which looks for the window's owner.
BeamWindow* ApplicationWindow::CreateBeamWindow(OpenDocument* document)
{
    auto* window = new BeamWindow(document->GetDocument());
    connect(window->GetEditor(), &ViewEditor::CommandStateChanged, this, &ApplicationWindow::UpdateCommandUI);
    connect(window, &QMdiSubWindow::windowStateChanged, this, &ApplicationWindow::UpdateCommandUI);
    // From here on the MDI area owns the window.
    m_mdiArea->addSubWindow(window);
    // Further windows of the same document skip this. Connecting again would run the slots once
    // per window for a single change.
    if (document->Windows().empty()) {
        // Its first window: from now on the frame follows the document's titles and saves.
        connect(document, &OpenDocument::TitlesChanged, this, &ApplicationWindow::UpdateCommandUI);
        connect(document, &OpenDocument::Saved, this, &ApplicationWindow::AddToRecentFileList);
        connect(document, &OpenDocument::Closed, this, &ApplicationWindow::UpdateCommandUI);
    }
    // BeamWindows leaves out a window without an owner, so at this point the last one in its list
    // is the previous window and not this one.
    PlaceNewWindow(window);
    document->AddWindow(window);
    window->show();
    m_mdiArea->setActiveSubWindow(window);
    window->GetView()->setFocus();
    UpdateCommandUI();
    return window;
}

void ApplicationWindow::OnFileOpen()
{
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileFilters());
    const QString folder = LastFolder();
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenDocumentFile(dialog.selectedFiles().constFirst());
}

// With true the document may ask about unsaved changes. closeEvent passes false because it has
// already asked.
void ApplicationWindow::OnFileClose()
{
    if (OpenDocument* document = ActiveDocument()) document->Close(true);
}

// False without an active document as well as when Save itself answers false. Save As follows the
// same rule.
bool ApplicationWindow::OnFileSave()
{
    OpenDocument* document = ActiveDocument();
    return document != nullptr && document->Save();
}

bool ApplicationWindow::OnFileSaveAs()
{
    OpenDocument* document = ActiveDocument();
    return document != nullptr && document->SaveAs();
}

void ApplicationWindow::OnFilePrint()
{
    BeamWindow* window = ActiveBeamWindow();
    if (window == nullptr) return;
    // The printer keeps the choices of Page Setup and of earlier print dialogs.
    if (window->GetView()->OnPreparePrinting(Printer())) window->GetView()->Print(Printer());
}

void ApplicationWindow::OnFilePrintSetup()
{
    QPageSetupDialog dialog(Printer(), this);
    dialog.exec();
}

// The path is copied, not referenced, because opening the file adds it to the recent list and so
// changes the entries. The range test covers actions whose place in the list is no longer filled.
void ApplicationWindow::OnFileMru(int index)
{
    if (index < 0 || index >= m_recentFiles.Entries().size()) return;
    const QString path = m_recentFiles.Entries().at(index);
    if (OpenDocumentFile(path) == nullptr) {
        // A file that cannot be opened leaves the list.
        m_recentFiles.Remove(path);
        QSettings settings;
        m_recentFiles.WriteList(settings);
        UpdateRecentFileMenu();
    }
}

// Also the slot for a document's Saved signal. The list is written to the settings at once and not
// at the end of the program, so it is kept however the session ends.
void ApplicationWindow::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    QSettings settings;
    m_recentFiles.WriteList(settings);
    UpdateRecentFileMenu();
}

// Both File menus are emptied of recent entries and filled again before their end separators, so
// no old entry or wrong order remains. Removing an action that is not in the menu does nothing,
// which is why no check is needed.
void ApplicationWindow::UpdateRecentFileMenu()
{
    const QStringList& entries = m_recentFiles.Entries();
    for (const auto& [menu, end] : m_recentFileEnds) {
        menu->removeAction(m_mruPlaceholder);
        for (QAction* action : m_mruActions) menu->removeAction(action);
        if (entries.isEmpty()) {
            menu->insertAction(end, m_mruPlaceholder);
            continue;
        }
        // Both bounds count: there may be fewer entries than actions, and an entry beyond the last
        // action is not shown.
        for (int i = 0; i < entries.size() && i < static_cast<int>(m_mruActions.size()); ++i) {
            m_mruActions[i]->setText(RecentFileList::MenuText(i, entries.at(i)));
            menu->insertAction(end, m_mruActions[i]);
        }
    }
}

void ApplicationWindow::OnEditUndo()
{
    if (OpenDocument* document = ActiveDocument()) document->UndoStack()->undo();
    UpdateCommandUI();
}

void ApplicationWindow::OnEditRedo()
{
    if (OpenDocument* document = ActiveDocument()) document->UndoStack()->redo();
    UpdateCommandUI();
}

// The dialog edits a copy, so Cancel leaves the beam as it was. SetProperties is called only after
// OK, and its answer tells whether something changed.
void ApplicationWindow::OnEditProperties()
{
    OpenDocument* document = ActiveDocument();
    if (document == nullptr) return;
    Document* beam = document->GetDocument();
    PropertiesValues values = beam->GetProperties();
    // A change repaints the views itself; OK without a change and Cancel repaint them here.
    if (!(PropertiesDialog::Ask(this, &values) && beam->SetProperties(values))) beam->UpdateAllViews();
    UpdateCommandUI();
}

// The dialog checks a typed length against the document through the function given here. It holds
// the document's pointer, which is sound because the dialog is modal and ends with this method.
void ApplicationWindow::OnEditBeamLength()
{
    OpenDocument* open = ActiveDocument();
    if (open == nullptr) return;
    Document* document = open->GetDocument();
    CreateBeamDialog dialog(this, CreateBeamDialog::Purpose::ChangeLength);
    dialog.m_beamLength = document->BeamLength();
    dialog.SetCheck([document](double length) { return QString::fromStdString(document->LengthReason(length)); });
    if (dialog.DoModal() == IDOK) document->SetBeamLength(dialog.m_beamLength);
    UpdateCommandUI();
}

void ApplicationWindow::OnEditCases(bool combinations)
{
    OpenDocument* open = ActiveDocument();
    if (open == nullptr) return;
    Document* document = open->GetDocument();
    if (combinations) {
        CombinationsDialog::Edit(this, document);
    } else {
        LoadCasesDialog::Edit(this, document);
    }
    UpdateCommandUI();
}

void ApplicationWindow::OnViewUnits()
{
    UnitsDialog dialog(ShownUnits(), this);
    dialog.SetDecimalComma(ShownDecimalComma());
    if (dialog.exec() != QDialog::Accepted) return;
    // The units and the decimal comma are both set before the redraw below, because drawing reads
    // the shown settings. Each is also saved, so the next start begins with it.
    SetShownUnits(dialog.Units());
    SaveUnitSettings(dialog.Units());
    SetShownDecimalComma(dialog.DecimalComma());
    SaveDecimalCommaSetting(dialog.DecimalComma());
    // Only what is shown changes: every beam window redraws, the pane and the probe follow.
    for (OpenDocument* document : m_documents->Documents()) document->GetDocument()->UpdateAllViews();
    ShowProbe();
}

void ApplicationWindow::OnWindowNewView()
{
    if (OpenDocument* document = ActiveDocument()) CreateBeamWindow(document);
}

// Example: in an area of 900 by 600 a window wanting 700 by 500 may shrink to 450 by 300. With the
// previous one at (30, 30) and a title bar of 25 it goes to (55, 55), where 845 by 545 are free,
// and keeps its size. With the previous one at (400, 280) only 295 would be left in height, so it
// starts again at (0, 0) in full size.
void ApplicationWindow::PlaceNewWindow(BeamWindow* window)
{
    // As big as the picture wants, as far as the area allows.
    const QSize area = m_mdiArea->viewport()->size();
    QSize size = window->sizeHint().boundedTo(area);
    // One title bar down and right of the last window, smaller where the area ends there, so
    // that the windows cascade within the area; back to the top left corner only when the
    // window would have to shrink below half the area (or its preferred size, if smaller).
    QPoint position(0, 0);
    const std::vector<BeamWindow*> windows = BeamWindows();
    if (!windows.empty()) {
        const BeamWindow* previous = windows.back();
        const int step = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        position = previous->geometry().topLeft() + QPoint(step, step);
    }
    const QSize room(area.width() - position.x(), area.height() - position.y());
    const QSize smallest = size.boundedTo(area / 2);
    // A negative position arises when the previous window was dragged beyond the left or top edge;
    // the cascade then starts again too.
    if (position.x() < 0 || position.y() < 0 || room.width() < smallest.width() || room.height() < smallest.height()) {
        position = QPoint(0, 0);
    } else {
        size = size.boundedTo(room);
    }
    window->setGeometry(QRect(position, size));
}

void ApplicationWindow::OnWindowCascade()
{
    m_mdiArea->cascadeSubWindows();
}

void ApplicationWindow::OnWindowTile()
{
    m_mdiArea->tileSubWindows();
}

// Windows that are not minimised stay where they are. Three icons 160 wide end up at 0, 160 and
// 320, in order of creation.
void ApplicationWindow::OnWindowArrange()
{
    // Minimised windows line up along the bottom of the area, left to right.
    int x = 0;
    const int bottom = m_mdiArea->viewport()->height();
    for (BeamWindow* window : BeamWindows()) {
        if (!window->isMinimized()) continue;
        window->move(x, bottom - window->height());
        x += window->width();
    }
}

// Throws away the list of the last opening and builds a new one. The separator is in the list as
// well, so it goes with the entries and none is left when no window is open.
void ApplicationWindow::UpdateWindowMenu()
{
    for (QAction* action : m_windowListActions) {
        m_windowMenu->removeAction(action);
        delete action;
    }
    m_windowListActions.clear();
    const std::vector<BeamWindow*> windows = BeamWindows();
    if (windows.empty()) return;
    m_windowListActions.push_back(m_windowMenu->addSeparator());
    BeamWindow* active = ActiveBeamWindow();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        BeamWindow* window = windows[i];
        QString title = window->windowTitle();
        // The modified placeholder becomes a star or nothing, since only window captions interpret
        // it. Ampersands are doubled so that they show and do not mark a key: a modified "A&B[*]"
        // as first window gives "&1 A&&B*".
        title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        action->setCheckable(true);
        action->setChecked(window == active);
        // The lambda keeps a plain window pointer. UpdateWindowMenu makes these actions anew
        // before the menu is shown, so a choice comes from the windows present at that opening.
        connect(action, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
        m_windowListActions.push_back(action);
    }
}

// Gives the keyboard the same menu as the mouse by handing the editor a right click at a chosen
// point. That point starts as the middle of the visible area and moves to the selected symbol if
// that one can be seen.
void ApplicationWindow::OnContextMenuKey()
{
    BeamWindow* window = ActiveBeamWindow();
    if (window == nullptr) return;
    View* view = window->GetView();
    const QRect client = view->viewport()->rect();
    QPoint point = client.center();
    // At the middle of the selected symbol as this window draws it, when it can be seen.
    Document* document = window->GetDocument();
    if (document->Selection() != nullptr && view->Modes().m_showBeam) {
        const CRect rect = view->RectangleOf(document->Selection());
        // The rectangle is in coordinates of the whole picture, so the scroll position is taken
        // off to reach those of the visible area. A symbol from 200 to 240 has its middle at 220;
        // scrolled by 100 that is 120.
        const QPoint middle((rect.left + rect.right) / 2 - view->horizontalScrollBar()->value(),
                            (rect.top + rect.bottom) / 2 - view->verticalScrollBar()->value());
        // A symbol without a rectangle or scrolled out of sight leaves the point in the middle, so
        // the menu opens inside the window.
        if (!rect.IsRectEmpty() && client.contains(middle)) point = middle;
    }
    window->GetEditor()->OnRButtonDown(point);
    UpdateCommandUI();
}

// The guide's window is made and placed once. Later calls only bring it forward, so it keeps the
// place and size the person gave it.
void ApplicationWindow::OnHelpIndex()
{
    if (!HelpWindow::IsAvailable()) {
        AfxMessageBox(this, QStringLiteral("Failed to launch help."));
        return;
    }
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this);
        // Centred on the main window, and wholly on its screen.
        QRect placed(QPoint(0, 0), m_helpWindow->size());
        placed.moveCenter(frameGeometry().center());
        if (const QScreen* shown = screen()) {
            const QRect free = shown->availableGeometry();
            // The size must be limited before the clamps below. A window larger than the free area
            // would make their upper bound smaller than the lower one, which std::clamp does not
            // allow.
            placed.setSize(placed.size().boundedTo(free.size()));
            // QRect::right is left plus width minus 1, hence the + 1. On a free area from 0 to
            // 1919 a window 800 wide may start at 1120 at most and then ends exactly at the edge.
            placed.moveLeft(std::clamp(placed.left(), free.left(), free.right() - placed.width() + 1));
            placed.moveTop(std::clamp(placed.top(), free.top(), free.bottom() - placed.height() + 1));
        }
        m_helpWindow->setGeometry(placed);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

// Works on a copy of the list, because closing a document takes it out of the template's list
// during the loop. A refusal in the first loop ignores the event and leaves every document open,
// even those already saved.
void ApplicationWindow::closeEvent(QCloseEvent* event)
{
    // Every document is asked first; only when none cancels do they all close.
    const std::vector<OpenDocument*> documents = m_documents->Documents();
    for (OpenDocument* document : documents) {
        if (!document->SaveModified()) {
            event->ignore();
            return;
        }
    }
    // No question is asked here: the loop above has settled the unsaved changes of these
    // documents.
    for (OpenDocument* document : documents) document->Close(false);
    if (m_helpWindow) m_helpWindow->close();
    event->accept();
}

// One local file among the dragged addresses is enough to accept. If nothing is accepted here, Qt
// does not deliver the drop.
void ApplicationWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls()) return;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

// Opens the local files one after another and passes over the rest. A file that fails is reported
// by OpenDocumentFile, and the loop goes on with the next.
void ApplicationWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    // A drag usually starts in another program, which still has the focus; this window comes
    // forward first, so that a message about a file appears with it.
    activateWindow();
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) OpenDocumentFile(url.toLocalFile());
    }
}

}  // namespace stavon
