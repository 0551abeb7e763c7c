#include "document/polynomialroots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/sortfew.h"

namespace stavon {

namespace {

double Evaluate(const double* c, int degree, double t)
{
    double v = 0.0;
    for (int i = degree; i >= 0; --i) v = v * t + c[i];
    return v;
}

// The place in (a, b) where the sign changes, given f(a) < 0 != f(b) < 0 (a value of 0 counts
// with the positive ones). Regula falsi with the Illinois correction takes a few steps to
// close in on the root; a step that did not at least halve the bracket is followed by a
// halving, so that the bracket keeps shrinking however the polynomial is shaped, down to
// two neighbouring doubles.
double SignChange(const double* c, int degree, double a, double b, double fa, double fb)
{
    const bool negativeAtA = fa < 0.0;
    bool halveNext = false;
    int sideKept = 0;  // -1: a kept twice in a row, +1: b
    for (;;) {
        const double m = a + (b - a) / 2.0;
        if (!(m > a && m < b)) break;
        double x = m;
        if (!halveNext) {
            const double secant = a - fa * ((b - a) / (fb - fa));
            if (secant > a && secant < b) x = secant;
        }
        const double width = b - a;
        const double fx = Evaluate(c, degree, x);
        if ((fx < 0.0) == negativeAtA) {
            a = x;
            fa = fx;
            if (sideKept == 1) fb /= 2.0;
            sideKept = 1;
        } else {
            b = x;
            fb = fx;
            if (sideKept == -1) fa /= 2.0;
            sideKept = -1;
        }
        halveNext = !halveNext && b - a > width / 2.0;
    }
    return a;
}

void Append(RootList& roots, double t)
{
    if (roots.count < 4) roots.values[roots.count++] = t;
}

// The places in (lo, hi) where c[0] + c[1] t + c[2] t^2 (c[2] != 0) is 0, by the formula: they
// only split a cubic into monotonic stretches, where a place a few doubles off does no harm
// (the cubic's root is found in whichever stretch holds it), and a double root may be kept.
RootList QuadraticZeros(const double* c, double lo, double hi)
{
    RootList zeros;
    const double discriminant = c[1] * c[1] - 4.0 * c[2] * c[0];
    if (!(discriminant >= 0.0)) return zeros;
    // The form without cancellation: q = -(c1 + sign(c1) sqrt(d)) / 2, roots q / c2 and c0 / q.
    const double root = std::sqrt(discriminant);
    const double q = -0.5 * (c[1] + (c[1] < 0.0 ? -root : root));
    double t[2] = {q / c[2], q != 0.0 ? c[0] / q : 0.0};
    if (t[1] < t[0]) std::swap(t[0], t[1]);
    for (double x : t) {
        if (x > lo && x < hi) Append(zeros, x);
    }
    return zeros;
}

}  // namespace

RootList RealRootsIn(const double* c, int degree, double lo, double hi)
{
    RootList roots;
    while (degree > 0 && c[degree] == 0.0) --degree;
    if (degree <= 0) return roots;
    if (degree == 1) {
        const double t = -c[0] / c[1];
        if (t > lo && t < hi) Append(roots, t);
        return roots;
    }
    double derivative[4];
    for (int i = 0; i < degree; ++i) derivative[i] = (i + 1) * c[i + 1];
    const RootList turns = degree == 3 ? QuadraticZeros(derivative, lo, hi) : RealRootsIn(derivative, degree - 1, lo, hi);
    double points[6];
    int n = 0;
    points[n++] = lo;
    for (int i = 0; i < turns.count; ++i) points[n++] = turns.values[i];
    points[n++] = hi;
    SortFew(points, n);
    for (int k = 0; k + 1 < n; ++k) {
        const double a = points[k];
        const double b = points[k + 1];
        const double fa = Evaluate(c, degree, a);
        const double fb = Evaluate(c, degree, b);
        if (fa == 0.0) {
            if (a > lo) Append(roots, a);
            continue;
        }
        if (!((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0))) continue;
        Append(roots, SignChange(c, degree, a, b, fa, fb));
    }
    return roots;
}

}  // namespace stavon
