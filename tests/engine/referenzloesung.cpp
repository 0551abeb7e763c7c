/*
 * Cuts a beam into elements at its ends, supports, hinges and springs, and solves for the nodal
 * deflections and rotations by the direct stiffness method. The constructor does all the solving:
 * it assigns loads to elements, assembles and solves the banded system, and stores each element's
 * end displacements. The curve queries then only read that state, adding the bending caused by the
 * end displacements to the response of the element clamped at both ends under its own loads. Loads
 * create no nodes, because closed-form influence functions place them at their exact positions.
 * The result is therefore exact up to rounding, however few elements there are.
 */
#include "referenzloesung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stavon::test {

namespace {

// Gaussian elimination with partial pivoting on a system whose nonzero entries lie within
// `band` of the diagonal (row exchanges within the band widen the upper band to 2 band).
std::vector<double> Loese(std::vector<std::vector<double>> a, std::vector<double> b, size_t band)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        // Column k has no entries below row k + band. A pivot row fetched from there reaches band
        // further right, to k + 2 band, so elimination must run that far.
        const size_t unten = std::min(n, k + band + 1), rechts = std::min(n, k + 2 * band + 1);
        size_t p = k;
        for (size_t i = k + 1; i < unten; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        // The pivot is the largest entry left in the column, so zero here means the whole column
        // is zero and the division below would fail.
        if (a[p][k] == 0.0) throw std::runtime_error("reference system is singular");
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (size_t i = k + 1; i < unten; ++i) {
            const double f = a[i][k] / a[k][k];
            if (f == 0.0) continue;
            for (size_t j = k; j < rechts; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    // Counts down from n - 1 to 0; testing before the decrement keeps the unsigned index from
    // wrapping.
    for (size_t k = n; k-- > 0;) {
        double s = b[k];
        for (size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
        x[k] = s / a[k][k];
    }
    return x;
}

// Three-point Gauss-Legendre rule on [u, v]: exact for polynomials up to degree five.
template <typename G>
double Gauss(double u, double v, G g)
{
    // An empty interval is normal: Summe splits loads at x, and one side vanishes when x lies at
    // or beyond an end of the load.
    if (v <= u) return 0.0;
    const double m = 0.5 * (u + v), r = 0.5 * (v - u), s = std::sqrt(0.6);
    return r * (5.0 / 9 * g(m - r * s) + 8.0 / 9 * g(m) + 5.0 / 9 * g(m + r * s));
}

}  // namespace

// Superposes the effects at x of all loads on one element. g(a) is the effect of a unit force at
// local position a, and dg is its derivative in a: a couple is the limit of two opposite forces
// moving together, so it acts through the slope of g. Any change to a g must be carried into its
// dg.
template <typename G, typename D>
double Referenzloesung::Summe(const Feld& feld, double x, G g, D dg)
{
    double summe = 0.0;
    for (const Einzellast& p : feld.punkte) summe += p.p * g(p.a);
    for (const Einzellast& c : feld.momente) summe += c.p * dg(c.a);
    for (const Streckenlast& s : feld.strecken) {
        // The influence functions change formula at a = x. Splitting there leaves a single
        // polynomial on each side, which the Gauss rule integrates exactly; integrating across the
        // kink or jump would not be exact.
        const double mitte = std::clamp(x, s.c1, s.c2);
        const auto gq = [&](double a) { return s.Wert(a) * g(a); };  // degree 4 at most
        summe += Gauss(s.c1, mitte, gq) + Gauss(mitte, s.c2, gq);
    }
    return summe;
}

Referenzloesung::Referenzloesung(const Balken& balken) : m_ei(balken.ei)
{
    std::vector<double> knoten{0.0, balken.laenge};
    for (const Element& e : balken.elemente) {
        const bool knotenArt = e.art == Element::Auflager || e.art == Element::Einspannung || e.art == Element::Gelenk ||
                               e.art == Element::Feder;
        if (knotenArt && e.x >= 0.0 && e.x <= balken.laenge) knoten.push_back(e.x);
    }
    std::sort(knoten.begin(), knoten.end());
    // Nodes closer than 1e-9 m become one, since an element of almost no length would ruin the
    // stiffness terms divided by h cubed.
    knoten.erase(std::unique(knoten.begin(), knoten.end(), [](double a, double b) { return b - a < 1e-9; }), knoten.end());
    auto knotenBei = [&](double x) -> long {
        for (size_t i = 0; i < knoten.size(); ++i)
            if (std::fabs(knoten[i] - x) < 1e-9) return static_cast<long>(i);
        return -1;
    };

    // Degrees of freedom: per node the deflection, the rotation of the element to its left and
    // that of the element to its right (the same one unless a hinge stands there).
    std::vector<bool> gelenk(knoten.size(), false);
    for (const Element& e : balken.elemente) {
        const long i = knotenBei(e.x);
        // A hinge at either end of the beam is ignored, as there is no second element whose
        // rotation could differ. The test i > 0 also rejects the -1 for no node.
        if (e.art == Element::Gelenk && i > 0 && i + 1 < static_cast<long>(knoten.size())) gelenk[i] = true;
    }
    std::vector<size_t> dofW(knoten.size()), dofLinks(knoten.size()), dofRechts(knoten.size());
    size_t n = 0;
    for (size_t i = 0; i < knoten.size(); ++i) {
        dofW[i] = n++;
        dofLinks[i] = n++;
        // With three nodes and a hinge on the middle one, the numbers are 0, 1 | 2, 3, 4 | 5, 6.
        // The second element then couples 2 with 6, a distance of 4, the largest that can occur.
        dofRechts[i] = gelenk[i] ? n++ : dofLinks[i];
    }

    std::vector<double> f(n, 0.0);
    for (size_t i = 0; i + 1 < knoten.size(); ++i) {
        Feld feld;
        feld.a = knoten[i];
        feld.h = knoten[i + 1] - knoten[i];
        const bool letztes = i + 2 == knoten.size();
        for (const Element& e : balken.elemente) {
            // A point load belongs to the element whose half-open stretch [start, end) holds
            // it (the last element also holds the right end), at its exact local position; one
            // standing on a node enters through that element's end reactions. Point loads
            // outside the beam do not act.
            const bool imFeld = e.x >= feld.a && (e.x < feld.a + feld.h || (letztes && e.x <= feld.a + feld.h));
            if (e.art == Element::Punkt && imFeld) feld.punkte.push_back({e.x - feld.a, e.wert});
            if (e.art == Element::Moment && imFeld) feld.momente.push_back({e.x - feld.a, e.wert});
            if (e.art == Element::Gleich || e.art == Element::Veraenderlich) {
                const double ende = e.x + e.laenge;
                const double c1 = std::max(e.x, feld.a) - feld.a, c2 = std::min(ende, feld.a + feld.h) - feld.a;
                const double q2 = e.art == Element::Gleich ? e.wert : e.wert2;
                // Interpolates along the whole load, not the clipped part. A load from 1 to 4 over
                // 4 m starting at x = 3 has the value 1 + 3 * 2 / 4 = 2.5 where an element begins
                // at 5.
                auto wert = [&](double lokal) { return e.wert + (q2 - e.wert) * ((lokal + feld.a - e.x) / e.laenge); };
                // Skips loads that miss the element, and also loads of zero length, for which wert
                // would divide by zero.
                if (c2 > c1) feld.strecken.push_back({c1, c2, wert(c1), wert(c2)});
            }
        }
        m_felder.push_back(feld);
    }

    std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
    for (size_t i = 0; i < m_felder.size(); ++i) {
        const Feld& feld = m_felder[i];
        const double h = feld.h, c = m_ei / (h * h * h);
        const double ke[4][4] = {{12, 6 * h, -12, 6 * h}, {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                                 {-12, -6 * h, 12, -6 * h}, {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
        // Equivalent nodal loads: the clamped element's end reactions, reversed.
        const double fe[4] = {
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return b * b * (3 * a + b) / (h * h * h); },
                  [h](double a) { return -6 * a * (h - a) / (h * h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return a * b * b / (h * h); },
                  [h](double a) { const double b = h - a; return b * (b - 2 * a) / (h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return a * a * (a + 3 * b) / (h * h * h); },
                  [h](double a) { return 6 * a * (h - a) / (h * h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return -a * a * b / (h * h); },
                  [h](double a) { const double b = h - a; return a * (a - 2 * b) / (h * h); }),
        };
        // An element uses the right-hand rotation of its start node and the left-hand one of its
        // end node. At a hinge these are separate unknowns, so no moment passes through.
        const size_t dof[4] = {dofW[i], dofRechts[i], dofW[i + 1], dofLinks[i + 1]};
        for (int r = 0; r < 4; ++r) {
            for (int s = 0; s < 4; ++s) k[dof[r]][dof[s]] += c * ke[r][s];
            f[dof[r]] += fe[r];
        }
    }
    std::vector<bool> fest(n, false);
    for (const Element& e : balken.elemente) {
        const long i = knotenBei(e.x);
        if (i < 0) continue;
        if (e.art == Element::Auflager || e.art == Element::Einspannung) fest[dofW[i]] = true;
        // Both rotations are held, so a clamp fixes the beam on either side of its node.
        if (e.art == Element::Einspannung) fest[dofLinks[i]] = fest[dofRechts[i]] = true;
        if (e.art == Element::Feder) {
            // Springs must be added before the fixed rows are cleared below, so that a rigid
            // support on the same node overrides them.
            k[dofW[i]][dofW[i]] += e.wert;
            k[dofLinks[i]][dofLinks[i]] += e.wert2;  // never generated on a hinge
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (!fest[i]) continue;
        // Clearing the column as well as the row is valid because the prescribed displacement is
        // zero, so nothing has to move to the right-hand side. The unit diagonal then yields
        // exactly 0.
        for (size_t j = 0; j < n; ++j) k[i][j] = k[j][i] = 0.0;
        k[i][i] = 1.0;
        f[i] = 0.0;
    }
    // A band of 5 covers the largest coupling distance of 4; more unknowns per node would require
    // a wider one.
    const std::vector<double> d = Loese(k, f, 5);
    for (size_t i = 0; i < m_felder.size(); ++i) {
        m_felder[i].d[0] = d[dofW[i]];
        m_felder[i].d[1] = d[dofRechts[i]];
        m_felder[i].d[2] = d[dofW[i + 1]];
        m_felder[i].d[3] = d[dofLinks[i + 1]];
    }
}

const Referenzloesung::Feld& Referenzloesung::FeldBei(double x) const
{
    // At an inner node the element to the right answers, so a curve that jumps there gives its
    // right-hand value. The right end falls through to the last element.
    for (const Feld& feld : m_felder)
        if (x < feld.a + feld.h) return feld;
    return m_felder.back();
}

double Referenzloesung::Durchbiegung(double x) const
{
    const Feld& e = FeldBei(x);
    const double h = e.h, t = x - e.a, xi = t / h;
    // Cubic Hermite shape functions, in the order of d: start deflection, start rotation, end
    // deflection, end rotation.
    const double n[4] = {1 - 3 * xi * xi + 2 * xi * xi * xi, h * (xi - 2 * xi * xi + xi * xi * xi),
                         3 * xi * xi - 2 * xi * xi * xi, h * (-xi * xi + xi * xi * xi)};
    double w = Summe(
                   e, t,
                   [h, t](double a) {
                       const double b = h - a;
                       // For a unit force at midspan, a = b = t = h / 2, this gives h cubed / 192,
                       // the familiar deflection of a clamped beam before division by EI.
                       if (t <= a) return b * b * t * t * (3 * a * h - (3 * a + b) * t) / (6 * h * h * h);
                       const double s = h - t;
                       // Beyond the force the same formula applies seen from the other end, with a
                       // and b exchanged and s in place of t.
                       return a * a * s * s * (3 * b * h - (3 * b + a) * s) / (6 * h * h * h);
                   },
                   [h, t](double a) {
                       const double b = h - a;
                       if (t <= a) return t * t * b * (h * h - 3 * a * h + 2 * a * t) / (2 * h * h * h);
                       const double s = h - t;
                       return -a * s * s * (a * h + 2 * a * t - 2 * h * t) / (2 * h * h * h);
                   }) /
               m_ei;
    for (int i = 0; i < 4; ++i) w += n[i] * e.d[i];
    return w;
}

double Referenzloesung::Moment(double x) const
{
    const Feld& e = FeldBei(x);
    const double h = e.h, t = x - e.a, xi = t / h;
    const double n2[4] = {-6 + 12 * xi, h * (-4 + 6 * xi), 6 - 12 * xi, h * (-2 + 6 * xi)};
    double w2 = 0.0;
    for (int i = 0; i < 4; ++i) w2 += n2[i] * e.d[i] / (h * h);
    // The moment is -EI times the second derivative of the deflection, so sagging under a positive
    // load counts as positive.
    return -m_ei * w2 + Summe(
                            e, t,
                            [h, t](double a) {
                                const double b = h - a;
                                // Start moment, plus start reaction times t, minus the force once
                                // passed. At midspan: -h / 8 + h / 4 = h / 8.
                                return -a * b * b / (h * h) + b * b * (3 * a + b) / (h * h * h) * t - (t > a ? t - a : 0.0);
                            },
                            [h, t](double a) {
                                const double b = h - a;
                                // The moment jumps up by the couple's value just past it; exactly
                                // at the couple the left-hand value is returned.
                                return -b * (b - 2 * a) / (h * h) - 6 * a * b / (h * h * h) * t + (t > a ? 1.0 : 0.0);
                            });
}

double Referenzloesung::Querkraft(double x) const
{
    const Feld& e = FeldBei(x);
    const double h = e.h, t = x - e.a;
    const double n3[4] = {12, 6 * h, -12, 6 * h};
    double w3 = 0.0;
    for (int i = 0; i < 4; ++i) w3 += n3[i] * e.d[i] / (h * h * h);
    return -m_ei * w3 + Summe(
                            e, t,
                            [h, t](double a) {
                                const double b = h - a;
                                // The start reaction, less the force once x has passed it.
                                return b * b * (3 * a + b) / (h * h * h) - (t > a ? 1.0 : 0.0);
                            },
                            [h](double a) { return -6 * a * (h - a) / (h * h * h); });
}

}  // namespace stavon::test
