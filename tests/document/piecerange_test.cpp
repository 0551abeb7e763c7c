#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "document/piecerange.h"
#include "document/polynomialroots.h"

namespace stavon {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CVerlaufsstueck Piece(double length, double k0, double k1 = 0, double k2 = 0, double k3 = 0, double k4 = 0, double k5 = 0)
{
    return {0.0, length, k0, k1, k2, k3, k4, k5};
}

// The smallest and largest value Wert gives at many doubles of [0, L]: a dense grid, the
// ends and their neighbours, and the roots of the derivative with theirs.
struct SampledRange {
    double least = kInf;
    double most = -kInf;
};

SampledRange Sample(const CVerlaufsstueck& p)
{
    SampledRange r;
    const auto take = [&](double t) {
        if (!(t >= 0.0 && t <= p.Stuecklaenge)) return;
        const double v = p.Wert(t);
        r.least = std::fmin(r.least, v);
        r.most = std::fmax(r.most, v);
    };
    const int steps = 2000;
    for (int i = 0; i <= steps; ++i) take(p.Stuecklaenge * i / steps);
    const double derivative[5] = {p.K1, 2.0 * p.K2, 3.0 * p.K3, 4.0 * p.K4, 5.0 * p.K5};
    const RootList turns = RealRootsIn(derivative, 4, 0.0, p.Stuecklaenge);
    double places[6] = {0.0, p.Stuecklaenge};
    int n = 2;
    for (int i = 0; i < turns.count; ++i) places[n++] = turns.values[i];
    for (int i = 0; i < n; ++i) {
        double t = places[i];
        for (int k = 0; k < 8; ++k) t = std::nextafter(t, -kInf);
        for (int k = 0; k < 16; ++k, t = std::nextafter(t, kInf)) take(t);
    }
    return r;
}

// Random pieces of every degree, of lengths from 1e-6 m to 10 m and of values from 1e-9 to
// 1e5: whatever the answer for limits just inside the sampled values, it must be "no"
// (some value lies beyond them); and limits a little wider than the values should mostly be
// proven, or the test of pieces would never pass one over.
TEST(PieceStaysWithin, NeverHoldsWhereAValueLiesBeyondAndMostlyHoldsWithRoomToSpare)
{
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double lengths[] = {5.0, 1.0, 2e-6, 1e-3, 0.37, 10.0};
    int proven = 0;
    int finite = 0;
    for (int n = 0; n < 6000; ++n) {
        const int degree = n % 6;
        const double length = lengths[(n / 6) % 6] * (1.0 + 0.5 * unit(random));
        const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-9.0, 5.0)(random));
        double k[6] = {};
        for (int i = 0; i <= degree; ++i) k[i] = scale * unit(random) / std::pow(length, i);
        if (n % 7 == 0) k[0] = 0.0;  // starts at 0, as a displacement at a support
        const CVerlaufsstueck p = Piece(length, k[0], k[1], k[2], k[3], k[4], k[5]);
        const SampledRange r = Sample(p);
        SCOPED_TRACE(testing::Message() << "piece " << n << " degree " << degree << " length " << length);
        ASSERT_TRUE(std::isfinite(r.least) && std::isfinite(r.most));
        EXPECT_FALSE(PieceStaysWithin(p, std::nextafter(r.least, kInf), r.most));
        EXPECT_FALSE(PieceStaysWithin(p, r.least, std::nextafter(r.most, -kInf)));
        EXPECT_FALSE(PieceStaysWithin(p, r.least + 1e-3 * (r.most - r.least), kInf));
        const double room = 0.05 * (r.most - r.least) + 1e-9 * scale;
        ++finite;
        if (PieceStaysWithin(p, r.least - room, r.most + room)) ++proven;
    }
    EXPECT_GT(proven, finite * 9 / 10);
}

// What no bound can be worked out for is never proven, however wide the limits.
TEST(PieceStaysWithin, NeverHoldsForValuesItCannotBound)
{
    struct Case {
        const char* name;
        CVerlaufsstueck piece;
        double lo, hi;
    } cases[] = {
        {"NaN constant", Piece(1.0, kNaN), -kInf, kInf},
        {"NaN leading coefficient", Piece(1.0, 0.0, 1.0, 0.0, 0.0, 0.0, kNaN), -kInf, kInf},
        {"infinite coefficient", Piece(1.0, 0.0, kInf), -kInf, kInf},
        {"infinite constant", Piece(1.0, -kInf), -kInf, kInf},
        {"overflowing terms", Piece(1e6, 0.0, 0.0, 0.0, 0.0, 0.0, 1e230), -kInf, kInf},
        {"length 0", Piece(0.0, 1.0), -kInf, kInf},
        {"negative length", Piece(-1.0, 1.0), -kInf, kInf},
        {"NaN length", Piece(kNaN, 1.0), -kInf, kInf},
        {"infinite length", Piece(kInf, 1.0), -kInf, kInf},
        {"NaN lower limit", Piece(1.0, 1.0), kNaN, 2.0},
        {"NaN upper limit", Piece(1.0, 1.0), 0.0, kNaN},
        {"constant at the upper limit", Piece(1.0, 3.0), 2.0, 3.0},
        {"constant at the lower limit", Piece(1.0, 3.0), 3.0, 4.0},
        {"negative zero at zero", Piece(1.0, -0.0, -0.0), 0.0, 0.0},
        {"end at the limit", Piece(2.0, 0.0, 1.0), -1.0, 2.0},
        {"middle at the limit", Piece(2.0, 0.0, 2.0, -1.0), -1.0, 1.0},
    };
    for (const Case& c : cases) EXPECT_FALSE(PieceStaysWithin(c.piece, c.lo, c.hi)) << c.name;
}

// Pieces well within their limits, including infinite limits and degree 0, are proven: a
// span's bending moment -L^2/12 .. L^2/24 (of q = 1, L = 5 m, both ends clamped) within
// the extremes of an end span, and a parabola whose Bernstein hull over the whole length
// reaches twice as high as its top.
TEST(PieceStaysWithin, HoldsForPiecesWellWithin)
{
    struct Case {
        const char* name;
        CVerlaufsstueck piece;
        double lo, hi;
    } cases[] = {
        {"constant", Piece(1.0, 3.0), 2.0, 4.0},
        {"negative zero", Piece(1.0, -0.0), -1.0, 1.0},
        {"line", Piece(2.0, -1.0, 1.0), -1.5, 1.5},
        {"moment of a clamped span", Piece(5.0, -25.0 / 12.0, 2.5, -0.5), -3.2, 1.1},
        {"parabola", Piece(2.0, 0.0, 2.0, -1.0), -0.1, 1.01},
        {"infinite limits", Piece(1.0, 1e200, -1e200, 0.0, 0.0, 1e200, -1e200), -kInf, kInf},
        {"degree 5", Piece(2.0, 0.0, -5.0, 0.0, 0.0, 0.0, 1.0), -4.1, 22.1},
    };
    for (const Case& c : cases) EXPECT_TRUE(PieceStaysWithin(c.piece, c.lo, c.hi)) << c.name;
}

}  // namespace
}  // namespace stavon
