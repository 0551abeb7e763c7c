#pragma once

#include "modell.h"

namespace stavon::test {

// An independent exact solution of a beam: the stiffness method with one cubic beam element
// between neighbouring supports (and beam ends). Loads inside an element enter through the
// closed-form solution of an element clamped at both ends (point-load influence functions,
// integrated exactly by Gauss quadrature for uniform loads), so nodal values and curves are
// exact for the Euler-Bernoulli beam. Same sign convention as the engine: w and the loads
// positive in the same sense, M = -EI w'', Q = M'.
class Referenzloesung {
public:
    explicit Referenzloesung(const Balken& balken);

    double Querkraft(double x) const;
    double Moment(double x) const;
    double Durchbiegung(double x) const;

private:
    struct Einzellast {
        double a, p;  // local position, value
    };
    struct Streckenlast {
        double c1, c2, q;  // local start and end, intensity
    };
    struct Feld {
        double a = 0, h = 0;  // start, length
        std::vector<Einzellast> punkte;
        std::vector<Streckenlast> strecken;
        double d[4] = {};  // w1, phi1, w2, phi2
    };
    // Sum over the element's loads of g(a) * load, for a clamped-element influence function g
    // of the load position a that may kink at x.
    template <typename G>
    static double Summe(const Feld& feld, double x, G g);
    const Feld& FeldBei(double x) const;
    std::vector<Feld> m_felder;
    double m_ei;
};

}  // namespace stavon::test
