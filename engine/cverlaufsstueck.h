#pragma once

namespace stavon {

// One polynomial piece of a result curve. Its value at x = Anfang + t, 0 <= t <= Stuecklaenge,
// is K0 + K1 t + K2 t^2 + K3 t^3 + K4 t^4 + K5 t^5, in the unit of its curve (kN, kNm or m).
// K5 is not 0 only for the displacement under a linearly varying load (the shear is then of
// degree 2 and the moment of degree 3).
struct CVerlaufsstueck {
    double Anfang = 0.0;        // m from the left end of the beam
    double Stuecklaenge = 0.0;  // m, greater than 1e-6
    double K0 = 0.0;
    double K1 = 0.0;
    double K2 = 0.0;
    double K3 = 0.0;
    double K4 = 0.0;
    double K5 = 0.0;

    // A piece without a degree-5 term is evaluated exactly as a quartic, to the bit.
    double Wert(double t) const
    {
        if (K5 == 0.0) return K0 + t * (K1 + t * (K2 + t * (K3 + t * K4)));
        return K0 + t * (K1 + t * (K2 + t * (K3 + t * (K4 + t * K5))));
    }
};

}  // namespace stavon
