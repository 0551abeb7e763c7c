/*
 * Runs edits of a beam document and checks what each leaves behind: the modified flag, the
 * listener calls, the commands handed to a history and the bytes a save gives. A table of
 * operations drives two parameterised tests, each starting from a freshly built six-entry beam.
 * Saved bytes stand for the whole state, so a refused edit or an undo is judged by comparing them
 * with a copy taken earlier. Separate tests follow the selection through a replacement, refused
 * places, and the length rules with their exact messages. A history must be attached before the
 * edit, or there is no command to undo.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/beamedits.h"
#include "document/document.h"
#include "document/documenthistory.h"
#include "document/kinddescription.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The checks here are EXPECT because gtest's ASSERT macros return without a value and so cannot
// stand in a function that returns bytes.
Bytes Saved(Document& doc)
{
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(doc.SaveToBytes(&bytes, &error)) << error;
    return bytes;
}

// A beam with one object of each kind, and an empty entry as files may hold.
std::unique_ptr<Document> EveryKind()
{
    // The order of the calls fixes the indices the tests use: 0 fixed, 1 hinged, 2 the empty
    // entry, 3 roller, 4 point load, 5 distributed load. The distributed load starts at 2 and is 4
    // long, so it ends at 6.
    return test::BeamBuilder(10.0)
        .Fixed(0.0)
        .Hinged(4.0)
        .Add(nullptr)
        .Roller(10.0)
        .Point(5.0, 10.0)
        .Distributed(2.0, 3.0, 4.0)
        .Build();
}

// Holds a plain function pointer, so the lambdas in the table can capture nothing and take what
// they need from the document. The name also becomes part of the test's name.
struct Operation {
    const char* name;
    // Runs the operation on the document; true when it changed the beam.
    bool (*run)(Document&);
};

// An entry must really alter the beam from EveryKind, since both tests assert that it returns
// true. The supports therefore go to free places, such as 7 and 6, and the new length differs from
// 10.
const Operation kOperations[] = {
    {"add a support", [](Document& d) { return d.AddObject(std::make_unique<HingedSupport>(7.0)); }},
    {"add a load", [](Document& d) { return d.AddObject(std::make_unique<PointLoad>(1.0, -2.0)); }},
    {"delete the selection",
     [](Document& d) {
         // Selecting happens while the listener is attached, so the expected count of one also
         // requires that a selection alone notifies nobody.
         d.SetSelection(d.Objects()[1].get());
         return d.DeleteSelection();
     }},
    {"remove the first object", [](Document& d) { return d.RemoveObject(d.Objects()[0].get()); }},
    {"edit a load",
     [](Document& d) {
         return d.ReplaceObject(d.Objects()[4].get(), std::make_unique<PointLoad>(6.0, 1.0), "Edit Point Load") ==
                PlacementProblem::None;
     }},
    {"move a support",
     [](Document& d) {
         return d.ReplaceObject(d.Objects()[1].get(), std::make_unique<HingedSupport>(6.0), "Edit Hinged Support") ==
                PlacementProblem::None;
     }},
    {"properties", [](Document& d) { return d.SetProperties({70000.0, 1234.0, 5.0}); }},
    {"lengthen the beam", [](Document& d) { return d.SetBeamLength(12.5); }},
};

class DocumentOperation : public ::testing::TestWithParam<Operation> {};

// Every change marks the document modified and tells each listener exactly once.
TEST_P(DocumentOperation, MarksModifiedAndNotifiesOnce)
{
    auto doc = EveryKind();
    ASSERT_FALSE(doc->IsModified());
    int notified = 0;
    doc->AddUpdateListener([&] { ++notified; });
    const std::uint64_t revision = doc->Revision();
    doc->SetSelection(nullptr);
    // An operation that did nothing would make the checks below meaningless, so the test stops
    // here.
    ASSERT_TRUE(GetParam().run(*doc));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(notified, 1);
    EXPECT_GT(doc->Revision(), revision);
}

// A history that keeps every command and says the beam is clean until the first one.
struct KeptCommands : DocumentHistory {
    // Owns the commands, while Undo and Redo only borrow one by reference. Nothing is removed on
    // undo, so the same command can be replayed.
    std::vector<std::unique_ptr<DocumentCommand>> commands;
    bool clean = true;
    void Push(std::unique_ptr<DocumentCommand> command) override
    {
        commands.push_back(std::move(command));
        clean = false;
    }
    bool IsClean() const override { return clean; }
    void MarkClean() override { clean = true; }
    void MarkUnclean() override { clean = false; }
};

// Each change is one command that an undo history keeps: reverting it gives the beam back
// exactly (the saved bytes), applying it again gives the changed beam exactly.
TEST_P(DocumentOperation, RevertsAndReappliesExactly)
{
    auto doc = EveryKind();
    KeptCommands kept;
    std::vector<std::unique_ptr<DocumentCommand>>& history = kept.commands;
    doc->SetHistory(&kept);
    const Bytes before = Saved(*doc);
    ASSERT_TRUE(GetParam().run(*doc));
    // Guards the history[0] used below, and shows that an edit is not split over several commands.
    ASSERT_EQ(history.size(), 1u);
    const Bytes after = Saved(*doc);
    // Without a visible difference in the bytes, the comparisons after Undo and Redo would pass
    // even if those calls did nothing.
    EXPECT_NE(after, before);

    // Attached after the operation, so it counts just the three replays below: undo, redo, undo.
    int notified = 0;
    doc->AddUpdateListener([&] { ++notified; });
    doc->Undo(*history[0]);
    EXPECT_EQ(Saved(*doc), before);
    doc->Redo(*history[0]);
    EXPECT_EQ(Saved(*doc), after);
    // A second undo shows that Redo leaves the command fit to be reverted again.
    doc->Undo(*history[0]);
    EXPECT_EQ(Saved(*doc), before);
    EXPECT_EQ(notified, 3);
    EXPECT_FALSE(history[0]->Name().empty());
}

INSTANTIATE_TEST_SUITE_P(Document, DocumentOperation, ::testing::ValuesIn(kOperations),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // gtest takes only letters, digits and underscores in a parameter
                             // name, so "add a support" becomes "add_a_support".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// Plain tests can share this suite name because the parameterised ones are registered under the
// prefix, as "Document/DocumentOperation".
TEST(DocumentOperation, ReplacingKeepsTheSelectionOnTheReplacement)
{
    auto doc = EveryKind();
    doc->SetSelection(doc->Objects()[4].get());
    ASSERT_EQ(doc->ReplaceObject(doc->Objects()[4].get(), std::make_unique<PointLoad>(6.0, 1.0), "Edit Point Load"),
              PlacementProblem::None);
    // The list is read again after the edit, so a selection still pointing at the replaced object
    // would not match.
    EXPECT_EQ(doc->Selection(), doc->Objects()[4].get());
    EXPECT_EQ(doc->Selection()->Kind(), ObjectKind::PointLoad);
}

TEST(DocumentOperation, MovingASupportOntoAnotherSupportsPlaceIsRefused)
{
    auto doc = EveryKind();
    const Bytes before = Saved(*doc);
    int notified = 0;
    doc->AddUpdateListener([&] { ++notified; });
    // ReplaceObject takes ownership of the new object, so a case holds a factory instead of an
    // object. The explicit unique_ptr of the base gives the lambdas the return type the pointer
    // needs.
    struct Case {
        std::size_t index;
        std::unique_ptr<ObjectCast> (*make)();
        // Nearly equal places count as one: 5e-7 is refused because of the fixed support at 0. A
        // load must fit whole: one starting at 8 with length 3 would end at 11 on a beam of 10.
        PlacementProblem problem;
    } cases[] = {
        {1, [] { return std::unique_ptr<ObjectCast>(new HingedSupport(10.0)); }, PlacementProblem::OccupiedPlace},
        {1, [] { return std::unique_ptr<ObjectCast>(new HingedSupport(5e-7)); }, PlacementProblem::OccupiedPlace},
        {3, [] { return std::unique_ptr<ObjectCast>(new RollerSupport(4.0)); }, PlacementProblem::OccupiedPlace},
        {0, [] { return std::unique_ptr<ObjectCast>(new FixedSupport(10.0)); }, PlacementProblem::OccupiedPlace},
        {1, [] { return std::unique_ptr<ObjectCast>(new HingedSupport(10.5)); }, PlacementProblem::OutsideBeam},
        {4, [] { return std::unique_ptr<ObjectCast>(new PointLoad(-1.0, 1.0)); }, PlacementProblem::OutsideBeam},
        {5, [] { return std::unique_ptr<ObjectCast>(new LinearDistributedLoad(8.0, 1.0, 3.0)); },
         PlacementProblem::OutsideBeam},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(doc->ReplaceObject(doc->Objects()[c.index].get(), c.make(), "Edit"), c.problem);
    }
    // Checked once after the loop, which also shows that the indices in the cases stayed valid
    // from one refusal to the next.
    EXPECT_EQ(Saved(*doc), before);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(notified, 0);
    // A support may stay where it is.
    EXPECT_EQ(doc->ReplaceObject(doc->Objects()[1].get(), std::make_unique<HingedSupport>(4.0), "Edit"),
              PlacementProblem::None);
}

TEST(DocumentOperation, AnUndoneDeletionPutsTheObjectBackAtItsPlace)
{
    auto doc = EveryKind();
    KeptCommands kept;
    std::vector<std::unique_ptr<DocumentCommand>>& history = kept.commands;
    doc->SetHistory(&kept);
    doc->SetSelection(doc->Objects()[4].get());
    ASSERT_TRUE(doc->DeleteSelection());
    EXPECT_EQ(history.back()->Name(), "Delete Point Load");
    doc->Undo(*history.back());
    ASSERT_EQ(doc->Objects().size(), 6u);
    EXPECT_EQ(doc->Objects()[4]->Kind(), ObjectKind::PointLoad);
    // The distributed load behind it shows that the point load was inserted at index 4, not
    // appended.
    EXPECT_EQ(doc->Objects()[5]->Kind(), ObjectKind::LinearDistributedLoad);
}

// A new length is refused when it is not a positive number or when it would leave objects
// outside the beam, each named with its place; nothing changes then.
TEST(BeamLength, AShorterBeamThatWouldLeaveObjectsOutsideIsRefusedWithTheirNames)
{
    const double inf = std::numeric_limits<double>::infinity();
    // At 6 the distributed load just fits, as it ends at 6, and only the roller is named. At 5.5
    // that load is named too, and at 4.5 also the point load at 5, in list order; the hinged
    // support at 4 still fits.
    const struct {
        double length;
        const char* reason;  // empty: taken
    } cases[] = {
        {0.0, "The beam length must be a positive number."},
        {-10.0, "The beam length must be a positive number."},
        {inf, "The beam length must be a positive number."},
        {std::nan(""), "The beam length must be a positive number."},
        {10.0, ""},
        {25.0, ""},
        {6.0, "A beam of 6 m would leave outside it: the roller support at 10 m."},
        {5.5, "A beam of 5.5 m would leave outside it: the roller support at 10 m, the linear distributed load from 2 "
              "to 6 m."},
        {4.5, "A beam of 4.5 m would leave outside it: the roller support at 10 m, the point load at 5 m, the linear "
              "distributed load from 2 to 6 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // A taken length alters the beam, so each case starts from a new one.
        auto doc = EveryKind();
        const Bytes before = Saved(*doc);
        EXPECT_EQ(doc->LengthReason(c.length), c.reason);
        // Length 10 has no reason against it, yet the call returns false because the beam already
        // has that length.
        EXPECT_EQ(doc->SetBeamLength(c.length), std::string(c.reason).empty() && c.length != 10.0);
        if (std::string(c.reason).empty()) continue;
        EXPECT_EQ(Saved(*doc), before);
        EXPECT_FALSE(doc->IsModified());
    }
    // A hinge must keep its distance from the new end.
    auto hinged = test::BeamBuilder(10.0).Fixed(0.0).InnerHinge(6.0).Build();
    // Unlike a support, a hinge may not stand at the very end, but a millimetre of beam beyond it
    // is enough.
    EXPECT_EQ(hinged->LengthReason(6.0), "A beam of 6 m would leave outside it: the hinge at 6 m.");
    EXPECT_EQ(hinged->LengthReason(6.001), "");
}

// A fixed support at the right end goes with the end, in one step that undo takes back
// whole; it may not be taken onto a support standing at the new end.
TEST(BeamLength, AClampAtTheRightEndGoesWithTheEnd)
{
    auto doc = test::BeamBuilder(10.0).Hinged(0.0).Roller(6.0).Fixed(10.0).Point(3.0, 1.0).Build();
    KeptCommands kept;
    doc->SetHistory(&kept);
    EXPECT_EQ(doc->LengthReason(6.0), "A beam of 6 m would take the fixed support at the right end onto the support "
                                      "at 6 m.");
    const Bytes before = Saved(*doc);
    ASSERT_TRUE(doc->SetBeamLength(8.0));
    // The new length and the move of the fixed support must come as one command, or a single undo
    // would restore half of the change.
    ASSERT_EQ(kept.commands.size(), 1u);
    EXPECT_EQ(kept.commands[0]->Name(), "Beam Length");
    EXPECT_EQ(doc->BeamLength(), 8.0);
    EXPECT_EQ(PlaceOf(*doc->Objects()[2]), 8.0);
    EXPECT_EQ(PlaceOf(*doc->Objects()[1]), 6.0);
    EXPECT_EQ(doc->Analysis().Status(), AnalysisStatus::Analysed);
    doc->Undo(*kept.commands[0]);
    EXPECT_EQ(Saved(*doc), before);
    // Brings the length back to 8, which the repeated call below relies on.
    doc->Redo(*kept.commands[0]);
    EXPECT_EQ(PlaceOf(*doc->Objects()[2]), 8.0);
    // The same length again is no step.
    EXPECT_FALSE(doc->SetBeamLength(8.0));
    EXPECT_EQ(kept.commands.size(), 1u);
}

}  // namespace
}  // namespace stavon
