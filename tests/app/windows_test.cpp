#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "view/commandids.h"
#include "app/opendocument.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AppTest;
using testing::ExamplePath;
using testing::WriteFile;

// The title a window shows, with its modified marker.
std::string Shown(const QWidget* window)
{
    return testing::ShownTitle(window).toStdString();
}

// The beam windows of the main window: where they stand and how big they are.
class Windows : public AppTest {
protected:
    QRect Area() const { return Window()->MdiArea()->viewport()->rect(); }
    // Every beam window lies wholly inside the area.
    void ExpectAllInside()
    {
        for (BeamWindow* window : Window()->BeamWindows()) {
            EXPECT_TRUE(Area().contains(window->geometry()))
                << window->windowTitle().toStdString() << " at " << window->geometry().x() << ","
                << window->geometry().y() << " " << window->width() << "x" << window->height() << " in "
                << Area().width() << "x" << Area().height();
        }
    }
    // A window shows the whole picture of a beam with loads and a diagram.
    static void ExpectUsable(const BeamWindow* window)
    {
        EXPECT_GE(window->GetView()->ClientSize().width(), 400) << window->windowTitle().toStdString();
        EXPECT_GE(window->GetView()->ClientSize().height(), 230) << window->windowTitle().toStdString();
    }
    int Step() const { return Active()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, Active()); }
    // Opens three windows: New, Open and New View.
    void OpenThree()
    {
        NewBeam();
        ASSERT_NE(Window()->OpenDocumentFile(ExamplePath()), nullptr);
        Command(ID_WINDOW_NEW);
        ASSERT_EQ(Window()->BeamWindows().size(), 3u);
    }
};

TEST_F(Windows, NewWindowsCascadeFromThePreviousOneAtTheirPreferredSizeWhollyVisible)
{
    Window()->resize(1200, 900);
    OpenThree();
    const std::vector<BeamWindow*> windows = Window()->BeamWindows();
    ExpectAllInside();
    EXPECT_EQ(windows[0]->pos(), QPoint(0, 0));
    for (std::size_t i = 1; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->pos(), windows[i - 1]->pos() + QPoint(Step(), Step())) << i;
    }
    for (BeamWindow* window : windows) {
        EXPECT_EQ(window->size(), window->sizeHint());
        ExpectUsable(window);
    }
}

// In a main window of its first size the new windows fill the area: each next one stands a
// step down and right, smaller where the area ends, and none goes back over the first.
TEST_F(Windows, NewWindowsCascadeWithinTheArea)
{
    Window()->resize(960, 680);
    for (int i = 0; i < 3; ++i) NewBeam();
    const std::vector<BeamWindow*> windows = Window()->BeamWindows();
    ASSERT_EQ(windows.size(), 3u);
    ExpectAllInside();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->pos(), QPoint(Step(), Step()) * static_cast<int>(i)) << i;
        ExpectUsable(windows[i]);
    }
}

TEST_F(Windows, ANewWindowThatWouldNotFitStartsAgainAtTheTopLeft)
{
    Window()->resize(900, 640);
    for (int i = 0; i < 8; ++i) NewBeam();
    ExpectAllInside();
    // A drop and the recent list place their windows the same way.
    QTemporaryDir folder;
    QFile example(ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QString dropped = WriteFile(folder.filePath(QStringLiteral("dropped.stv")), example.readAll());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &drop);
    ASSERT_EQ(Shown(Active()), "dropped.stv");
    Active()->close();
    Settle();
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(Shown(Active()), "dropped.stv");
    ExpectAllInside();
}

TEST_F(Windows, TheMainWindowFitsItsScreen)
{
    const QSize screen = Window()->screen()->availableGeometry().size();
    EXPECT_LE(Window()->width(), screen.width());
    EXPECT_LE(Window()->height(), screen.height());
    // Room for a beam window at its preferred size on a screen that has it.
    if (screen.width() >= 1067 && screen.height() >= 756) {
        EXPECT_EQ(Window()->size(), QSize(960, 680));
    }
}

TEST_F(Windows, ATinyAreaGetsWindowsAsBigAsTheArea)
{
    Window()->resize(420, 300);
    NewBeam();
    ExpectAllInside();
    EXPECT_EQ(Active()->size(), Active()->sizeHint().boundedTo(Area().size()));
}

TEST_F(Windows, CascadeAndTileKeepUsableSizes)
{
    Window()->resize(1200, 900);
    OpenThree();
    Command(ID_WINDOW_CASCADE);
    ExpectAllInside();
    for (BeamWindow* window : Window()->BeamWindows()) ExpectUsable(window);

    Command(ID_WINDOW_TILE_HORZ);
    ExpectAllInside();
    // Tiled windows share the area without overlapping.
    const std::vector<BeamWindow*> windows = Window()->BeamWindows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        ExpectUsable(windows[i]);
        for (std::size_t j = i + 1; j < windows.size(); ++j) {
            EXPECT_FALSE(windows[i]->geometry().intersects(windows[j]->geometry())) << i << " " << j;
        }
    }
}

using Titles = AppTest;

TEST_F(Titles, AMaximisedWindowsTitleShowsOnceInTheCaption)
{
    NewBeam();
    Command(ID_WINDOW_NEW);
    EXPECT_EQ(Shown(Window()), "Stavon - BEAM1:2");
    Active()->showMaximized();
    Settle();
    // Whether the style puts the window's buttons into the menu bar or not, the title
    // appears once.
    EXPECT_EQ(QString::fromStdString(Shown(Window())).count(QStringLiteral("BEAM1:2")), 1) << Shown(Window());
    if (Active()->maximizedButtonsWidget() != nullptr) {
        EXPECT_EQ(Shown(Window()), "Stavon - [BEAM1:2]");
    }
    // The other window comes up maximised too, and the caption follows it.
    Window()->MdiArea()->activatePreviousSubWindow();
    Settle();
    EXPECT_EQ(QString::fromStdString(Shown(Window())).count(QStringLiteral("BEAM1")), 1) << Shown(Window());
    EXPECT_NE(Shown(Window()).find("BEAM1:1"), std::string::npos) << Shown(Window());
    Active()->showNormal();
    Settle();
    EXPECT_EQ(Shown(Window()), "Stavon - BEAM1:1");
}

TEST_F(Titles, AChangedBeamIsMarkedInItsWindowsAndTheCaptionUntilSaved)
{
    QTemporaryDir folder;
    BeamWindow* first = NewBeam();
    Command(ID_WINDOW_NEW);
    BeamWindow* second = Active();
    EXPECT_EQ(Shown(first), "BEAM1:1");
    EXPECT_EQ(Shown(second), "BEAM1:2");

    // A change through a command marks every window of the document and the caption.
    testing::WhenModal<CDialog>([](CDialog* dialog) { testing::FillAndAccept(dialog, {{1003, QStringLiteral("4")}}); });
    Command(ID_CREATE_POINT_LOAD);
    ASSERT_TRUE(first->GetDocument()->IsModified());
    EXPECT_EQ(Shown(first), "BEAM1:1*");
    EXPECT_EQ(Shown(second), "BEAM1:2*");
    EXPECT_EQ(Shown(Window()), "Stavon - BEAM1:2*");

    // Another beam is not marked.
    BeamWindow* other = NewBeam();
    EXPECT_EQ(Shown(other), "BEAM2");
    EXPECT_EQ(Shown(Window()), "Stavon - BEAM2");

    // Saving clears the marker; the title becomes the file's name.
    Window()->MdiArea()->setActiveSubWindow(second);
    ASSERT_TRUE(Window()->ActiveDocument()->SaveTo(folder.filePath(QStringLiteral("saved.stv"))));
    EXPECT_EQ(Shown(first), "saved.stv:1");
    EXPECT_EQ(Shown(second), "saved.stv:2");
    EXPECT_EQ(Shown(Window()), "Stavon - saved.stv:2");

    // Display modes change no beam: no marker.
    Command(ID_VIEW_SHEAR);
    EXPECT_EQ(Shown(second), "saved.stv:2");
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

TEST_F(Titles, EveryWindowOfABeamShowsItsOneSelection)
{
    BeamWindow* first = NewBeam();
    testing::WhenModal<CDialog>([](CDialog* dialog) { testing::FillAndAccept(dialog, {{1003, QStringLiteral("4")}}); });
    Command(ID_CREATE_POINT_LOAD);
    Command(ID_WINDOW_NEW);
    BeamWindow* second = Active();
    BeamWindow* other = NewBeam();
    Command(ID_WINDOW_TILE_HORZ);  // all three in sight
    Settle();
    Document* beam = first->GetDocument();
    ASSERT_EQ(beam->Objects().size(), 1u);
    PaintCounter secondPaints;
    PaintCounter otherPaints;
    second->GetView()->viewport()->installEventFilter(&secondPaints);
    other->GetView()->viewport()->installEventFilter(&otherPaints);

    // Selecting in the first window: the one selection is the document's, and the second
    // window of that beam repaints to show it; a window of another beam does not.
    Window()->MdiArea()->setActiveSubWindow(first);
    Settle();
    beam->SetSelection(nullptr);  // the new load was selected
    Settle();
    const QImage unselected = second->GetView()->viewport()->grab().toImage();
    secondPaints.paints = otherPaints.paints = 0;
    QTest::keyClick(first->GetView(), Qt::Key_Tab);
    Settle();
    EXPECT_EQ(beam->Selection(), beam->Objects()[0].get());
    EXPECT_GE(secondPaints.paints, 1);
    EXPECT_EQ(otherPaints.paints, 0);
    EXPECT_NE(second->GetView()->viewport()->grab().toImage(), unselected);

    // Selecting nothing in the second window: the first follows.
    PaintCounter firstPaints;
    first->GetView()->viewport()->installEventFilter(&firstPaints);
    Window()->MdiArea()->setActiveSubWindow(second);
    Settle();
    firstPaints.paints = 0;
    Click(QPoint(2, 2));
    Settle();
    EXPECT_EQ(beam->Selection(), nullptr);
    EXPECT_GE(firstPaints.paints, 1);
}

TEST_F(Titles, PropertiesCancelledChangeNothingAndMarkNothing)
{
    BeamWindow* window = NewBeam();
    Document* beam = window->GetDocument();
    testing::WhenModal<CDialog>([](CDialog* dialog) {
        testing::Field(dialog, 1008)->setText(QStringLiteral("1"));
        dialog->reject();
    });
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(beam->Elasticity(), 2.1e8);
    EXPECT_FALSE(beam->IsModified());
    EXPECT_EQ(Shown(window), "BEAM1");

    // OK without an edit is no change either; an edit is one step.
    testing::WhenModal<CDialog>([](CDialog* dialog) { testing::FillAndAccept(dialog, {}); });
    Command(ID_EDIT_PROPERTIES);
    EXPECT_FALSE(beam->IsModified());
    testing::WhenModal<CDialog>([](CDialog* dialog) { testing::FillAndAccept(dialog, {{1010, QStringLiteral("20")}}); });
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(beam->Area(), 0.002);
    EXPECT_EQ(Shown(window), "BEAM1*");
}

}  // namespace
}  // namespace stavon
