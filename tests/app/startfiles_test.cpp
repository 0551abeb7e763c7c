// The program started with several files opens each in a window of its own, as File > Open
// does; one that cannot be read is reported with File > Open's message and the others open.
#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/documenttemplate.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::MessageSeen;
using testing::WhenModal;

class StartFiles : public testing::AppTest {
protected:
    StartFiles() { m_startInSetUp = false; }
};

TEST_F(StartFiles, EachFileOpensInItsOwnWindowAndOneThatFailsIsReported)
{
    QTemporaryDir folder;
    QFile example(testing::ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = example.readAll();
    const QString first = testing::WriteFile(folder.filePath(QStringLiteral("a.stv")), bytes);
    const QString second = testing::WriteFile(folder.filePath(QStringLiteral("b.stv")), bytes);
    const QString garbage = testing::WriteFile(folder.filePath(QStringLiteral("garbage.stv")), QByteArray("not a beam"));
    const QString missing = folder.filePath(QStringLiteral("missing.stv"));

    // The two failures, in the order given, each answered before the next file opens.
    MessageSeen missingSeen;
    MessageSeen garbageSeen;
    WhenModal<QMessageBox>([&missingSeen, &garbageSeen](QMessageBox* box) {
        missingSeen.shown = true;
        missingSeen.text = box->text();
        missingSeen.detail = box->informativeText();
        testing::AnswerMessageBox(&garbageSeen);
        box->button(QMessageBox::Ok)->click();
    });
    Start({first, missing, garbage, second});
    Settle();

    EXPECT_TRUE(missingSeen.shown);
    EXPECT_EQ(missingSeen.text.toStdString(), "Failed to open document.");
    EXPECT_TRUE(missingSeen.detail.contains(QStringLiteral("missing.stv"))) << missingSeen.detail.toStdString();
    EXPECT_EQ(garbageSeen.text.toStdString(), "Unexpected file format.");
    const std::vector<BeamWindow*> windows = Window()->BeamWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(testing::ShownTitle(windows[0]).toStdString(), "a.stv");
    EXPECT_EQ(testing::ShownTitle(windows[1]).toStdString(), "b.stv");
    EXPECT_EQ(m_app->Template().Documents().size(), 2u);

    // The same file twice is one window, as a second File > Open of it.
    TearDown();
    Start({first, first});
    Settle();
    EXPECT_EQ(Window()->BeamWindows().size(), 1u);
}

}  // namespace
}  // namespace stavon
