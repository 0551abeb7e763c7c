#pragma once

#include "modell.h"

namespace stavon::test {

// An independent exact solution of a beam: the stiffness method with one cubic beam element
// between neighbouring nodes. Nodes stand at the beam ends, the supports, the springs and the
// hinges. Loads inside an element enter through the closed-form solution of an element
// clamped at both ends (point-load influence functions and their derivatives for couples,
// integrated exactly by Gauss quadrature for uniform and linearly varying loads), so nodal
// values and curves are exact for the Euler-Bernoulli beam. A spring is a nodal stiffness on
// deflection and rotation, a hinge a node with one rotation for each side.
// Same sign convention as the engine: w and the loads positive in the same sense,
// M = -EI w'', Q = M', a couple making M jump by its value, a spring pushing back by k w
// and making M jump by -kphi w'.
// Throws std::runtime_error when the elimination meets a pivot of exactly 0.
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
        double c1, c2, q1, q2;  // local start and end, intensity at each
        double Wert(double a) const { return c2 > c1 ? q1 + (q2 - q1) * ((a - c1) / (c2 - c1)) : q1; }
    };
    struct Feld {
        double a = 0, h = 0;  // start, length
        std::vector<Einzellast> punkte;
        std::vector<Einzellast> momente;  // couples: local position, value
        std::vector<Streckenlast> strecken;
        double d[4] = {};  // w1, phi1, w2, phi2
    };
    // Sum over the element's loads of g(a) * load, for a clamped-element influence function g
    // of the load position a that may kink at x; a couple m at a adds m * dg(a), dg being the
    // derivative of g (a couple is the limit of a force P at a and -P at a + e, P e = -m).
    template <typename G, typename D>
    static double Summe(const Feld& feld, double x, G g, D dg);
    const Feld& FeldBei(double x) const;
    std::vector<Feld> m_felder;
    double m_ei;
};

}  // namespace stavon::test
