/*
 * Compares number texts, curve lookups and support reactions with values worked out by hand. The
 * curve tests pass ready-made polynomial pieces straight to CurveExtremum and CurveValueAt. The
 * reaction test goes the longer way: it fills a Document, runs the analysis and then hands the
 * document to ComputeReactions.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "cli/beamreport.h"
#include "cli/numbertext.h"
#include "document/document.h"
#include "document/hingedsupport.h"
#include "document/pointload.h"

namespace stavon {
namespace {

// The coefficients go in rising powers of the distance t from the piece's start, not of the
// position x.
CVerlaufsstueck Piece(double start, double length, double k0, double k1 = 0, double k2 = 0, double k3 = 0, double k4 = 0)
{
    return {start, length, k0, k1, k2, k3, k4};
}

TEST(NumberText, IsTheShortestTextThatReadsBackTheSameDouble)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {10.0, "10"}, {2.1e8, "2.1e+08"},
        {8.36e-5, "8.36e-05"}, {-0.0, "-0"}, {5e-324, "5e-324"}, {1e20, "1e+20"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
        // Since -0.0 == 0.0, this comparison can't see a lost sign; the text comparison above
        // does.
        EXPECT_EQ(std::strtod(NumberText(c.value).c_str(), nullptr), c.value);
    }
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(0.5), "0.5");
}

TEST(CurveExtremum, FindsExtremesInsidePiecesAndTheLeftmostPosition)
{
    // w(t) = t^4 - 2 t^2 on [0, 3]: minimum -1 at t = 1, maximum 63 at the end.
    const std::vector<CVerlaufsstueck> quartic = {Piece(2.0, 3.0, 0, 0, -2, 0, 1)};
    const Extremum q = CurveExtremum(quartic);
    EXPECT_DOUBLE_EQ(q.min, -1.0);
    // Positions are in x, so t = 1 in a piece starting at 2 gives 3. The tolerance is wider than
    // the value's because the curve is flat at a minimum.
    EXPECT_NEAR(q.minAt, 3.0, 1e-7);
    EXPECT_DOUBLE_EQ(q.max, 63.0);
    EXPECT_DOUBLE_EQ(q.maxAt, 5.0);

    // A constant curve over two pieces: its extremes at the left end.
    const Extremum flat = CurveExtremum({Piece(0, 5, 2.0), Piece(5, 5, 2.0)});
    EXPECT_EQ(flat.min, 2.0);
    EXPECT_EQ(flat.minAt, 0.0);
    EXPECT_EQ(flat.maxAt, 0.0);

    // The cubic term alone: w = t^3 - 3t on [0, 2] has its minimum -2 at t = 1.
    const Extremum cubic = CurveExtremum({Piece(0, 2, 0, -3, 0, 1)});
    EXPECT_DOUBLE_EQ(cubic.min, -2.0);
    EXPECT_NEAR(cubic.minAt, 1.0, 1e-7);

    EXPECT_TRUE(std::isnan(CurveExtremum({}).min));
}

TEST(CurveValueAt, TakesThePieceThatStartsAtABoundary)
{
    // At x = 5 the first piece would give 1 + 5 = 6, so -3 shows that the second one answers.
    // Positions 5e-7 short of the boundary or past the end still count as on it.
    const std::vector<CVerlaufsstueck> curve = {Piece(0, 5, 1.0, 1.0), Piece(5, 5, -3.0)};
    struct Case {
        double x;
        std::optional<double> value;
    } cases[] = {
        {0.0, 1.0}, {2.0, 3.0}, {5.0, -3.0}, {5.0 - 5e-7, -3.0}, {10.0, -3.0}, {10.0 + 5e-7, -3.0},
        {-1.0, std::nullopt}, {10.1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CurveValueAt(curve, c.x), c.value) << c.x;
}

TEST(ComputeReactions, CountsEachSupportOnceAndLoadsOnBearingsOnce)
{
    Document doc;
    doc.m_elasticity = 2.1e8;
    doc.m_inertia = 1e-4;
    auto add = [&](auto object) { doc.m_objects.push_back(std::move(object)); };
    auto hinged = [](double x) {
        auto s = std::make_unique<HingedSupport>();
        s->m_position = x;
        return s;
    };
    auto point = [](double x, double p) {
        auto l = std::make_unique<PointLoad>();
        l->m_position = x;
        l->m_value = p;
        return l;
    };
    // Added right to left, while the reactions are expected from left to right.
    add(hinged(10.0));
    add(hinged(0.0));
    add(hinged(10.0000005));  // the analysis drops it: closer than 1e-6 to the support at 10
    add(point(10.0, 4.0));      // straight into the bearing at 10
    add(point(3.0, 6.0));
    add(hinged(std::numeric_limits<double>::quiet_NaN()));
    doc.RunAnalysis();
    const std::vector<Reaction> reactions = ComputeReactions(doc);
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_EQ(reactions[0].position, 0.0);
    // Moments about the support at 10 give 6 * (10 - 3) / 10 = 4.2, which leaves 1.8 of the 6 for
    // the right support.
    EXPECT_NEAR(reactions[0].force, 4.2, 1e-12);
    EXPECT_EQ(reactions[1].position, 10.0);
    EXPECT_NEAR(reactions[1].force, 1.8 + 4.0, 1e-12);
    EXPECT_EQ(reactions[1].kind, "HingedSupport");
    EXPECT_EQ(reactions[1].moment, 0.0);
}

}  // namespace
}  // namespace stavon
