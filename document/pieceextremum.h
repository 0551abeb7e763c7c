#pragma once

#include <cmath>
#include <limits>

#include "document/curvequeries.h"
#include "document/polynomialroots.h"
#include "document/sortfew.h"
#include "engine/cverlaufsstueck.h"

namespace stavon {

// Searches every candidate place of one piece and updates the extremes: its ends and the
// roots of its derivative, in ascending order; a value strictly below the smallest (above
// the largest) so far takes its place (and the place of the value), NaN values are passed
// over.
inline void SearchPieceExtremum(const CVerlaufsstueck& p, Extremum& extremum)
{
    Extremum result = extremum;
    // Degree 5 under a varying load; the derivative's leading zeros are dropped, so a
    // quartic is searched exactly as before.
    const double derivative[5] = {p.K1, 2.0 * p.K2, 3.0 * p.K3, 4.0 * p.K4, 5.0 * p.K5};
    const RootList turns = RealRootsIn(derivative, 4, 0.0, p.Stuecklaenge);
    double candidates[6];
    int n = 0;
    candidates[n++] = 0.0;
    for (int i = 0; i < turns.count; ++i) candidates[n++] = turns.values[i];
    candidates[n++] = p.Stuecklaenge;
    SortFew(candidates, n);
    for (int i = 0; i < n; ++i) {
        const double t = candidates[i];
        const double v = p.Wert(t);
        if (std::isnan(v)) continue;
        if (std::isnan(result.min) || v < result.min) {
            result.min = v;
            result.minAt = p.Anfang + t;
        }
        if (std::isnan(result.max) || v > result.max) {
            result.max = v;
            result.maxAt = p.Anfang + t;
        }
    }
    extremum = result;
}

// No extremes yet: all NaN.
inline Extremum NoExtremum()
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    return {kNaN, kNaN, kNaN, kNaN};
}

// What lets the pieces of degree 3 or more of one curve be passed over, taken from left to
// right: one equal to the last such piece (the same length and coefficients, bit for bit, so
// the same values), and one whose values all lie within the extremes so far
// (PieceStaysWithin; after tests that failed in a row, some pieces are searched without it).
class SteepPieces {
public:
    // The extremes after the piece, as SearchPieceExtremum gives them.
    Extremum Take(const CVerlaufsstueck& piece, Extremum extremum);

private:
    static constexpr int kLongestWait = 63;  // pieces searched without the test

    CVerlaufsstueck m_previous;
    bool m_hasPrevious = false;
    int m_failures = 0;   // tests failed in a row
    int m_unchecked = 0;  // pieces still to search without the test
};

// The next piece of a curve, taken from left to right, updates the extremes so far as
// SearchPieceExtremum does, so that a curve's extremes are those of searching every piece.
// A line's or a parabola's turn comes by formula: its search costs less than any test.
inline void TakePieceExtremum(const CVerlaufsstueck& piece, Extremum& extremum, SteepPieces& steep)
{
    if (piece.K3 == 0.0 && piece.K4 == 0.0 && piece.K5 == 0.0) SearchPieceExtremum(piece, extremum);
    else extremum = steep.Take(piece, extremum);
}

}  // namespace stavon
