#include <vector>

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidgetAction>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/aboutdialog.h"
#include "app/beamwindow.h"
#include "view/commandids.h"
#include "app/createbeamdialog.h"
#include "app/documenttemplate.h"
#include "app/fixedsupportdialog.h"
#include "app/helpwindow.h"
#include "app/opendocument.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/pointloaddialog.h"
#include "app/rollersupportdialog.h"
#include "tests/app/apptesting.h"
#include "view/view.h"

namespace stavon {
namespace {

using testing::AppTest;
using testing::FillAndAccept;
using testing::MenuItems;
using testing::WhenModal;
using testing::WhenModalWidget;

// Keeps the "&" that marks the access key, so the expected titles check the access keys too.
QStringList Titles(const QList<QMenu*>& menus)
{
    QStringList titles;
    for (const QMenu* menu : menus) titles << menu->title();
    return titles;
}

// Turns literals into a QStringList, so that a whole menu is compared at once and a failure shows
// both lists.
QStringList Lines(std::initializer_list<const char*> items)
{
    QStringList lines;
    for (const char* item : items) lines << QString::fromUtf8(item);
    return lines;
}

using MainWindow = AppTest;

TEST_F(MainWindow, StartsEmptyWithTheShortMenus)
{
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(testing::ShownTitle(Window()), QStringLiteral("Stavon"));
    EXPECT_TRUE(Window()->MdiArea()->subWindowList().isEmpty());
    const QList<QMenu*> menus = Window()->Menus();
    ASSERT_EQ(Titles(menus), Lines({"&File", "&View", "&Help"}));
    EXPECT_EQ(MenuItems(menus[0]), Lines({"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "Page Set&up...", "-",
                                          "Rescent File (off)", "-", "E&xit\tCtrl+X"}));
    EXPECT_EQ(MenuItems(menus[1]), Lines({"&Toolbar (x)", "&Results (x)", "-", "&Units...", "&Deflection Limits..."}));
    EXPECT_EQ(MenuItems(menus[2]), Lines({"&User Guide\tF1", "&About..."}));
}

TEST_F(MainWindow, ABeamWindowBringsTheFullMenusAndClosingItTakesThemAway)
{
    NewBeam();
    const QList<QMenu*> menus = Window()->Menus();
    ASSERT_EQ(Titles(menus), Lines({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(MenuItems(menus[0]),
              Lines({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "&Export...",
                     "&Report...", "-", "Page Set&up...", "&Print...\tCtrl+P", "-", "Rescent File (off)", "-", "E&xit\tCtrl+X"}));
    // Nothing selected: Delete is greyed.
    EXPECT_EQ(MenuItems(menus[1]), Lines({"&Undo\tCtrl+Z (off)", "&Redo\tCtrl+Y (off)", "-", "&Delete\tDel (off)",
                                          "&Properties", "Beam &Length...", "Load C&ases...", "Co&mbinations...",
                                          "&Create >", "-", "C&opy\tCtrl+C"}));
    const QMenu* create = menus[1]->actions().at(8)->menu();
    EXPECT_EQ(MenuItems(create), Lines({"&Fixed Support\tAlt+X", "&Hinged Support\tAlt+N", "&Roller Support\tAlt+R",
                                        "&Spring Support\tAlt+S", "Hin&ge\tAlt+G", "-", "&Point Load\tAlt+P",
                                        "&Linear Distributed Load\tAlt+L", "&Varying Distributed Load\tAlt+T",
                                        "Point &Moment\tAlt+M"}));
    EXPECT_EQ(MenuItems(menus[2]), Lines({"&Beam with Loads (x)", "&Shear Force", "&Bending Moment (x)",
                                          "&Displacement", "-", "&Numerical Values", "Di&mension Line", "-",
                                          "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "&Fit to Window\tCtrl+0", "-",
                                          "&Toolbar (x)",
                                          "&Results (x)", "-", "&Units...", "&Deflection Limits..."}));
    EXPECT_EQ(MenuItems(menus[3]).mid(0, 4), Lines({"&New View", "&Cascade", "&Tile", "&Arrange Icons"}));
    EXPECT_EQ(MenuItems(menus[4]), Lines({"&User Guide\tF1", "&About..."}));
    EXPECT_EQ(testing::ShownTitle(Window()), QStringLiteral("Stavon - BEAM1"));

    Command(ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(Titles(Window()->Menus()), Lines({"&File", "&View", "&Help"}));
    EXPECT_TRUE(m_app->Template().Documents().empty());
    EXPECT_EQ(testing::ShownTitle(Window()), QStringLiteral("Stavon"));
}

TEST_F(MainWindow, NewBeamsAreNumberedAndTheLengthProposalStartsAgainAtTen)
{
    // A cancelled New Beam dialog makes no window and uses no number.
    WhenModal<CreateBeamDialog>([](CreateBeamDialog* dialog) { dialog->reject(); });
    Command(ID_FILE_NEW);
    Settle();
    EXPECT_TRUE(Window()->BeamWindows().empty());
    EXPECT_TRUE(m_app->Template().Documents().empty());

    BeamWindow* first = NewBeam(QStringLiteral("6"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(testing::ShownTitle(first), QStringLiteral("BEAM1"));
    EXPECT_EQ(first->GetDocument()->BeamLength(), 6.0);
    EXPECT_FALSE(first->GetDocument()->IsModified());

    QString proposal;
    bool refused = false;
    testing::MessageSeen seen;
    WhenModal<CreateBeamDialog>([&](CreateBeamDialog* dialog) {
        proposal = testing::Field(dialog, 1000)->text();
        testing::AnswerMessageBox(&seen);
        testing::FillAndPressOk(dialog, {{1000, QStringLiteral("-2")}});  // refused, the dialog stays
        refused = dialog->isVisible();
        FillAndAccept(dialog, {{1000, QStringLiteral("2.5")}});
    });
    Command(ID_FILE_NEW);
    EXPECT_EQ(proposal, QStringLiteral("10"));
    EXPECT_TRUE(refused);
    EXPECT_EQ(seen.text, QStringLiteral("The beam length must be a positive number."));
    ASSERT_NE(Active(), first);
    EXPECT_EQ(testing::ShownTitle(Active()), QStringLiteral("BEAM2"));
    EXPECT_EQ(ActiveDocument()->BeamLength(), 2.5);
}

// Every action of the menus, submenus included.
void CollectMenuActions(const QMenu* menu, QList<QAction*>* actions)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr) CollectMenuActions(action->menu(), actions);
        else if (!action->isSeparator()) actions->push_back(action);
    }
}

TEST_F(MainWindow, ToolBarButtonsAreMenuCommandsWithTheirOwnPicturesAndGreyWhatCannotAct)
{
    const QList<QAction*> entries = Window()->ToolBar()->actions();
    ASSERT_FALSE(entries.isEmpty());
    // Separators group the buttons: none first, last or next to another.
    EXPECT_FALSE(entries.front()->isSeparator());
    EXPECT_FALSE(entries.back()->isSeparator());
    for (int i = 0; i + 1 < entries.size(); ++i) EXPECT_FALSE(entries[i]->isSeparator() && entries[i + 1]->isSeparator()) << i;

    // With a beam window: the menus have every command, so a button is a menu command (the
    // same action: the same keys, the same checked and greyed state).
    NewBeam();
    QList<QAction*> inMenus;
    for (const QMenu* menu : Window()->Menus()) CollectMenuActions(menu, &inMenus);
    QList<QImage> pictures;
    for (QAction* entry : entries) {
        // The result-set box is a widget of the bar, not a button.
        if (entry->isSeparator() || qobject_cast<QWidgetAction*>(entry) != nullptr) continue;
        SCOPED_TRACE(entry->text().toStdString());
        EXPECT_TRUE(inMenus.contains(entry));
        // A picture of its own, and its menu words (without "&", the key and "...") as its tip;
        // a diagram's button adds the name of its box and its unit.
        ASSERT_FALSE(entry->icon().isNull());
        const QImage picture = entry->icon().pixmap(16, 16).toImage();
        EXPECT_FALSE(pictures.contains(picture));
        pictures.push_back(picture);
        QString words = entry->text().section(QLatin1Char('\t'), 0, 0);
        words.remove(QLatin1Char('&'));
        if (words.endsWith(QStringLiteral("..."))) words.chop(3);
        const bool diagram = entry->data().toInt() >= ID_VIEW_SHEAR && entry->data().toInt() <= ID_VIEW_DISPLACEMENT;
        if (diagram) {
            EXPECT_EQ(entry->toolTip().section(QLatin1Char(' '), 0, -3).toStdString(), words.toStdString());
        } else {
            EXPECT_EQ(entry->toolTip().toStdString(), words.toStdString());
        }
        // The display modes are the buttons that stay pressed.
        const int id = entry->data().toInt();
        EXPECT_EQ(entry->isCheckable(), id >= ID_VIEW_BEAM && id <= ID_VIEW_VALUES);
        // With a new beam everything can act but Undo, Redo (nothing done yet) and Delete
        // (nothing selected).
        EXPECT_EQ(entry->isEnabled(), id != ID_EDIT_UNDO && id != ID_EDIT_REDO && id != ID_EDIT_DELETE);
    }
    EXPECT_GE(pictures.size(), 21);

    // Without a beam window only New and Open can act.
    DiscardChanges();
    Command(ID_FILE_CLOSE);
    Settle();
    ASSERT_TRUE(Window()->BeamWindows().empty());
    for (QAction* entry : entries) {
        if (entry->isSeparator() || qobject_cast<QWidgetAction*>(entry) != nullptr) continue;
        SCOPED_TRACE(entry->text().toStdString());
        const int id = entry->data().toInt();
        EXPECT_EQ(entry->isEnabled(), id == ID_FILE_NEW || id == ID_FILE_OPEN);
    }
    EXPECT_EQ(Window()->ToolBar()->windowTitle(), QStringLiteral("ToolBar"));

    // View > Toolbar hides and shows the bar.
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Window()->ToolBar()->isHidden());
    EXPECT_FALSE(Window()->Action(ID_VIEW_TOOLBAR)->isChecked());
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Window()->ToolBar()->isHidden());
    EXPECT_TRUE(Window()->Action(ID_VIEW_TOOLBAR)->isChecked());
}

TEST_F(MainWindow, ModeButtonsShowTheModesOfTheActiveWindowOnly)
{
    BeamWindow* first = NewBeam();
    // Opens a second window on the same document, which is why both titles become BEAM1 with a
    // number after the colon.
    Command(ID_WINDOW_NEW);
    BeamWindow* second = Active();
    ASSERT_NE(second, first);
    EXPECT_EQ(testing::ShownTitle(first), QStringLiteral("BEAM1:1"));
    EXPECT_EQ(testing::ShownTitle(second), QStringLiteral("BEAM1:2"));

    // Looks the button up through its action, so the tests don't depend on its place in the bar.
    auto button = [this](int id) {
        return qobject_cast<QToolButton*>(Window()->ToolBar()->widgetForAction(Window()->Action(id)));
    };
    // Through the tool bar: shear force on and bending moment off, in the second window.
    QTest::mouseClick(button(ID_VIEW_SHEAR), Qt::LeftButton);
    // A new window starts with bending moment on and shear force off, so one click on each button
    // reverses both.
    QTest::mouseClick(button(ID_VIEW_MOMENT), Qt::LeftButton);
    EXPECT_TRUE(second->GetView()->Modes().m_showShearForce);
    EXPECT_FALSE(second->GetView()->Modes().m_showBendingMoment);
    EXPECT_TRUE(button(ID_VIEW_SHEAR)->isChecked());
    EXPECT_FALSE(button(ID_VIEW_MOMENT)->isChecked());

    // The modes belong to the window and the buttons to the main window, so activating another
    // window must reset the buttons without touching either window's modes.
    Window()->MdiArea()->setActiveSubWindow(first);
    EXPECT_FALSE(first->GetView()->Modes().m_showShearForce);
    EXPECT_FALSE(button(ID_VIEW_SHEAR)->isChecked());
    EXPECT_TRUE(button(ID_VIEW_MOMENT)->isChecked());
    EXPECT_TRUE(button(ID_VIEW_BEAM)->isChecked());

    Window()->MdiArea()->setActiveSubWindow(second);
    EXPECT_TRUE(button(ID_VIEW_SHEAR)->isChecked());
    // Display modes are no change of the beam.
    EXPECT_FALSE(second->GetDocument()->IsModified());

    // Closing one of two windows leaves the other, titled as the document.
    second->close();
    // The window is deleted by the event loop, so its removal from the list and the new title are
    // checked after this.
    Settle();
    ASSERT_EQ(Window()->BeamWindows().size(), 1u);
    EXPECT_EQ(testing::ShownTitle(first), QStringLiteral("BEAM1"));
    EXPECT_EQ(Active(), first);
}

// A new window shows what the user last chose to see, in a window of any beam and in a
// program started later; until a choice is made, the beam and the bending moment.
TEST_F(MainWindow, ANewWindowShowsTheModesLastChosen)
{
    BeamWindow* first = NewBeam();
    EXPECT_EQ(first->GetView()->Modes(), DisplayModes{});
    Command(ID_VIEW_SHEAR);
    Command(ID_VIEW_MOMENT);
    Command(ID_VIEW_VALUES);
    DisplayModes chosen;
    chosen.m_showShearForce = true;
    chosen.m_showBendingMoment = false;
    chosen.m_showValues = true;
    ASSERT_EQ(first->GetView()->Modes(), chosen);

    Command(ID_WINDOW_NEW);
    ASSERT_NE(Active(), first);
    EXPECT_EQ(Active()->GetView()->Modes(), chosen);
    BeamWindow* other = NewBeam();
    EXPECT_EQ(other->GetView()->Modes(), chosen);
    // The first window keeps its own modes when another window's change.
    Command(ID_VIEW_DISPLACEMENT);
    EXPECT_EQ(first->GetView()->Modes(), chosen);

    DisplayModes last = chosen;
    last.m_showDisplacement = true;
    DiscardChanges();
    Window()->close();
    Settle();
    m_app.reset();
    Start();
    EXPECT_EQ(NewBeam()->GetView()->Modes(), last);
    // The words as a list, as an entry written by hand without quotes reads.
    QSettings().setValue(QStringLiteral("View/DisplayModes"), QStringList{QStringLiteral("beam"), QStringLiteral("values")});
    DisplayModes listed{true, false, false, false, true};
    EXPECT_EQ(NewBeam()->GetView()->Modes(), listed);
    // A setting it cannot read gives the modes of a first start.
    QSettings().setValue(QStringLiteral("View/DisplayModes"), QStringLiteral("beam,torsion"));
    EXPECT_EQ(NewBeam()->GetView()->Modes(), DisplayModes{});
}

// The dimension line is off until the user turns it on from the View menu, where its check
// mark follows the active window; a new window, and a program started later, show it as last
// chosen.
TEST_F(MainWindow, TheDimensionLineIsChosenInTheViewMenuAndRemembered)
{
    BeamWindow* first = NewBeam();
    EXPECT_FALSE(first->GetView()->Modes().m_showDimensions);
    QMenu* view = Window()->Menus()[2];
    QAction* item = nullptr;
    for (QAction* action : view->actions()) {
        if (action->text() == QStringLiteral("Di&mension Line")) item = action;
    }
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isCheckable() && item->isEnabled());
    const std::size_t layouts = first->GetView()->LayoutCount();
    item->trigger();
    EXPECT_TRUE(first->GetView()->Modes().m_showDimensions);
    emit view->aboutToShow();
    EXPECT_TRUE(item->isChecked());
    EXPECT_GT(first->GetView()->Layout().yDimension, first->GetView()->Layout().yBeam);
    EXPECT_GT(first->GetView()->LayoutCount(), layouts);

    BeamWindow* second = NewBeam();
    EXPECT_TRUE(second->GetView()->Modes().m_showDimensions);
    item->trigger();
    EXPECT_FALSE(second->GetView()->Modes().m_showDimensions);
    EXPECT_TRUE(first->GetView()->Modes().m_showDimensions);
    emit view->aboutToShow();
    EXPECT_FALSE(item->isChecked());
    item->trigger();

    DiscardChanges();
    Window()->close();
    Settle();
    m_app.reset();
    Start();
    EXPECT_TRUE(NewBeam()->GetView()->Modes().m_showDimensions);
}

// Ctrl++ (and Ctrl+=), Ctrl+- and Ctrl+0 zoom the active window's picture and bring back its
// fit; another window keeps its own zoom.
TEST_F(MainWindow, ZoomKeysZoomTheActiveWindow)
{
    BeamWindow* other = NewBeam();
    BeamWindow* window = NewBeam();
    ASSERT_EQ(Active(), window);
    View* view = window->GetView();
    const struct {
        QKeyCombination key;
        double zoom;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Plus, View::kZoomStep},
        {Qt::CTRL | Qt::Key_Equal, View::kZoomStep * View::kZoomStep},
        {Qt::CTRL | Qt::Key_Minus, View::kZoomStep},
        {Qt::CTRL | Qt::Key_0, 1.0},
        {Qt::CTRL | Qt::Key_Minus, 1.0},
    };
    for (const auto& step : steps) {
        Activate();
        QTest::keyClick(view, step.key.key(), step.key.keyboardModifiers());
        EXPECT_DOUBLE_EQ(view->Zoom(), step.zoom) << step.key.key();
    }
    Command(ID_VIEW_ZOOM_IN);
    EXPECT_DOUBLE_EQ(view->Zoom(), View::kZoomStep);
    EXPECT_EQ(other->GetView()->Zoom(), 1.0);
}

TEST_F(MainWindow, EndsCleanlyWhileAClosedWindowAwaitsDeletion)
{
    NewBeam();
    const QPointer<OpenDocument> document = Window()->ActiveDocument();
    const QPointer<BeamWindow> open = Active();
    Command(ID_WINDOW_NEW);
    const QPointer<BeamWindow> closed = Active();
    const QPointer<View> closedView = closed->GetView();
    closed->close();  // deleted at the next turn of the event loop, which never comes
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(document->Windows(), std::vector<BeamWindow*>{open.data()});

    // The program goes: the window awaiting deletion goes with the rest, before the beam,
    // and the deletion still posted finds nothing left to delete.
    m_app.reset();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(closedView.isNull());
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(document.isNull());
    Settle();
}

TEST_F(MainWindow, KeysReachTheirCommands)
{
    NewBeam();
    // The names are those of the meta object, so the program's own classes carry their namespace
    // and Qt's do not.
    const struct {
        QKeyCombination key;
        const char* dialog;
    } cases[] = {
        {Qt::CTRL | Qt::Key_N, "stavon::CreateBeamDialog"},
        {Qt::ALT | Qt::Key_X, "stavon::FixedSupportDialog"},
        {Qt::ALT | Qt::Key_N, "stavon::HingedSupportDialog"},
        {Qt::ALT | Qt::Key_R, "stavon::RollerSupportDialog"},
        {Qt::ALT | Qt::Key_P, "stavon::PointLoadDialog"},
        {Qt::ALT | Qt::Key_L, "stavon::LinearDistributedLoadDialog"},
        {Qt::CTRL | Qt::Key_O, "QFileDialog"},
        {Qt::CTRL | Qt::Key_P, "QPrintDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        QString seen;
        // Takes whichever modal widget appears, so a key that opens the wrong dialog fails with
        // that dialog's name. The handler casts it to QDialog and rejects it, which lets the key
        // click return.
        WhenModalWidget([](QWidget*) { return true; },
                        [&seen](QWidget* modal) {
                            seen = QString::fromLatin1(modal->metaObject()->className());
                            static_cast<QDialog*>(modal)->reject();
                        },
                        c.dialog);
        Activate();
        // The key goes to the view and not to the main window, as it does when a user works in the
        // beam.
        QTest::keyClick(Active()->GetView(), c.key.key(), c.key.keyboardModifiers());
        // Zero means that the arranged answer was used, so a dialog did open. Withdrawing an
        // unused answer also keeps it from catching the dialog of the next case.
        EXPECT_EQ(testing::CancelPendingAnswers(), 0);
        EXPECT_EQ(seen.toStdString(), c.dialog);
        Settle();
    }
    // Ctrl+X ends the program.
    Activate();
    // This stays last, because it closes the main window the cases above need.
    QTest::keyClick(Active()->GetView(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(Window()->isVisible());
}

// Ctrl+Q ends the program too, as on every desktop; the diagrams' buttons name them as
// their boxes do.
TEST_F(MainWindow, CtrlQQuitsAndTheDiagramButtonsNameTheirBoxes)
{
    NewBeam();
    EXPECT_EQ(Window()->Action(ID_VIEW_SHEAR)->toolTip(), QStringLiteral("Shear Force FZ [kN]"));
    EXPECT_EQ(Window()->Action(ID_VIEW_MOMENT)->toolTip(), QStringLiteral("Bending Moment MY [kNm]"));
    EXPECT_EQ(Window()->Action(ID_VIEW_DISPLACEMENT)->toolTip(), QStringLiteral("Displacement UZ [mm]"));
    Activate();
    QTest::keyClick(Active()->GetView(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(MainWindow, AboutBoxAndHelp)
{
    bool sawVersion = false;
    WhenModal<AboutDialog>([&](AboutDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            sawVersion = sawVersion || label->text() == QStringLiteral("Stavon 2.2");
        }
        dialog->GetDlgItem(IDOK)->setFocus();
        static_cast<QPushButton*>(dialog->GetDlgItem(IDOK))->click();
    });
    Command(ID_APP_ABOUT_BOX);
    EXPECT_TRUE(sawVersion);

    Activate();
    QTest::keyClick(Window(), Qt::Key_F1);
    HelpWindow* help = Window()->Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->source(), HelpWindow::IndexUrl());
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Edit > Create")));
    // Centred on the main window.
    EXPECT_LE((help->frameGeometry().center() - Window()->frameGeometry().center()).manhattanLength(), 4);
}

// Dialogs open centred on the main window, with a close button and without minimise and
// maximise, wherever the main window stands.
TEST_F(MainWindow, DialogsOpenCentredOnTheMainWindowWithoutMinimiseOrMaximise)
{
    Window()->move(140, 90);
    NewBeam();
    for (int command : {ID_FILE_NEW, ID_EDIT_PROPERTIES, ID_EDIT_BEAM_LENGTH, ID_CREATE_POINT_LOAD, ID_CREATE_SPRING,
                        ID_APP_ABOUT_BOX}) {
        SCOPED_TRACE(command);
        QPoint centre;
        Qt::WindowFlags flags;
        testing::WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                                 [&](QWidget* widget) {
                                     centre = widget->frameGeometry().center();
                                     flags = widget->windowFlags();
                                     static_cast<CDialog*>(widget)->reject();
                                 },
                                 "dialog");
        Command(command);
        Settle();
        EXPECT_LE((centre - Window()->frameGeometry().center()).manhattanLength(), 4)
            << centre.x() << "," << centre.y();
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        Activate();
    }
}

TEST_F(MainWindow, PrintsTheActiveWindowThroughThePrintDialog)
{
    NewBeam();
    QTemporaryDir folder;
    // The file lies in a temporary folder that is removed with its contents when the test ends.
    const QString pdf = folder.filePath(QStringLiteral("beam.pdf"));
    // Cancelled: nothing printed.
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    Command(ID_FILE_PRINT);
    // Accepted, into a PDF file.
    Window()->Printer()->setOutputFormat(QPrinter::PdfFormat);
    // The printer is set up before the command, so accepting the dialog unchanged prints into the
    // file.
    Window()->Printer()->setOutputFileName(pdf);
    WhenModal<QPrintDialog>([&](QPrintDialog* dialog) { dialog->accept(); });
    Command(ID_FILE_PRINT);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF", so the first five bytes are enough to show that a document of
    // that format was written.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
}

// The user guide reads at the help window's own size without scrolling sideways: the
// examples' code fits, and a line too long for a narrower window wraps within it.
TEST_F(MainWindow, TheUserGuideNeedsNoSidewaysScrollingAtItsDefaultSize)
{
    Activate();
    QTest::keyClick(Window(), Qt::Key_F1);
    HelpWindow* help = Window()->Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    EXPECT_EQ(help->size(), QSize(640, 560));
    const QString code = QStringLiteral("env.extremes(\"moment\")");
    ASSERT_TRUE(help->toPlainText().contains(code));  // the widest example is on the page
    // The page is laid out in steps while the window is idle; its ideal width lays out all
    // of it, and the scroll bar takes the size that gives.
    EXPECT_LE(help->document()->idealWidth(), help->viewport()->width());
    QCoreApplication::processEvents();
    EXPECT_EQ(help->horizontalScrollBar()->maximum(), 0);

    // Narrower than the examples' lines, the code wraps rather than widen the page.
    help->resize(420, 560);
    QCoreApplication::processEvents();
    EXPECT_LE(help->document()->idealWidth(), help->viewport()->width());
    QCoreApplication::processEvents();
    EXPECT_EQ(help->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace stavon
