#pragma once

#include <cmath>
#include <cstdint>

#include "fixedmatrix.h"
#include "toleranz.h"

namespace stavon {

// A load of the analysis model, a plain record; the kinds below differ only in Typ and in
// the values they set. Positions in m, values in kN (point), kNm (couple) or kN/m
// (distributed). Every question the walk asks a load is answered by its Typ.
class CBelastung {
public:
    // Distance from x to the load's next point beyond x; 0 when x is the position of a
    // point load; -1 when the load has no point beyond x.
    double AbstandZumNaechstenPunkt(double x) const;
    // 1 when the load acts on the step of length s that starts at a.
    int WirktImSchritt(double a, double s) const;
    // The load terms for a step of length s that starts at the load's start (deflection and
    // slope not yet divided by EI), and for the step of length s that starts at a: only a
    // load whose intensity changes along the beam depends on a.
    FixedMatrix<4, 1> Lastvektor(double s) const { return LastvektorAb(Position, s); }
    FixedMatrix<4, 1> LastvektorAb(double a, double s) const
    {
        FixedMatrix<4, 1> v;
        Glieder(a, s, v.Werte);
        return v;
    }
    // The same terms into t (w, phi, M, Q).
    void Glieder(double a, double s, double* t) const;
    // Adds the load's intensity at a (kN/m) and its rate of change (kN/m^2) to the sums: the
    // distributed load acting on a step from a is wert + steigung * t. Loads that are not
    // distributed add nothing.
    void IntensitaetAddieren(double a, double& wert, double& steigung) const;
    // Whether the load's intensity changes along the beam (the displacement is then of degree 5).
    bool IstVeraenderlich() const { return Typ == kVeraenderlich; }
    // Whether the load is spread over a length (uniform or linearly varying).
    bool IstStreckenlast() const { return Typ == kGleich || Typ == kVeraenderlich; }

    double Ende() const { return Position + Lastlaenge; }
    // Rate of change of a varying load's intensity along the beam (kN/m^2).
    double Steigung() const { return (Endwert - Wert) / Lastlaenge; }
    // A varying load's intensity at a, on the line through both end values.
    double WertBei(double a) const { return Wert + (Endwert - Wert) * ((a - Position) / Lastlaenge); }

    std::int32_t Typ = 0;
    double Position = 0.0;
    double Wert = 0.0;
    double Lastlaenge = 0.0;
    std::int32_t AufLager = 0;
    // The load group the load belongs to (0 unless given).
    std::int32_t Gruppe = 0;
    // The intensity at Position + Lastlaenge of a linearly varying load (kN/m); Wert is the one
    // at Position.
    double Endwert = 0.0;

protected:
    static constexpr std::int32_t kPunkt = 4;
    static constexpr std::int32_t kGleich = 5;
    static constexpr std::int32_t kMoment = 6;
    static constexpr std::int32_t kVeraenderlich = 7;
    CBelastung(std::int32_t typ, double position, double wert, double lastlaenge)
        : Typ(typ), Position(position), Wert(wert), Lastlaenge(lastlaenge)
    {
    }
};

// Single force P at Position: the shear force jumps by -P there. It acts on a step of zero
// length at its place, unless a bearing stands there and takes it (AufLager).
class CPunktLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = kPunkt;
    CPunktLast(double position, double wert) : CBelastung(kTyp, position, wert, 0.0) {}
};

// Uniform load q over [Position, Position + Lastlaenge]. It acts on a step longer than the
// tolerance from a place at its start (within the tolerance) or past it, while its end lies
// at least the tolerance ahead.
class CGleichLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = kGleich;
    CGleichLast(double position, double wert, double lastlaenge) : CBelastung(kTyp, position, wert, lastlaenge) {}
};

// Couple m at Position: the bending moment jumps by +m there (from left to right). The walk
// stops at it as at a point load and applies it on a step of zero length.
class CPunktMoment : public CBelastung {
public:
    static constexpr std::int32_t kTyp = kMoment;
    CPunktMoment(double position, double wert) : CBelastung(kTyp, position, wert, 0.0) {}
};

// Load per metre rising or falling linearly from Wert at Position to Endwert at
// Position + Lastlaenge. It starts, ends and acts on steps exactly as the uniform load does;
// only its load terms depend on where a step starts.
class CVeraenderlicheLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = kVeraenderlich;
    CVeraenderlicheLast(double position, double anfangswert, double lastlaenge, double endwert)
        : CBelastung(kTyp, position, anfangswert, lastlaenge)
    {
        Endwert = endwert;
    }
};

inline double CBelastung::AbstandZumNaechstenPunkt(double x) const
{
    if (Typ == kGleich || Typ == kVeraenderlich) {
        const double ende = Ende();
        if (std::fabs(x - Position) < kLageToleranz) return Lastlaenge;
        if (std::fabs(x - ende) < kLageToleranz || x > ende) return -1.0;
        if (x < Position) return Position - x;
        return ende - x;
    }
    if (AufLager) return -1.0;
    const double d = x - Position;
    if (std::fabs(d) < kLageToleranz) return 0.0;
    if (d < kLageToleranz) return Position - x;
    return -1.0;
}

// A distributed load's distances are formed as AbstandZumNaechstenPunkt forms them, so that
// the two never disagree: a load that announces no point beyond a does not act from a, even
// where a stands a rounding error away from the end minus the tolerance.
inline int CBelastung::WirktImSchritt(double a, double s) const
{
    if (Typ == kGleich || Typ == kVeraenderlich) {
        return s > kLageToleranz && Position - a < kLageToleranz && Ende() - a >= kLageToleranz ? 1 : 0;
    }
    return !AufLager && s < kLageToleranz && std::fabs(a - Position) < kLageToleranz ? 1 : 0;
}

// With q(t) = q + g t over the step (t from 0 to l), the terms are the integrals of the load
// carried to the step's end: Q -(q l + g l^2/2), M -(q l^2/2 + g l^3/6), and for slope and
// deflection (to be divided by EI) q l^3/6 + g l^4/24 and q l^4/24 + g l^5/120. A point load
// or couple has a single term.
inline void CBelastung::Glieder(double a, double l, double* t) const
{
    t[0] = t[1] = t[2] = t[3] = 0.0;
    if (Typ == kGleich) {
        const double q = Wert;
        t[3] = q * l * -1.0;
        t[2] = q * l * l * -1.0 * 0.5;
        t[1] = q * l * l * l / 6.0;
        t[0] = l * l * l * l * q / 24.0;
    } else if (Typ == kVeraenderlich) {
        const double q = WertBei(a);
        const double g = Steigung();
        t[3] = -(l * (q + g * l / 2.0));
        t[2] = -(l * l * (q / 2.0 + g * l / 6.0));
        t[1] = l * l * l * (q / 6.0 + g * l / 24.0);
        t[0] = l * l * l * l * (q / 24.0 + g * l / 120.0);
    } else if (Typ == kMoment) {
        t[2] = Wert;
    } else if (Typ == kPunkt && !AufLager) {
        t[3] = Wert * -1.0;
    }
}

inline void CBelastung::IntensitaetAddieren(double a, double& wert, double& steigung) const
{
    if (Typ == kGleich) {
        wert += Wert;
    } else if (Typ == kVeraenderlich) {
        wert += WertBei(a);
        steigung += Steigung();
    }
}

}  // namespace stavon
