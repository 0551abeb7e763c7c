#include "document/pieceextremum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "document/piecerange.h"

namespace stavon {

namespace {

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Same length and coefficients, bit for bit: the same candidates and the same values.
bool SameShape(const CVerlaufsstueck& a, const CVerlaufsstueck& b)
{
    return SameBits(a.Stuecklaenge, b.Stuecklaenge) && SameBits(a.K0, b.K0) && SameBits(a.K1, b.K1) &&
           SameBits(a.K2, b.K2) && SameBits(a.K3, b.K3) && SameBits(a.K4, b.K4) && SameBits(a.K5, b.K5);
}

}  // namespace

Extremum SteepPieces::Take(const CVerlaufsstueck& piece, Extremum extremum)
{
    // An equal piece's values were all seen (or shown within the extremes) when the last one was
    // taken, and the extremes have only grown since.
    if (m_hasPrevious && SameShape(piece, m_previous)) return extremum;
    m_previous = piece;
    m_hasPrevious = true;
    if (m_unchecked > 0) {
        --m_unchecked;
    } else if (!std::isnan(extremum.min) && PieceStaysWithin(piece, extremum.min, extremum.max)) {
        // No value within [min, max] is strictly beyond either; NaN extremes hold no value yet.
        m_failures = 0;
        return extremum;
    } else {
        // Where pieces keep reaching the extremes (all spans alike, or each piece beyond the
        // last), the test costs without sparing a search: after each further failure in a row
        // it waits twice as many pieces, up to kLongestWait.
        m_unchecked = std::min((1 << std::min(m_failures, 30)) - 1, kLongestWait);
        ++m_failures;
    }
    SearchPieceExtremum(piece, extremum);
    return extremum;
}

}  // namespace stavon
