#include "document/pieceextremum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "document/piecerange.h"
#include "document/polynomialroots.h"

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

Extremum ExtremumSearch::NoExtremum()
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    return {kNaN, kNaN, kNaN, kNaN};
}

void ExtremumSearch::Take(const CVerlaufsstueck& piece)
{
    // An equal piece's values were all seen (or shown within the extremes) one piece ago, and
    // the extremes have only grown since.
    if (m_hasPrevious && SameShape(piece, m_previous)) return;
    m_previous = piece;
    m_hasPrevious = true;
    if (m_unchecked > 0) {
        --m_unchecked;
    } else if (!std::isnan(m_result.min) && PieceStaysWithin(piece, m_result.min, m_result.max)) {
        // No value within [min, max] is strictly beyond either; NaN extremes hold no value yet.
        m_failures = 0;
        return;
    } else {
        // Where pieces keep reaching the extremes (all spans alike, or each piece beyond the
        // last), the test costs without sparing a search: after each further failure in a row
        // it waits twice as many pieces, up to kLongestWait.
        m_unchecked = std::min((1 << std::min(m_failures, 30)) - 1, kLongestWait);
        ++m_failures;
    }
    SearchPieceExtremum(piece, m_result);
}

void SearchPieceExtremum(const CVerlaufsstueck& p, Extremum& extremum)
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

}  // namespace stavon
