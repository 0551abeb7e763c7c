#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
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
constexpr double kScale = 10.0;

// An object with the row it is drawn in and the rectangle its last drawing covered.
template <class T>
struct Placed {
    Placed(std::unique_ptr<T> o, int l = 0) : object(std::move(o)), level(l) {}

    std::unique_ptr<T> object;
    int level = 0;
    CRect rect;

    T* operator->() const { return object.get(); }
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
    return {std::make_unique<LinearDistributedLoad>(position, value, length), level};
}

Segments Arrow(int x, int top)
{
    return {{x, top, x, top + 29}, {x - 4, top + 21, x, top + 27}, {x + 4, top + 21, x, top + 27}};
}

TEST(FixedSupportDrawing, HatchAndRectangleFollowTheEnd)
{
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
    EXPECT_EQ(dc.moves, 1);
    EXPECT_EQ(hinged.rect, (CRect{118, 196, 142, 212}));

    dc.Clear();
    auto roller = Support<RollerSupport>(3.0);
    roller.Draw(&dc, kX, kY, kScale);
    Segments expected = triangle;
    expected.push_back({138, 210, 122, 210});
    EXPECT_EQ(dc.segments, expected);
    EXPECT_EQ(roller.rect, (CRect{118, 196, 142, 214}));
}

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
        const int top = kY - 30 * level;
        EXPECT_EQ(dc.segments, Arrow(150, top));
        ASSERT_EQ(dc.texts.size(), 1u);
        EXPECT_EQ(dc.texts[0], (RecordingDC::Text{153, top, TA_LEFT | TA_TOP, "10.00"}));
        EXPECT_EQ(load.rect, (CRect{141, top - 4, 150 + 7 + 35, top + 34}));
    }
}

TEST(PointLoadDrawing, NegativeValueStillPointsDown)
{
    RecordingDC dc;
    auto load = Point(5.0, -3.0, 1);
    load.Draw(&dc, kX, kY, kScale);
    EXPECT_EQ(dc.segments, Arrow(150, 170));
    EXPECT_EQ(dc.texts.at(0).text, "-3.00");
    EXPECT_EQ(load.rect.right, 150 + 7 + 5 * RecordingDC::kCharWidth);
}

TEST(LoadLabel, IsTheValueWithTwoDecimalsOrSixDigitsWhenTooLong)
{
    for (double v : {2.5, -3.0, 0.125, 0.135, 1.005, -0.001, 123456789.987, 1e22, 1e308, -0.0,
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min()}) {
        const PointLoad load(1.0, v);
        char expected[400];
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
    for (int dx : {8, 16, 24, 32, 40, 49, 57, 65, 73, 81}) expected.push_back({120 + dx, 173, 120 + dx, 196});
    EXPECT_EQ(dc.segments, expected);
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0], (RecordingDC::Text{212, 170, TA_LEFT | TA_TOP, "1.00"}));
    EXPECT_EQ(load.rect, (CRect{111, 166, 120 + 90 + 7 + 28, 204}));
}

TEST(DistributedLoadDrawing, TickCountFollowsTheDrawnWidth)
{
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
    point->GetLabelExtent(&dc, &start, &width, kScale);
    EXPECT_EQ(start, 41.0);
    EXPECT_EQ(width, 35.0 + 7.0);

    auto band = Distributed(2.0, 9.0, 1.0, 0);
    band->GetLabelExtent(&dc, &start, &width, kScale);
    EXPECT_EQ(start, 11.0);
    EXPECT_EQ(width, 28.0 + 7.0 + 90.0);
    band.level = 1;
    band.Draw(&dc, 0, kY, kScale);
    EXPECT_EQ(band.rect.left, start);
    EXPECT_EQ(band.rect.right, start + width + 9.0);

    LoadCast base;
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
    for (ObjectCast* o : std::initializer_list<ObjectCast*>{&object, &support, &load}) {
        RecordingDC dc;
        EXPECT_TRUE(o->Draw(&dc, kX, kY, kScale, 1).IsRectEmpty());
        EXPECT_TRUE(dc.segments.empty());
        EXPECT_TRUE(dc.texts.empty());
    }
}

TEST(HostileValues, DrawingStaysInsideTheDeviceRangeAndEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {nan, inf, -inf, 1e308, -1e308, -5.0, 1e-320};
    auto inRange = [](int v) { return v >= -kDeviceCoordLimit && v <= kDeviceCoordLimit; };
    for (double a : values) {
        for (double b : values) {
            SCOPED_TRACE(testing::Message() << a << " " << b);
            std::vector<Placed<ObjectCast>> objects;
            objects.push_back({std::make_unique<FixedSupport>(a)});
            objects.push_back({std::make_unique<HingedSupport>(a)});
            objects.push_back({std::make_unique<RollerSupport>(a)});
            objects.push_back({std::make_unique<PointLoad>(a, b), 1});
            objects.push_back({std::make_unique<LinearDistributedLoad>(a, a, b), 2});
            objects.push_back({std::make_unique<LinearDistributedLoad>(0.0, b, a), 1000000000});
            for (auto& o : objects) {
                for (double scale : {1.0, -3.0}) {
                    RecordingDC dc;
                    o.Draw(&dc, kX, kY, scale);
                    EXPECT_LE(dc.segments.size(), std::size_t(kDeviceCoordLimit / 9 + 16));
                    for (const Segment& s : dc.segments) {
                        EXPECT_TRUE(inRange(s.x1) && inRange(s.y1) && inRange(s.x2) && inRange(s.y2));
                    }
                    const CRect& r = o.rect;
                    EXPECT_TRUE(inRange(r.left) && inRange(r.top) && inRange(r.right) && inRange(r.bottom));
                    if (auto* load = dynamic_cast<LoadCast*>(o.object.get())) {
                        double start = 0;
                        double width = 0;
                        load->GetLabelExtent(&dc, &start, &width, scale);
                        EXPECT_TRUE(std::isfinite(start) && std::isfinite(width));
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
        for (const auto& s : dc.segments)
            if (s.y1 == kY - 30 + 3 && s.y2 == kY - 30 + 26 && s.x1 == s.x2) ticks.push_back(s.x1);
        return ticks;
    };
    RecordingDC klein;
    klein.clip = {0, 0, 1920, 1080};
    auto load = Distributed(0.0, kDeviceCoordLimit - 0.5, 1.0, 1);  // w = 2^24 - 1
    load.Draw(&klein, -5000000, kY, 1.0);
    const std::vector<int> sichtbar = ticksOf(klein);
    ASSERT_FALSE(sichtbar.empty());
    EXPECT_LE(sichtbar.size(), 1920u / 8 + 4);
    EXPECT_GE(sichtbar.front(), -18);
    EXPECT_LE(sichtbar.back(), 1920 + 9);
    for (std::size_t i = 1; i < sichtbar.size(); ++i) {
        EXPECT_GE(sichtbar[i] - sichtbar[i - 1], 8);
        EXPECT_LE(sichtbar[i] - sichtbar[i - 1], 9);
    }
    EXPECT_EQ(load.rect.right, AddDevice(AddDevice(-5000000, kDeviceCoordLimit - 1), 7 + 4 * RecordingDC::kCharWidth));

    // An ordinary band in a narrow clip keeps exactly the ticks of the full row.
    RecordingDC voll, schmal;
    schmal.clip = {140, 0, 200, 100};
    auto normal = Distributed(0.0, 90.0, 1.0, 1);
    normal.Draw(&voll, 100, kY, 1.0);
    normal.Draw(&schmal, 100, kY, 1.0);
    std::vector<int> erwartet;
    for (int x : ticksOf(voll))
        if (x <= 200) erwartet.push_back(x);
    EXPECT_EQ(ticksOf(schmal), erwartet);
}

}  // namespace
}  // namespace stavon
