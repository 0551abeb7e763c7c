/*
 * Edits a beam through the main window's commands and checks that each edit becomes one undo step.
 * An edit follows a fixed order: the answers for the dialog are queued first, then the command
 * that opens it runs, because the dialog is modal. The results are read back from the active
 * document and from the texts and enabled states of the Undo and Redo actions. Beams are compared
 * by their serialized bytes, so any difference that reaches the file counts. The same means cover
 * a refused edit, the modified mark around a save, and the keyboard shortcuts.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/cdialog.h"
#include "app/documenttemplate.h"
#include "app/opendocument.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::AppTest;
using testing::FillAndAccept;
using testing::ShownTitle;
using testing::WhenModalWidget;

using Fields = std::vector<std::pair<int, QString>>;

// Must be called before the command that opens the dialog. The fields are captured by value
// because the handler runs after this function has returned.
void AnswerDialog(const Fields& fields)
{
    WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                    [fields](QWidget* widget) { FillAndAccept(static_cast<CDialog*>(widget), fields); }, "dialog");
}

class Undo : public AppTest {
protected:
    // Serializes the active document in memory, without touching a file or the saved state. A
    // failure is reported with its error, but the test goes on with whatever bytes were written.
    std::vector<std::uint8_t> Bytes()
    {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(ActiveDocument()->SaveToBytes(&bytes, &error)) << error;
        return bytes;
    }
    OpenDocument* Open() const { return Window()->ActiveDocument(); }
    QString Text(int id) const { return Window()->Action(id)->text(); }
    bool Enabled(int id) const { return Window()->Action(id)->isEnabled(); }
};

// One state of the beam after an operation, and the step's name in the Edit menu.
struct State {
    std::vector<std::uint8_t> bytes;
    double area = 0.0;  // in the file only when not the default
    // Empty for the starting state, which no step led to; the comparison therefore begins at index
    // 1.
    QString undoText;
};

// Records the beam after each of seven operations, then walks the list back by undo and forward by
// redo. states[i] is the beam after step i, and names[i - 1] is that step's name.
TEST_F(Undo, EveryOperationIsOneStepThatRestoresTheFileBytes)
{
    NewBeam();
    Document* document = ActiveDocument();
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    EXPECT_EQ(Text(ID_EDIT_UNDO), QStringLiteral("&Undo\tCtrl+Z"));
    std::vector<State> states{{Bytes(), document->Area(), QString()}};
    auto record = [&] {
        // Refreshes the actions first, so that the text read below belongs to the step just made.
        Window()->UpdateCommandUI();
        states.push_back({Bytes(), document->Area(), Text(ID_EDIT_UNDO)});
    };

    AnswerDialog({{1003, "2"}, {1009, "-3"}});
    Command(ID_CREATE_POINT_LOAD);
    record();
    AnswerDialog({{1003, "0"}});
    Command(ID_CREATE_HINGED);
    record();
    AnswerDialog({{1003, "10"}});
    Command(ID_CREATE_ROLLER);
    record();
    // Edit the point load (the first object) by its dialog.
    const ObjectCast* load = document->Objects()[0].get();
    document->SetSelection(load);
    AnswerDialog({{1003, "4.5"}, {1009, "7"}});
    DoubleClick(CenterOf(load));
    Activate();
    record();
    // Delete the hinged support, the second of three: undo puts it back in the middle.
    document->SetSelection(document->Objects()[1].get());
    Command(ID_EDIT_DELETE);
    record();
    AnswerDialog({{1008, "70000"}, {1010, "20"}});
    Command(ID_EDIT_PROPERTIES);
    Activate();
    record();
    // Lengthening from 10 m keeps the load at 4.5 m and the roller at 10 m on the beam, so the new
    // length is not refused.
    AnswerDialog({{1000, "12.5"}});
    Command(ID_EDIT_BEAM_LENGTH);
    Activate();
    record();

    const QStringList names{"Create Point Load",     "Create Hinged Support", "Create Roller Support", "Edit Point Load",
                            "Delete Hinged Support", "Properties",            "Beam Length"};
    // The start plus seven operations. The loops below index names by i - 1, so a wrong count has
    // to stop the test here.
    ASSERT_EQ(states.size(), 8u);
    for (std::size_t i = 1; i < states.size(); ++i) {
        EXPECT_EQ(states[i].undoText, QStringLiteral("&Undo %1\tCtrl+Z").arg(names[i - 1]));
        // Each step must change the bytes or the area; otherwise undoing it would prove nothing.
        EXPECT_FALSE(states[i].bytes == states[i - 1].bytes && states[i].area == states[i - 1].area) << i;
    }
    // Undoing step i must give states[i - 1]. For i = 7 this takes back "Beam Length", compares
    // with states[6] and expects Redo to offer "Beam Length". Stopping at i = 1 ends on the new
    // beam and keeps the unsigned index from wrapping.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        SCOPED_TRACE(names[i - 1].toStdString());
        ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
        Command(ID_EDIT_UNDO);
        EXPECT_EQ(Bytes(), states[i - 1].bytes);
        EXPECT_EQ(document->Area(), states[i - 1].area);
        EXPECT_EQ(Text(ID_EDIT_REDO), QStringLiteral("&Redo %1\tCtrl+Y").arg(names[i - 1]));
        EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    }
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(document->IsModified());
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(names[i - 1].toStdString());
        ASSERT_TRUE(Enabled(ID_EDIT_REDO));
        Command(ID_EDIT_REDO);
        EXPECT_EQ(Bytes(), states[i].bytes);
        EXPECT_EQ(document->Area(), states[i].area);
    }
    EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    EXPECT_EQ(Text(ID_EDIT_REDO), QStringLiteral("&Redo\tCtrl+Y"));
}

// Edit > Beam Length refuses a length that would leave objects outside the beam, with
// their names, and keeps the dialog open with what was typed; the beam is unchanged.
TEST_F(Undo, ABeamLengthThatWouldLeaveObjectsOutsideIsRefused)
{
    NewBeam();
    Document* document = ActiveDocument();
    AnswerDialog({{1003, "8"}});
    Command(ID_CREATE_ROLLER);
    // Starts at 3 m and is 4 m long, so it ends at 7 m: its start would fit a 6 m beam, its end
    // would not.
    AnswerDialog({{1003, "3"}, {1005, "4"}, {1009, "2"}});
    Command(ID_CREATE_DISTRIBUTED_LOAD);
    ASSERT_EQ(document->Objects().size(), 2u);
    const std::vector<std::uint8_t> before = Bytes();
    Window()->UpdateCommandUI();
    // Kept to show that the refused edit adds no undo step.
    const QString undoBefore = Text(ID_EDIT_UNDO);

    testing::MessageSeen seen;
    testing::RefusedOk refused;
    QString proposed;
    WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                    [&](QWidget* widget) {
                        auto* dialog = static_cast<CDialog*>(widget);
                        proposed = testing::Field(dialog, 1000)->text();
                        // Queued before OK is pressed, because the refusal's message box appears
                        // while the dialog is still open.
                        testing::AnswerMessageBox(&seen);
                        FillAndAccept(dialog, {{1000, "6"}}, &refused);
                    },
                    "dialog");
    Command(ID_EDIT_BEAM_LENGTH);
    Activate();
    EXPECT_EQ(proposed, QStringLiteral("10"));
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.focused, 1000);
    EXPECT_EQ(refused.selected, QStringLiteral("6"));
    EXPECT_EQ(seen.text.toStdString(),
              "A beam of 6 m would leave outside it: the roller support at 8 m, the linear distributed load from 3 to "
              "7 m.");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(document->BeamLength(), 10.0);
    Window()->UpdateCommandUI();
    EXPECT_EQ(Text(ID_EDIT_UNDO), undoBefore);
}

// The modified flag depends on where the undo history stands relative to the last save, so both
// undo and redo can set or clear it.
TEST_F(Undo, ModifiedFlagAndMarkerFollowTheSavedStep)
{
    NewBeam();
    Document* document = ActiveDocument();
    AnswerDialog({{1003, "3"}});
    Command(ID_CREATE_HINGED);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(ShownTitle(Active()), QStringLiteral("BEAM1*"));
    Command(ID_EDIT_UNDO);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(ShownTitle(Active()), QStringLiteral("BEAM1"));
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(document->IsModified());

    QTemporaryDir folder;
    // Saving with one step done moves the unmodified point from zero steps to one.
    ASSERT_TRUE(Open()->SaveTo(QDir(folder.path()).filePath(QStringLiteral("saved.stv"))));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(ShownTitle(Active()), QStringLiteral("saved.stv"));
    Command(ID_EDIT_UNDO);  // before the save: changed against the file
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(ShownTitle(Active()), QStringLiteral("saved.stv*"));
    Command(ID_EDIT_REDO);  // back at the saved beam
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(ShownTitle(Active()), QStringLiteral("saved.stv"));

    // A new step after undoing past the save can never reach the saved beam again.
    Command(ID_EDIT_UNDO);
    // The roller replaces the undone hinged support as the first step. Undoing it returns to the
    // empty beam, which was unmodified before the save but now differs from the file, and nothing
    // is left to undo.
    AnswerDialog({{1003, "5"}});
    Command(ID_CREATE_ROLLER);
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
}

TEST_F(Undo, KeysUndoAndRedo)
{
    NewBeam();
    Document* document = ActiveDocument();
    AnswerDialog({{1003, "3"}});
    Command(ID_CREATE_HINGED);
    Activate();
    // Each press lists the object count expected after it. The second undo gives Ctrl+Y something
    // to redo, so both redo shortcuts are tried.
    const struct {
        QKeyCombination key;
        std::size_t objects;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Z, 0},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, 1},
        {Qt::CTRL | Qt::Key_Z, 0},
        {Qt::CTRL | Qt::Key_Y, 1},
    };
    for (const auto& press : presses) {
        QTest::keyClick(Active()->GetView(), press.key.key(), press.key.keyboardModifiers());
        EXPECT_EQ(document->Objects().size(), press.objects) << press.key.toCombined();
    }
}

}  // namespace
}  // namespace stavon
