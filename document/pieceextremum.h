#pragma once

#include <algorithm>
#include <cmath>

#include "document/curvequeries.h"
#include "document/polynomialroots.h"
#include "engine/cverlaufsstueck.h"

namespace stavon {

// Searches every candidate place of one piece and updates the extremes: its ends and the
// roots of its derivative, in ascending order; a value strictly below the smallest (above
// the largest) so far takes its place (and the place of the value), NaN values are passed
// over. Inline, as the search of a long curve calls it for every piece.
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
    std::sort(candidates, candidates + n);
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

// The smallest and largest value of a curve and the leftmost places where they occur,
// gathered piece by piece from left to right, as SearchPieceExtremum of every piece gives
// them. A piece of degree 3 or more that provably holds no value beyond the extremes so far
// is not searched: one equal to the last such piece (the same length and coefficients, bit
// for bit, so the same values), and one whose values all lie within the extremes so far
// (PieceStaysWithin; after tests that failed in a row, some pieces are searched without
// it). A line's or a parabola's turn comes by formula: its search costs less than any test.
class ExtremumSearch {
public:
    void Take(const CVerlaufsstueck& piece)
    {
        if (piece.K3 == 0.0 && piece.K4 == 0.0 && piece.K5 == 0.0) SearchPieceExtremum(piece, m_result);
        else m_result = m_steep.Take(piece, m_result);
    }
    // All NaN while no piece has given a value that is not NaN.
    const Extremum& Result() const { return m_result; }

private:
    // What the pieces of degree 3 or more are passed over by, apart from the extremes (so
    // that these can stay in registers while lines and parabolas are searched).
    class SteepPieces {
    public:
        // The extremes after the piece.
        Extremum Take(const CVerlaufsstueck& piece, Extremum extremum);

    private:
        static constexpr int kLongestWait = 63;  // pieces searched without the test

        CVerlaufsstueck m_previous;
        bool m_hasPrevious = false;
        int m_failures = 0;   // tests failed in a row
        int m_unchecked = 0;  // pieces still to search without the test
    };

    Extremum m_result = NoExtremum();
    SteepPieces m_steep;

    static Extremum NoExtremum();
};

}  // namespace stavon
