#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/commandids.h"
#include "app/opendocument.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AppTest;
using testing::ExamplePath;
using testing::WriteFile;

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
    ASSERT_EQ(Active()->windowTitle().toStdString(), "dropped.stv");
    Active()->close();
    Settle();
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(Active()->windowTitle().toStdString(), "dropped.stv");
    ExpectAllInside();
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

}  // namespace
}  // namespace stavon
