// One whole session as a user lives it, through the real main window: every way of giving a
// command is used at least once, and the file the session leaves behind is compared byte for
// byte with the same beam written independently.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "tests/support/beambuilder.h"

#include "app/recentfilelist.h"
#include "document/hingedsupport.h"
#include "document/pointload.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::AppTest;
using testing::Field;
using testing::FillAndAccept;
using testing::MessageSeen;
using testing::WhenModal;
using testing::WhenModalWidget;

using Fields = std::vector<std::pair<int, QString>>;

// Answers the next dialog of the program with fields and OK; records what the fields showed
// when it opened (for the ids in shown).
void AnswerDialog(const Fields& fields, std::vector<int> shownIds = {}, QStringList* shown = nullptr)
{
    WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                    [fields, shownIds, shown](QWidget* widget) {
                        auto* dialog = static_cast<CDialog*>(widget);
                        for (int id : shownIds) shown->append(Field(dialog, id)->text());
                        FillAndAccept(dialog, fields);
                    },
                    "dialog");
}

void AnswerFileDialog(const QString& path)
{
    WhenModal<QFileDialog>([path](QFileDialog* dialog) {
        testing::ChooseFileAndAccept(dialog, path);
    });
}

using Session = AppTest;

TEST_F(Session, AWholeSessionLeavesTheFileAnIndependentWriterMakes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("session.stv"));

    // File > New, 8 m.
    BeamWindow* window = NewBeam(QStringLiteral("8"));
    ASSERT_NE(window, nullptr);
    Document* document = window->GetDocument();
    EXPECT_EQ(document->BeamLength(), 8.0);

    // Edit > Properties: E in N/mm^2, I in cm^4.
    QStringList shownProperties;
    AnswerDialog({{1008, QStringLiteral("200000")}, {1009, QStringLiteral("10000")}}, {1008, 1009}, &shownProperties);
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(shownProperties, QStringList({QStringLiteral("210000"), QStringLiteral("8360")}));
    EXPECT_EQ(document->Elasticity(), 2e8);

    // Alt+X: a fixed support at the left end (the dialog proposes it).
    AnswerDialog({});
    Activate();
    QTest::keyClick(Active()->GetView(), Qt::Key_X, Qt::AltModifier);
    // The tool bar: a roller at 6 m.
    auto* rollerButton =
        qobject_cast<QToolButton*>(Window()->ToolBar()->widgetForAction(Window()->Action(ID_CREATE_ROLLER)));
    ASSERT_NE(rollerButton, nullptr);
    AnswerDialog({{1003, QStringLiteral("6")}});
    QTest::mouseClick(rollerButton, Qt::LeftButton);
    Activate();
    // The context menu on empty space: a point load of -5 kN at 3 m.
    WhenModalWidget([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                    [](QWidget* widget) {
                        auto* menu = static_cast<QMenu*>(widget);
                        AnswerDialog({{1003, QStringLiteral("3")}, {1009, QStringLiteral("-5")}});
                        for (QAction* action : menu->actions()) {
                            if (action->data().toInt() == ID_CREATE_POINT_LOAD) action->trigger();
                        }
                        menu->close();
                    },
                    "context menu");
    Click(QPoint(3, 3), Qt::RightButton);
    Settle();
    Activate();
    // Edit > Create > Linear Distributed Load: 2 kN/m from 1 m over 4 m.
    AnswerDialog({{1003, QStringLiteral("1")}, {1005, QStringLiteral("4")}, {1009, QStringLiteral("2")}});
    Command(ID_CREATE_DISTRIBUTED_LOAD);
    Activate();
    // Alt+N: a hinged support at the right end, deleted again below.
    AnswerDialog({{1003, QStringLiteral("8")}});
    QTest::keyClick(Active()->GetView(), Qt::Key_N, Qt::AltModifier);
    Activate();
    Settle();
    ASSERT_EQ(document->Objects().size(), 5u);
    EXPECT_EQ(testing::CancelPendingAnswers(), 0);

    // The values through the tool bar; the beam can be analysed.
    QTest::mouseClick(Window()->ToolBar()->widgetForAction(Window()->Action(ID_VIEW_VALUES)), Qt::LeftButton);
    EXPECT_TRUE(window->GetView()->Modes().m_showValues);
    EXPECT_TRUE(document->Analysis().HasCurves());

    // A double click edits the point load: -7.5 kN instead of -5.
    const ObjectCast* pointLoad = document->Objects()[2].get();
    ASSERT_EQ(pointLoad->Kind(), ObjectKind::PointLoad);
    QStringList shownLoad;
    AnswerDialog({{1009, QStringLiteral("-7.5")}}, {1003, 1009}, &shownLoad);
    DoubleClick(CenterOf(pointLoad));
    Settle();
    EXPECT_EQ(shownLoad, QStringList({QStringLiteral("3"), QStringLiteral("-5")}));
    EXPECT_EQ(static_cast<const PointLoad*>(document->Objects()[2].get())->Value(), -7.5);

    // Click the hinged support and press Del.
    const ObjectCast* hinged = document->Objects()[4].get();
    ASSERT_EQ(hinged->Kind(), ObjectKind::HingedSupport);
    Activate();
    Click(CenterOf(hinged));
    ASSERT_EQ(document->Selection(), hinged);
    QTest::keyClick(Active()->GetView(), Qt::Key_Delete);
    EXPECT_EQ(document->Objects().size(), 4u);
    EXPECT_EQ(document->Selection(), nullptr);

    // File > Save As names the beam.
    AnswerFileDialog(path);
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(testing::ShownTitle(window), QStringLiteral("session.stv"));

    // One more load by Alt+P, then the window is closed and the question answered Save.
    Activate();
    AnswerDialog({{1003, QStringLiteral("5")}, {1009, QStringLiteral("1.25")}});
    QTest::keyClick(Active()->GetView(), Qt::Key_P, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(testing::ShownTitle(window), QStringLiteral("session.stv*"));
    MessageSeen question;
    AnswerMessageBox(&question, QMessageBox::Save);
    window->close();
    Settle();
    EXPECT_EQ(question.text, QStringLiteral("Save changes to session.stv?"));
    EXPECT_TRUE(Window()->BeamWindows().empty());

    // The recent-file list opens it again.
    ASSERT_FALSE(Window()->RecentFiles().Entries().isEmpty());
    EXPECT_EQ(QDir(Window()->RecentFiles().Entries().first()).canonicalPath(), QDir(path).canonicalPath());
    Command(ID_FILE_MRU_FILE1);
    Settle();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(testing::ShownTitle(Active()), QStringLiteral("session.stv"));
    EXPECT_EQ(ActiveDocument()->Objects().size(), 5u);
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // The file holds exactly what the archive writer makes of the same beam.
    const std::vector<std::uint8_t> expected = test::BeamBuilder(8.0)
                                                   .Section(200000.0 * 1000.0, 10000.0 / 1e8)
                                                   .Fixed(0.0)
                                                   .Roller(6.0)
                                                   .Point(3.0, -7.5)
                                                   .Distributed(1.0, 2.0, 4.0)
                                                   .Point(5.0, 1.25)
                                                   .Bytes();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_EQ(written, QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));
    std::vector<std::uint8_t> again;
    std::string error;
    ASSERT_TRUE(ActiveDocument()->SaveToBytes(&again, &error)) << error;
    EXPECT_EQ(again, expected);
}

}  // namespace
}  // namespace stavon
