/*
 * Checks the program's menus, keyboard access and icons by driving the running main window through
 * the AppTest fixture and reading the resulting Qt state. Menus that run their own event loop are
 * handled by an answer registered first: the key press that opens the menu blocks until that
 * answer has closed it. Results are therefore captured by reference in the answer and compared
 * after the key press returns. Opening a beam window changes the set of menus, so tests look a
 * menu up after NewBeam.
 */
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/aboutdialog.h"
#include "view/commandids.h"
#include "app/helpwindow.h"
#include "app/lineardistributedloaddialog.h"
#include "app/programicons.h"
#include "document/pointload.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AppTest;
using testing::WhenModal;
using testing::WhenModalWidget;

// QMenu's own description of an item, which the style draws from: a menu holding the same
// actions as menu describes them.
class MenuItemOption : public QMenu {
public:
    // initStyleOption is protected in QMenu and can only be called here on a MenuItemOption, hence
    // the temporary probe instead of menu itself. All of the menu's actions are added, not just
    // the one asked about, because an item's description also depends on its neighbours.
    // addActions takes no ownership, so the actions outlive the probe.
    static QStyleOptionMenuItem Of(const QMenu* menu, QAction* action)
    {
        MenuItemOption probe;
        probe.addActions(menu->actions());
        QStyleOptionMenuItem option;
        probe.initStyleOption(&option, action);
        return option;
    }
};

// Matches the whole title, ampersand included. A missing title records a failure that does not
// stop the test, so callers must still assert on the null result before using it.
QMenu* MenuTitled(const QList<QMenu*>& menus, const QString& title)
{
    for (QMenu* menu : menus) {
        if (menu->title() == title) return menu;
    }
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}

// Runs answer on the next popup menu (a menu opened with exec runs its own loop).
void WhenPopup(std::function<void(QMenu*)> answer)
{
    // Has to be called before the action that opens the menu, since exec does not return until the
    // menu is closed.
    WhenModalWidget([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                    [answer = std::move(answer)](QWidget* widget) { answer(qobject_cast<QMenu*>(widget)); },
                    "popup menu");
}

using MenusAndKeys = AppTest;

TEST_F(MenusAndKeys, TheViewMenuShowsCheckMarksForTheDisplayModesAndTheToolBarItsImages)
{
    NewBeam();
    // A new beam shows the beam and the bending moment; this adds the shear force, so three of the
    // five modes below are on and two off.
    Command(ID_VIEW_SHEAR);
    QMenu* view = MenuTitled(Window()->Menus(), QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    const struct {
        int id;
        bool checked;
    } modes[] = {{ID_VIEW_BEAM, true},
                 {ID_VIEW_SHEAR, true},
                 {ID_VIEW_MOMENT, true},
                 {ID_VIEW_DISPLACEMENT, false},
                 {ID_VIEW_VALUES, false}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.id);
        QAction* action = Window()->Action(mode.id);
        ASSERT_TRUE(view->actions().contains(action));
        // The style draws a check mark for a checkable item without an icon.
        const QStyleOptionMenuItem option = MenuItemOption::Of(view, action);
        EXPECT_NE(option.checkType, QStyleOptionMenuItem::NotCheckable);
        EXPECT_EQ(option.checked, mode.checked);
        EXPECT_TRUE(option.icon.isNull());
        // The tool bar keeps its image.
        EXPECT_FALSE(action->icon().isNull());
    }
}

TEST_F(MenusAndKeys, TheHelpMenuOpensTheUserGuideAsF1Does)
{
    for (bool beamWindow : {false, true}) {
        SCOPED_TRACE(beamWindow);
        if (beamWindow) NewBeam();
        QMenu* help = MenuTitled(Window()->Menus(), QStringLiteral("&Help"));
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(help->actions().size(), 2);
        QAction* guide = help->actions().first();
        EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
        guide->trigger();
        ASSERT_NE(Window()->Help(), nullptr);
        EXPECT_TRUE(Window()->Help()->isVisible());
        EXPECT_EQ(Window()->Help()->source(), HelpWindow::IndexUrl());
        // Closed so that the pass with a beam window has to open it again; left open, the
        // visibility check would hold even if the trigger did nothing.
        Window()->Help()->close();
    }
}

TEST_F(MenusAndKeys, TheContextMenuOpensFromTheKeyboardAtTheSelectionOrTheMiddle)
{
    BeamWindow* window = NewBeam();
    auto load = std::make_unique<PointLoad>(2.0, 5.0);
    // Taken before the move: the document owns the load from AddObject on, and raw serves only to
    // select and locate it.
    const PointLoad* raw = load.get();
    ASSERT_TRUE(window->GetDocument()->AddObject(std::move(load)));
    QWidget* viewport = window->GetView()->viewport();
    const QPoint middle = viewport->rect().center();
    const QPoint atLoad = CenterOf(raw);

    const struct {
        const char* what;
        QKeyCombination key;
        bool select;
        QPoint expected;
    } cases[] = {
        {"Menu key, nothing selected", QKeyCombination(Qt::Key_Menu), false, middle},
        {"Shift+F10, nothing selected", Qt::SHIFT | Qt::Key_F10, false, middle},
        {"Menu key at the selection", QKeyCombination(Qt::Key_Menu), true, atLoad},
        {"Shift+F10 at the selection", Qt::SHIFT | Qt::Key_F10, true, atLoad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null selection clears what the previous case left selected.
        window->GetDocument()->SetSelection(c.select ? raw : nullptr);
        QPoint shownAt;
        bool deleteEnabled = false;
        WhenPopup([&](QMenu* menu) {
            shownAt = menu->pos();
            // Relies on Delete being the last entry of the context menu; it is enabled only when
            // something is selected.
            deleteEnabled = menu->actions().last()->isEnabled();
            menu->close();
        });
        Activate();
        QTest::keyClick(window->GetView(), c.key.key(), c.key.keyboardModifiers());
        // Zero means the popup really appeared and used up its answer; otherwise shownAt would
        // still hold its initial value.
        EXPECT_EQ(testing::CancelPendingAnswers(), 0);
        // A popup menu's position is in screen coordinates, while the expected points are relative
        // to the viewport.
        EXPECT_EQ(shownAt, viewport->mapToGlobal(c.expected));
        EXPECT_EQ(deleteEnabled, c.select);
    }
}

TEST_F(MenusAndKeys, ItemsSharingAMnemonicAreBothReachedByTheKeyboard)
{
    BeamWindow* window = NewBeam();
    // View: B is the mnemonic of Beam with Loads and of Bending Moment. The first press
    // highlights one, the next the other, Enter runs the highlighted one.
    QMenu* view = MenuTitled(Window()->Menus(), QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        // Read afresh in each pass because the toggles add up: the first pass switches the beam
        // off, and the second must leave it off while switching the bending moment.
        const DisplayModes before = window->GetView()->Modes();
        // popup returns at once, unlike exec, so the keys can be sent from here without a
        // registered answer.
        view->popup(Window()->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        for (int i = 0; i < presses; ++i) QTest::keyClick(view, Qt::Key_B);
        ASSERT_TRUE(view->isVisible()) << "a shared letter runs nothing by itself";
        EXPECT_EQ(view->activeAction(), Window()->Action(presses == 1 ? ID_VIEW_BEAM : ID_VIEW_MOMENT));
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(view->isVisible());
        const DisplayModes after = window->GetView()->Modes();
        EXPECT_EQ(after.m_showBeam, presses == 1 ? !before.m_showBeam : before.m_showBeam);
        EXPECT_EQ(after.m_showBendingMoment, presses == 2 ? !before.m_showBendingMoment : before.m_showBendingMoment);
    }

    // Context menu: D is the mnemonic of Linear Distributed Load and of Delete.
    auto load = std::make_unique<PointLoad>(3.0, 0.0);
    const PointLoad* raw = load.get();
    ASSERT_TRUE(window->GetDocument()->AddObject(std::move(load)));
    // The order matters: one press opens the load dialog, which is cancelled and leaves the one
    // object in place; two presses delete it, leaving none. Deleting first would leave raw naming
    // an object no longer in the document.
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        window->GetDocument()->SetSelection(raw);
        bool dialogShown = false;
        WhenPopup([&](QMenu* menu) {
            for (int i = 0; i < presses; ++i) QTest::keyClick(menu, Qt::Key_D);
            EXPECT_TRUE(menu->isVisible());
            EXPECT_TRUE(menu->activeAction()->text().startsWith(presses == 1 ? QStringLiteral("Linear &Distributed")
                                                                               : QStringLiteral("&Delete")));
            if (presses == 1) {
                // Registered before Return is sent, as the modal dialog must be answered before
                // control comes back to the test.
                WhenModal<LinearDistributedLoadDialog>([&](LinearDistributedLoadDialog* dialog) {
                    dialogShown = true;
                    dialog->reject();
                });
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        Activate();
        QTest::keyClick(window->GetView(), Qt::Key_Menu);
        Settle();
        EXPECT_EQ(testing::CancelPendingAnswers(), 0);
        EXPECT_EQ(dialogShown, presses == 1);
        EXPECT_EQ(window->GetDocument()->Objects().size(), presses == 1 ? 1u : 0u);
    }
}

using Looks = AppTest;

// The image an icon gives at a size, for comparing icons.
QImage Picture(const QIcon& icon, int size)
{
    // Images in different formats compare unequal, so both sides are brought to one format.
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(Looks, TheWindowsShowTheScalableIcons)
{
    const QIcon program(IconResource(kProgramIconName));
    const QIcon document(IconResource(kDocumentIconName));
    for (const QIcon* icon : {&program, &document}) {
        // Drawn from the scalable picture at any size, large ones included.
        for (int size : {16, 48, 256}) {
            const QImage image = Picture(*icon, size);
            // An icon holding only small bitmaps would give a smaller image at 256. Stopping here
            // also keeps the centre pixel below within the image.
            ASSERT_EQ(image.size(), QSize(size, size));
            EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0) << size;
        }
    }
    // Without this difference, the window checks below could not tell which of the two icons is
    // shown.
    EXPECT_NE(Picture(program, 48), Picture(document, 48));
    EXPECT_EQ(Picture(Window()->windowIcon(), 48), Picture(program, 48));
    EXPECT_EQ(Picture(QApplication::windowIcon(), 48), Picture(program, 48));
    BeamWindow* window = NewBeam();
    EXPECT_EQ(Picture(window->windowIcon(), 48), Picture(document, 48));
}

TEST_F(Looks, TheAboutBoxShowsNoPlaceholderAddress)
{
    QStringList texts;
    WhenModal<AboutDialog>([&](AboutDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        dialog->reject();
    });
    Command(ID_APP_ABOUT_BOX);
    // Guards the indexing below, and fails too if the dialog never appeared, as texts is then
    // empty. The indices follow the order in which findChildren returns the labels.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Stavon 2.2"));
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("example"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("://"))) << text.toStdString();
    }
    // qVersion gives the version of the Qt library loaded at run time, not the one compiled
    // against.
    EXPECT_EQ(texts[2], QStringLiteral("Running on Qt %1").arg(QString::fromLatin1(qVersion())));
}

}  // namespace
}  // namespace stavon
