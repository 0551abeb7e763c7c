#include "document/curvequeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

double Evaluate(const double* c, int degree, double t)
{
    double v = 0.0;
    for (int i = degree; i >= 0; --i) v = v * t + c[i];
    return v;
}

// Appends the real roots of c[0] + c[1] t + ... + c[degree] t^degree (degree <= 4) that lie
// in (lo, hi): the roots of the derivative split the range into monotonic stretches, and
// each stretch with a change of sign holds one root, found by bisection to full precision.
void RootsIn(const double* c, int degree, double lo, double hi, std::vector<double>* roots)
{
    while (degree > 0 && c[degree] == 0.0) --degree;
    if (degree <= 0) return;
    if (degree == 1) {
        const double t = -c[0] / c[1];
        if (t > lo && t < hi) roots->push_back(t);
        return;
    }
    double derivative[4];
    for (int i = 0; i < degree; ++i) derivative[i] = (i + 1) * c[i + 1];
    std::vector<double> points{lo};
    RootsIn(derivative, degree - 1, lo, hi, &points);
    points.push_back(hi);
    std::sort(points.begin(), points.end());
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        double a = points[k];
        double b = points[k + 1];
        double fa = Evaluate(c, degree, a);
        const double fb = Evaluate(c, degree, b);
        if (fa == 0.0) {
            if (a > lo) roots->push_back(a);
            continue;
        }
        if (!((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0))) continue;
        // Halving ends when the midpoint no longer differs from an end (at most ~2100 steps).
        for (;;) {
            const double m = a + (b - a) / 2.0;
            if (!(m > a && m < b)) break;
            const double fm = Evaluate(c, degree, m);
            if ((fm < 0.0) == (fa < 0.0)) {
                a = m;
                fa = fm;
            } else {
                b = m;
            }
        }
        roots->push_back(a);
    }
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
    std::vector<double> candidates;
    for (const CVerlaufsstueck& p : curve) {
        // Degree 5 under a varying load; the derivative's leading zeros are dropped, so a
        // quartic is searched exactly as before.
        const double c[6] = {p.K0, p.K1, p.K2, p.K3, p.K4, p.K5};
        const double derivative[5] = {c[1], 2.0 * c[2], 3.0 * c[3], 4.0 * c[4], 5.0 * c[5]};
        candidates.assign({0.0});
        RootsIn(derivative, 4, 0.0, p.Stuecklaenge, &candidates);
        candidates.push_back(p.Stuecklaenge);
        std::sort(candidates.begin(), candidates.end());
        for (double t : candidates) {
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
