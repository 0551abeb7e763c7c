#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/kinddescription.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "platform/devicecoord.h"
#include "tests/support/recordingdc.h"

namespace stavon {
namespace {

using test::RecordingDC;
using Segment = RecordingDC::Segment;
using Segments = std::vector<Segment>;

// The beam's left end at device x 100, its axis at y 200, 10 device units per metre.
constexpr int kX = 100;
constexpr int kY = 200;
// A position maps to kX plus position times kScale, with the fraction cut off: 3.0 m gives 100 +
// 30 = 130, the anchor in many expectations below.
constexpr double kScale = 10.0;

// An object with the row it is drawn in and the rectangle its last drawing covered.
template <class T>
struct Placed {
    // Not explicit, so the helpers can return a braced list and a Placed<ObjectCast> can be built
    // from a unique_ptr to a derived object. Supports use the default row 0.
    Placed(std::unique_ptr<T> o, int l = 0) : object(std::move(o)), level(l) {}

    std::unique_ptr<T> object;
    int level = 0;
    CRect rect;

    T* operator->() const { return object.get(); }
    // Each call overwrites rect, so checks on it must come before the next Draw of the same
    // object.
    void Draw(CDC* dc, int x, int y, double scale) { rect = object->Draw(dc, x, y, scale, level); }
};

template <class T>
Placed<T> Support(double position)
{
    return {std::make_unique<T>(position)};
}

Placed<PointLoad> Point(double position, double value, int level)
{
    return {std::make_unique<PointLoad>(position, value), level};
}

Placed<LinearDistributedLoad> Distributed(double position, double length, double value, int level)
{
    // The helper takes length before value, while the constructor takes value before length. Both
    // are doubles, so swapped arguments would compile without complaint.
    return {std::make_unique<LinearDistributedLoad>(position, value, length), level};
}

Segments Arrow(int x, int top)
{
    // The stem comes first, then the left and right head strokes; callers compare in this order.
    // In row 1 on the axis at 200, top is 170: the stem ends at 199, one unit above the axis, and
    // the head's tip is at 197.
    return {{x, top, x, top + 29}, {x - 4, top + 21, x, top + 27}, {x + 4, top + 21, x, top + 27}};
}

TEST(FixedSupportDrawing, HatchAndRectangleFollowTheEnd)
{
    // The position picks the hatch side, not the device x. 2e-6 m still lands on x 100, but being
    // outside the tolerance it is hatched to the right, which moves the rectangle from 92..104 to
    // 96..108.
    struct Case {
        double position;
        int xs;
        int hatch;
        CRect rect;
    } cases[] = {
        {0.0, 100, -4, {92, 187, 104, 213}},
        {5e-7, 100, -4, {92, 187, 104, 213}},   // within 1e-6 of the left end
        {-5e-7, 100, -4, {92, 187, 104, 213}},
        {10.0, 200, 4, {196, 187, 208, 213}},  // right end of a 10 m beam
        {2e-6, 100, 4, {96, 187, 108, 213}},    // not the left end any more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        RecordingDC dc;
        auto support = Support<FixedSupport>(c.position);
        support.Draw(&dc, kX, kY, kScale);
        // The outer x shared by the four hatch strokes. Each stroke runs 4 units outward and 4
        // down from the wall line: at the left end h is 96, and the first one joins (96, 196) to
        // (100, 192).
        const int h = c.xs + c.hatch;
        const Segments expected = {{c.xs, 192, c.xs, 208},
                                   {h, 196, c.xs, 192},
                                   {h, 200, c.xs, 196},
                                   {h, 204, c.xs, 200},
                                   {h, 208, c.xs, 204}};
        EXPECT_EQ(dc.segments, expected);
        EXPECT_EQ(support.rect, c.rect);
    }
}

TEST(SupportDrawing, HingedIsATrianglePolylineAndRollerAddsItsLine)
{
    RecordingDC dc;
    auto hinged = Support<HingedSupport>(3.0);
    hinged.Draw(&dc, kX, kY, kScale);
    const Segments triangle = {{130, 200, 138, 208}, {138, 208, 122, 208}, {122, 208, 130, 200}};
    EXPECT_EQ(dc.segments, triangle);
    // One pen move for three sides means the triangle is drawn as a connected line, each side
    // starting where the last one ended. The rectangle checked next is the triangle's bounds
    // widened by 4 units on each side.
    EXPECT_EQ(dc.moves, 1);
    EXPECT_EQ(hinged.rect, (CRect{118, 196, 142, 212}));

    dc.Clear();
    auto roller = Support<RollerSupport>(3.0);
    roller.Draw(&dc, kX, kY, kScale);
    Segments expected = triangle;
    // The roller's extra line lies 2 units below the base and comes after the triangle. It lowers
    // the rectangle's bottom by the same 2 units, from 212 to 214.
    expected.push_back({138, 210, 122, 210});
    EXPECT_EQ(dc.segments, expected);
    EXPECT_EQ(roller.rect, (CRect{118, 196, 142, 214}));
}

// The first segment starts at the triangle's apex, which is the anchor. The two signs tell
// truncation from other conversions: rounding would give 104 for the first, and rounding or floor
// would give 96 for the second.
TEST(SupportDrawing, AnchorTruncatesTowardZero)
{
    RecordingDC dc;
    auto a = Support<HingedSupport>(0.39);  // 3.9 device units -> 3
    a.Draw(&dc, kX, kY, kScale);
    EXPECT_EQ(dc.segments.front().x1, 103);
    dc.Clear();
    auto b = Support<HingedSupport>(-0.39);  // -3.9 -> -3
    b.Draw(&dc, kX, kY, kScale);
    EXPECT_EQ(dc.segments.front().x1, 97);
}

TEST(PointLoadDrawing, ArrowLabelAndRectangleInItsRow)
{
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        RecordingDC dc;
        auto load = Point(5.0, 10.0, level);
        load.Draw(&dc, kX, kY, kScale);
        // Rows are 30 units high and counted upward from the axis, so the tops are 170 and 140.
        // The five-character label is 35 units wide and starts 3 right of the stem; the rectangle
        // ends 4 beyond the label, at 150 + 7 + 35 = 192.
        const int top = kY - 30 * level;
        EXPECT_EQ(dc.segments, Arrow(150, top));
        ASSERT_EQ(dc.texts.size(), 1u);
        EXPECT_EQ(dc.texts[0], (RecordingDC::Text{153, top, TA_LEFT | TA_TOP, "10.00"}));
        EXPECT_EQ(load.rect, (CRect{141, top - 4, 150 + 7 + 35, top + 34}));
    }
}

// A load points the way it acts: a negative one upward, its head at the top of the shaft
// (mirrored about the shaft's middle), with the same shaft. The head then stands at the
// label's height, so the label starts right of it (a head over the label's minus sign
// would make "-3.00" read "3.00"), and the rectangle grows by as much.
TEST(PointLoadDrawing, NegativeValuePointsUpWithItsLabelClearOfTheHead)
{
    RecordingDC dc;
    auto load = Point(5.0, -3.0, 1);
    load.Draw(&dc, kX, kY, kScale);
    const Segments up{{150, 170, 150, 199}, {146, 178, 150, 172}, {154, 178, 150, 172}};
    EXPECT_EQ(dc.segments, up);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0].text, "-3.00");
    EXPECT_GT(dc.texts[0].x, 154 + 2);  // beyond the head's right arm, with a gap
    EXPECT_EQ(load.rect.right, dc.texts[0].x + 4 + 5 * RecordingDC::kCharWidth);
}

// The same for the right label of a uniform and a varying load whose right arrow points up.
TEST(DistributedLoadDrawing, AnUpwardRightArrowKeepsItsLabelClearOfTheHead)
{
    for (bool varying : {false, true}) {
        SCOPED_TRACE(varying);
        RecordingDC dc;
        CRect rect;
        if (varying) {
            VaryingDistributedLoad load(2.0, 9.0, -1.0, -1.0);
            rect = load.Draw(&dc, kX, kY, kScale, 1);
        } else {
            auto load = Distributed(2.0, 9.0, -1.0, 1);
            load.Draw(&dc, kX, kY, kScale);
            rect = load.rect;
        }
        const int x2 = 210;  // the right arrow's shaft; its head reaches x2 + 4
        const auto right = std::find_if(dc.texts.begin(), dc.texts.end(),
                                        [&](const RecordingDC::Text& t) { return t.x > x2; });
        ASSERT_NE(right, dc.texts.end());
        EXPECT_GT(right->x, x2 + 4 + 1);
        EXPECT_GE(rect.right, right->x + static_cast<int>(right->text.size()) * RecordingDC::kCharWidth);
    }
}

TEST(LoadLabel, IsTheValueWithTwoDecimalsOrSixDigitsWhenTooLong)
{
    for (double v : {2.5, -3.0, 0.125, 0.135, 1.005, -0.001, 123456789.987, 1e22, 1e308, -0.0,
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()}) {
        const PointLoad load(1.0, v);
        char expected[400];
        // snprintf returns the full length without the terminator. 1e22 needs 26 characters and
        // keeps two decimals; 1e308 needs 312 and switches to the short form, 1e+308. The buffer
        // of 400 holds the longest first attempt, and using the C library here also settles how
        // ties, infinities and NaN are spelled.
        if (std::snprintf(expected, sizeof expected, "%.2f", v) > 31) std::snprintf(expected, sizeof expected, "%.6g", v);
        EXPECT_EQ(load.LabelText(), expected) << v;
    }
}

TEST(DistributedLoadDrawing, BandArrowsTicksLabelAndRectangle)
{
    RecordingDC dc;
    auto load = Distributed(2.0, 9.0, 1.0, 1);  // w = 90, xs = 120, x2 = 210, top = 170
    load.Draw(&dc, kX, kY, kScale);
    Segments expected = {{120, 170, 210, 170}};
    for (const Segment& s : Arrow(120, 170)) expected.push_back(s);
    for (const Segment& s : Arrow(210, 170)) expected.push_back(s);
    // A width of 90 gives 90 / 9 = 10 ticks, which split the band into 11 equal gaps of about
    // 8.18. Offsets are cut to whole units, so the fifth is 40 (from 40.9) and the sixth is 49
    // (from 49.09), the one place where the step is 9.
    for (int dx : {8, 16, 24, 32, 40, 49, 57, 65, 73, 81}) expected.push_back({120 + dx, 173, 120 + dx, 196});
    EXPECT_EQ(dc.segments, expected);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0], (RecordingDC::Text{212, 170, TA_LEFT | TA_TOP, "1.00"}));
    EXPECT_EQ(load.rect, (CRect{111, 166, 120 + 90 + 7 + 28, 204}));
}

TEST(DistributedLoadDrawing, TickCountFollowsTheDrawnWidth)
{
    // One tick is drawn per full 9 units of the truncated width: 8.9 becomes 8 and gives none,
    // while 9 gives one in the middle, 4.5 cut to 4. Zero and negative lengths must give none.
    struct Case {
        double length;  // at 1 device unit per metre
        std::vector<int> ticks;
    } cases[] = {
        {8.9, {}},
        {9.0, {4}},
        {18.0, {6, 12}},
        {26.5, {8, 17}},  // w = 26, n = 2, 8.83 units apart
        {0.0, {}},
        {-20.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        RecordingDC dc;
        auto load = Distributed(0.0, c.length, 1.0, 1);
        load.Draw(&dc, 0, 100, 1.0);
        std::vector<int> ticks;
        // With the axis at 100 the row's top is 70, so ticks run from 73 to 96. The arrows'
        // strokes have other heights and drop out. The beam starts at x 0, so x1 is the tick's
        // offset itself.
        for (const Segment& s : dc.segments) {
            if (s.y1 == 73 && s.y2 == 96) ticks.push_back(s.x1);
        }
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(LabelExtent, IsRelativeToTheBeamStartAndNarrowerThanTheRectangle)
{
    RecordingDC dc;
    double start = -1;
    double width = -1;
    auto point = Point(5.0, 10.0, 0);
    // The extent is asked for without a preceding Draw, so it must not depend on one. The start is
    // 5.0 * 10 - 9 = 41, measured from the beam's start rather than from the device origin.
    point->GetLabelExtent(&dc, &start, &width, kScale);
    EXPECT_EQ(start, 41.0);
    EXPECT_EQ(width, 35.0 + 7.0);

    auto band = Distributed(2.0, 9.0, 1.0, 0);
    band->GetLabelExtent(&dc, &start, &width, kScale);
    EXPECT_EQ(start, 11.0);
    EXPECT_EQ(width, 28.0 + 7.0 + 90.0);
    band.level = 1;
    // Drawing from x 0 puts the rectangle in the same coordinates as the extent. The extent leaves
    // out 9 units of the rectangle's width: 11 + 125 + 9 = 145, the right edge.
    band.Draw(&dc, 0, kY, kScale);
    EXPECT_EQ(band.rect.left, start);
    EXPECT_EQ(band.rect.right, start + width + 9.0);

    LoadCast base;
    // The base class leaves both outputs untouched, so the -1 values must survive. A caller that
    // may hold a plain LoadCast has to initialise them itself.
    start = width = -1;
    base.GetLabelExtent(&dc, &start, &width, kScale);
    EXPECT_EQ(start, -1.0);
    EXPECT_EQ(width, -1.0);
}

TEST(BaseClassDrawing, DrawsNothingAndKeepsAnEmptyRectangle)
{
    ObjectCast object;
    SupportCast support;
    LoadCast load;
    // The explicit element type is needed because the three addresses have different types, from
    // which a braced list could not deduce a common one.
    for (ObjectCast* o : std::initializer_list<ObjectCast*>{&object, &support, &load}) {
        RecordingDC dc;
        EXPECT_TRUE(o->Draw(&dc, kX, kY, kScale, 1).IsRectEmpty());
        EXPECT_TRUE(dc.segments.empty());
        EXPECT_TRUE(dc.texts.empty());
    }
}

// Every kind, with every number of it hostile: NaN, infinities, huge, negative, tiny (its
// fields take two of them in turn), in rows next to the beam, further up and absurdly far up.
// The symbol stays inside the device range, draws a bounded number of lines and its label
// extent stays finite.
TEST(HostileValues, EveryKindDrawsInsideTheDeviceRangeAndEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {nan, inf, -inf, 1e308, -1e308, -5.0, 0.0, 1e-320};
    auto inRange = [](int v) { return v >= -kDeviceCoordLimit && v <= kDeviceCoordLimit; };
    for (const KindDescription* kind : AllKinds()) {
        for (double a : values) {
            for (double b : values) {
                for (const bool atStart : {false, true}) {
                    SCOPED_TRACE(testing::Message() << kind->ClassName() << " " << a << " " << b << (atStart ? " at 0" : ""));
                    std::vector<double> numbers;
                    for (std::size_t i = 0; i < kind->fields.size(); ++i) numbers.push_back(i % 2 == 0 ? a : b);
                    if (atStart) numbers[0] = 0.0;
                    for (int level : {1, 2, 1000000000}) {
                        Placed<ObjectCast> o{kind->make(numbers), level};
                        for (double scale : {1.0, -3.0}) {
                            RecordingDC dc;
                            o.Draw(&dc, kX, kY, scale);
                            EXPECT_LE(dc.segments.size(), std::size_t(kDeviceCoordLimit / 9 + 40));
                            for (const Segment& seg : dc.segments) {
                                EXPECT_TRUE(inRange(seg.x1) && inRange(seg.y1) && inRange(seg.x2) && inRange(seg.y2));
                            }
                            const CRect& r = o.rect;
                            EXPECT_TRUE(inRange(r.left) && inRange(r.top) && inRange(r.right) && inRange(r.bottom));
                            if (kind->IsLoad()) {
                                double start = 0;
                                double width = 0;
                                static_cast<const LoadCast&>(*o.object).GetLabelExtent(&dc, &start, &width, scale);
                                EXPECT_TRUE(std::isfinite(start) && std::isfinite(width));
                            }
                        }
                    }
                }
            }
        }
    }
}

// A band far wider than the picture draws only the ticks that can be seen: the work is
// bounded by the picture's width, and the visible ticks stand where the full row puts them.
TEST(HostileValues, TicksOfAHugeBandAreDrawnOnlyWhereThePictureIs)
{
    auto ticksOf = [](const RecordingDC& dc) {
        std::vector<int> ticks;
        // Keeps vertical strokes from 3 to 26 units below the top of row 1, which are the ticks.
        for (const auto& s : dc.segments)
            if (s.y1 == kY - 30 + 3 && s.y2 == kY - 30 + 26 && s.x1 == s.x2) ticks.push_back(s.x1);
        return ticks;
    };
    RecordingDC klein;
    klein.clip = {0, 0, 1920, 1080};
    auto load = Distributed(0.0, kDeviceCoordLimit - 0.5, 1.0, 1);  // w = 2^24 - 1
    // The band starts far left of the picture and ends far right of it, so neither end is visible.
    // A full row would hold 16777215 / 9 = 1864135 ticks.
    load.Draw(&klein, -5000000, kY, 1.0);
    const std::vector<int> sichtbar = ticksOf(klein);
    ASSERT_FALSE(sichtbar.empty());
    // Gaps are just under 9 units and become 8 or 9 once cut to whole units. That allows at most
    // 1920 / 8 = 240 ticks across the picture, plus a few that overlap its edges.
    EXPECT_LE(sichtbar.size(), 1920u / 8 + 4);
    EXPECT_GE(sichtbar.front(), -18);
    EXPECT_LE(sichtbar.back(), 1920 + 9);
    for (std::size_t i = 1; i < sichtbar.size(); ++i) {
        EXPECT_GE(sichtbar[i] - sichtbar[i - 1], 8);
        EXPECT_LE(sichtbar[i] - sichtbar[i - 1], 9);
    }
    // Clipping limits the ticks but not the rectangle, which still spans the whole band and its
    // label: -5000000 + 16777215 + 35.
    EXPECT_EQ(load.rect.right, AddDevice(AddDevice(-5000000, kDeviceCoordLimit - 1), 7 + 4 * RecordingDC::kCharWidth));

    // An ordinary band in a narrow clip keeps exactly the ticks of the full row.
    RecordingDC voll, schmal;
    schmal.clip = {140, 0, 200, 100};
    auto normal = Distributed(0.0, 90.0, 1.0, 1);
    normal.Draw(&voll, 100, kY, 1.0);
    normal.Draw(&schmal, 100, kY, 1.0);
    // The full row runs from 108 to 181, so the bound of 200 keeps all ten ticks. The four left of
    // the clip's edge at 140 are expected too: a short band's row stays whole.
    std::vector<int> erwartet;
    for (int x : ticksOf(voll))
        if (x <= 200) erwartet.push_back(x);
    EXPECT_EQ(ticksOf(schmal), erwartet);
}

// The objects added to the first five: a hinge, a spring support, a point moment and a
// varying load.

double DistanceFrom(int x, int y, int cx, int cy)
{
    return std::hypot(x - cx, y - cy);
}

TEST(HingeDrawing, IsAClosedCircleOnTheAxis)
{
    RecordingDC dc;
    Placed<Hinge> hinge{std::make_unique<Hinge>(3.0)};
    hinge.Draw(&dc, kX, kY, kScale);
    ASSERT_GE(dc.segments.size(), 8u);
    EXPECT_EQ(dc.moves, 1);
    for (const Segment& s : dc.segments) {
        // Checking end points is enough, since the single pen move makes each stroke start at the
        // previous end. The tolerance of 0.75 absorbs the rounding of a radius of 4 to whole
        // units.
        EXPECT_NEAR(DistanceFrom(s.x2, s.y2, 130, 200), 4.0, 0.75);
    }
    EXPECT_EQ(dc.segments.front().x1, dc.segments.back().x2);
    EXPECT_EQ(dc.segments.front().y1, dc.segments.back().y2);
    EXPECT_EQ(hinge.rect, (CRect{122, 192, 138, 208}));
    EXPECT_TRUE(dc.texts.empty());
}

TEST(SpringSupportDrawing, ZigzagForTheForceArcForTheRotation)
{
    const Segments zigzag = {{130, 200, 130, 203}, {130, 203, 134, 205}, {134, 205, 126, 208},
                             {126, 208, 134, 211}, {134, 211, 126, 214}, {126, 214, 130, 216},
                             {130, 216, 130, 218}, {138, 218, 122, 218}};
    // The zigzag's point (134, 205) is about 6.4 from the anchor and passes this test too. That is
    // why the arc is recognised by at least 10 matching strokes and not by a single one.
    const auto isArc = [](const Segment& s) { return std::fabs(DistanceFrom(s.x2, s.y2, 130, 200) - 7.0) < 0.75; };
    struct Case {
        double k;
        double kphi;
        bool zigzag;
        bool arc;
        CRect rect;
    } cases[] = {
        {1000.0, 0.0, true, false, {118, 196, 142, 222}},
        {0.0, 500.0, false, true, {118, 189, 142, 212}},
        {1000.0, 500.0, true, true, {118, 189, 142, 222}},
        {0.0, 0.0, true, false, {118, 196, 142, 222}},  // outside the rule, still seen
        {std::numeric_limits<double>::quiet_NaN(), 0.0, true, false, {118, 196, 142, 222}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " " << c.kphi);
        RecordingDC dc;
        Placed<SpringSupport> spring{std::make_unique<SpringSupport>(3.0, c.k, c.kphi)};
        spring.Draw(&dc, kX, kY, kScale);
        // The zigzag has to come first for this prefix to match. The min keeps the range inside
        // the list when fewer strokes were drawn, in which case the comparison is simply false.
        const Segments first(dc.segments.begin(), dc.segments.begin() + std::min(dc.segments.size(), zigzag.size()));
        EXPECT_EQ(first == zigzag, c.zigzag);
        const auto arcSegments = std::count_if(dc.segments.begin(), dc.segments.end(), isArc);
        EXPECT_EQ(arcSegments >= 10, c.arc) << arcSegments;
        // The zigzag's plate at 218 puts the bottom at 222, and the arc of radius 7 puts the top
        // at 200 - 7 - 4 = 189. With both parts the rectangle joins the two.
        EXPECT_EQ(spring.rect, c.rect);
    }
}

TEST(SpringSupportValues, FiniteNotNegativeAndNotBothZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit is exact zero without a tolerance, so 1e-300 is valid. Negative zero equals zero
    // and does not count as a stiffness, and one bad value spoils the pair even if the other is
    // fine.
    struct Case {
        double k;
        double kphi;
        bool valid;
    } cases[] = {
        {1.0, 0.0, true}, {0.0, 1.0, true}, {1e-300, 0.0, true}, {2.0, 3.0, true},
        {0.0, 0.0, false}, {-0.0, 0.0, false}, {-1.0, 5.0, false}, {5.0, -1e-300, false},
        {inf, 0.0, false}, {0.0, inf, false}, {nan, 1.0, false}, {1.0, nan, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpringSupport(1.0, c.k, c.kphi).HasValidStiffness(), c.valid) << c.k << " " << c.kphi;
    }
}

// Where the head of a point moment's arrow is: right of the anchor for a clockwise couple.
int HeadSide(const RecordingDC& dc, int xs)
{
    // The head is the last two strokes; both end on the arrow's tip.
    const Segment& a = dc.segments[dc.segments.size() - 2];
    const Segment& b = dc.segments.back();
    EXPECT_EQ(a.x2, b.x2);
    EXPECT_EQ(a.y2, b.y2);
    // A tip exactly above the anchor would count as left. The caller must have drawn at least two
    // strokes, because the index computed from size() is unsigned and would wrap.
    return a.x2 > xs ? 1 : -1;
}

TEST(PointMomentDrawing, TheArrowTurnsWithTheSignAndTheLabelStandsBeside)
{
    // Zero has no direction of its own and is drawn like a positive moment. Both rows are tried
    // for each value, since the row may move the picture vertically but must not change the turn.
    struct Case {
        double value;
        int side;
        const char* label;
    } cases[] = {{12.5, 1, "12.50"}, {0.0, 1, "0.00"}, {-3.0, -1, "-3.00"}};
    for (const Case& c : cases) {
        for (int level : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.value << " level " << level);
            RecordingDC dc;
            Placed<PointMoment> moment{std::make_unique<PointMoment>(5.0, c.value), level};
            moment.Draw(&dc, kX, kY, kScale);
            const int top = kY - 30 * level;
            // The stem covers just the lower part of the row, from 14 to 29 below the top, and
            // leaves the space above it to the curved arrow.
            EXPECT_EQ(dc.segments.front(), (Segment{150, top + 14, 150, top + 29}));  // the stem
            EXPECT_EQ(HeadSide(dc, 150), c.side);
            for (const Segment& s : dc.segments) {
                EXPECT_GE(s.y1, top);
                EXPECT_LE(s.y1, top + 29);
            }
            ASSERT_EQ(dc.texts.size(), 1u);
            EXPECT_EQ(dc.texts[0], (RecordingDC::Text{163, top, TA_LEFT | TA_TOP, c.label}));
            const int w = RecordingDC::kCharWidth * static_cast<int>(std::string(c.label).size());
            // The sides are 13 left of the anchor and 4 beyond the label, which starts 13 right of
            // it. For "12.50" that is 137 to 167 + 35 = 202.
            EXPECT_EQ(moment.rect, (CRect{137, top - 4, 167 + w, top + 34}));

            double start = 0;
            double width = 0;
            moment->GetLabelExtent(&dc, &start, &width, kScale);
            EXPECT_EQ(kX + start, moment.rect.left);
            EXPECT_EQ(kX + start + width + 9.0, moment.rect.right);
        }
    }
}

TEST(VaryingLoadDrawing, EqualEndValuesDrawTheUniformLoad)
{
    // At scale 10 these give a band with ten ticks, one with a fractional width of 26.5, and one
    // with no width at all.
    for (double length : {9.0, 2.65, 0.0}) {
        SCOPED_TRACE(length);
        RecordingDC uniform;
        RecordingDC varying;
        auto u = Distributed(2.0, length, -4.0, 1);
        // The varying load takes position, length and then the two end values, unlike the uniform
        // load's position, value, length. The equal negative values also show that height comes
        // from the magnitude.
        Placed<VaryingDistributedLoad> v{std::make_unique<VaryingDistributedLoad>(2.0, length, -4.0, -4.0), 1};
        u.Draw(&uniform, kX, kY, kScale);
        v.Draw(&varying, kX, kY, kScale);
        EXPECT_EQ(varying.segments, uniform.segments);
        EXPECT_EQ(v.rect.right, u.rect.right);
    }
}

TEST(VaryingLoadDrawing, HeightsFollowTheLoadAndBothEndsAreLabelled)
{
    RecordingDC dc;
    // w = 90 from xs = 120 to x2 = 210, top = 170, foot = 199; 0 rising to 10 kN/m.
    Placed<VaryingDistributedLoad> load{std::make_unique<VaryingDistributedLoad>(2.0, 9.0, 0.0, 10.0), 1};
    load.Draw(&dc, kX, kY, kScale);
    // The larger end value gets the full 29 units and the other end its share, so the zero end
    // starts at the foot, 199.
    EXPECT_EQ(dc.segments.front(), (Segment{120, 199, 210, 170}));  // from tip to tip
    // Right arrow full height with its head; the left one has no height and no head.
    EXPECT_NE(std::find(dc.segments.begin(), dc.segments.end(), Segment{210, 170, 210, 199}), dc.segments.end());
    EXPECT_NE(std::find(dc.segments.begin(), dc.segments.end(), Segment{214, 191, 210, 197}), dc.segments.end());
    EXPECT_EQ(std::find(dc.segments.begin(), dc.segments.end(), Segment{124, 191, 120, 197}), dc.segments.end());

    // Ticks at the uniform load's places, each reaching from 3 under the sloping line to 3
    // above the foot, shorter toward the small end.
    std::vector<Segment> ticks;
    // A tick needs its top above 196. At offset 16 the line is 5 units high, at y 194, and the
    // tick would start at 197, so it is left out. At offset 24 the height is 7, the line is at 192
    // and the tick runs from 195 to 196.
    for (const Segment& s : dc.segments) {
        if (s.x1 == s.x2 && s.x1 > 120 && s.x1 < 210 && s.y2 == 196) ticks.push_back(s);
    }
    std::vector<int> places;
    for (const Segment& s : ticks) places.push_back(s.x1 - 120);
    EXPECT_EQ(places, (std::vector<int>{24, 32, 40, 49, 57, 65, 73, 81}));  // those at 8 and 16 are too short
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int lineY = 199 - static_cast<int>(29.0 * (ticks[i].x1 - 120) / 90.0);
        EXPECT_EQ(ticks[i].y1, lineY + 3);
        if (i > 0) {
            EXPECT_LE(ticks[i].y1, ticks[i - 1].y1);
        }
    }

    ASSERT_EQ(dc.texts.size(), 2u);
    // The left label is also drawn left-aligned, so its own width is subtracted to make it end 5
    // units before the arrow. The rectangle begins 4 units further left, at 83.
    EXPECT_EQ(dc.texts[0], (RecordingDC::Text{120 - 5 - 28, 170, TA_LEFT | TA_TOP, "0.00"}));
    EXPECT_EQ(dc.texts[1], (RecordingDC::Text{212, 170, TA_LEFT | TA_TOP, "10.00"}));
    EXPECT_EQ(load.rect, (CRect{120 - 9 - 28, 166, 210 + 7 + 35, 204}));

    double start = 0;
    double width = 0;
    load->GetLabelExtent(&dc, &start, &width, kScale);
    // The start is 83 - 100 = -17 here: the left label reaches past the beam's start, so callers
    // must accept a negative start.
    EXPECT_EQ(kX + start, load.rect.left);
    EXPECT_EQ(kX + start + width + 9.0, load.rect.right);
}

TEST(VaryingLoadDrawing, AFallingLoadMirrorsARisingOne)
{
    RecordingDC rising;
    RecordingDC falling;
    Placed<VaryingDistributedLoad> up{std::make_unique<VaryingDistributedLoad>(0.0, 9.0, 1.0, 3.0), 1};
    Placed<VaryingDistributedLoad> down{std::make_unique<VaryingDistributedLoad>(0.0, 9.0, -3.0, 1.0), 1};
    up.Draw(&rising, kX, kY, kScale);
    down.Draw(&falling, kX, kY, kScale);
    // Heights follow the magnitude: 1 -> 3 rises, |-3| -> 1 falls; the left arrow of the
    // falling load is as high as the right one of the rising load.
    EXPECT_EQ(rising.segments.front(), (Segment{100, 199 - 9, 190, 170}));
    // The smaller end is 29 * 1 / 3 = 9.67 units high, cut to 9, which puts it at y 190. Negative
    // values are not drawn below the foot; the sign shows only in the label.
    EXPECT_EQ(falling.segments.front(), (Segment{100, 170, 190, 199 - 9}));
    EXPECT_EQ(falling.texts.at(0).text, "-3.00");
}

}  // namespace
}  // namespace stavon
