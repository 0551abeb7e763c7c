#include "referenzloesung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stavon::test {

namespace {

// Gaussian elimination with partial pivoting on a dense system.
std::vector<double> Loese(std::vector<std::vector<double>> a, std::vector<double> b)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        if (a[p][k] == 0.0) throw std::runtime_error("reference system is singular");
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            if (f == 0.0) continue;
            for (size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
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
    if (v <= u) return 0.0;
    const double m = 0.5 * (u + v), r = 0.5 * (v - u), s = std::sqrt(0.6);
    return r * (5.0 / 9 * g(m - r * s) + 8.0 / 9 * g(m) + 5.0 / 9 * g(m + r * s));
}

}  // namespace

template <typename G>
double Referenzloesung::Summe(const Feld& feld, double x, G g)
{
    double summe = 0.0;
    for (const Einzellast& p : feld.punkte) summe += p.p * g(p.a);
    for (const Streckenlast& s : feld.strecken) {
        const double mitte = std::clamp(x, s.c1, s.c2);
        summe += s.q * (Gauss(s.c1, mitte, g) + Gauss(mitte, s.c2, g));
    }
    return summe;
}

Referenzloesung::Referenzloesung(const Balken& balken) : m_ei(balken.ei)
{
    std::vector<double> knoten{0.0, balken.laenge};
    for (const Element& e : balken.elemente)
        if (e.art == Element::Auflager || e.art == Element::Einspannung) knoten.push_back(e.x);
    std::sort(knoten.begin(), knoten.end());
    knoten.erase(std::unique(knoten.begin(), knoten.end(), [](double a, double b) { return b - a < 1e-9; }), knoten.end());
    auto knotenBei = [&](double x) -> long {
        for (size_t i = 0; i < knoten.size(); ++i)
            if (std::fabs(knoten[i] - x) < 1e-9) return static_cast<long>(i);
        return -1;
    };

    const size_t n = 2 * knoten.size();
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
            if (e.art == Element::Gleich) {
                const double c1 = std::max(e.x, feld.a) - feld.a, c2 = std::min(e.x + e.laenge, feld.a + feld.h) - feld.a;
                if (c2 > c1) feld.strecken.push_back({c1, c2, e.wert});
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
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return b * b * (3 * a + b) / (h * h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return a * b * b / (h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return a * a * (a + 3 * b) / (h * h * h); }),
            Summe(feld, 0.0, [h](double a) { const double b = h - a; return -a * a * b / (h * h); }),
        };
        for (int r = 0; r < 4; ++r) {
            for (int s = 0; s < 4; ++s) k[2 * i + r][2 * i + s] += c * ke[r][s];
            f[2 * i + r] += fe[r];
        }
    }
    std::vector<bool> fest(n, false);
    for (const Element& e : balken.elemente) {
        const long i = knotenBei(e.x);
        if (e.art == Element::Auflager || e.art == Element::Einspannung) fest[2 * i] = true;
        if (e.art == Element::Einspannung) fest[2 * i + 1] = true;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!fest[i]) continue;
        for (size_t j = 0; j < n; ++j) k[i][j] = k[j][i] = 0.0;
        k[i][i] = 1.0;
        f[i] = 0.0;
    }
    const std::vector<double> d = Loese(k, f);
    for (size_t i = 0; i < m_felder.size(); ++i)
        for (int r = 0; r < 4; ++r) m_felder[i].d[r] = d[2 * i + r];
}

const Referenzloesung::Feld& Referenzloesung::FeldBei(double x) const
{
    for (const Feld& feld : m_felder)
        if (x < feld.a + feld.h) return feld;
    return m_felder.back();
}

double Referenzloesung::Durchbiegung(double x) const
{
    const Feld& e = FeldBei(x);
    const double h = e.h, t = x - e.a, xi = t / h;
    const double n[4] = {1 - 3 * xi * xi + 2 * xi * xi * xi, h * (xi - 2 * xi * xi + xi * xi * xi),
                         3 * xi * xi - 2 * xi * xi * xi, h * (-xi * xi + xi * xi * xi)};
    double w = Summe(e, t, [h, t](double a) {
        const double b = h - a;
        if (t <= a) return b * b * t * t * (3 * a * h - (3 * a + b) * t) / (6 * h * h * h);
        const double s = h - t;
        return a * a * s * s * (3 * b * h - (3 * b + a) * s) / (6 * h * h * h);
    }) / m_ei;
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
    return -m_ei * w2 + Summe(e, t, [h, t](double a) {
               const double b = h - a;
               return -a * b * b / (h * h) + b * b * (3 * a + b) / (h * h * h) * t - (t > a ? t - a : 0.0);
           });
}

double Referenzloesung::Querkraft(double x) const
{
    const Feld& e = FeldBei(x);
    const double h = e.h, t = x - e.a;
    const double n3[4] = {12, 6 * h, -12, 6 * h};
    double w3 = 0.0;
    for (int i = 0; i < 4; ++i) w3 += n3[i] * e.d[i] / (h * h * h);
    return -m_ei * w3 + Summe(e, t, [h, t](double a) {
               const double b = h - a;
               return b * b * (3 * a + b) / (h * h * h) - (t > a ? 1.0 : 0.0);
           });
}

}  // namespace stavon::test
