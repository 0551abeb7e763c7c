#include "document/curvequeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/polynomialroots.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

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

// Index of the piece whose start (or end) lies closest to x within the tolerance, or -1.
// Pieces are ordered left to right, so starts and ends both ascend.
template <class Key>
long ClosestBoundary(const std::vector<CVerlaufsstueck>& curve, double x, Key key)
{
    const double tol = Tolerance(x);
    auto it = std::lower_bound(curve.begin(), curve.end(), x - tol,
                               [&](const CVerlaufsstueck& p, double v) { return key(p) < v; });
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

long StartingAt(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return ClosestBoundary(curve, x, [](const CVerlaufsstueck& p) { return p.Anfang; });
}

long EndingAt(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return ClosestBoundary(curve, x, [](const CVerlaufsstueck& p) { return End(p); });
}

// Index of the piece with x strictly inside, or -1.
long Containing(const std::vector<CVerlaufsstueck>& curve, double x)
{
    auto it = std::upper_bound(curve.begin(), curve.end(), x,
                               [](double v, const CVerlaufsstueck& p) { return v < p.Anfang; });
    if (it == curve.begin()) return -1;
    --it;
    return (x > it->Anfang && x < End(*it)) ? it - curve.begin() : -1;
}

// Values just left and just right of x; 0 where the curve has no piece.
double LeftValue(const std::vector<CVerlaufsstueck>& curve, double x)
{
    if (long i = EndingAt(curve, x); i >= 0) return curve[i].Wert(curve[i].Stuecklaenge);
    if (long i = Containing(curve, x); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    return 0.0;
}

double RightValue(const std::vector<CVerlaufsstueck>& curve, double x)
{
    if (long i = StartingAt(curve, x); i >= 0) return curve[i].K0;
    if (long i = Containing(curve, x); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    return 0.0;
}

bool HasPieceLeftOf(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return EndingAt(curve, x) >= 0 || Containing(curve, x) >= 0;
}

bool HasPieceRightOf(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return StartingAt(curve, x) >= 0 || Containing(curve, x) >= 0;
}

}  // namespace

SidedValue CurveSidedValue(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return {LeftValue(curve, x), RightValue(curve, x)};
}

bool CurveHasPieceLeftOf(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return HasPieceLeftOf(curve, x);
}

bool CurveHasPieceRightOf(const std::vector<CVerlaufsstueck>& curve, double x)
{
    return HasPieceRightOf(curve, x);
}

Extremum CurveExtremum(const std::vector<CVerlaufsstueck>& curve)
{
    Extremum result{kNaN, kNaN, kNaN, kNaN};
    for (const CVerlaufsstueck& p : curve) {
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
    }
    return result;
}

std::optional<double> CurveValueAt(const std::vector<CVerlaufsstueck>& curve, double x)
{
    if (long i = StartingAt(curve, x); i >= 0) return curve[i].K0;
    if (long i = Containing(curve, x); i >= 0) return curve[i].Wert(x - curve[i].Anfang);
    if (long i = EndingAt(curve, x); i >= 0) return curve[i].Wert(curve[i].Stuecklaenge);
    return std::nullopt;
}

}  // namespace stavon
