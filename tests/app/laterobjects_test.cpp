/*
 * Drives the dialogs of the spring support, hinge, varying load and point moment through the real
 * main window, from commands, tool bar, shortcut, context menu and double click. A test first arms
 * a handler for the modal dialog it expects, then triggers the command, so the order "answer, then
 * command" matters throughout. Results are read back from the document as one-line descriptions,
 * together with the selection, the modified flag and the message shown. The fixture gives each
 * test a fresh 10 m beam, and table-driven tests reload that same document for each row. The last
 * test checks that the user guide covers the same objects.
 */
#include <algorithm>
// The dialogs, create commands and editing of the objects added to the first five: spring
// supports, hinges, varying distributed loads and point moments.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QMenu>
#include <QTextDocument>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/helpwindow.h"
#include "app/hingedialog.h"
#include "app/pointmomentdialog.h"
#include "app/springsupportdialog.h"
#include "app/varyingdistributedloaddialog.h"
#include "document/hinge.h"
#include "document/pointmoment.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::AppTest;
using testing::Field;
using testing::FillAndAccept;
using testing::MessageSeen;
using testing::RefusedOk;
using testing::WhenModalWidget;

using Fields = std::vector<std::pair<int, QString>>;

// The object's kind and numbers in one line, to compare with what a case expects.
std::string Describe(const ObjectCast* object)
{
    // A missing object gives a readable mismatch in the expectation instead of a crash.
    if (object == nullptr) return "none";
    char text[200];
    // Kind() decides which static_cast is valid, so a new kind needs its own case here before its
    // numbers can be compared. %g prints up to six significant digits without trailing zeros: 12.5
    // becomes "12.5" and 250.0 becomes "250", which is the form the expected strings use.
    switch (object->Kind()) {
    case ObjectKind::Hinge:
        std::snprintf(text, sizeof text, "Hinge %g", static_cast<const Hinge*>(object)->Position());
        break;
    case ObjectKind::SpringSupport: {
        const auto* s = static_cast<const SpringSupport*>(object);
        std::snprintf(text, sizeof text, "SpringSupport %g %g %g", s->Position(), s->Stiffness(),
                      s->RotationalStiffness());
        break;
    }
    case ObjectKind::PointMoment: {
        const auto* m = static_cast<const PointMoment*>(object);
        std::snprintf(text, sizeof text, "PointMoment %g %g", m->Position(), m->Value());
        break;
    }
    case ObjectKind::VaryingDistributedLoad: {
        const auto* v = static_cast<const VaryingDistributedLoad*>(object);
        std::snprintf(text, sizeof text, "VaryingDistributedLoad %g %g %g %g", v->Position(), v->Length(),
                      v->StartValue(), v->EndValue());
        break;
    }
    // Other kinds are described by class name alone. The copy into a std::string gives %s a
    // terminated string.
    default: std::snprintf(text, sizeof text, "%s", std::string(object->ClassName()).c_str());
    }
    return text;
}

// Matches on the real type, so a context menu is not mistaken for a dialog, and the static_cast to
// CDialog in the handlers is valid for whatever passes.
bool IsDialog(QWidget* widget)
{
    return qobject_cast<CDialog*>(widget) != nullptr;
}

// Answers the next dialog: records the texts its fields show, fills them in, presses OK.
void AnswerDialog(const Fields& fields, std::vector<std::pair<int, QString>>* shown = nullptr)
{
    // The handler runs later, when the dialog is up. It holds its own copy of fields, so a
    // temporary list may be passed, but only the pointer to shown, which must stay alive until the
    // dialog has been answered.
    WhenModalWidget(IsDialog,
                    [fields, shown](QWidget* widget) {
                        auto* dialog = static_cast<CDialog*>(widget);
                        if (shown != nullptr) {
                            // The caller lists the field ids to read and leaves the texts empty.
                            // They must be read before FillAndAccept overwrites the proposed
                            // values.
                            for (auto& [id, text] : *shown) text = Field(dialog, id)->text();
                        }
                        FillAndAccept(dialog, fields);
                    },
                    "dialog");
}

// Holds one window with a 10 m beam and the document behind it. The tests change that document in
// place, so the two pointers stay usable across reloads, while pointers to objects in it should be
// fetched again after each Reload.
class LaterObjects : public AppTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because NewBeam works on what it prepares.
        AppTest::SetUp();
        window = NewBeam(QStringLiteral("10"));
        document = window->GetDocument();
    }

    // Replaces the content of the open document with the builder's beam. The views are told
    // explicitly, since later clicks are aimed at positions in the drawn picture.
    void Reload(const test::BeamBuilder& beam)
    {
        beam.LoadInto(*document);
        document->UpdateAllViews();
    }

    BeamWindow* window = nullptr;
    Document* document = nullptr;
};

// Every create dialog on a 10 m beam with a roller at 8 m: OK with values the document
// refuses keeps the dialog open with what was typed, the blamed field selected, and a
// message with the command's words and the document's reason.
TEST_F(LaterObjects, ARefusedCreateKeepsTheDialogOpenWithWhatWasTyped)
{
    // The range hint that follows the reason when a position lies off the beam. Loads with a
    // length get the longer variant below, because their length can be at fault too.
    const char* const outside = " The beam runs from 0 to 10 m.";
    const char* const loadOutside = " The beam runs from 0 to 10 m, and a load's length is 0 or more.";
    // One row per attempt. The limits are probed from both sides: a hinge at 9.99999 (1e-5 from
    // the end) is accepted, while one at 9.9999999 (1e-7 from the end) counts as standing at the
    // end and is refused. A text such as 1e400 is beyond the range of a double and is refused as
    // not finite.
    const struct {
        const char* what;
        int command;
        // Pairs of control id and typed text. 1003 is the position, 1005 the length, 1009 the
        // value or start value, 1010 the end value, 1011 the stiffness and 1012 the rotational
        // stiffness. A varying load from 2 with length 8.5 would end at 10.5, so 1005 is blamed;
        // one starting at -1 blames 1003.
        Fields fields;
        int blamed;  // 0: accepted
        // Rollers, hinged supports, point loads and uniform loads expect "Could not create ..."
        // before the reason; the four later objects expect the reason alone. Accepted rows leave
        // this empty and it is not compared.
        std::string message;
    } cases[] = {
        {"roller before the start", ID_CREATE_ROLLER, {{1003, "-1"}}, 1003,
         std::string("Could not create roller support. Support position not in beam range.") + outside},
        {"roller past the end", ID_CREATE_ROLLER, {{1003, "12"}}, 1003,
         std::string("Could not create roller support. Support position not in beam range.") + outside},
        {"roller on the roller", ID_CREATE_ROLLER, {{1003, "8"}}, 1003,
         "Could not create roller support. There is a support at this place already."},
        {"roller at 1e400", ID_CREATE_ROLLER, {{1003, "1e400"}}, 1003,
         "Could not create roller support. The position must be a finite number."},
        {"hinged support past the end", ID_CREATE_HINGED, {{1003, "10.001"}}, 1003,
         std::string("Could not create hinged support. Support position not in beam range.") + outside},
        {"point load past the end", ID_CREATE_POINT_LOAD, {{1003, "12"}, {1009, "5"}}, 1003,
         std::string("Could not create point load. Point load not in beam range.") + outside},
        {"point load of 1e400", ID_CREATE_POINT_LOAD, {{1003, "5"}, {1009, "1e400"}}, 1009,
         "Could not create point load. The value must be a finite number."},
        {"uniform load of negative length", ID_CREATE_DISTRIBUTED_LOAD, {{1003, "2"}, {1005, "-2"}, {1009, "1"}}, 1005,
         std::string("Could not create linear distributed load. Linear distributed load not in beam range.") +
             loadOutside},
        {"uniform load of NaN value", ID_CREATE_DISTRIBUTED_LOAD, {{1003, "2"}, {1005, "2"}, {1009, "nan"}}, 1009,
         "Could not create linear distributed load. The value must be a finite number."},
        {"hinge inside", ID_CREATE_HINGE, {{1003, "5"}}, 0, ""},
        {"hinge 1e-5 from the end", ID_CREATE_HINGE, {{1003, "9.99999"}}, 0, ""},
        {"hinge at the left end", ID_CREATE_HINGE, {{1003, "0"}}, 1003, "A hinge must stand inside the beam, not at an end."},
        {"hinge 1e-7 from the end", ID_CREATE_HINGE, {{1003, "9.9999999"}}, 1003,
         "A hinge must stand inside the beam, not at an end."},
        {"hinge without a number", ID_CREATE_HINGE, {{1003, "x"}}, 1003, "Please enter a number."},
        {"rotational spring at the end", ID_CREATE_SPRING, {{1003, "10"}, {1011, "0"}, {1012, "2.5e4"}}, 0, ""},
        {"spring past the end", ID_CREATE_SPRING, {{1003, "10.5"}, {1011, "1"}, {1012, "0"}}, 1003,
         std::string("Support position not in beam range.") + outside},
        {"spring of negative stiffness", ID_CREATE_SPRING, {{1003, "5"}, {1011, "-1"}, {1012, "1"}}, 1011,
         "A spring support needs finite stiffnesses of 0 or more, not both 0."},
        {"spring without stiffness", ID_CREATE_SPRING, {{1003, "5"}, {1011, "0"}, {1012, "0"}}, 1011,
         "A spring support needs finite stiffnesses of 0 or more, not both 0."},
        {"spring of infinite rotational stiffness", ID_CREATE_SPRING, {{1003, "5"}, {1011, "1"}, {1012, "inf"}}, 1012,
         "The rotational stiffness must be a finite number."},
        {"point moment at the end", ID_CREATE_POINT_MOMENT, {{1003, "10"}, {1009, "-3"}}, 0, ""},
        {"point moment past the end", ID_CREATE_POINT_MOMENT, {{1003, "10.5"}, {1009, "1"}}, 1003,
         std::string("Point moment not in beam range.") + outside},
        {"point moment of infinite value", ID_CREATE_POINT_MOMENT, {{1003, "5"}, {1009, "-inf"}}, 1009,
         "The value must be a finite number."},
        {"varying load past the end", ID_CREATE_VARYING_LOAD, {{1003, "2"}, {1005, "8.5"}, {1009, "1"}, {1010, "1"}},
         1005, std::string("Varying distributed load not in beam range.") + loadOutside},
        {"varying load before the start", ID_CREATE_VARYING_LOAD,
         {{1003, "-1"}, {1005, "1"}, {1009, "1"}, {1010, "1"}}, 1003,
         std::string("Varying distributed load not in beam range.") + loadOutside},
        {"varying load of NaN start", ID_CREATE_VARYING_LOAD, {{1003, "2"}, {1005, "1"}, {1009, "nan"}, {1010, "1"}},
         1009, "The start value must be a finite number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The roller is the one object present beforehand. It makes the "roller on the roller" row
        // collide at 8 and is the baseline for the object counts below.
        Reload(test::BeamBuilder().Roller(8.0));
        document->SetModified(false);
        MessageSeen seen;
        RefusedOk refused;
        // The handler writes to seen and refused by reference, so it has to finish within this
        // pass of the loop.
        WhenModalWidget(IsDialog,
                        [&, fields = c.fields, blamed = c.blamed](QWidget* widget) {
                            // The message box comes up while OK is being handled, so its answer is
                            // armed inside the dialog's handler, just before OK is pressed.
                            // Accepted rows expect no box and arm nothing.
                            if (blamed != 0) AnswerMessageBox(&seen);
                            FillAndAccept(static_cast<CDialog*>(widget), fields, &refused);
                        },
                        "dialog");
        Command(c.command);
        Settle();
        EXPECT_EQ(refused.refused, c.blamed != 0);
        // Two objects are the roller plus the new one; one means the refused object was not added.
        EXPECT_EQ(document->Objects().size(), c.blamed == 0 ? 2u : 1u);
        if (c.blamed == 0) continue;
        EXPECT_EQ(seen.text.toStdString(), c.message);
        EXPECT_EQ(refused.focused, c.blamed);
        for (const auto& [id, text] : refused.texts) {
            // The init-capture copies id because a lambda cannot capture a structured binding by
            // name before C++20.
            const auto typed = std::find_if(c.fields.begin(), c.fields.end(), [id = id](const auto& f) { return f.first == id; });
            EXPECT_EQ(text, typed->second) << "field " << id;
            if (id == c.blamed) {
                // The whole text of the blamed field is selected, so typing replaces it at once.
                EXPECT_EQ(refused.selected, text);
            }
        }
        // A refused create must not mark the document as changed.
        EXPECT_FALSE(document->IsModified());
    }
}

TEST_F(LaterObjects, CreateCommandsProposeValuesAndMakeTheObject)
{
    const struct {
        const char* what;
        int command;
        // What the dialog offers before anything is typed, for a 10 m beam: the hinge starts at 5,
        // the middle, and the varying load starts at 0 with length 10, the whole beam.
        std::vector<std::pair<int, const char*>> proposed;
        Fields fields;
        const char* made;
    } cases[] = {
        {"spring support", ID_CREATE_SPRING, {{1003, "0"}, {1011, "1000"}, {1012, "0"}},
         {{1003, "4"}, {1011, "250"}, {1012, "12.5"}}, "SpringSupport 4 250 12.5"},
        {"hinge", ID_CREATE_HINGE, {{1003, "5"}}, {{1003, "3.5"}}, "Hinge 3.5"},
        {"varying load", ID_CREATE_VARYING_LOAD, {{1003, "0"}, {1005, "10"}, {1009, "0"}, {1010, "1"}},
         {{1003, "2"}, {1005, "6"}, {1009, "-1.5"}, {1010, "3"}}, "VaryingDistributedLoad 2 6 -1.5 3"},
        {"point moment", ID_CREATE_POINT_MOMENT, {{1003, "0"}, {1009, "1"}}, {{1003, "7"}, {1009, "-20"}},
         "PointMoment 7 -20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reload(test::BeamBuilder());
        document->SetModified(false);
        std::vector<std::pair<int, QString>> shown;
        // Only ids go in here; AnswerDialog fills in the texts it finds under them.
        for (const auto& [id, text] : c.proposed) shown.emplace_back(id, QString());
        AnswerDialog(c.fields, &shown);
        Command(c.command);
        Settle();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].second.toStdString(), c.proposed[i].second) << "field " << shown[i].first;
        }
        // Stops the row here on failure, since back() below needs an object to exist.
        ASSERT_EQ(document->Objects().size(), 1u);
        EXPECT_EQ(Describe(document->Objects().back().get()), c.made);
        // A created object becomes the selection at once.
        EXPECT_EQ(document->Selection(), document->Objects().back().get());
        EXPECT_TRUE(document->IsModified());
        // The new object is drawn where a click finds it again.
        document->SetSelection(nullptr);
        Click(CenterOf(document->Objects().back().get()));
        EXPECT_EQ(document->Selection(), document->Objects().back().get());
    }
}

TEST_F(LaterObjects, ToolBarButtonsKeysAndTheContextMenuCreateThemToo)
{
    // The tool bar's spring button.
    AnswerDialog({{1003, "1"}});
    // Clicks the button widget that the tool bar made for the action, so the wiring from button to
    // command is tested as well.
    QTest::mouseClick(Window()->ToolBar()->widgetForAction(Window()->Action(ID_CREATE_SPRING)), Qt::LeftButton);
    Settle();
    ASSERT_EQ(document->Objects().size(), 1u);
    // Only the position was typed; 1000 and 0 are the proposed stiffnesses left untouched.
    EXPECT_EQ(Describe(document->Objects()[0].get()), "SpringSupport 1 1000 0");

    // Alt+M on the main window: a point moment.
    Activate();
    // The value field is left alone, so the moment keeps the proposed value 1. The objects pile up
    // in this test: this one is index 1 and the hinge below index 2.
    AnswerDialog({{1003, "2"}});
    QTest::keyClick(Window(), Qt::Key_M, Qt::AltModifier);
    Settle();
    ASSERT_EQ(document->Objects().size(), 2u);
    EXPECT_EQ(Describe(document->Objects()[1].get()), "PointMoment 2 1");

    // The context menu's hinge.
    WhenModalWidget([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                    [](QWidget* widget) {
                        auto* menu = static_cast<QMenu*>(widget);
                        for (QAction* action : menu->actions()) {
                            // The menu's actions carry their command id as data. Entries without
                            // data, such as separators, read as 0.
                            if (action->data().toInt() == ID_CREATE_HINGE) {
                                // Armed before the trigger, because triggering the action is what
                                // opens the dialog.
                                AnswerDialog({{1003, "6"}});
                                action->trigger();
                            }
                        }
                        // Triggering an action from code does not close its menu, so it is closed
                        // here.
                        menu->close();
                    },
                    "context menu");
    Click(QPoint(3, 3), Qt::RightButton);
    Settle();
    ASSERT_EQ(document->Objects().size(), 3u);
    EXPECT_EQ(Describe(document->Objects()[2].get()), "Hinge 6");
}

TEST_F(LaterObjects, TheBeamsRulesRefuseWithTheirReason)
{
    // Each row breaks one rule of the beam loaded below, with a moment at 4, a hinge at 6 and a
    // roller at 8. A hinge at 6.0000005 is 5e-7 away from the existing one and still counts as the
    // same place.
    const struct {
        const char* what;
        int command;
        Fields fields;
        const char* refusal;
    } cases[] = {
        {"hinge on a point moment", ID_CREATE_HINGE, {{1003, "4"}},
         "A hinge cannot stand on a fixed support, on a spring support with rotational stiffness or on a point "
         "moment."},
        {"second hinge", ID_CREATE_HINGE, {{1003, "6.0000005"}}, "There is a hinge at this place already."},
        {"point moment on a hinge", ID_CREATE_POINT_MOMENT, {{1003, "6"}}, "A point moment cannot stand on a hinge."},
        {"rotational spring on a hinge", ID_CREATE_SPRING, {{1003, "6"}, {1011, "0"}, {1012, "5"}},
         "A spring support with rotational stiffness cannot stand on a hinge."},
        {"spring on a roller", ID_CREATE_SPRING, {{1003, "8"}}, "There is a support at this place already."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reload(test::BeamBuilder().Moment(4.0, 1.0).InnerHinge(6.0).Roller(8.0));
        document->SetModified(false);
        MessageSeen seen;
        AnswerDialog(c.fields);
        // Both answers are armed before the command: first the dialog is accepted, then the
        // refusal appears in a message box.
        AnswerMessageBox(&seen);
        Command(c.command);
        Settle();
        EXPECT_EQ(seen.text.toStdString(), c.refusal);
        EXPECT_EQ(seen.caption, QStringLiteral("Error"));
        // The moment, the hinge and the roller are still the only objects.
        EXPECT_EQ(document->Objects().size(), 3u);
        EXPECT_FALSE(document->IsModified());
    }
}

TEST_F(LaterObjects, DoubleClickEditsEachInItsDialog)
{
    const struct {
        const char* what;
        // Builds the beam for the row. The object to edit must be added first, because the test
        // works on Objects()[0]; anything after it is there to provoke a refusal.
        std::function<void(test::BeamBuilder&)> add;
        // The texts expected when the dialog opens. The spring's 0.1 + 0.2 is 0.30000000000000004
        // as a double, and the field must show "0.3". An empty list compares nothing.
        std::vector<std::pair<int, const char*>> shown;
        Fields fields;
        // nullptr means the edit is accepted. This choice also decides whether a message box is
        // answered and whether the document must end up modified.
        const char* refusal;
        const char* after;
    } cases[] = {
        {"hinge moved", [](test::BeamBuilder& b) { b.InnerHinge(2.5); }, {{1003, "2.5"}}, {{1003, "3"}}, nullptr,
         "Hinge 3"},
        {"hinge onto the point moment", [](test::BeamBuilder& b) { b.InnerHinge(2.5).Moment(7.0, 1.0); },
         {{1003, "2.5"}}, {{1003, "7"}},
         "A hinge cannot stand on a fixed support, on a spring support with rotational stiffness or on a point "
         "moment.",
         "Hinge 2.5"},
        {"spring stiffer", [](test::BeamBuilder& b) { b.Spring(4.0, 0.1 + 0.2, 0.0); },
         {{1003, "4"}, {1011, "0.3"}, {1012, "0"}}, {{1011, "500"}, {1012, "7"}}, nullptr, "SpringSupport 4 500 7"},
        {"spring under a hinge takes up rotation", [](test::BeamBuilder& b) { b.Spring(4.0, 1.0, 0.0).InnerHinge(4.0); },
         {}, {{1012, "7"}}, "A spring support with rotational stiffness cannot stand on a hinge.",
         "SpringSupport 4 1 0"},
        {"point moment turned round", [](test::BeamBuilder& b) { b.Moment(5.0, 12.5); },
         {{1003, "5"}, {1009, "12.5"}}, {{1009, "-12.5"}}, nullptr, "PointMoment 5 -12.5"},
        {"varying load longer", [](test::BeamBuilder& b) { b.Varying(1.0, 2.0, 3.0, 4.0); },
         {{1003, "1"}, {1005, "2"}, {1009, "3"}, {1010, "4"}}, {{1005, "5"}, {1010, "0"}}, nullptr,
         "VaryingDistributedLoad 1 5 3 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::BeamBuilder beam;
        c.add(beam);
        Reload(beam);
        document->SetModified(false);
        const ObjectCast* object = document->Objects()[0].get();
        Click(CenterOf(object));
        // Checked before the double click so that the right dialog is answered. It matters most
        // where a spring and a hinge both stand at 4 and the click must pick the spring.
        ASSERT_EQ(document->Selection(), object);

        std::vector<std::pair<int, QString>> shown;
        for (const auto& [id, text] : c.shown) shown.emplace_back(id, QString());
        MessageSeen seen;
        // Fields not listed keep what they show: setting 1005 to 5 and 1010 to 0 turns the load 1
        // 2 3 4 into 1 5 3 0.
        AnswerDialog(c.fields, &shown);
        if (c.refusal != nullptr) AnswerMessageBox(&seen);
        DoubleClick(CenterOf(object));
        Settle();

        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].second.toStdString(), c.shown[i].second) << "field " << shown[i].first;
        }
        // Read from the document again instead of through the earlier pointer, so the check does
        // not depend on the edit keeping the same object instance.
        EXPECT_EQ(Describe(document->Objects()[0].get()), c.after);
        EXPECT_EQ(document->Selection(), document->Objects()[0].get());
        EXPECT_EQ(seen.text.toStdString(), c.refusal != nullptr ? c.refusal : "");
        // Only an accepted edit marks the document as modified; a refused one leaves the object
        // and the flag as they were.
        EXPECT_EQ(document->IsModified(), c.refusal == nullptr);
    }
}

TEST_F(LaterObjects, TheUserGuideDescribesThemWithAPictureOfEach)
{
    Activate();
    QTest::keyClick(Window(), Qt::Key_F1);
    HelpWindow* help = Window()->Help();
    // Must stop the test here, since the lines below use the pointer.
    ASSERT_NE(help, nullptr);
    const QString text = help->toPlainText();
    for (const char* name : {"Spring Support", "Hinge", "Varying Distributed Load", "Point Moment", "Alt+T"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
    }
    for (const char* picture : {"symbol-spring.png", "symbol-hinge.png", "symbol-varying.png", "symbol-moment.png"}) {
        // The guide names its pictures relative to its index page, so the name is resolved against
        // that address to get the full resource URL.
        const QUrl url = HelpWindow::IndexUrl().resolved(QUrl(QString::fromLatin1(picture)));
        const QVariant image = help->document()->resource(QTextDocument::ImageResource, url);
        // A picture that cannot be found or decoded gives a null image, so this catches a missing
        // file as well as a broken one.
        EXPECT_FALSE(image.value<QImage>().isNull()) << picture;
    }
}

}  // namespace
}  // namespace stavon
