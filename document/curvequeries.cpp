#include "document/curvequeries.h"

#include <algorithm>
#include <cmath>

#include "document/pieceextremum.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// Positions (m) closer than this are the same place; the analysis leaves gaps of up to
// 1e-6 m between pieces and rounds positions far from 0 a little.
double Tolerance(double x)
{
    return kLageToleranz + 1e-12 * std::fabs(x);
}

double End(const CVerlaufsstueck& p)
{
    return p.Anfang + p.Stuecklaenge;
}

// The first index from which every piece fails before(p), before(p) holding for a prefix of
// the curve. Without a hint a binary search of the whole curve; with one whose value is at
// most v (the value searched for the last time) the search goes forward from the index found
// then, in doubling steps: the prefix can only have grown.
template <class Before>
std::size_t PartitionPoint(const CVerlauf& curve, double v, SearchHint* hint, Before before)
{
    if (hint == nullptr) return static_cast<std::size_t>(std::partition_point(curve.begin(), curve.end(), before) - curve.begin());
    std::size_t lo = v >= hint->value ? hint->index : 0;
    std::size_t hi = lo;
    for (std::size_t step = 1; hi < curve.size() && before(curve[hi]); step *= 2) {
        lo = hi + 1;
        hi = lo + step;
    }
    hi = std::min(hi, curve.size());
    const auto first = curve.begin() + static_cast<long>(lo);
    const std::size_t found = static_cast<std::size_t>(std::partition_point(first, curve.begin() + static_cast<long>(hi), before) - curve.begin());
    *hint = {found, v};
    return found;
}

// Index of the piece whose start (or end) lies closest to x within the tolerance, or -1.
// Pieces are ordered left to right, so starts and ends both ascend.
template <class Key>
long ClosestBoundary(const CVerlauf& curve, double x, SearchHint* hint, Key key)
{
    const double tol = Tolerance(x);
    const double from = x - tol;
    auto it = curve.begin() + static_cast<long>(PartitionPoint(curve, from, hint, [&](const CVerlaufsstueck& p) { return key(p) < from; }));
    long best = -1;
    double bestDistance = tol;
    for (; it != curve.end() && key(*it) <= x + tol; ++it) {
        const double distance = std::fabs(key(*it) - x);
        if (distance <= bestDistance) {
            if (best < 0 || distance < bestDistance) best = it - curve.begin();
            bestDistance = distance;
        }
    }
    return best;
}

long StartingAt(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    return ClosestBoundary(curve, x, hints ? &hints->start : nullptr, [](const CVerlaufsstueck& p) { return p.Anfang; });
}

long EndingAt(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    return ClosestBoundary(curve, x, hints ? &hints->end : nullptr, [](const CVerlaufsstueck& p) { return End(p); });
}

// Index of the piece with x strictly inside, or -1.
long Containing(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    const std::size_t after = PartitionPoint(curve, x, hints ? &hints->inside : nullptr,
                                             [x](const CVerlaufsstueck& p) { return !(x < p.Anfang); });
    if (after == 0) return -1;
    const CVerlaufsstueck& p = curve[after - 1];
    return (x > p.Anfang && x < End(p)) ? static_cast<long>(after - 1) : -1;
}

// Values just left and just right of x; 0 where the curve has no piece. Where a piece starts
// at x (within the tolerance) and none ends there, nothing lies left of x, even when a piece
// before it ends a rounding error beyond x; where one ends at x and none starts there,
// nothing lies right of it (the end of a last piece, its start plus its length, may round to
// just beyond the beam's end).
double LeftValue(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    if (long i = EndingAt(curve, x, hints); i >= 0) return curve[i].Wert(curve[i].Stuecklaenge);
    if (StartingAt(curve, x, hints) >= 0) return 0.0;
    if (long i = Containing(curve, x, hints); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    return 0.0;
}

double RightValue(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    if (long i = StartingAt(curve, x, hints); i >= 0) return curve[i].K0;
    if (EndingAt(curve, x, hints) >= 0) return 0.0;
    if (long i = Containing(curve, x, hints); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    return 0.0;
}

// As LeftValue and RightValue judge the sides.
bool HasPieceLeftOf(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    if (EndingAt(curve, x, hints) >= 0) return true;
    return StartingAt(curve, x, hints) < 0 && Containing(curve, x, hints) >= 0;
}

bool HasPieceRightOf(const CVerlauf& curve, double x, CurveSearchHints* hints = nullptr)
{
    if (StartingAt(curve, x, hints) >= 0) return true;
    return EndingAt(curve, x, hints) < 0 && Containing(curve, x, hints) >= 0;
}

}  // namespace

SidedValue CurveSidedValue(const CVerlauf& curve, double x)
{
    return {LeftValue(curve, x), RightValue(curve, x)};
}

bool CurveHasPieceLeftOf(const CVerlauf& curve, double x)
{
    return HasPieceLeftOf(curve, x);
}

bool CurveHasPieceRightOf(const CVerlauf& curve, double x)
{
    return HasPieceRightOf(curve, x);
}

Extremum CurveExtremum(const CVerlauf& curve)
{
    Extremum result = NoExtremum();
    SteepPieces steep;
    for (const CVerlaufsstueck& p : curve) TakePieceExtremum(p, result, steep);
    return result;
}

SidedValue AscendingCurveReader::SidedValueAt(double x)
{
    return {LeftValue(m_curve, x, &m_hints), RightValue(m_curve, x, &m_hints)};
}

bool AscendingCurveReader::HasPieceLeftOf(double x) { return stavon::HasPieceLeftOf(m_curve, x, &m_hints); }

bool AscendingCurveReader::HasPieceRightOf(double x) { return stavon::HasPieceRightOf(m_curve, x, &m_hints); }

std::optional<double> CurveValueAt(const CVerlauf& curve, double x)
{
    if (long i = StartingAt(curve, x); i >= 0) return curve[i].K0;
    if (long i = Containing(curve, x); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    if (long i = EndingAt(curve, x); i >= 0) return curve[i].Wert(curve[i].Stuecklaenge);
    return std::nullopt;
}

}  // namespace stavon
