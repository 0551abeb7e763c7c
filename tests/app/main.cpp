#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/privatehome.h"

namespace {

// Fails the run when a test leaves a top-level window behind.
class NoLeakedWindows : public ::testing::Environment {
public:
    void TearDown() override
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const QWidgetList left = QApplication::topLevelWidgets();
        QStringList names;
        for (const QWidget* widget : left) names << QString::fromLatin1(widget->metaObject()->className());
        EXPECT_TRUE(left.isEmpty()) << "top-level windows were leaked: " << names.join(u' ').toStdString();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings (the recent-file list) and data files (the D-Bus activation file) of the
    // program under test go to a folder of this run, never to the user's.
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    stavon::test::UsePrivateUserFolders(home.path());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NoLeakedWindows);
    return RUN_ALL_TESTS();
}
