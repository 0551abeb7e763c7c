/*
 * Checks how a Document on a beam accepts, replaces, selects and deletes objects, reports changes,
 * arranges its loads in rows and supplies analysis curves. Objects reach a document by two routes:
 * AddObject, which applies the rules between objects, and LoadObjects, which passes them through a
 * BeamBuilder and so can set up arrangements those rules refuse. The small factories return
 * base-class pointers, so tables of captureless lambdas can build new objects for each case. The
 * tests create their own documents and share nothing that changes. RecordingDC gives text a fixed
 * width, which lets the expected load rows be worked out by hand.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/documentcommand.h"
#include "document/documenthistory.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "tests/support/beambuilder.h"
#include "tests/support/recordingdc.h"

namespace stavon {
namespace {

using test::RecordingDC;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The result is typed as ObjectCast so that lambdas building different supports all convert to the
// one function pointer type used in the case tables. T needs a constructor that takes just a
// position.
template <class T>
std::unique_ptr<ObjectCast> Support(double position)
{
    return std::make_unique<T>(position);
}

std::unique_ptr<ObjectCast> Point(double position, double value)
{
    return std::make_unique<PointLoad>(position, value);
}

// The order is position, value, length. VaryingDistributedLoad takes its length second, before its
// two values, so arguments can't be carried over from one to the other unchanged.
std::unique_ptr<ObjectCast> Band(double position, double value, double length)
{
    return std::make_unique<LinearDistributedLoad>(position, value, length);
}

// Reads objects into a document as a file would bring them, without the editing rules.
void LoadObjects(Document& doc, std::vector<std::unique_ptr<ObjectCast>> objects, double length = 10.0,
                 double elasticity = 2.1e8, double inertia = 8.36e-5)
{
    // The vector is taken by value and emptied into the builder, so callers hand it over with
    // std::move. Null entries are passed on too; several tests use them to check that a gap in the
    // object list is tolerated.
    test::BeamBuilder builder(length);
    builder.Section(elasticity, inertia);
    for (auto& o : objects) builder.Add(std::move(o));
    builder.LoadInto(doc);
}

TEST(Document, StartsWithTheDefaultsAndTheLengthAsked)
{
    Document doc(7.5);
    EXPECT_EQ(doc.BeamLength(), 7.5);
    EXPECT_EQ(doc.Elasticity(), 2.1e8);
    EXPECT_EQ(doc.Inertia(), 8.36e-5);
    EXPECT_EQ(doc.Area(), 0.00538);
    EXPECT_TRUE(doc.Objects().empty());
    EXPECT_EQ(doc.Selection(), nullptr);
    EXPECT_FALSE(doc.IsModified());
    // GetProperties converts to the dialog's units: elasticity is divided by 1e3 (2.1e8 to
    // 210000), inertia multiplied by 1e8 (8.36e-5 to 8360) and area by 1e4 (0.00538 to 53.8). The
    // conversion can round, so these three are compared with EXPECT_DOUBLE_EQ, while the stored
    // values above must match exactly.
    const PropertiesValues shown = doc.GetProperties();
    EXPECT_DOUBLE_EQ(shown.elasticity, 210000.0);
    EXPECT_DOUBLE_EQ(shown.inertia, 8360.0);
    EXPECT_DOUBLE_EQ(shown.area, 53.8);
    EXPECT_EQ(Document().BeamLength(), 10.0);
}

// Holds function pointers instead of finished objects, because a unique_ptr can't be copied out of
// the initializer lists the table is written with. The objects come into being when the loop calls
// the pointers.
struct AddCase {
    const char* what;
    std::vector<std::unique_ptr<ObjectCast> (*)()> present;
    std::unique_ptr<ObjectCast> (*candidate)();
    bool accepted;
};

TEST(Document, AddObjectRefusesASecondSupportAtOnePlaceOnly)
{
    // Two supports count as being at one place when they are closer than about 1e-6 m: 3.0000005
    // is 5e-7 from the roller and is refused, 3.000002 is 2e-6 away and is accepted. The rule
    // concerns pairs of concrete supports, so loads, null entries and a bare SupportCast don't
    // block a place.
    const AddCase cases[] = {
        {"hinged 5e-7 from a roller", {[] { return Support<RollerSupport>(3.0); }},
         [] { return Support<HingedSupport>(3.0000005); }, false},
        {"hinged 2e-6 from a roller", {[] { return Support<RollerSupport>(3.0); }},
         [] { return Support<HingedSupport>(3.000002); }, true},
        {"roller where a right fixed support stands", {[] { return Support<FixedSupport>(10.0); }},
         [] { return Support<RollerSupport>(10.0); }, false},
        {"right fixed support where a roller stands", {[] { return Support<RollerSupport>(10.0); }},
         [] { return Support<FixedSupport>(10.0); }, false},
        {"second point load at one place", {[] { return Point(4.0, 1.0); }}, [] { return Point(4.0, 2.0); }, true},
        {"load on a support", {[] { return Support<HingedSupport>(4.0); }}, [] { return Point(4.0, 2.0); }, true},
        {"support where a load stands", {[] { return Band(4.0, 1.0, 1.0); }},
         [] { return Support<HingedSupport>(4.0); }, true},
        {"support beside an empty entry", {[]() -> std::unique_ptr<ObjectCast> { return nullptr; }},
         [] { return Support<HingedSupport>(4.0); }, true},
        {"a base-class object at a support's place", {[] { return Support<HingedSupport>(0.0); }},
         [] { return std::unique_ptr<ObjectCast>(new SupportCast); }, true},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        std::vector<std::unique_ptr<ObjectCast>> present;
        for (auto make : c.present) present.push_back(make());
        LoadObjects(doc, std::move(present));
        // Counted after loading, so that a null entry kept in the list is part of the starting
        // number.
        const std::size_t before = doc.Objects().size();
        EXPECT_EQ(doc.AddObject(c.candidate()), c.accepted);
        EXPECT_EQ(doc.Objects().size(), before + (c.accepted ? 1 : 0));
        // For a refused candidate this also proves that loading leaves the document unmodified;
        // otherwise the flag would already be set before AddObject ran.
        EXPECT_EQ(doc.IsModified(), c.accepted);
    }
    Document doc;
    EXPECT_FALSE(doc.AddObject(nullptr));
}

// The rules of the later objects, for adding and for replacing. A case places the objects
// present as a file would (no rules), then offers the candidate.
std::unique_ptr<ObjectCast> Joint(double x)
{
    return std::make_unique<Hinge>(x);
}

// k resists displacement and kphi resists rotation. Whether kphi is zero decides if the spring can
// share its place with a hinge.
std::unique_ptr<ObjectCast> Spring(double x, double k, double kphi)
{
    return std::make_unique<SpringSupport>(x, k, kphi);
}

std::unique_ptr<ObjectCast> Moment(double x, double value)
{
    return std::make_unique<PointMoment>(x, value);
}

// The problem field is the answer expected from CheckPlacement. AddObject is more lenient about
// positions outside the beam, so its expected result is derived in the test and not stored here.
// The candidate pointer is called twice per case, because AddObject takes ownership of what it is
// given.
struct RuleCase {
    const char* what;
    std::vector<std::unique_ptr<ObjectCast> (*)()> present;
    std::unique_ptr<ObjectCast> (*candidate)();
    PlacementProblem problem;
};

// All cases run on the 10 m beam that LoadObjects makes by default, so 10.0 is the right end.
// Conflicts depend on the same small tolerance as occupied places: a moment at 4.0000005 still
// counts as being on the hinge at 4.0, while a hinge at 4.00001 is clear of a moment at 4.0.
const RuleCase kRuleCases[] = {
    // A hinge: inside the beam, 1e-6 m or more from both ends, one per place.
    {"hinge inside", {}, [] { return Joint(4.0); }, PlacementProblem::None},
    {"hinge at the left end", {}, [] { return Joint(0.0); }, PlacementProblem::OutsideBeam},
    {"hinge 5e-7 from the left end", {}, [] { return Joint(5e-7); }, PlacementProblem::OutsideBeam},
    {"hinge 1e-6 from the left end", {}, [] { return Joint(1e-6); }, PlacementProblem::None},
    {"hinge 5e-7 from the right end", {}, [] { return Joint(10.0 - 5e-7); }, PlacementProblem::OutsideBeam},
    {"hinge past the right end", {}, [] { return Joint(11.0); }, PlacementProblem::OutsideBeam},
    {"hinge at NaN", {}, [] { return Joint(kNaN); }, PlacementProblem::InvalidValue},
    {"second hinge 5e-7 away", {[] { return Joint(4.0); }}, [] { return Joint(4.0000005); },
     PlacementProblem::OccupiedPlace},
    {"second hinge 2e-6 away", {[] { return Joint(4.0); }}, [] { return Joint(4.000002); }, PlacementProblem::None},
    // What a hinge may stand on, and what not.
    {"hinge on a hinged support", {[] { return Support<HingedSupport>(4.0); }}, [] { return Joint(4.0); },
     PlacementProblem::None},
    {"hinge on a roller", {[] { return Support<RollerSupport>(4.0); }}, [] { return Joint(4.0); },
     PlacementProblem::None},
    {"hinge on a spring without rotational stiffness", {[] { return Spring(4.0, 100.0, 0.0); }},
     [] { return Joint(4.0); }, PlacementProblem::None},
    {"hinge on a rotational spring", {[] { return Spring(4.0, 100.0, 5.0); }}, [] { return Joint(4.0); },
     PlacementProblem::HingeConflict},
    {"hinge on a fixed support inside the beam (from a file)", {[] { return Support<FixedSupport>(4.0); }},
     [] { return Joint(4.0); }, PlacementProblem::HingeConflict},
    {"hinge on a point moment", {[] { return Moment(4.0, 1.0); }}, [] { return Joint(4.0); },
     PlacementProblem::HingeConflict},
    {"hinge beside a point moment", {[] { return Moment(4.0, 1.0); }}, [] { return Joint(4.00001); },
     PlacementProblem::None},
    {"hinge on a point load and a varying load", {[] { return Point(4.0, 1.0); }, [] {
         // This load covers 4 m to 6 m, so the hinge stands exactly at its start. Loads may begin
         // at a hinge or run across it; a point moment is the exception, since it can't be
         // assigned to one side of the joint.
         return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(4.0, 2.0, 1.0, 2.0));
     }},
     [] { return Joint(4.0); }, PlacementProblem::None},
    {"point moment on a hinge", {[] { return Joint(4.0); }}, [] { return Moment(4.0000005, 1.0); },
     PlacementProblem::HingeConflict},
    {"fixed support on a hinge", {[] { return Joint(4.0); }}, [] { return Support<FixedSupport>(4.0); },
     PlacementProblem::HingeConflict},
    {"rotational spring on a hinge", {[] { return Joint(4.0); }}, [] { return Spring(4.0, 0.0, 1.0); },
     PlacementProblem::HingeConflict},
    {"spring on a hinge", {[] { return Joint(4.0); }}, [] { return Spring(4.0, 1.0, 0.0); },
     PlacementProblem::None},
    {"roller on a hinge", {[] { return Joint(4.0); }}, [] { return Support<RollerSupport>(4.0); },
     PlacementProblem::None},
    // A spring support: one support per place, values finite and >= 0, not both 0.
    {"spring on a roller", {[] { return Support<RollerSupport>(4.0); }}, [] { return Spring(4.0, 1.0, 0.0); },
     PlacementProblem::OccupiedPlace},
    {"roller on a spring", {[] { return Spring(4.0, 1.0, 0.0); }}, [] { return Support<RollerSupport>(4.0); },
     PlacementProblem::OccupiedPlace},
    {"spring at the right end", {}, [] { return Spring(10.0, 1.0, 1.0); }, PlacementProblem::None},
    {"spring past the end", {}, [] { return Spring(10.5, 1.0, 1.0); }, PlacementProblem::OutsideBeam},
    {"spring without stiffness", {}, [] { return Spring(4.0, 0.0, 0.0); }, PlacementProblem::InvalidValue},
    {"spring with negative stiffness", {}, [] { return Spring(4.0, -1.0, 2.0); }, PlacementProblem::InvalidValue},
    {"spring with infinite rotational stiffness", {}, [] { return Spring(4.0, 1.0, kInf); },
     PlacementProblem::InvalidValue},
    {"spring with NaN stiffness", {}, [] { return Spring(4.0, kNaN, 1.0); }, PlacementProblem::InvalidValue},
    // Loads: a varying load reaches no further than the beam.
    {"varying load over the beam", {}, [] {
         // Position 0 plus length 10 reaches exactly the end of the beam, which is still inside.
         // The two end values may differ in sign.
         return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(0.0, 10.0, 1.0, -1.0));
     },
     PlacementProblem::None},
    {"varying load past the end", {}, [] {
         // The start at 8 m is on the beam, but 8 + 3 = 11 m is past its end, so the far end has
         // to be checked as well.
         return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(8.0, 3.0, 1.0, 2.0));
     },
     PlacementProblem::OutsideBeam},
    {"varying load of negative length", {}, [] {
         // Here 8 - 1 = 7 m would lie on the beam, so comparing the two ends with the beam isn't
         // enough: a negative length must be rejected for itself, and it is reported as
         // OutsideBeam.
         return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(8.0, -1.0, 1.0, 2.0));
     },
     PlacementProblem::OutsideBeam},
    {"point moment at the end", {}, [] { return Moment(10.0, -2.0); }, PlacementProblem::None},
    {"point moment before the beam", {}, [] { return Moment(-0.1, -2.0); }, PlacementProblem::OutsideBeam},
};

TEST(DocumentRules, PlacingTheLaterObjects)
{
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.what);
        Document doc;
        std::vector<std::unique_ptr<ObjectCast>> present;
        // The objects already present bypass the rules on purpose. A fixed support in the middle
        // of the beam, for example, is a state that the table describes as coming from a file.
        for (auto make : c.present) present.push_back(make());
        LoadObjects(doc, std::move(present));
        const auto candidate = c.candidate();
        // The second argument names an object to leave out of the comparison, as is needed when
        // one is being replaced. Null means the candidate is compared with everything present.
        EXPECT_EQ(doc.CheckPlacement(*candidate, nullptr), c.problem);
        // Adding checks the rules between the objects; the range of a position is the
        // dialog's, except a hinge's distance to the ends.
        const bool rangeOnly = c.problem == PlacementProblem::OutsideBeam && candidate->Kind() != ObjectKind::Hinge;
        const std::size_t before = doc.Objects().size();
        // A spring at 10.5 m on the 10 m beam shows the difference: CheckPlacement answers
        // OutsideBeam, yet AddObject takes it and the count grows by one. A hinge at 11 m gets the
        // same answer from CheckPlacement and is refused by AddObject as well.
        EXPECT_EQ(doc.AddObject(c.candidate()), c.problem == PlacementProblem::None || rangeOnly);
        EXPECT_EQ(doc.Objects().size(), before + (c.problem == PlacementProblem::None || rangeOnly ? 1 : 0));
    }
}

TEST(DocumentRules, ReplacingKeepsTheRulesAndIgnoresTheObjectReplaced)
{
    Document doc;
    LoadObjects(doc, {}, 10.0);
    // The order of these three calls fixes the indices 0, 1 and 2 used for the rest of the test.
    // The spring may join the hinge at 4 m because its rotational stiffness is 0.
    ASSERT_TRUE(doc.AddObject(Joint(4.0)));
    ASSERT_TRUE(doc.AddObject(Spring(4.0, 100.0, 0.0)));
    ASSERT_TRUE(doc.AddObject(Moment(6.0, 1.0)));
    // ReplaceObject identifies its target by address, so these pointers must refer to objects
    // currently in the document. They don't own anything.
    const ObjectCast* hinge = doc.Objects()[0].get();
    const ObjectCast* spring = doc.Objects()[1].get();
    const ObjectCast* moment = doc.Objects()[2].get();

    // A spring under a hinge may not take up rotational stiffness; it may change its force.
    EXPECT_EQ(doc.ReplaceObject(spring, Spring(4.0, 100.0, 1.0), "Edit"), PlacementProblem::HingeConflict);
    // Without the rotational part there is no conflict with the hinge, but a spring with both
    // stiffnesses 0 is invalid in itself, so a different problem is reported.
    EXPECT_EQ(doc.ReplaceObject(spring, Spring(4.0, 0.0, 0.0), "Edit"), PlacementProblem::InvalidValue);
    EXPECT_EQ(doc.ReplaceObject(spring, Spring(4.0, 250.0, 0.0), "Edit"), PlacementProblem::None);
    // After an accepted replacement the object is looked up again at the same index, and the
    // earlier pointer is no longer relied on. Refused replacements leave the old pointer valid,
    // which is why it is reused between the failing calls.
    spring = doc.Objects()[1].get();
    // A hinge may stay where it is, and may not move onto the point moment or an end.
    EXPECT_EQ(doc.ReplaceObject(hinge, Joint(4.0), "Edit"), PlacementProblem::None);
    hinge = doc.Objects()[0].get();
    EXPECT_EQ(doc.ReplaceObject(hinge, Joint(6.0), "Edit"), PlacementProblem::HingeConflict);
    EXPECT_EQ(doc.ReplaceObject(hinge, Joint(10.0), "Edit"), PlacementProblem::OutsideBeam);
    // The point moment may not move onto the hinge; it may change its value where it is.
    EXPECT_EQ(doc.ReplaceObject(moment, Moment(4.0, 1.0), "Edit"), PlacementProblem::HingeConflict);
    EXPECT_EQ(doc.ReplaceObject(moment, Moment(6.0, -1.0), "Edit"), PlacementProblem::None);
    // The final state shows that the refused attempts left no trace: the moment has the value of
    // its one accepted edit, and the spring still has 250. The casts rely on replacement keeping
    // the objects at their indices.
    EXPECT_EQ(static_cast<const PointMoment&>(*doc.Objects()[2]).Value(), -1.0);
    EXPECT_EQ(static_cast<const SpringSupport&>(*doc.Objects()[1]).Stiffness(), 250.0);
}

TEST(DocumentRules, ArrangeLoadLevelsPutsTheLaterLoadsInRows)
{
    // At 10 device units per metre: the varying load reaches from -9 - 28 to 90 + 28 + 35 - 2
    // (123), the point moment at 5 m from 50 - 13 to 50 + 8 + 28 (86): they collide. The
    // moment at 10 m starts at 87, clear of the one at 5 m, and shares its row. The hinge and
    // the spring are no loads.
    Document doc;
    ASSERT_TRUE(doc.AddObject(std::make_unique<VaryingDistributedLoad>(0.0, 9.0, 1.0, 10.0)));
    ASSERT_TRUE(doc.AddObject(Joint(3.0)));
    ASSERT_TRUE(doc.AddObject(Moment(5.0, 1.5)));
    ASSERT_TRUE(doc.AddObject(Spring(9.5, 1.0, 0.0)));
    ASSERT_TRUE(doc.AddObject(Moment(10.0, 1.5)));
    RecordingDC dc;
    // The output has one entry per object, not per load, and 0 marks an object that takes no row.
    // The varying load is the widest and gets row 1. Both moments overlap it and move to row 2,
    // where one ends at 86 and the next starts at 87.
    std::vector<int> levels;
    EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0, &levels), 2);
    EXPECT_EQ(levels, (std::vector<int>{1, 0, 2, 0, 2}));
}

TEST(Document, DeleteSelectionRemovesTheSelectedObject)
{
    Document doc;
    doc.AddObject(Support<HingedSupport>(0.0));
    doc.AddObject(Point(5.0, 1.0));
    // The two additions marked the document modified. Resetting the flag here lets the following
    // checks tell whether a failed deletion or a selection sets it again.
    doc.SetModified(false);
    EXPECT_FALSE(doc.DeleteSelection());
    EXPECT_FALSE(doc.IsModified());

    doc.SetSelection(doc.Objects()[1].get());
    EXPECT_FALSE(doc.IsModified());  // selecting is no change of the beam
    EXPECT_TRUE(doc.DeleteSelection());
    EXPECT_EQ(doc.Selection(), nullptr);
    // This is an ASSERT because the next line reads element 0, which would be out of bounds if the
    // list were empty.
    ASSERT_EQ(doc.Objects().size(), 1u);
    EXPECT_EQ(doc.Objects()[0]->ClassName(), "HingedSupport");
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, OnlyChangesOfTheBeamMarkItModified)
{
    Document doc;
    doc.AddObject(Support<FixedSupport>(0.0));
    doc.AddObject(Point(5.0, 1.0));
    // Sets the baseline: from here to the next IsModified check, nothing may raise the flag,
    // whether it is a calculation, a selection, a refused addition or properties that come out
    // equal.
    doc.SetModified(false);
    RecordingDC dc;
    std::vector<int> levels;
    doc.ArrangeLoadLevels(&dc, 10.0, &levels);
    doc.RunAnalysis();
    doc.SetSelection(doc.Objects()[0].get());
    doc.UpdateAllViews();
    // Refused because the fixed support already stands at 0 m. A refusal must not count as a
    // change.
    EXPECT_FALSE(doc.AddObject(Support<HingedSupport>(0.0)));
    // The values go to dialog units and back. Rounding on the way must not make them look
    // different, or pressing OK without an edit would mark the document modified.
    EXPECT_FALSE(doc.SetProperties(doc.GetProperties()));
    EXPECT_FALSE(doc.SetProperties({210000.0, 8360.0, 53.8}));  // as the dialog reads its own text
    EXPECT_FALSE(doc.IsModified());

    EXPECT_TRUE(doc.SetProperties({210000.0, 8360.0, 20.0}));
    EXPECT_TRUE(doc.IsModified());
    // 20 in dialog units is 20 / 1e4 = 0.002 as stored. Elasticity and inertia are compared
    // exactly below, so an edit to the area must not disturb the other two by a rounding error.
    EXPECT_EQ(doc.Area(), 0.002);
    EXPECT_EQ(doc.Elasticity(), 2.1e8);
    EXPECT_EQ(doc.Inertia(), 8.36e-5);
}

TEST(Document, SetPropertiesTakesAnyValuesAsOneChange)
{
    Document doc;
    int updates = 0;
    doc.AddUpdateListener([&] { ++updates; });
    // All three values differ from the defaults, yet the listener must hear a single update, so
    // views never see a half-changed section. The stored values follow from the unit factors:
    // 70000 * 1e3 = 7e7, 1e4 / 1e8 = 1e-4 and -1 / 1e4 = -1e-4.
    EXPECT_TRUE(doc.SetProperties({70000.0, 1e4, -1.0}));  // any sign and size is taken
    EXPECT_EQ(doc.Elasticity(), 7e7);
    EXPECT_EQ(doc.Inertia(), 1e-4);
    EXPECT_EQ(doc.Area(), -1e-4);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(updates, 1);
}

TEST(Document, SelectionListenersHearOfEachDifferentSelectionOnly)
{
    Document doc;
    doc.AddObject(Support<HingedSupport>(0.0));
    doc.AddObject(Point(5.0, 1.0));
    std::vector<const ObjectCast*> heard;
    int updates = 0;
    // The listener gets no argument and asks the document itself, so the recorded pointers also
    // prove that the new selection is in place before the listeners are called.
    const int id = doc.AddSelectionListener([&] { heard.push_back(doc.Selection()); });
    doc.AddUpdateListener([&] { ++updates; });
    const ObjectCast* load = doc.Objects()[1].get();

    doc.SetSelection(load);
    doc.SetSelection(load);           // the same: nothing to tell
    // Never added to the document. Selecting it while the load is selected clears the selection,
    // which counts as a change and accounts for the nullptr in the expected list. The later
    // SetSelection(nullptr) then finds nothing selected and stays silent.
    const PointLoad stranger(1.0, 1.0);
    doc.SetSelection(&stranger);       // not on the beam: selects nothing
    doc.SetSelection(nullptr);         // nothing already
    EXPECT_EQ(heard, (std::vector<const ObjectCast*>{load, nullptr}));
    EXPECT_EQ(updates, 0);             // selecting is no change of the beam

    // Deleting the selected object clears the selection as part of the change.
    doc.SetSelection(load);
    // Selecting the load again has just been reported, so the record is emptied before the
    // deletion is observed.
    heard.clear();
    EXPECT_TRUE(doc.DeleteSelection());
    // Deletion is announced to the update listeners alone. A view that follows the selection
    // therefore has to look at it again on an update as well.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(updates, 1);

    doc.RemoveSelectionListener(id);
    // This is a real change of selection, so silence here shows that the listener is gone and not
    // that there was nothing to report.
    doc.SetSelection(doc.Objects()[0].get());
    EXPECT_TRUE(heard.empty());
}

// A history that keeps the commands it gets.
class KeptHistory : public DocumentHistory {
public:
    // Takes ownership of the command and stores it without running it or offering a way to undo
    // it. Storing a command makes the history unclean, which is what IsModified then reports.
    void Push(std::unique_ptr<DocumentCommand> command) override { commands.push_back(std::move(command)); clean = false; }
    bool IsClean() const override { return clean; }
    void MarkClean() override { clean = true; }
    void MarkUnclean() override { clean = false; }
    std::vector<std::unique_ptr<DocumentCommand>> commands;
    // Starts out true, so a false value right after SetHistory can only come from the document
    // passing on its modified state.
    bool clean = true;
};

TEST(Document, ModifiedIsTheHistorysWordAndSurvivesAChangeOfHistory)
{
    Document doc;
    EXPECT_FALSE(doc.IsModified());
    doc.AddObject(Point(5.0, 1.0));
    EXPECT_TRUE(doc.IsModified());

    // A history taking over a changed beam starts unclean; the commands go to it.
    KeptHistory history;
    // The document gets a plain pointer and doesn't own the history. This local is declared after
    // doc and is destroyed before it, so the test detaches it again with SetHistory(nullptr)
    // before leaving.
    doc.SetHistory(&history);
    EXPECT_FALSE(history.IsClean());
    EXPECT_TRUE(doc.IsModified());
    doc.SetModified(false);
    EXPECT_TRUE(history.IsClean());
    doc.AddObject(Point(6.0, 1.0));
    // The count is one, not two: the addition made before the switch isn't handed over to the new
    // history.
    EXPECT_EQ(history.commands.size(), 1u);
    EXPECT_TRUE(doc.IsModified());
    // The stored command is still there, but the document asks the history and keeps no flag of
    // its own beside it.
    history.MarkClean();  // the history alone decides
    EXPECT_FALSE(doc.IsModified());

    // Back to the document's own: still clean; a change makes it modified again.
    doc.SetHistory(nullptr);
    EXPECT_FALSE(doc.IsModified());
    doc.AddObject(Point(7.0, 1.0));
    EXPECT_TRUE(doc.IsModified());
    // The kept history didn't grow, so the last addition went to the document's own history.
    EXPECT_EQ(history.commands.size(), 1u);
}

TEST(Document, UpdateAllViewsCallsTheListenersRegisteredAtThatMoment)
{
    Document doc;
    std::vector<int> calls;
    // Captured by reference, because the first listener needs the id of the second, which isn't
    // known until that one has been registered.
    int second = 0;
    doc.AddUpdateListener([&] {
        calls.push_back(1);
        doc.RemoveUpdateListener(second);
    });
    second = doc.AddUpdateListener([&] { calls.push_back(2); });
    const int third = doc.AddUpdateListener([&] { calls.push_back(3); });
    // Covers removal before the call; the first listener covers removal during it. In both cases
    // the removed listener must not run, so UpdateAllViews has to check registrations while it
    // goes through the list.
    doc.RemoveUpdateListener(third);
    doc.UpdateAllViews();
    EXPECT_EQ(calls, std::vector<int>{1});
}

// ArrangeLoadLevels with the recording context: 7 units per label character, 10 units per
// metre, so a point load with value "1.00" at x m has the extent [10x - 9, 10x + 26].
TEST(Document, ArrangeLoadLevelsWithoutLoadsReturnsOne)
{
    Document doc;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(Support<HingedSupport>(0.0));
    // Null entries get a level of 0 and keep their slot in the output, so that an index into the
    // levels always matches the same index into Objects().
    objects.push_back(nullptr);
    LoadObjects(doc, std::move(objects));
    RecordingDC dc;
    std::vector<int> levels;
    EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0, &levels), 1);
    EXPECT_EQ(levels, (std::vector<int>{0, 0}));
}

// Extents include their ends. The point load at 1 m covers 1 to 36. One at 4.5 m starts at 45 - 9
// = 36, touches it and moves to row 2, while one at 4.6 m starts at 37 and can share row 1.
TEST(Document, ArrangeLoadLevelsPutsOverlappingLabelsInRowsWidestFirst)
{
    // The last case traced: the band is widest and takes row 1. The load at 1 m (1 to 36) overlaps
    // it and gets row 2, the load at 2 m (11 to 46) overlaps both and gets row 3, and the load at
    // 8 m (71 to 106) is clear of the band and returns to row 1. The expected levels are listed in
    // order of insertion, without the support's entry.
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<ObjectCast> (*)()> loads;
        std::vector<int> levels;
        int rows;
    } cases[] = {
        {"overlapping: the wider gets row 1", {[] { return Point(1.0, 1.0); }, [] { return Band(0.0, 1.0, 2.0); }}, {2, 1}, 2},
        {"disjoint: both in row 1", {[] { return Point(1.0, 1.0); }, [] { return Point(5.0, 1.0); }}, {1, 1}, 1},
        {"touching ends overlap", {[] { return Point(1.0, 1.0); }, [] { return Point(4.5, 1.0); }}, {1, 2}, 2},
        {"just apart", {[] { return Point(1.0, 1.0); }, [] { return Point(4.6, 1.0); }}, {1, 1}, 1},
        {"equal widths: earlier first", {[] { return Point(1.0, 1.0); }, [] { return Point(1.0, 2.0); }}, {1, 2}, 2},
        {"three in a heap, a gap fills row 1",
         {[] { return Point(1.0, 1.0); }, [] { return Point(2.0, 1.0); }, [] { return Point(8.0, 1.0); },
          [] { return Band(0.0, 1.0, 3.0); }},
         {2, 3, 1, 1},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        // The support takes index 0, so its level of 0 is checked separately and the slice
        // compared below starts at the second entry.
        doc.AddObject(Support<HingedSupport>(0.0));
        for (auto make : c.loads) doc.AddObject(make());
        RecordingDC dc;
        std::vector<int> all(9, 9);  // replaced, not appended to
        EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0, &all), c.rows);
        ASSERT_EQ(all.size(), doc.Objects().size());
        EXPECT_EQ(all[0], 0);
        const std::vector<int> levels(all.begin() + 1, all.end());
        EXPECT_EQ(levels, c.levels);
    }
}

// A plain LoadCast is treated like an object that is no load: it gets level 0 and takes no space,
// so the point load still lands in row 1.
TEST(Document, ArrangeLoadLevelsIgnoresTheLoadBaseClass)
{
    Document doc;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(std::make_unique<LoadCast>());
    LoadObjects(doc, std::move(objects));
    doc.AddObject(Point(1.0, 1.0));
    RecordingDC dc;
    std::vector<int> levels;
    EXPECT_EQ(doc.ArrangeLoadLevels(&dc, 10.0, &levels), 1);
    EXPECT_EQ(levels, (std::vector<int>{0, 1}));
}

// The expected values are the start of the piece, its length and then the coefficients K0 to K4 of
// a polynomial in the distance from the start of the piece, not from the start of the beam. Seven
// numbers must be given, since the loop doesn't check the size.
void ExpectPiece(const CVerlaufsstueck& p, std::vector<double> expected)
{
    const double got[] = {p.Anfang, p.Stuecklaenge, p.K0, p.K1, p.K2, p.K3, p.K4};
    for (std::size_t i = 0; i < 7; ++i) {
        // The absolute part covers expected zeros, where a relative tolerance would be zero too.
        // The relative part allows for the expected coefficients being written with about seven
        // digits.
        EXPECT_NEAR(got[i], expected[i], 1e-9 + 1e-6 * std::fabs(expected[i])) << "field " << i;
    }
}

// E I = 21000 kNm^2 for the results below.
void UseTextbookSection(Document& doc)
{
    // In stored units this is 2.1e8 * 1e-4 = 21000. The area is read back and passed on, so it
    // stays as it was.
    doc.SetProperties({210000.0, 10000.0, doc.GetProperties().area});
}

TEST(Document, RunAnalysisCopiesTheCurvesFromLeftToRight)
{
    Document doc;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(Support<HingedSupport>(0.0));
    objects.push_back(nullptr);
    objects.push_back(Support<RollerSupport>(10.0));
    objects.push_back(Band(0.0, 1.0, 10.0));
    LoadObjects(doc, std::move(objects), 10.0, 2.1e8, 1e-4);
    ASSERT_TRUE(doc.RunAnalysis());
    const AnalysisResult& result = doc.Analysis();
    ASSERT_EQ(result.ShearForce().size(), 1u);
    ExpectPiece(result.ShearForce()[0], {0, 10, 5, -1, 0, 0, 0});
    // With load q = 1 over L = 10 the left reaction is qL / 2 = 5, giving a shear of 5 - x and a
    // moment of 5x - 0.5x^2. The deflection below has qL^3 / 24EI = 1000 / 504000 = 0.001984127 as
    // its linear coefficient.
    ExpectPiece(result.BendingMoment()[0], {0, 10, 0, 5, -0.5, 0, 0});
    ExpectPiece(result.Displacement()[0], {0, 10, 0, 0.001984127, 0, -0.00003968254, 0.000001984127});

    Document point;
    UseTextbookSection(point);
    point.AddObject(Support<HingedSupport>(0.0));
    point.AddObject(Support<HingedSupport>(10.0));
    point.AddObject(Point(5.0, 1.0));
    point.RunAnalysis();
    // The load in the middle splits the beam at 5 m. The second moment piece starts at the peak PL
    // / 4 = 2.5 and falls by 0.5 per metre to 0 at the right support.
    ASSERT_EQ(point.Analysis().ShearForce().size(), 2u);
    ASSERT_EQ(point.Analysis().BendingMoment().size(), 2u);
    ASSERT_EQ(point.Analysis().Displacement().size(), 2u);
    ExpectPiece(point.Analysis().ShearForce()[0], {0, 5, 0.5, 0, 0, 0, 0});
    ExpectPiece(point.Analysis().ShearForce()[1], {5, 5, -0.5, 0, 0, 0, 0});
    ExpectPiece(point.Analysis().BendingMoment()[1], {5, 5, 2.5, -0.5, 0, 0, 0});

    Document cantilever;
    UseTextbookSection(cantilever);
    cantilever.AddObject(Support<FixedSupport>(0.0));
    cantilever.AddObject(Point(10.0, 1.0));
    cantilever.RunAnalysis();
    // A load at the very end of the beam adds no further piece. The quadratic coefficient is PL /
    // 2EI = 10 / 42000 and the cubic one is -P / 6EI = -1 / 126000.
    ASSERT_EQ(cantilever.Analysis().Displacement().size(), 1u);
    ExpectPiece(cantilever.Analysis().Displacement()[0], {0, 10, 0, 0, 0.0002380952, -0.000007936508, 0});
    // A second run without a change keeps the result: nothing is solved again.
    const std::size_t solved = cantilever.SolveCount();
    cantilever.RunAnalysis();
    EXPECT_EQ(cantilever.Analysis().ShearForce().size(), 1u);
    EXPECT_EQ(cantilever.SolveCount(), solved);
}

// Supports without a finite place stand nowhere and are left out; a load with a number
// that is not finite is never left out silently: the beam is not analysed and says why.
TEST(Document, NonFiniteSupportsAreLeftOutAndNonFiniteLoadsStopTheAnalysis)
{
    // A function and not a shared vector, because loading moves the objects away and several
    // documents need the same set.
    auto base = [] {
        std::vector<std::unique_ptr<ObjectCast>> objects;
        objects.push_back(Support<HingedSupport>(0.0));
        objects.push_back(Support<HingedSupport>(10.0));
        objects.push_back(Band(2.0, 3.0, 4.0));
        objects.push_back(Point(7.0, 5.0));
        return objects;
    };
    Document clean;
    LoadObjects(clean, base(), 10.0, 2.1e8, 1e-4);

    Document hostile;
    std::vector<std::unique_ptr<ObjectCast>> objects = base();
    objects.push_back(Support<FixedSupport>(kNaN));
    objects.push_back(Support<HingedSupport>(kInf));
    objects.push_back(Support<RollerSupport>(-kInf));
    LoadObjects(hostile, std::move(objects), 10.0, 2.1e8, 1e-4);

    // The result is read without calling RunAnalysis first, so Analysis must be usable straight
    // after loading.
    const auto& h = hostile.Analysis();
    const auto& c = clean.Analysis();
    ASSERT_EQ(c.ShearForce().size(), 4u);
    // The band carries 3 * 4 = 12 centred at 4 m and the point load 5 at 7 m, so the left reaction
    // is 12 * 0.6 + 5 * 0.3 = 8.7. The load positions 2, 6 and 7 m divide the beam into the four
    // pieces expected above.
    EXPECT_NEAR(c.ShearForce()[0].K0, 8.7, 1e-9);
    ASSERT_EQ(h.ShearForce().size(), c.ShearForce().size());
    for (std::size_t i = 0; i < c.ShearForce().size(); ++i) {
        // Compared exactly: supports that are left out must not influence the calculation at all,
        // not even by rounding.
        EXPECT_EQ(h.ShearForce()[i].K0, c.ShearForce()[i].K0);
        EXPECT_EQ(h.Displacement()[i].K4, c.Displacement()[i].K4);
    }

    const std::function<std::unique_ptr<ObjectCast>()> badLoads[] = {
        [] { return Point(kNaN, 1.0); },
        [] { return Point(5.0, kInf); },
        [] { return Band(kNaN, 1.0, 1.0); },
        [] { return Band(1.0, kNaN, 1.0); },
        [] { return Band(1.0, 1.0, -kInf); },
        [] { return Moment(5.0, kNaN); },
        [] { return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(1.0, 2.0, 1.0, kInf)); },
        [] { return std::unique_ptr<ObjectCast>(new VaryingDistributedLoad(1.0, kNaN, 1.0, 1.0)); },
    };
    for (const auto& bad : badLoads) {
        Document doc;
        std::vector<std::unique_ptr<ObjectCast>> withBad = base();
        // The rest of the beam is sound, so the status below can only be caused by this one load.
        // The curves must then be empty; a result that ignores the load would be misleading.
        withBad.push_back(bad());
        LoadObjects(doc, std::move(withBad), 10.0, 2.1e8, 1e-4);
        EXPECT_EQ(doc.Analysis().Status(), AnalysisStatus::LoadNotFinite);
        EXPECT_STREQ(doc.Analysis().Notice(), "A load's value or place is not a finite number.");
        EXPECT_TRUE(doc.Analysis().ShearForce().empty());
    }
}

TEST(Document, RunAnalysisOfABeamWithoutUsableLengthGivesNoCurves)
{
    for (double length : {0.0, -10.0, kNaN, kInf, -kInf}) {
        Document doc(length);
        doc.AddObject(Support<FixedSupport>(0.0));
        doc.AddObject(Point(1.0, 1.0));
        // RunAnalysis returns true here although there are no curves, so the outcome has to be
        // read from Status() and not from the return value.
        EXPECT_TRUE(doc.RunAnalysis());
        EXPECT_EQ(doc.Analysis().Status(), AnalysisStatus::NoLength);
        EXPECT_TRUE(doc.Analysis().ShearForce().empty());
        EXPECT_TRUE(doc.Analysis().Displacement().empty());
    }
}

// Enormous, tiny and negative numbers anywhere: analysis and arrangement finish (the test
// has a time limit) and keep the three curves in step.
TEST(Document, HostileNumbersNeitherCrashNorHang)
{
    // Besides the extremes, the list holds a subnormal number, a value below the 1e-6 m tolerance,
    // a place past the end of the 10 m beam, and zero. Paired with themselves they also put two
    // supports at one place.
    const double values[] = {1e308, -1e308, -5.0, 0.0, 5e-7, 1e-320, 1e20, 12.0, kNaN, kInf};
    const double lengths[] = {10.0, 1e308, 1e-300, 1e20};
    for (double length : lengths) {
        for (double a : values) {
            for (double b : values) {
                SCOPED_TRACE(testing::Message() << length << " " << a << " " << b);
                Document doc;
                // The builder is used because these arrangements break the rules between objects.
                // Each number serves as a position, a load value and a length in turn.
                test::BeamBuilder(length)
                    .Fixed(a)
                    .Hinged(b)
                    .Roller(length)
                    .Point(a, b)
                    .Point(b, a)
                    .Distributed(a, b, a)
                    .Distributed(b, 1.0, b)
                    .Distributed(0.0, a, length)
                    .LoadInto(doc);
                EXPECT_TRUE(doc.RunAnalysis());
                const AnalysisResult& result = doc.Analysis();
                EXPECT_EQ(result.ShearForce().size(), result.BendingMoment().size());
                EXPECT_EQ(result.ShearForce().size(), result.Displacement().size());
                RecordingDC dc;
                std::vector<int> levels;
                // The scale 1e300 makes large positions overflow to infinity, and the negative
                // scale reverses the direction of the axis. The levels vector is reused, since
                // each call replaces its contents.
                for (double scale : {1.0, 1e300, -2.0}) {
                    const int rows = doc.ArrangeLoadLevels(&dc, scale, &levels);
                    EXPECT_GE(rows, 1);
                    // Five loads are put on the beam, so even if all of them overlap they can't
                    // need more than five rows.
                    EXPECT_LE(rows, 5);
                }
            }
        }
    }
    // The beam and its load are ordinary here, and the elasticity alone makes the bending
    // stiffness zero, negative or not finite. The test asks just that the analysis returns true
    // and makes no statement about the curves.
    for (double e : {0.0, -1.0, kInf, kNaN}) {
        Document doc;
        doc.SetProperties({e, doc.GetProperties().inertia, doc.GetProperties().area});
        doc.AddObject(Support<HingedSupport>(0.0));
        doc.AddObject(Support<HingedSupport>(10.0));
        doc.AddObject(Band(0.0, 1.0, 10.0));
        EXPECT_TRUE(doc.RunAnalysis());
    }
}

}  // namespace
}  // namespace stavon
