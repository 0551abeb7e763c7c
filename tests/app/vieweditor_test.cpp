/*
 * Drives the editing of a beam through the program's window, with create commands, clicks, the
 * context menu, the Delete key, view toggles and the properties dialog, and checks the document
 * afterwards. The Editing fixture opens a beam of 10 m and counts the document's updates. Add and
 * Reload put objects in place without a dialog, and Describe turns an object into text that a
 * table of cases can hold. A modal dialog holds up the command that opens it, so its answer is
 * arranged first and the command, click or key follows. The document owns the objects; the tests
 * borrow pointers, which a reload or an edit makes stale.
 */
#include <memory>
#include <string>

#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/beambuilder.h"

#include "view/commandids.h"
#include "app/fixedsupportdialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/pointloaddialog.h"
#include "app/propertiesdialog.h"
#include "app/rollersupportdialog.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "tests/app/apptesting.h"
#include "view/picturerenderer.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::AppTest;
using testing::Field;
using testing::FillAndAccept;
using testing::MenuItems;
using testing::MessageSeen;
using testing::NoModalGuard;
using testing::WhenModal;
using testing::WhenModalWidget;

using Fields = std::vector<std::pair<int, QString>>;

// Answers the next dialog of the program: radio button (fixed support: 1001 left, 1002
// right) or fields, then OK.
void AnswerDialog(const Fields& fields, int radio = 0)
{
    // Call this before the command that opens the dialog. The answer runs after this function has
    // returned, so the lambda holds copies of fields and radio; references would dangle.
    WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                    [fields, radio](QWidget* widget) {
                        auto* dialog = static_cast<CDialog*>(widget);
                        // With radio 0 no button is clicked and the choice the dialog proposes
                        // stands.
                        if (radio != 0) QTest::mouseClick(dialog->GetDlgItem(radio), Qt::LeftButton);
                        // Controls that are not named in fields keep the text the dialog opened
                        // with.
                        FillAndAccept(dialog, fields);
                    },
                    "dialog");
}

// Puts an object on the beam through the document's own operation.
template <class T>
const T* Add(Document* document, double position, double value = 0.0, double length = 0.0)
{
    std::unique_ptr<T> object;
    // The constructors differ in their parameters, so the choice is made at compile time; a plain
    // if would have to compile the three calls for every T. Supports take a position alone, and
    // value and length are ignored for them.
    if constexpr (std::is_same_v<T, PointLoad>) object = std::make_unique<T>(position, value);
    else if constexpr (std::is_same_v<T, LinearDistributedLoad>) object = std::make_unique<T>(position, value, length);
    else object = std::make_unique<T>(position);
    // Taken before the move, which leaves the unique_ptr empty. The document owns the object from
    // then on, and the caller's pointer holds until that object is removed or replaced.
    const T* raw = object.get();
    // An EXPECT, because a fatal ASSERT can stand only in a function that returns void.
    EXPECT_TRUE(document->AddObject(std::move(object)));
    return raw;
}

// Replaces the beam's objects as opening a file would: no rules, no selection.
void Reload(Document* document, const test::BeamBuilder& beam)
{
    // Pointers to the objects held before this call must be fetched again from Objects()
    // afterwards.
    beam.LoadInto(*document);
    document->UpdateAllViews();
}

std::string Describe(const ObjectCast* object)
{
    if (object == nullptr) return "none";
    std::string text(object->ClassName());
    if (object->ClassName() == "PointLoad" || object->ClassName() == "LinearDistributedLoad") {
        const auto* load = static_cast<const LoadCast*>(object);
        text += " " + std::to_string(load->Position()) + " " + std::to_string(load->Value());
        if (object->ClassName() == "LinearDistributedLoad") text += " " + std::to_string(load->Length());
    } else {
        // Whatever is not one of the two loads above is cast to a support without a check, so
        // another kind of object needs a branch of its own first.
        text += " " + std::to_string(static_cast<const SupportCast*>(object)->Position());
    }
    return text;
}

// Gives each test a fresh beam of 10 m, its window and its document, and a count of the document's
// updates. The pointers are borrowed from the program and are not deleted here.
class Editing : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The length matters to the tests: the refusals they expect say "from 0 to 10 m", and the
        // right end is expected at 10.000000.
        window = NewBeam(QStringLiteral("10"));
        document = window->GetDocument();
        // Setup steps can raise the count as well, so a test sets updates to 0 right before the
        // action it measures.
        document->AddUpdateListener([this] { ++updates; });
    }

    BeamWindow* window = nullptr;
    Document* document = nullptr;
    int updates = 0;
};

// Runs each create command on a newly loaded beam, answers its dialog, and expects either a new
// selected object or an error message with objects, selection and modified flag left as they were.
TEST_F(Editing, CreateCommandsCheckTheRangeAndTheFreePlace)
{
    // What stands on the beam before the command. The roller at 4 m also tests nearness: a hinged
    // support typed at 4.0000005, 5e-7 m away, is refused as being at the same place.
    enum Setup { Empty, HingedAtZero, RollerAtFour };
    const struct {
        const char* what;
        Setup setup;
        int command;
        // As the cases show, 1003 is the position, 1005 the length and 1009 the value. A field
        // left out keeps the dialog's proposal: a point load given only position 4 is made with
        // value 1, and a distributed load given only position 3 with value 1 and length 0.
        Fields fields;
        int radio;
        const char* refusal;  // null: the object is made and selected
        // The new object as Describe writes it; it is not looked at when a refusal is expected.
        const char* made;
    } cases[] = {
        {"fixed, left", Empty, ID_CREATE_FIXED, {}, 0, nullptr, "FixedSupport 0.000000"},
        {"fixed, right", Empty, ID_CREATE_FIXED, {}, 1002, nullptr, "FixedSupport 10.000000"},
        {"fixed where a support stands", HingedAtZero, ID_CREATE_FIXED, {}, 0, "Could not create fixed support. There is a support at this place already.", ""},
        {"hinged at the right end", Empty, ID_CREATE_HINGED, {{1003, "10"}}, 0, nullptr, "HingedSupport 10.000000"},
        {"hinged past the end", Empty, ID_CREATE_HINGED, {{1003, "10.001"}}, 0, "Could not create hinged support. Support position not in beam range. The beam runs from 0 to 10 m.", ""},
        {"hinged before the start", Empty, ID_CREATE_HINGED, {{1003, "-0.5"}}, 0, "Could not create hinged support. Support position not in beam range. The beam runs from 0 to 10 m.", ""},
        {"hinged on a roller", RollerAtFour, ID_CREATE_HINGED, {{1003, "4.0000005"}}, 0,
         "Could not create hinged support. There is a support at this place already.", ""},
        {"roller at the start", Empty, ID_CREATE_ROLLER, {{1003, "0"}}, 0, nullptr, "RollerSupport 0.000000"},
        {"roller past the end", Empty, ID_CREATE_ROLLER, {{1003, "11"}}, 0, "Could not create roller support. Support position not in beam range. The beam runs from 0 to 10 m.", ""},
        {"point load at the end", Empty, ID_CREATE_POINT_LOAD, {{1003, "10"}, {1009, "-3"}}, 0, nullptr,
         "PointLoad 10.000000 -3.000000"},
        {"point load on a support", RollerAtFour, ID_CREATE_POINT_LOAD, {{1003, "4"}}, 0, nullptr,
         "PointLoad 4.000000 1.000000"},
        {"point load outside", Empty, ID_CREATE_POINT_LOAD, {{1003, "-1"}}, 0, "Could not create point load. Point load not in beam range. The beam runs from 0 to 10 m.", ""},
        {"distributed load of length 0", Empty, ID_CREATE_DISTRIBUTED_LOAD, {{1003, "3"}}, 0, nullptr,
         "LinearDistributedLoad 3.000000 1.000000 0.000000"},
        {"distributed load to the end", Empty, ID_CREATE_DISTRIBUTED_LOAD, {{1003, "2"}, {1005, "8"}, {1009, "5"}}, 0,
         nullptr, "LinearDistributedLoad 2.000000 5.000000 8.000000"},
        {"distributed load past the end", Empty, ID_CREATE_DISTRIBUTED_LOAD, {{1003, "2"}, {1005, "8.5"}}, 0,
         "Could not create linear distributed load. Linear distributed load not in beam range. The beam runs from 0 to 10 m, and a load's length is 0 or more.", ""},
        {"distributed load of negative length", Empty, ID_CREATE_DISTRIBUTED_LOAD, {{1003, "5"}, {1005, "-1"}}, 0,
         "Could not create linear distributed load. Linear distributed load not in beam range. The beam runs from 0 to 10 m, and a load's length is 0 or more.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reload(document, test::BeamBuilder());
        const ObjectCast* before = nullptr;
        if (c.setup == HingedAtZero) before = Add<HingedSupport>(document, 0.0);
        if (c.setup == RollerAtFour) before = Add<RollerSupport>(document, 4.0);
        // Selects the support from the setup, or nothing on an empty beam, so that a refused
        // command can be seen to keep the earlier selection.
        document->SetSelection(before);
        // Cleared after the setup, so that the flag tells about the command alone.
        document->SetModified(false);
        const std::size_t count = document->Objects().size();
        updates = 0;

        MessageSeen seen;
        AnswerDialog(c.fields, c.radio);
        // Arranged only when a refusal is expected, and before the command, because the message
        // box appears while the command is still running.
        if (c.refusal != nullptr) AnswerMessageBox(&seen);
        Command(c.command);
        Settle();

        // One update is expected whether the object is made or refused.
        EXPECT_EQ(updates, 1);
        if (c.refusal == nullptr) {
            ASSERT_EQ(document->Objects().size(), count + 1);
            // A new object goes to the end of the list, so back() is the one just made.
            EXPECT_EQ(Describe(document->Objects().back().get()), c.made);
            EXPECT_EQ(document->Selection(), document->Objects().back().get());
            EXPECT_TRUE(document->IsModified());
            EXPECT_TRUE(Window()->Action(ID_EDIT_DELETE)->isEnabled());
        } else {
            EXPECT_EQ(seen.text.toStdString(), c.refusal);
            EXPECT_EQ(seen.caption, QStringLiteral("Error"));
            EXPECT_EQ(seen.icon, QMessageBox::Critical);
            EXPECT_EQ(document->Objects().size(), count);
            EXPECT_EQ(document->Selection(), before);
            EXPECT_FALSE(document->IsModified());
        }
    }
}

// Cancelling a create dialog still brings one update, but adds no object and leaves the document
// unmodified.
TEST_F(Editing, CancelledCreateChangesNothingButRedraws)
{
    for (int command : {ID_CREATE_FIXED, ID_CREATE_HINGED, ID_CREATE_ROLLER, ID_CREATE_POINT_LOAD,
                        ID_CREATE_DISTRIBUTED_LOAD}) {
        updates = 0;
        WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                        [](QWidget* widget) { static_cast<QDialog*>(widget)->reject(); }, "dialog");
        Command(command);
        EXPECT_EQ(updates, 1) << command;
    }
    EXPECT_TRUE(document->Objects().empty());
    EXPECT_FALSE(document->IsModified());
}

// Where symbols overlap, the place in the document's list decides which one a click selects. The
// test loads the same pair in both orders and clicks the same point.
TEST_F(Editing, ClickSelectsTheFirstObjectInListOrderAndEmptySpaceClearsIt)
{
    // A fixed support and a hinged support at the left end overlap there (a file can hold
    // such a pair).
    Reload(document, test::BeamBuilder().Fixed(0.0).Hinged(0.0).Point(7.0, 2.0));
    const ObjectCast* fixed = document->Objects()[0].get();
    const ObjectCast* hinged = document->Objects()[1].get();
    const ObjectCast* load = document->Objects()[2].get();
    View* view = Active()->GetView();
    // Worked out once and used again after the reload below, which puts the load at 7 m again on a
    // beam of the same length.
    const QPoint onLoad = CenterOf(load);
    const CRect a = view->RectangleOf(fixed);
    const CRect b = view->RectangleOf(hinged);
    // The common part of two rectangles runs from the larger left and top to the smaller right and
    // bottom. Spans of 10 to 30 and 20 to 40 share 20 to 30, and the click goes to the middle, 25.
    const CRect both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    ASSERT_FALSE(both.IsRectEmpty()) << "the two symbols do not overlap";
    const QPoint overlap((both.left + both.right) / 2, (both.top + both.bottom) / 2);

    Click(overlap);
    EXPECT_EQ(document->Selection(), fixed);
    // The same two supports the other way round: now the hinged one is first and must win, which
    // rules out a preference for fixed supports.
    Reload(document, test::BeamBuilder().Hinged(0.0).Fixed(0.0).Point(7.0, 2.0));
    Click(overlap);
    EXPECT_EQ(document->Selection(), document->Objects()[0].get());
    EXPECT_EQ(document->Selection()->Kind(), ObjectKind::HingedSupport);
    // The reload replaced the objects, so the load has to be fetched again before it is compared
    // with the selection.
    load = document->Objects()[2].get();
    Click(onLoad);
    EXPECT_EQ(document->Selection(), load);
    EXPECT_TRUE(Window()->Action(ID_EDIT_DELETE)->isEnabled());

    // A point 5 pixels in from the lower left corner of the view, away from the symbols.
    Click(QPoint(5, Active()->GetView()->ClientSize().height() - 5));
    EXPECT_EQ(document->Selection(), nullptr);
    EXPECT_FALSE(Window()->Action(ID_EDIT_DELETE)->isEnabled());
    EXPECT_FALSE(document->IsModified());

    // A window that hides the beam has nothing to hit.
    Command(ID_VIEW_BEAM);
    // The selection is already empty here, so a hit on the hidden load would show as a selection.
    Click(onLoad);
    EXPECT_EQ(document->Selection(), nullptr);
}

// Guards against hit rectangles shared between windows: the document is painted last at the narrow
// window's size, then the first window is clicked where it shows the load itself.
TEST_F(Editing, HitRectanglesFollowTheWindowThatIsClicked)
{
    const auto* load = Add<PointLoad>(document, 9.0, 2.0);
    // Taken while the first window is the active one, before the second window exists.
    const QPoint wide = CenterOf(load);
    // A narrower second window lays the beam out smaller; its last paint must not decide
    // where the first window is hit.
    Command(ID_WINDOW_NEW);
    BeamWindow* narrow = Active();
    narrow->resize(420, 300);
    // Paints at the narrow size right away, so that the narrow layout is surely the latest one
    // when the click comes.
    RenderPicture(*document, narrow->GetView()->Modes(), narrow->GetView()->ClientSize());
    Window()->MdiArea()->setActiveSubWindow(window);
    Click(wide);
    EXPECT_EQ(document->Selection(), load);
}

TEST_F(Editing, ContextMenuOffersTheCreateCommandsAndDeleteOnlyWithASelection)
{
    // The load is added without being selected, so the first menu must list Delete as off.
    const auto* load = Add<PointLoad>(document, 5.0, 1.0);
    const QPoint onLoad = CenterOf(load);
    QStringList items;
    WhenModalWidget([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                    [&items](QWidget* widget) {
                        items = MenuItems(static_cast<QMenu*>(widget));
                        widget->close();
                    },
                    "context menu");
    Click(QPoint(3, 3), Qt::RightButton);
    // In these texts the shortcut follows a tab, "-" is a separator and "(off)" marks a disabled
    // item.
    EXPECT_EQ(items, QStringList({"&Fixed Support\tAlt+X", "&Hinged Support\tAlt+N", "&Roller Support\tAlt+R",
                                  "&Spring Support\tAlt+S", "Hin&ge\tAlt+G", "-", "&Point Load\tAlt+P",
                                  "Linear &Distributed Load\tAlt+L", "&Varying Distributed Load\tAlt+T", "Point &Moment\tAlt+M", "-",
                                  "&Delete\tDel (off)"}));

    // A right click never changes the selection; Delete from the menu removes it.
    Click(onLoad);
    // An ASSERT, since the rest of the test deletes whatever is selected.
    ASSERT_EQ(document->Selection(), load);
    WhenModalWidget([](QWidget* widget) { return qobject_cast<QMenu*>(widget) != nullptr; },
                    [&items](QWidget* widget) {
                        auto* menu = static_cast<QMenu*>(widget);
                        items = MenuItems(menu);
                        // Delete is the last item of the menu, as the list above shows, so items
                        // added after it would break this step.
                        menu->actions().last()->trigger();
                        menu->close();
                    },
                    "context menu");
    Click(QPoint(3, 3), Qt::RightButton);
    Settle();
    EXPECT_EQ(items.last(), QStringLiteral("&Delete\tDel"));
    EXPECT_TRUE(document->Objects().empty());
    EXPECT_EQ(document->Selection(), nullptr);
    EXPECT_TRUE(document->IsModified());
}

// Opens the dialog by a double click on the object's symbol, checks what it shows, answers it, and
// compares the object at the same place in the list with the expected text.
TEST_F(Editing, DoubleClickEditsTheObjectInItsDialog)
{
    const struct {
        const char* what;
        // Puts the objects on the beam and returns the one to be edited, which need not be the
        // first in the list.
        std::function<const ObjectCast*(Document*)> make;
        // The texts are rounded for display: the value 0.1 + 0.2, stored as 0.30000000000000004,
        // is expected to read "0.3".
        std::vector<std::pair<int, const char*>> shown;  // field texts when the dialog opens
        Fields fields;
        int radio;
        const char* refusal;
        const char* after;
    } cases[] = {
        {"fixed support to the right end", [](Document* d) { return Add<FixedSupport>(d, 0.0); }, {}, {}, 1002,
         nullptr, "FixedSupport 10.000000"},
        {"fixed support not exactly at 0 proposes the right end",
         [](Document* d) { return Add<FixedSupport>(d, 1e-9); }, {}, {}, 0, nullptr, "FixedSupport 10.000000"},
        {"hinged support onto another support", [](Document* d) {
             // Added first, so the hinged support under edit has index 1 and the place 6 m is
             // taken.
             Add<RollerSupport>(d, 6.0);
             return Add<HingedSupport>(d, 2.0);
         },
         {{1003, "2"}}, {{1003, "6"}}, 0, "Could not create hinged support. There is a support at this place already.", "HingedSupport 2.000000"},
        {"fixed support onto a roller at the other end", [](Document* d) {
             Add<RollerSupport>(d, 10.0);
             return Add<FixedSupport>(d, 0.0);
         },
         {}, {}, 1002, "Could not create fixed support. There is a support at this place already.", "FixedSupport 0.000000"},
        {"roller support outside", [](Document* d) { return Add<RollerSupport>(d, 2.0); }, {{1003, "2"}},
         {{1003, "12"}}, 0, "Support position not in beam range. The beam runs from 0 to 10 m.", "RollerSupport 2.000000"},
        {"point load", [](Document* d) { return Add<PointLoad>(d, 1.5, 0.1 + 0.2); },
         {{1003, "1.5"}, {1009, "0.3"}}, {{1003, "0"}, {1009, "7"}}, 0, nullptr, "PointLoad 0.000000 7.000000"},
        {"point load outside", [](Document* d) { return Add<PointLoad>(d, 1.5, 2.0); }, {},
         {{1003, "-0.1"}, {1009, "7"}}, 0, "Point load not in beam range. The beam runs from 0 to 10 m.", "PointLoad 1.500000 2.000000"},
        {"distributed load to length 0", [](Document* d) { return Add<LinearDistributedLoad>(d, 1.0, 2.0, 3.0); },
         {{1003, "1"}, {1005, "3"}, {1009, "2"}}, {{1005, "0"}}, 0, nullptr,
         "LinearDistributedLoad 1.000000 2.000000 0.000000"},
        {"distributed load past the end", [](Document* d) { return Add<LinearDistributedLoad>(d, 1.0, 2.0, 3.0); },
         {}, {{1003, "5"}, {1005, "6"}}, 0, "Linear distributed load not in beam range. The beam runs from 0 to 10 m, and a load's length is 0 or more.",
         "LinearDistributedLoad 1.000000 2.000000 3.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reload(document, test::BeamBuilder());
        const ObjectCast* object = c.make(document);
        // Noted before the edit, because the pointer cannot be used to find the object once its
        // copy has taken its place.
        const long index = document->IndexOf(object);
        const bool fixed = object->Kind() == ObjectKind::FixedSupport;
        // An exact comparison on purpose: a support at 1e-9 does not count as standing at 0, so
        // the dialog proposes the right end, and a plain OK moves it to 10.
        const bool startsAtZero = fixed && static_cast<const SupportCast*>(object)->Position() == 0.0;
        document->SetModified(false);
        const QPoint at = CenterOf(object);

        std::vector<std::pair<int, QString>> shown;
        bool proposedLeft = true;
        MessageSeen seen;
        // The locals can be captured by reference because the dialog opens and closes within this
        // turn of the loop.
        WhenModalWidget([](QWidget* widget) { return qobject_cast<CDialog*>(widget) != nullptr; },
                        [&, fields = c.fields, radio = c.radio](QWidget* widget) {
                            auto* dialog = static_cast<CDialog*>(widget);
                            // Read before anything is typed, so these are the texts the dialog
                            // opened with.
                            for (const auto& [id, text] : c.shown) shown.emplace_back(id, Field(dialog, id)->text());
                            // Dialogs without this radio button leave proposedLeft untouched; it
                            // is checked for fixed supports alone.
                            if (auto* left = qobject_cast<QRadioButton*>(dialog->GetDlgItem(1001))) {
                                proposedLeft = left->isChecked();
                            }
                            if (radio != 0) QTest::mouseClick(dialog->GetDlgItem(radio), Qt::LeftButton);
                            FillAndAccept(dialog, fields);
                        },
                        "dialog");
        if (c.refusal != nullptr) AnswerMessageBox(&seen);
        DoubleClick(at);
        Settle();

        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].second.toStdString(), c.shown[i].second) << "field " << shown[i].first;
        }
        if (fixed) {
            EXPECT_EQ(proposedLeft, startsAtZero);
        }
        // An edit replaces the object by its edited copy, which stays selected.
        EXPECT_EQ(Describe(document->Objects().at(index).get()), c.after);
        EXPECT_EQ(document->Selection(), document->Objects().at(index).get());
        // Without a refusal no message box is awaited, and the text stays empty.
        EXPECT_EQ(seen.text.toStdString(), c.refusal != nullptr ? c.refusal : "");
        EXPECT_EQ(document->IsModified(), c.refusal == nullptr);
    }
}

TEST_F(Editing, DoubleClickOnEmptySpaceOpensNothing)
{
    Add<HingedSupport>(document, 5.0);
    // Created before the double click, so that it is in place while the click is handled.
    NoModalGuard guard;
    DoubleClick(QPoint(3, 3));
    EXPECT_EQ(document->Selection(), nullptr);
}

TEST_F(Editing, DeleteKeyRemovesTheSelectionAndIsGreyedWithoutOne)
{
    // Two supports, so that the second press of the key, with nothing selected, would have
    // something left to remove by mistake.
    const auto* first = Add<RollerSupport>(document, 3.0);
    Add<RollerSupport>(document, 6.0);
    Click(CenterOf(first));
    ASSERT_EQ(document->Selection(), first);
    updates = 0;
    QTest::keyClick(Active()->GetView(), Qt::Key_Delete);
    EXPECT_EQ(document->Objects().size(), 1u);
    EXPECT_EQ(document->Selection(), nullptr);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(document->IsModified());
    EXPECT_FALSE(Window()->Action(ID_EDIT_DELETE)->isEnabled());
    // Greyed, the key does nothing.
    QTest::keyClick(Active()->GetView(), Qt::Key_Delete);
    EXPECT_EQ(document->Objects().size(), 1u);
}

// Each toggle must flip its flag in the view and the check mark in the menu together, with one
// update and no change to the document.
TEST_F(Editing, ModeTogglesRedrawAllViewsAndMarkNothing)
{
    const struct {
        int command;
        // A pointer to a member of DisplayModes, so that one loop can read a different flag for
        // each command through view->Modes().*flag.
        bool DisplayModes::*flag;
        bool initially;
    } modes[] = {
        {ID_VIEW_BEAM, &DisplayModes::m_showBeam, true},
        {ID_VIEW_SHEAR, &DisplayModes::m_showShearForce, false},
        {ID_VIEW_MOMENT, &DisplayModes::m_showBendingMoment, true},
        {ID_VIEW_DISPLACEMENT, &DisplayModes::m_showDisplacement, false},
        {ID_VIEW_VALUES, &DisplayModes::m_showValues, false},
    };
    View* view = window->GetView();
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.command);
        EXPECT_EQ(view->Modes().*mode.flag, mode.initially);
        EXPECT_EQ(Window()->Action(mode.command)->isChecked(), mode.initially);
        updates = 0;
        Command(mode.command);
        EXPECT_EQ(view->Modes().*mode.flag, !mode.initially);
        EXPECT_EQ(Window()->Action(mode.command)->isChecked(), !mode.initially);
        EXPECT_EQ(updates, 1);
    }
    EXPECT_FALSE(document->IsModified());
}

TEST_F(Editing, PropertiesShowTheDefaultsAndTakeOnlyRealChanges)
{
    QStringList shown;
    // Arranges the answer to the next properties dialog, so it comes before the command. The
    // fields are copied because the inner lambda runs after this one has returned, while shown
    // outlives both.
    auto answer = [&shown](std::vector<std::pair<int, QString>> fields, bool ok) {
        WhenModal<PropertiesDialog>([&shown, fields, ok](PropertiesDialog* dialog) {
            shown = QStringList{Field(dialog, 1008)->text(), Field(dialog, 1009)->text(), Field(dialog, 1010)->text()};
            if (ok) {
                FillAndAccept(dialog, fields);
            } else {
                dialog->reject();
            }
        });
    };
    answer({}, true);  // OK without an edit
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(shown, QStringList({"210000", "8360", "53.8"}));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->Elasticity(), 2.1e8);

    // Set back so that the count covers the cancelled dialog alone.
    updates = 0;
    answer({{1008, "1"}}, false);
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(updates, 1);  // redrawn after Cancel too
    EXPECT_EQ(document->Elasticity(), 2.1e8);
    EXPECT_FALSE(document->IsModified());

    answer({{1008, "70000"}, {1010, "20"}}, true);
    Command(ID_EDIT_PROPERTIES);
    EXPECT_EQ(document->Elasticity(), 7e7);
    // The inertia was left as shown and must keep its number exactly, without a rounding from cm⁴
    // and back.
    EXPECT_EQ(document->Inertia(), 8.36e-5);
    // 20 cm² is 0.002 m²; this comparison allows for the last digits of the conversion.
    EXPECT_DOUBLE_EQ(document->Area(), 0.002);
    EXPECT_TRUE(document->IsModified());
}

}  // namespace
}  // namespace stavon
