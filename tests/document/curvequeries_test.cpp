#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "document/curvequeries.h"

namespace stavon {
namespace {

CVerlaufsstueck Piece(double start, double length, double k0, double k1 = 0, double k2 = 0, double k3 = 0, double k4 = 0)
{
    return {start, length, k0, k1, k2, k3, k4};
}

TEST(CurveExtremum, FindsExtremesInsidePiecesAndTheLeftmostPosition)
{
    // w(t) = t^4 - 2 t^2 on [0, 3]: minimum -1 at t = 1, maximum 63 at the end.
    const CVerlauf quartic = {Piece(2.0, 3.0, 0, 0, -2, 0, 1)};
    const Extremum q = CurveExtremum(quartic);
    EXPECT_DOUBLE_EQ(q.min, -1.0);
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
    const CVerlauf curve = {Piece(0, 5, 1.0, 1.0), Piece(5, 5, -3.0)};
    struct Case {
        double x;
        std::optional<double> value;
    } cases[] = {
        {0.0, 1.0}, {2.0, 3.0}, {5.0, -3.0}, {5.0 - 5e-7, -3.0}, {10.0, -3.0}, {10.0 + 5e-7, -3.0},
        {-1.0, std::nullopt}, {10.1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CurveValueAt(curve, c.x), c.value) << c.x;
}

// At the ends of a curve only the side with a piece has a value, also where the last piece's
// end (its start plus its length) rounds to just beyond the place asked for, and where the
// first piece starts a rounding error after it: the reaction at an end support is the whole
// jump to 0 there.
TEST(CurveSidedValue, NothingLiesBeyondTheEndsOfTheCurve)
{
    const double end = 7.1800245782350531;
    const double start = 2.3252763733548405;
    const CVerlaufsstueck last = Piece(start, end - start, -10.0);
    ASSERT_GT(last.Anfang + last.Stuecklaenge, end);  // the end rounds beyond the beam's end
    const CVerlauf curve = {Piece(std::nextafter(0.0, 1.0), start, 20.0), last};
    for (double x : {end, last.Anfang + last.Stuecklaenge}) {
        const SidedValue v = CurveSidedValue(curve, x);
        EXPECT_EQ(v.left, -10.0) << x;
        EXPECT_EQ(v.right, 0.0) << x;
        EXPECT_TRUE(CurveHasPieceLeftOf(curve, x));
        EXPECT_FALSE(CurveHasPieceRightOf(curve, x));
    }
    const SidedValue v = CurveSidedValue(curve, 0.0);
    EXPECT_EQ(v.left, 0.0);
    EXPECT_EQ(v.right, 20.0);
    EXPECT_FALSE(CurveHasPieceLeftOf(curve, 0.0));
    EXPECT_TRUE(CurveHasPieceRightOf(curve, 0.0));
    AscendingCurveReader reader(curve);
    EXPECT_EQ(reader.SidedValueAt(end).right, 0.0);
    EXPECT_FALSE(reader.HasPieceRightOf(end));
}

// A piece of degree 5 (a displacement under a varying load): w(t) = t^5 - 5 t on [0, 2] has
// its minimum -4 at t = 1, where the quartic derivative has its root, and its maximum 22 at
// the end; the value queries use the fifth coefficient.
TEST(CurveExtremum, FindsTheExtremeOfADegreeFivePiece)
{
    CVerlaufsstueck p{1.0, 2.0, 0, -5, 0, 0, 0};
    p.K5 = 1.0;
    const Extremum e = CurveExtremum({p});
    EXPECT_DOUBLE_EQ(e.min, -4.0);
    EXPECT_NEAR(e.minAt, 2.0, 1e-7);
    EXPECT_DOUBLE_EQ(e.max, 22.0);
    EXPECT_DOUBLE_EQ(e.maxAt, 3.0);
    EXPECT_DOUBLE_EQ(CurveValueAt({p}, 2.5).value(), 1.5 * 1.5 * 1.5 * 1.5 * 1.5 - 7.5);
    EXPECT_DOUBLE_EQ(CurveSidedValue({p}, 3.0).left, 22.0);
}

// Reading a curve at ascending places (the supports of a beam) answers as the one-off
// questions do: at boundaries within the tolerance, inside pieces, in gaps, outside the
// curve, and after a step back to the left.
TEST(AscendingCurveReader, AnswersAsTheOneOffQuestions)
{
    CVerlauf curve;
    for (int i = 0; i < 200; ++i) curve.push_back(Piece(i * 0.5, i == 77 ? 0.4999995 : 0.5, i, 1.0 + i, -0.5 * i));
    AscendingCurveReader reader(curve);
    std::vector<double> places = {-1.0, 0.0};
    for (int i = 1; i <= 250; ++i) places.push_back(i * 0.41);
    places.insert(places.end(), {38.9999994, 39.0, 39.0000005, 99.9999995, 100.0, 100.0000005, 101.0, 3.0, 3.2, 40.0});
    for (double x : places) {
        const SidedValue a = reader.SidedValueAt(x);
        const SidedValue b = CurveSidedValue(curve, x);
        EXPECT_EQ(a.left, b.left) << x;
        EXPECT_EQ(a.right, b.right) << x;
        EXPECT_EQ(reader.HasPieceLeftOf(x), CurveHasPieceLeftOf(curve, x)) << x;
        EXPECT_EQ(reader.HasPieceRightOf(x), CurveHasPieceRightOf(curve, x)) << x;
    }
}

}  // namespace
}  // namespace stavon
