#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/qt/qtrasterdc.h"
#include "tests/support/beambuilder.h"
#include "tests/view/beamfixtures.h"
#include "tests/view/picturetesting.h"
#include "view/beampicture.h"
#include "view/picturerenderer.h"

namespace stavon {
namespace {

using namespace stavon::testing;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

DisplayModes Modes(bool beam, bool shear, bool moment, bool displacement, bool values)
{
    return DisplayModes{beam, shear, moment, displacement, values};
}

bool RowInk(const QImage& image, int y, int from, int to)
{
    for (int x = from; x < to; ++x)
        if (!Ink(image, x, y)) return false;
    return true;
}

// The worked layout: 800 by 600, 10 m, one load row, beam and moment: 60 pixels per metre,
// beam from x 100 to 700 at y 70, moment axis at y 339, 12.50 below the curve at mid-span.
TEST(DrawBeam, LaysOutTheExampleWindow)
{
    Document document;
    MakeSimplySupportedUniform(document);
    const QImage image = RenderPicture(document, Modes(true, false, true, false, true), QSize(800, 600));

    EXPECT_TRUE(RowInk(image, 70, 100, 700));
    EXPECT_TRUE(RowInk(image, 339, 100, 700));
    EXPECT_FALSE(Ink(image, 99, 339));
    EXPECT_TRUE(HasTextAt(image, "12.50", 400, 339 + 170 + 2, TA_TOP | TA_CENTER));
    // The load's row: top line at y 40, label right of its end.
    EXPECT_TRUE(RowInk(image, 40, 100, 700));
    EXPECT_TRUE(HasTextAt(image, "1.00", 702, 40, TA_LEFT | TA_TOP));
    // Nothing printed-only on screen.
    EXPECT_TRUE(InkBox(image, QRect(0, 0, 60, 20)).isNull());
}

struct SymbolCase {
    const char* name;
    void (*add)(Document&);
    std::vector<QPoint> ink;
    std::vector<QPoint> blank;
};
void PrintTo(const SymbolCase& c, std::ostream* os)
{
    *os << c.name;
}

class SymbolPixels : public ::testing::TestWithParam<SymbolCase> {};

// Symbols drawn through the Qt context at the coordinates the objects give, with every line's
// end point left out. Beam from x 100, axis at y 70, 60 pixels per metre; load row 1 (top 40).
TEST_P(SymbolPixels, MatchTheirCoordinates)
{
    const SymbolCase& c = GetParam();
    Document document;
    c.add(document);
    const QImage image = RenderPicture(document, Modes(true, false, false, false, false), QSize(800, 600));
    for (QPoint p : c.ink) EXPECT_TRUE(Ink(image, p.x(), p.y())) << c.name << " ink " << p.x() << "," << p.y();
    for (QPoint p : c.blank) EXPECT_FALSE(Ink(image, p.x(), p.y())) << c.name << " blank " << p.x() << "," << p.y();
}

std::vector<QPoint> DistributedTicks()
{
    // 1.5 m at 60 pixels per metre is 90 pixels: ten ticks 8, 16, ... 81 right of the start.
    std::vector<QPoint> points;
    for (int dx : {8, 16, 24, 32, 40, 49, 57, 65, 73, 81}) points.push_back(QPoint(100 + dx, 50));
    return points;
}

std::vector<QPoint> DistributedGaps()
{
    std::vector<QPoint> points;
    for (int dx : {1, 7, 9, 41, 48, 50, 82, 89}) points.push_back(QPoint(100 + dx, 50));
    points.push_back(QPoint(100, 69));  // arrow shafts end short of the beam
    points.push_back(QPoint(190, 69));
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    DrawBeam, SymbolPixels,
    ::testing::Values(
        SymbolCase{"fixed left", [](Document& d) { AddSupport<FixedSupport>(d, 5e-7); },
                   {{100, 62}, {100, 77}, {96, 66}, {96, 78}, {99, 63}},
                   {{100, 78}, {104, 66}, {100, 61}}},
        SymbolCase{"fixed right", [](Document& d) { AddSupport<FixedSupport>(d, 10.0); },
                   {{700, 62}, {700, 77}, {704, 66}, {704, 78}},
                   {{700, 78}, {696, 66}}},
        SymbolCase{"hinged", [](Document& d) { AddSupport<HingedSupport>(d, 5.0); },
                   {{400, 70}, {404, 74}, {408, 78}, {400, 78}, {392, 78}, {396, 74}},
                   {{400, 74}, {400, 79}, {409, 79}}},
        SymbolCase{"roller", [](Document& d) { AddSupport<RollerSupport>(d, 5.0); },
                   {{408, 78}, {392, 78}, {408, 80}, {393, 80}},
                   {{392, 80}, {400, 79}, {400, 81}}},
        SymbolCase{"point load", [](Document& d) { AddLoad<PointLoad>(d, 5.0, 10.0); },
                   {{400, 40}, {400, 68}, {396, 61}, {404, 61}, {399, 66}, {401, 66}},
                   {{400, 39}, {400, 69}, {400, 71}}},
        SymbolCase{"distributed load", [](Document& d) { AddLoad<LinearDistributedLoad>(d, 0.0, 2.0, 1.5); },
                   DistributedTicks(), DistributedGaps()}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The symbols of the later objects at 5 m (x 400) on the same layout.
INSTANTIATE_TEST_SUITE_P(
    LaterObjects, SymbolPixels,
    ::testing::Values(
        // An open circle of radius 4 on the axis: the beam line does not run through it.
        SymbolCase{"hinge", [](Document& d) { d.AddObject(std::make_unique<Hinge>(5.0)); },
                   {{404, 70}, {396, 70}, {400, 66}, {400, 74}, {392, 70}, {408, 70}},
                   {{400, 70}, {398, 70}, {402, 70}, {400, 65}, {400, 75}}},
        // A zigzag from the axis down to a ground line 18 below it; no arc.
        SymbolCase{"spring", [](Document& d) { d.AddObject(std::make_unique<SpringSupport>(5.0, 1000.0, 0.0)); },
                   {{400, 72}, {404, 75}, {396, 78}, {404, 81}, {396, 84}, {400, 87}, {407, 88}, {393, 88}},
                   {{392, 88}, {400, 89}, {400, 63}, {394, 67}, {400, 78}}},
        // A rotational spring alone: the arc of radius 7 over the axis point, no zigzag.
        SymbolCase{"rotational spring",
                   [](Document& d) { d.AddObject(std::make_unique<SpringSupport>(5.0, 0.0, 500.0)); },
                   {{400, 63}, {394, 67}, {406, 67}},
                   {{404, 75}, {396, 78}, {400, 88}, {400, 66}}},
        // A positive couple turns clockwise: the head at the right end of the arc.
        SymbolCase{"positive point moment", [](Document& d) { d.AddObject(std::make_unique<PointMoment>(5.0, 10.0)); },
                   {{400, 45}, {400, 60}, {400, 68}, {406, 53}, {413, 58}},
                   {{400, 69}, {400, 44}, {394, 53}, {387, 58}}},
        SymbolCase{"negative point moment",
                   [](Document& d) { d.AddObject(std::make_unique<PointMoment>(5.0, -10.0)); },
                   {{400, 45}, {400, 60}, {394, 53}, {387, 58}},
                   {{400, 69}, {406, 53}, {413, 58}}},
        // 0 rising to 2 kN/m over 1.5 m (90 pixels): no arrow at the start, a full one at the
        // end, ticks reaching from 3 under the sloping line to 3 above the row's foot.
        SymbolCase{"varying load",
                   [](Document& d) { d.AddObject(std::make_unique<VaryingDistributedLoad>(0.0, 1.5, 0.0, 2.0)); },
                   {{190, 41}, {190, 68}, {186, 61}, {194, 61}, {181, 46}, {181, 65}, {140, 60}, {140, 65}},
                   {{100, 60}, {96, 61}, {181, 45}, {181, 67}, {140, 58}, {190, 69}, {108, 60}}}),
    [](const ::testing::TestParamInfo<SymbolCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(DrawBeam, LaterObjectsLabelTheirValues)
{
    Document document;
    document.AddObject(std::make_unique<PointMoment>(5.0, 10.0));
    document.AddObject(std::make_unique<VaryingDistributedLoad>(0.0, 1.5, 0.0, 2.0));
    const QImage image = RenderPicture(document, Modes(true, false, false, false, false), QSize(800, 600));
    // The moment's value right of its arc, the varying load's end value right of its end
    // and its start value left of its start, all at the top of row 1 (y 40).
    EXPECT_TRUE(HasTextAt(image, "10.00", 413, 40, TA_LEFT | TA_TOP));
    EXPECT_TRUE(HasTextAt(image, "2.00", 192, 40, TA_LEFT | TA_TOP));
    const QRect start = InkBox(image, QRect(40, 36, 60, 14));
    ASSERT_FALSE(start.isNull());
    EXPECT_LE(start.right(), 95);
    EXPECT_GE(start.left(), 60);
}

// Three diagrams in a low window get 80 pixels each: the first axis at y 142, then 222; the
// rest runs past the bottom of the window.
TEST(DrawBeam, LowWindowGivesMinimumBands)
{
    Document document;
    MakeSimplySupportedUniform(document);
    const QImage image = RenderPicture(document, Modes(true, true, true, true, false), QSize(800, 300));
    EXPECT_TRUE(RowInk(image, 142, 100, 700));
    EXPECT_TRUE(RowInk(image, 222, 100, 700));
    // Shear +5 is drawn 0.36 * 80 = 28 pixels above its axis at the left end.
    EXPECT_TRUE(Ink(image, 100, 142 - 28));
    EXPECT_FALSE(Ink(image, 100, 142 - 29));
}

// Layout variants: hidden beam (first band from the top), narrow window (laid out 400 wide),
// two load rows (axis 30 pixels lower).
TEST(DrawBeam, LayoutFollowsBeamBandAndWidth)
{
    Document document;
    MakeSimplySupportedUniform(document);

    const QImage hidden = RenderPicture(document, Modes(false, false, true, false, false), QSize(800, 600));
    EXPECT_TRUE(RowInk(hidden, 288, 100, 700));  // h = 576, axis at 288
    EXPECT_TRUE(InkBox(hidden, QRect(0, 0, 800, 100)).isNull());

    const QImage narrow = RenderPicture(document, Modes(true, false, true, false, false), QSize(300, 600));
    EXPECT_EQ(narrow.width(), 300);
    EXPECT_TRUE(RowInk(narrow, 70, 50, 300));  // 30 pixels per metre from x 50

    AddLoad<PointLoad>(document, 5.0, 3.0);  // overlaps the distributed load's extent
    const QImage twoRows = RenderPicture(document, Modes(true, false, false, false, false), QSize(800, 600));
    EXPECT_TRUE(RowInk(twoRows, 100, 100, 700));
    EXPECT_TRUE(RowInk(twoRows, 70, 100, 700));  // the wider load in row 1
    EXPECT_TRUE(Ink(twoRows, 400, 40));          // the point load in row 2
}

// The dimension line under the beam: the beam band of one load row (102 pixels) grows by 40,
// the line 4 below its old edge with the places' labels under it; the diagrams move down by
// as much, and the beam band above stays as it was. With the beam hidden there is no line.
TEST(DrawBeam, TheDimensionLineStandsUnderTheBeamAndTheDiagramsMoveDown)
{
    Document document;
    MakeSimplySupportedUniform(document);
    AddSupport<RollerSupport>(document, 7.5);
    DisplayModes modes = Modes(true, false, true, false, false);
    const QImage without = RenderPicture(document, modes, QSize(800, 600));
    modes.m_showDimensions = true;
    const QImage with = RenderPicture(document, modes, QSize(800, 600));

    EXPECT_EQ(with.copy(0, 0, 800, 102), without.copy(0, 0, 800, 102));
    EXPECT_TRUE(RowInk(with, 106, 100, 701));
    EXPECT_FALSE(Ink(with, 99, 106));
    for (int tick : {100, 550, 700}) {
        EXPECT_TRUE(Ink(with, tick, 102) && Ink(with, tick, 110) && !Ink(with, tick, 101)) << tick;
    }
    EXPECT_TRUE(HasTextAt(with, "0", 100, 112, TA_TOP | TA_CENTER));
    EXPECT_TRUE(HasTextAt(with, "7.5", 550, 112, TA_TOP | TA_CENTER));
    EXPECT_TRUE(HasTextAt(with, "10", 700, 112, TA_TOP | TA_CENTER));
    // The moment's axis: 142 + (576 - 142) / 2 instead of 102 + (576 - 102) / 2.
    EXPECT_TRUE(RowInk(without, 339, 100, 700));
    EXPECT_TRUE(RowInk(with, 359, 100, 700));
    EXPECT_FALSE(RowInk(with, 339, 100, 700));

    modes.m_showBeam = false;
    const QImage hidden = RenderPicture(document, modes, QSize(800, 600));
    modes.m_showDimensions = false;
    EXPECT_EQ(hidden, RenderPicture(document, modes, QSize(800, 600)));
}

// A result whose largest displacement exceeds a tenth of the beam's length carries its
// warning under the last diagram, wrapped, in dark red; the diagram bands give it room.
TEST(DrawBeam, AResultBeyondTheLinearTheoryCarriesItsWarningUnderTheDiagrams)
{
    Document document;
    // 5 q L^4 / (384 E I) = 6.2 m under 1 kN/m on 10 m.
    test::BeamBuilder().Section(2.1e8, 1e-7).Hinged(0.0).Roller(10.0).Distributed(0.0, 1.0, 10.0).LoadInto(document);
    ASSERT_FALSE(document.Analysis().Warnings().empty());
    const DisplayModes modes = Modes(true, false, true, true, false);
    for (const QSize size : {QSize(800, 600), QSize(400, 300)}) {
        SCOPED_TRACE(size.width());
        const PictureLayout layout = LayOutPicture(document, modes, CSize{size.width(), size.height()});
        ASSERT_FALSE(layout.warningLines.empty());
        std::string joined;
        for (const std::string& line : layout.warningLines) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, std::string("Warning: ") + kLargeDisplacementWarning);
        EXPECT_EQ(layout.yWarnings, layout.beamBand + 2 * layout.diagramBand + 4);
        EXPECT_EQ(layout.warningBand, 4 + 14 * int(layout.warningLines.size()));

        const QImage image = RenderPicture(document, modes, size);
        int y = layout.yWarnings;
        for (const std::string& line : layout.warningLines) {
            EXPECT_TRUE(HasTextAt(image, line, size.width() / 8, y, TA_LEFT | TA_TOP, kWarningColor)) << line;
            y += 14;
        }
    }
    // At 800 by 600 the bands share what the warning leaves: (600 - 24 - warning - 102) / 2.
    const PictureLayout layout = LayOutPicture(document, modes, CSize{800, 600});
    EXPECT_EQ(layout.diagramBand, (600 - 24 - layout.warningBand - 102) / 2);

    // An ordinary beam has none, and no room is kept.
    Document ordinary;
    MakeSimplySupportedUniform(ordinary);
    const PictureLayout plain = LayOutPicture(ordinary, modes, CSize{800, 600});
    EXPECT_TRUE(plain.warningLines.empty());
    EXPECT_EQ(plain.warningBand, 0);
    EXPECT_EQ(plain.diagramBand, (600 - 24 - 102) / 2);
}

// Diagrams appear from a support score of 3 (fixed 3, hinged 2, roller 1).
TEST(DrawBeam, DiagramsNeedASupportScoreOfThree)
{
    struct Case {
        const char* name;
        void (*supports)(Document&);
        bool diagrams;
    };
    const Case cases[] = {
        {"one hinged", [](Document& d) { AddSupport<HingedSupport>(d, 0.0); }, false},
        {"two rollers", [](Document& d) { AddSupport<RollerSupport>(d, 0.0), AddSupport<RollerSupport>(d, 10.0); },
         false},
        {"one fixed", [](Document& d) { AddSupport<FixedSupport>(d, 0.0); }, true},
        {"hinged and roller", [](Document& d) { AddSupport<HingedSupport>(d, 0.0), AddSupport<RollerSupport>(d, 6.0); },
         true},
    };
    for (const Case& c : cases) {
        Document document;
        c.supports(document);
        AddLoad<PointLoad>(document, 8.0, 1.0);
        const QImage image = RenderPicture(document, Modes(true, false, true, false, false), QSize(800, 600));
        EXPECT_EQ(Ink(image, 300, 339), c.diagrams) << c.name;
        EXPECT_EQ(Ink(image, 88, 339), c.diagrams) << c.name;
        EXPECT_EQ(document.Analysis().BendingMoment().empty(), !c.diagrams) << c.name;
    }
}

// Without any load every diagram is zero: axis, name frame and unit only.
TEST(DrawBeam, UnloadedBeamShowsBareAxes)
{
    Document document;
    AddSupport<HingedSupport>(document, 0.0);
    AddSupport<RollerSupport>(document, 10.0);
    const QImage image = RenderPicture(document, Modes(false, true, true, true, true), QSize(800, 600));
    const int h = (600 - 24) / 3;
    for (int axis : {h / 2, h / 2 + h, h / 2 + 2 * h}) {
        EXPECT_TRUE(RowInk(image, axis, 100, 700)) << axis;
        EXPECT_TRUE(InkBox(image, QRect(100, axis + 1, 600, h / 2 - 5)).isNull()) << axis;
        EXPECT_TRUE(InkBox(image, QRect(100, axis - h / 2 + 5, 600, h / 2 - 5)).isNull()) << axis;
    }
}

// A beam length that gives no scale shows a one-line notice and nothing else.
TEST(DrawBeam, UnusableLengthShowsANotice)
{
    for (double length : {0.0, -5.0, kNaN, kInf, -kInf}) {
        Document document(length);
        test::BeamBuilder(length).Hinged(0.0).Roller(10.0).Distributed(0.0, 1.0, 10.0).LoadInto(document);
        const QImage image = RenderPicture(document, Modes(true, true, true, true, true), QSize(800, 600));
        EXPECT_TRUE(HasTextAt(image, kBeamLengthNotice, 100, 20, TA_LEFT | TA_TOP)) << length;
        const QRect ink = InkBox(image);
        EXPECT_LT(ink.height(), 12) << length;
    }
}

// A beam the analysis cannot answer for shows why in place of the diagrams, and no curve.
// A beam that cannot be analysed shows its notice in place of the diagrams and, below it,
// what would let it stand; a hinge that makes the mechanism is named by its place.
TEST(DrawBeam, ABeamThatCannotBeAnalysedShowsTheNoticeAndTheAdviceInPlaceOfTheDiagrams)
{
    struct Case {
        const char* name;
        test::BeamBuilder beam;
        const char* notice;
        const char* advice;  // its first line; null for none
    };
    const Case cases[] = {
        {"no stiffness", test::BeamBuilder().Section(0.0, 8.36e-5).Hinged(0.0).Roller(10.0).Point(5.0, 1.0),
         kBeamStiffnessNotice, nullptr},
        {"negative stiffness", test::BeamBuilder().Section(2.1e8, -1.0).Hinged(0.0).Roller(10.0).Point(5.0, 1.0),
         kBeamStiffnessNotice, nullptr},
        {"too few supports", test::BeamBuilder().Roller(0.0).Point(5.0, 1.0), kBeamCannotStandNotice,
         "Add supports: the supports score 1, and at least 3 are needed (a fixed support counts 3, a hinged"},
        {"singular system", test::BeamBuilder(1e300).Hinged(0.0).Roller(1e300).Point(5.0, 1.0),
         kBeamCannotStandNotice, "Add a support or move one: the supports must hold the beam at two places, or clamp it."},
        // Mechanisms the support score does not see.
        {"a hinge too many", test::BeamBuilder().Hinged(0.0).Roller(10.0).InnerHinge(5.0).Point(3.0, 1.0),
         kBeamCannotStandNotice,
         "The hinge at 5 m makes the beam a mechanism: add a support next to the hinge"},
        {"an overhang on a hinge", test::BeamBuilder().Hinged(0.0).Roller(5.0).InnerHinge(7.0).Point(3.0, 1.0),
         kBeamCannotStandNotice,
         "The hinge at 7 m makes the beam a mechanism: add a support between the hinge and the right"},
        {"one spring without rotational stiffness", test::BeamBuilder().Spring(5.0, 1000.0, 0.0).Point(3.0, 1.0),
         kBeamCannotStandNotice, "Add a support or move one: the supports must hold the beam at two places, or clamp it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        c.beam.LoadInto(document);
        // Beam band of one row: 102 pixels; the notice 20 below it, an eighth of the width in,
        // the advice a line and a half lower, wrapped to three quarters of the width.
        const QImage image = RenderPicture(document, Modes(true, true, true, false, true), QSize(800, 600));
        EXPECT_TRUE(HasTextAt(image, c.notice, 100, 102 + 20, TA_LEFT | TA_TOP));
        if (c.advice != nullptr) {
            EXPECT_TRUE(HasTextAt(image, c.advice, 100, 102 + 20 + 21, TA_LEFT | TA_TOP));
        }
        EXPECT_TRUE(InkBox(image, QRect(0, 102 + 80, 800, 600 - 182)).isNull()) << "a diagram was drawn";
        // With the beam hidden the notice takes the top.
        const QImage alone = RenderPicture(document, Modes(false, false, true, false, false), QSize(800, 600));
        EXPECT_TRUE(HasTextAt(alone, c.notice, 100, 20, TA_LEFT | TA_TOP));
        EXPECT_LT(InkBox(alone).height(), c.advice != nullptr ? 70 : 12);
    }
}

TEST(DrawBeam, EveryModeOffLeavesTheWindowColour)
{
    Document document;
    MakeSimplySupportedUniform(document);
    const QImage image = RenderPicture(document, Modes(false, false, false, false, true), QSize(400, 300));
    EXPECT_TRUE(InkBox(image).isNull());
}

// The selection's frame is drawn dotted on its hit rectangle.
TEST(DrawBeam, DrawsTheSelectionFrame)
{
    Document document;
    document.SetSelection(AddSupport<HingedSupport>(document, 5.0));
    const QImage image = RenderPicture(document, Modes(true, false, false, false, false), QSize(800, 600));
    // Hit rectangle (388, 66)-(412, 82): dots on its top row where x + y is even.
    EXPECT_TRUE(Ink(image, 388, 66));
    EXPECT_FALSE(Ink(image, 389, 66));
    EXPECT_TRUE(Ink(image, 390, 66));
    EXPECT_TRUE(Ink(image, 411, 81) || Ink(image, 410, 81));
}

// Hostile numbers from files or the Properties dialog draw without crash, overflow or hang.
TEST(DrawBeam, HostileBeamsDrawWhatCanBeDrawn)
{
    struct Case {
        const char* name;
        double length, elasticity, inertia;
        double position, value, span;
    };
    const Case cases[] = {
        {"zero stiffness", 10.0, 0.0, 8.36e-5, 5.0, 1.0, 2.0},
        {"infinite load", 10.0, 2.1e8, 8.36e-5, 5.0, kInf, 2.0},
        {"NaN position", 10.0, 2.1e8, 8.36e-5, kNaN, 1.0, kNaN},
        {"enormous values", 10.0, 2.1e8, 8.36e-5, 1e300, 1e300, 1e300},
        {"enormous beam", 1e300, 2.1e8, 8.36e-5, 5e299, 1e300, 1e299},
        {"tiny beam", 1e-300, 2.1e8, 8.36e-5, 5e-301, 1.0, 1e-301},
        {"negative everything", 10.0, -1.0, -1.0, -1e300, -1e300, -1e300},
    };
    for (const Case& c : cases) {
        Document document;
        test::BeamBuilder(c.length)
            .Section(c.elasticity, c.inertia)
            .Fixed(0.0)
            .Hinged(c.position)
            .Point(c.position, c.value)
            .Distributed(c.position, c.value, c.span)
            .LoadInto(document);
        document.SetSelection(document.Objects().back().get());
        const QImage image = RenderPicture(document, Modes(true, true, true, true, true), QSize(800, 600));
        EXPECT_FALSE(InkBox(image).isNull()) << c.name;
    }
}

}  // namespace
}  // namespace stavon
