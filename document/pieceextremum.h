#pragma once

#include "document/curvequeries.h"
#include "engine/cverlaufsstueck.h"

namespace stavon {

// The smallest and largest value of a curve and the leftmost places where they occur,
// gathered piece by piece from left to right. Each piece's candidates are its ends and the
// roots of its derivative, in ascending order; a value strictly below the smallest (above
// the largest) so far takes its place, NaN values are passed over. A piece that provably
// holds no such value is not searched: one equal to the piece before it (the same length
// and coefficients, bit for bit, so the same values), and one whose values all lie within
// the extremes so far (PieceStaysWithin; after tests that failed in a row, some pieces are
// searched without it). The result is the same as searching every piece.
class ExtremumSearch {
public:
    void Take(const CVerlaufsstueck& piece);
    // All NaN while no piece has given a value that is not NaN.
    const Extremum& Result() const { return m_result; }

private:
    static constexpr int kLongestWait = 63;  // pieces searched without the test

    Extremum m_result = NoExtremum();
    CVerlaufsstueck m_previous;
    bool m_hasPrevious = false;
    int m_failures = 0;   // tests failed in a row
    int m_unchecked = 0;  // pieces still to search without the test

    static Extremum NoExtremum();
};

// Searches every candidate place of one piece (as above) and updates the extremes.
void SearchPieceExtremum(const CVerlaufsstueck& piece, Extremum& extremum);

}  // namespace stavon
