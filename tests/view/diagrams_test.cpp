#include <cmath>
#include <limits>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "platform/qt/qtrasterdc.h"
#include "tests/view/picturetesting.h"
#include "platform/valuetext.h"
#include "view/diagrams.h"

namespace stavon {
namespace {

using testing::HasTextAt;
using testing::Ink;
using testing::InkBox;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Simply supported beam of 10 m under 1 kN/m.
const CVerlaufsstueck kShear{0, 10, 5, -1, 0, 0, 0};
const CVerlaufsstueck kMoment{0, 10, 0, 5, -0.5, 0, 0};

// A raster picture prepared as the beam picture prepares it before its diagrams.
class DiagramPicture : public QtRasterDC {
public:
    explicit DiagramPicture(QSize size = QSize(800, 600)) : QtRasterDC(size)
    {
        SetBkMode(BkMode::Transparent);
        SelectPen(1, kBlack);
        SelectSansFont(9);
        SetTextAlign(TA_LEFT | TA_TOP);
    }
    void LineTo(int x, int y) override
    {
        ++lines;
        QtRasterDC::LineTo(x, y);
    }
    long long lines = 0;
};

// One diagram as the 800 by 600 example lays it out: beam from x 100 to 700 (60 pixels per
// metre), axis at y 339, band height 474.
QImage Diagram(const CVerlauf& pieces, bool inverted, bool withValues, double factor = 1.0)
{
    DiagramPicture dc;
    DrawDiagram(&dc, 100, 339, 474, inverted, withValues, "[kNm]", "MY", pieces, 60.0, factor, 10.0);
    return dc.Finish();
}

TEST(FindExtremum, NewtonFromTheMiddleFindsInteriorExtremaOnly)
{
    struct Case {
        CVerlaufsstueck piece;
        double expected;
    };
    const Case cases[] = {
        {kMoment, 5.0},
        {kShear, 0.0},                                    // linear
        {{0, 4, 0, -2, 1, 0, 0}, 1.0},                    // x^2 - 2x
        {{0, 4, 0, 10, -1, 0, 0}, 0.0},                   // apex at 5, outside the piece
        {{0, 10, 0, 0.001984127, 0, -0.00003968254, 0.000001984127}, 5.0},  // deflection, quartic
        {{0, 10, 0, 1, kNaN, 0, 0}, 0.0},
        {{0, 10, 0, 1, 0, 0, kInf}, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(FindExtremum(c.piece), c.expected, 1e-9) << c.piece.K1;
}

// A displacement piece of degree 5 (under a varying load): the value and the extremum take
// its fifth coefficient. w(t) = t^5 - 5 t on [0, 2]: its minimum at t = 1.
TEST(FindExtremum, TakesTheFifthCoefficient)
{
    CVerlaufsstueck quintic{0, 2, 0, -5, 0, 0, 0};
    quintic.K5 = 1.0;
    EXPECT_NEAR(FindExtremum(quintic), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(PieceValue(quintic, 1.0), -4.0);
    EXPECT_DOUBLE_EQ(PieceValue(quintic, 2.0), 22.0);
}

// A label is the results' four significant digits cut to two decimals by rounding that
// text, so it never tells other digits than the results pane.
TEST(FormatValue, RoundsTheResultsTextToTwoDecimals)
{
    struct Case {
        double value;
        const char* results;
        const char* label;
    };
    const Case cases[] = {
        {2.5, "2.500", "2.50"},
        {-3.0, "-3.000", "-3.00"},
        {12.3, "12.30", "12.30"},
        {1.1e-6, "0.000001100", "0.00"},
        {-1e-7, "-0.0000001000", "0.00"},
        {1.2349999, "1.235", "1.24"},    // the results' rounding, then the label's
        {-1.2349999, "-1.235", "-1.24"},
        {9.996, "9.996", "10.00"},
        {-0.995, "-0.9950", "-1.00"},
        {1234.5678, "1235", "1235"},     // never more digits than the results
        {0.01234, "0.01234", "0.01"},
        {1e28, "10000000000000000000000000000", "10000000000000000000000000000"},  // 29 characters
        {-1e300, nullptr, "-1e+300"},
        {kInf, "inf", "inf"},
    };
    for (const Case& c : cases) {
        if (c.results != nullptr) {
            EXPECT_EQ(SignificantDigits(c.value), c.results) << c.value;
        }
        EXPECT_EQ(FormatValue(c.value), c.label) << c.value;
    }
}

// The largest moment, 12.5 kNm at mid-span, lies 0.36 band heights below the axis and is
// labelled 2 pixels below the curve; the zero end values get no label.
TEST(DrawDiagram, LabelsTheMomentExtremumBelowTheCurve)
{
    const QImage image = Diagram({kMoment}, false, true);
    const int yCurve = 339 + int(12.5 * (474 / 12.5 * 0.36));  // 509
    EXPECT_TRUE(Ink(image, 400, yCurve));
    EXPECT_FALSE(Ink(image, 400, yCurve + 1));
    EXPECT_TRUE(HasTextAt(image, "12.50", 400, yCurve + 2, TA_TOP | TA_CENTER));
    // Axis from the beam's left end up to, not including, its right end.
    for (int x = 100; x < 700; ++x) ASSERT_TRUE(Ink(image, x, 339)) << x;
    // Name frame 12 pixels left of the axis, unit 12 pixels right of its end.
    EXPECT_TRUE(Ink(image, 88, 339));
    EXPECT_FALSE(Ink(image, 89, 339) || Ink(image, 99, 339));
    EXPECT_EQ(InkBox(image, QRect(701, 300, 99, 80)).left(), 712);
    // Nothing written near the ends.
    EXPECT_TRUE(InkBox(image, QRect(89, 341, 10, 15)).isNull());
}

// Shear is drawn inverted: +5 at the left end above the axis with its label above, -5 at the
// right end below with its label below.
TEST(DrawDiagram, LabelsShearAboveAndBelowAndItsTrueExtremes)
{
    const QImage image = Diagram({kShear}, true, true);
    EXPECT_TRUE(Ink(image, 100, 169));
    EXPECT_TRUE(HasTextAt(image, "5.00", 100, 167, TA_BOTTOM | TA_CENTER));
    EXPECT_TRUE(HasTextAt(image, "-5.00", 700, 511, TA_TOP | TA_CENTER));

    // An inverted diagram gets no label at a piece's interior extremum, but its true extreme
    // (as the results tell it) is labelled: the parabola's 12.50 above its apex.
    const QImage parabola = Diagram({kMoment}, true, true);
    EXPECT_TRUE(Ink(parabola, 400, 169));
    EXPECT_TRUE(HasTextAt(parabola, "12.50", 400, 167, TA_BOTTOM | TA_CENTER));
}

// Labels never run together: where the pieces' boundaries stand closer than a label is
// wide, a label is left out rather than written next to another without a gap.
TEST(DrawDiagram, LabelsKeepAGapOrAreLeftOut)
{
    DiagramPicture dc;
    const int width = dc.GetTextExtent("2.50").cx;
    // Pieces of one value, each one pixel wider than its label: boundary labels would touch.
    const double pieceLength = (width + 1) / 60.0;
    CVerlauf pieces;
    for (double start = 0.0; start + pieceLength <= 10.0; start += pieceLength) {
        pieces.push_back({start, pieceLength, 2.5, 0, 0, 0, 0});
    }
    DrawDiagram(&dc, 100, 339, 474, false, true, "[kNm]", "MY", pieces, 60.0, 1.0, 10.0);
    const QImage image = dc.Finish();
    const int yCurve = 339 + int(2.5 * (474 / 2.5 * 0.36));
    // Columns with ink in the labels' row, below the curve, gathered into clusters that no
    // gap of 3 blank columns separates: each must be one label, never two run together.
    const QRect row(90, yCurve + 2, 620, dc.GetTextExtent("2.50").cy);
    int labels = 0;
    int clusterLeft = -1;
    int lastInk = -1000;
    auto closeCluster = [&] {
        if (clusterLeft < 0) return;
        ++labels;
        EXPECT_LE(lastInk - clusterLeft + 1, width + 1) << "labels run together from x " << clusterLeft;
    };
    for (int x = row.left(); x <= row.right(); ++x) {
        bool ink = false;
        for (int y = row.top(); y <= row.bottom() && !ink; ++y) ink = Ink(image, x, y);
        if (!ink) continue;
        if (x - lastInk > 3) {
            closeCluster();
            clusterLeft = x;
        }
        lastInk = x;
    }
    closeCluster();
    EXPECT_GE(labels, 5);
}

// Each piece is a closed outline, so a jump between pieces shows as one vertical line.
TEST(DrawDiagram, OutlinesEveryPieceSoAJumpIsAVerticalLine)
{
    const QImage image = Diagram({{0, 5, 0.5, 0, 0, 0, 0}, {5, 5, -0.5, 0, 0, 0, 0}}, false, false);
    for (int y = 339 - 170; y <= 339 + 170; ++y) ASSERT_TRUE(Ink(image, 400, y)) << y;
    EXPECT_TRUE(Ink(image, 100, 339 + 170));
    EXPECT_TRUE(Ink(image, 700, 339 - 170));
    EXPECT_FALSE(Ink(image, 250, 339 - 170));
}

// Values of at most 1e-6 are not labelled; a displacement is written in mm.
TEST(DrawDiagram, LabelsOnlyValuesAboveTheThreshold)
{
    struct Case {
        double value;
        double factor;
        const char* text;
        bool labelled;
    };
    const Case cases[] = {{1e-6, 1.0, "0.00", false}, {1.1e-6, 1.0, "0.00", true}, {0.0123, 1000.0, "12.30", true}};
    for (const Case& c : cases) {
        const QImage image = Diagram({{0, 10, c.value, 0, 0, 0, 0}}, false, true, c.factor);
        EXPECT_EQ(HasTextAt(image, c.text, 100, 339 + 170 + 2, TA_TOP | TA_CENTER), c.labelled) << c.value;
        EXPECT_EQ(HasTextAt(image, c.text, 700, 339 + 170 + 2, TA_TOP | TA_CENTER), c.labelled) << c.value;
    }
}

// A curve that is zero everywhere shows only its axis, name frame and unit.
TEST(DrawDiagram, AllZeroCurveShowsAxisNameAndUnitOnly)
{
    const QImage image = Diagram({{0, 4, 0, 0, 0, 0, 0}, {4, 6, 0, 0, 0, 0, 0}}, false, true);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Ink(image, x, y)) {
                ASSERT_TRUE(y == 339 || x <= 88 || x >= 712) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(InkBox(image, QRect(0, 320, 89, 40)).isNull());
    EXPECT_FALSE(InkBox(image, QRect(712, 320, 88, 40)).isNull());
}

// A label goes 2 pixels off the curve point when that area (widened by one pixel to the left
// and upward) is background, else 8 pixels off, else nowhere.
TEST(DrawValueLabel, TakesTheNearerFreePlaceOrNone)
{
    struct Case {
        std::vector<QPoint> blockers;  // relative to the 2-pixel area's top left
        int expectedOffset;            // 0: not written
    };
    DiagramPicture probe;
    const CSize extent = probe.GetTextExtent("7.25");
    const int x = 200, y = 100;
    const int left = x - extent.cx / 2, right = x + extent.cx / 2;
    const Case cases[] = {
        {{}, 2},
        {{QPoint(-1, -1)}, 8},                        // the widened corner counts
        {{QPoint(right - left + 1, 0)}, 2},           // one pixel right of the area does not
        {{QPoint(right - left, 0)}, 8},                // the right column counts
        {{QPoint(5, 3), QPoint(5, 9)}, 0},            // both places taken
    };
    for (const Case& c : cases) {
        DiagramPicture dc;
        for (QPoint p : c.blockers) {
            dc.MoveTo(left + p.x(), y + 2 + p.y());
            dc.LineTo(left + p.x() + 1, y + 2 + p.y());
        }
        DrawValueLabel(&dc, x, y, false, 7.25);
        const QImage& image = dc.Finish();
        EXPECT_EQ(HasTextAt(image, "7.25", x, y + 2, TA_TOP | TA_CENTER), c.expectedOffset == 2) << &c - cases;
        EXPECT_EQ(HasTextAt(image, "7.25", x, y + 8, TA_TOP | TA_CENTER), c.expectedOffset == 8) << &c - cases;
    }
}

// Hostile numbers draw without overflow or hang: every pixel walk is bounded by the beam's
// width in pixels, whatever the pieces hold.
TEST(DrawDiagram, HostilePiecesStayBounded)
{
    const CVerlauf hostile = {
        {0, 10, kNaN, kNaN, kNaN, kNaN, kNaN},
        {0, 10, kInf, -kInf, 0, 0, 0},
        {0, 10, 1e300, 1e300, 1e300, 1e300, 1e300},
        {0, 1e300, 1, 0, 0, 0, 0},
        {1e300, 1e300, 1, 0, 0, 0, 0},
        {-1e300, 1e300, -1, 0, 0, 0, 1e-300},
        {1e17, 1.0, 1, 0, 0, 0, 0},   // a step of one pixel no longer advances t
        {0, kInf, 1, 1, 0, 0, 0},
        {0, kNaN, 1, 1, 0, 0, 0},
        {0, 10, 1e-320, 0, 0, 0, 0},
    };
    // Beam lengths with the scale that puts them on 600 pixels.
    for (double length : {10.0, 1e300, 1e-300}) {
        DiagramPicture dc;
        DrawDiagram(&dc, 100, 339, 474, false, true, "[kNm]", "MY", hostile, 600.0 / length, 1000.0, length);
        EXPECT_LT(dc.lines, 10 + static_cast<long long>(hostile.size()) * (600 + 10)) << length;
    }
}

}  // namespace
}  // namespace stavon
