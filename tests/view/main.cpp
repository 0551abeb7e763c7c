#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Fails the run when a test leaves a top-level window behind.
class NoLeakedWindows : public ::testing::Environment {
public:
    void TearDown() override
    {
        QApplication::processEvents();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a top-level window was leaked";
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // Headless unless a platform is chosen explicitly; the pictures do not depend on it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new NoLeakedWindows);
    return RUN_ALL_TESTS();
}
