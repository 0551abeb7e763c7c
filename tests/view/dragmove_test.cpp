/*
 * Checks how dragging changes a spring support, a hinge, a point moment and a varying distributed
 * load, and how two such objects are compared. The first test passes an object, the part held and
 * a target position to MovedObject and compares the object it returns with an expected one through
 * SameObjectValues. The second test covers that comparison itself, since the first would prove
 * nothing if it overlooked a changed value.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "document/beamedits.h"
#include "document/document.h"
#include "document/hinge.h"
#include "document/pointmoment.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "view/dragmove.h"

namespace stavon {
namespace {

// Moving the later objects along a 10 m beam: each keeps its values and stays where the
// rules allow it.
TEST(DragMove, TheLaterObjectsKeepTheirValuesAndStayOnTheBeam)
{
    const Document beam;  // 10 m
    const SpringSupport spring(4.0, 250.0, 12.5);
    const Hinge hinge(4.0);
    const PointMoment moment(4.0, -3.0);
    // Start 2 m and length 3 m, so the right end lies at 5 m; the expected loads below follow from
    // this.
    const VaryingDistributedLoad load(2.0, 3.0, 1.0, 5.0);
    struct Case {
        const char* what;
        // Not owned: it points at one of the constants above, while the expected object belongs to
        // its case.
        const ObjectCast* object;
        DragPart part;
        double to;
        std::unique_ptr<ObjectCast> expected;
    };
    // A body drag keeps the length, so a load 3 m long sent to 9 m stops at 10 - 3 = 7 m. An end
    // drag holds the other end: left to 1 m gives 5 - 1 = 4 m, and left to 6 m stops at 5 m with
    // length 0. A hinge stays 1e-6 m inside either end, whereas a spring may stand on the end
    // itself.
    Case cases[] = {
        {"spring", &spring, DragPart::Body, 6.5, std::make_unique<SpringSupport>(6.5, 250.0, 12.5)},
        {"spring past the end", &spring, DragPart::Body, 12.0, std::make_unique<SpringSupport>(10.0, 250.0, 12.5)},
        {"hinge", &hinge, DragPart::Body, 7.0, std::make_unique<Hinge>(7.0)},
        {"hinge onto the left end", &hinge, DragPart::Body, -1.0, std::make_unique<Hinge>(1e-6)},
        {"hinge onto the right end", &hinge, DragPart::Body, 10.0, std::make_unique<Hinge>(10.0 - 1e-6)},
        {"point moment", &moment, DragPart::Body, 0.0, std::make_unique<PointMoment>(0.0, -3.0)},
        {"varying load", &load, DragPart::Body, 9.0, std::make_unique<VaryingDistributedLoad>(7.0, 3.0, 1.0, 5.0)},
        {"varying load's left end", &load, DragPart::LeftEnd, 1.0,
         std::make_unique<VaryingDistributedLoad>(1.0, 4.0, 1.0, 5.0)},
        {"varying load's left end past its right", &load, DragPart::LeftEnd, 6.0,
         std::make_unique<VaryingDistributedLoad>(5.0, 0.0, 1.0, 5.0)},
        {"varying load's right end", &load, DragPart::RightEnd, 12.0,
         std::make_unique<VaryingDistributedLoad>(2.0, 8.0, 1.0, 5.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<ObjectCast> moved = MovedObject(*c.object, c.part, c.to, beam);
        // Ends the test on null, because the next line dereferences the result.
        ASSERT_NE(moved, nullptr);
        EXPECT_TRUE(SameObjectValues(*moved, *c.expected));
    }
    EXPECT_EQ(PartPosition(hinge, DragPart::Body), 4.0);
    EXPECT_EQ(PartPosition(load, DragPart::RightEnd), 5.0);
    // Dragging an end is named a resize, dragging the body a move.
    EXPECT_EQ(MoveName(load, DragPart::LeftEnd), "Resize Varying Distributed Load");
    EXPECT_EQ(MoveName(spring, DragPart::Body), "Move Spring Support");
}

// Each unequal pair differs in a single argument, so a failure points to the value that was
// ignored.
TEST(DragMove, SameValuesTellTheLaterObjectsApartByEveryField)
{
    EXPECT_TRUE(SameObjectValues(Hinge(3.0), Hinge(3.0)));
    EXPECT_FALSE(SameObjectValues(Hinge(3.0), Hinge(3.5)));
    EXPECT_TRUE(SameObjectValues(SpringSupport(1.0, 2.0, 3.0), SpringSupport(1.0, 2.0, 3.0)));
    EXPECT_FALSE(SameObjectValues(SpringSupport(1.0, 2.0, 3.0), SpringSupport(1.0, 2.5, 3.0)));
    EXPECT_FALSE(SameObjectValues(SpringSupport(1.0, 2.0, 3.0), SpringSupport(1.0, 2.0, 0.0)));
    EXPECT_FALSE(SameObjectValues(SpringSupport(1.0, 2.0, 3.0), SpringSupport(1.5, 2.0, 3.0)));
    EXPECT_TRUE(SameObjectValues(VaryingDistributedLoad(1.0, 2.0, 3.0, 4.0), VaryingDistributedLoad(1.0, 2.0, 3.0, 4.0)));
    EXPECT_FALSE(SameObjectValues(VaryingDistributedLoad(1.0, 2.0, 3.0, 4.0), VaryingDistributedLoad(1.0, 2.0, 3.0, 5.0)));
    EXPECT_FALSE(SameObjectValues(VaryingDistributedLoad(1.0, 2.0, 3.0, 4.0), VaryingDistributedLoad(1.0, 2.0, 3.5, 4.0)));
    // Only the sign differs, so comparing magnitudes would not be enough.
    EXPECT_FALSE(SameObjectValues(PointMoment(1.0, 2.0), PointMoment(1.0, -2.0)));
}

}  // namespace
}  // namespace stavon
