#pragma once

#include <cmath>
#include <cstdint>

#include "cmatrix.h"
#include "toleranz.h"

namespace stavon {

// A load of the analysis model. Positions in m, values in kN (point), kNm (couple) or kN/m
// (distributed).
class CBelastung {
public:
    virtual ~CBelastung() = default;

    // Distance from x to the load's next point beyond x; 0 when x is the position of a
    // point load; -1 when the load has no point beyond x.
    virtual double AbstandZumNaechstenPunkt(double x) const = 0;
    // 1 when the load acts on the step of length s that starts at a.
    virtual int WirktImSchritt(double a, double s) const = 0;
    // The load terms for a step of length s (deflection and slope not yet divided by EI).
    virtual const CMatrix& Lastvektor(double s) = 0;
    // The load terms for the step of length s that starts at a. Only a load whose intensity
    // changes along the beam depends on a.
    virtual const CMatrix& LastvektorAb(double /*a*/, double s) { return Lastvektor(s); }
    // Adds the load's intensity at a (kN/m) and its rate of change (kN/m^2) to the sums: the
    // distributed load acting on a step from a is wert + steigung * t. Loads that are not
    // distributed add nothing.
    virtual void IntensitaetAddieren(double /*a*/, double& /*wert*/, double& /*steigung*/) const {}
    // Whether the load's intensity changes along the beam (the displacement is then of degree 5).
    virtual bool IstVeraenderlich() const { return false; }

    std::int32_t Typ = 0;
    double Position = 0.0;
    double Wert = 0.0;
    double Lastlaenge = 0.0;
    std::int32_t AufLager = 0;
    // The intensity at Position + Lastlaenge of a linearly varying load (kN/m); Wert is the one
    // at Position.
    double Endwert = 0.0;

protected:
    CBelastung(std::int32_t typ, double position, double wert, double lastlaenge)
        : Typ(typ), Position(position), Wert(wert), Lastlaenge(lastlaenge)
    {
    }
    CMatrix m_lastvektor{4, 1};
};

// Single force P at Position: the shear force jumps by -P there.
class CPunktLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = 4;
    CPunktLast(double position, double wert) : CBelastung(kTyp, position, wert, 0.0) {}

    double AbstandZumNaechstenPunkt(double x) const override
    {
        if (AufLager) return -1.0;
        const double d = x - Position;
        if (std::fabs(d) < kLageToleranz) return 0.0;
        if (d < kLageToleranz) return Position - x;
        return -1.0;
    }
    int WirktImSchritt(double a, double s) const override
    {
        return !AufLager && s < kLageToleranz && std::fabs(a - Position) < kLageToleranz ? 1 : 0;
    }
    const CMatrix& Lastvektor(double s) override;
};

// Uniform load q over [Position, Position + Lastlaenge].
class CGleichLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = 5;
    CGleichLast(double position, double wert, double lastlaenge) : CBelastung(kTyp, position, wert, lastlaenge) {}

    double Ende() const { return Position + Lastlaenge; }
    double AbstandZumNaechstenPunkt(double x) const override
    {
        const double ende = Ende();
        if (std::fabs(x - Position) < kLageToleranz) return Lastlaenge;
        if (std::fabs(x - ende) < kLageToleranz || x > ende) return -1.0;
        if (x < Position) return Position - x;
        return ende - x;
    }
    // Acts on a step longer than the tolerance from a place a at the load's start (within the
    // tolerance) or past it, while the load's end lies at least the tolerance ahead. The
    // distances are formed as AbstandZumNaechstenPunkt forms them, so that the two never
    // disagree: a load that announces no point beyond a does not act from a, even where a
    // stands a rounding error away from the end minus the tolerance.
    int WirktImSchritt(double a, double s) const override
    {
        return s > kLageToleranz && Position - a < kLageToleranz && Ende() - a >= kLageToleranz ? 1 : 0;
    }
    const CMatrix& Lastvektor(double s) override;
    void IntensitaetAddieren(double a, double& wert, double& steigung) const override;
    // The terms Lastvektor hands out for a step of length l, into t (w, phi, M, Q).
    void Glieder(double l, double* t) const
    {
        const double q = Wert;
        t[3] = q * l * -1.0;
        t[2] = q * l * l * -1.0 * 0.5;
        t[1] = q * l * l * l / 6.0;
        t[0] = l * l * l * l * q / 24.0;
    }

protected:
    CGleichLast(std::int32_t typ, double position, double wert, double lastlaenge)
        : CBelastung(typ, position, wert, lastlaenge)
    {
    }
};

// Couple m at Position: the bending moment jumps by +m there (from left to right).
class CPunktMoment : public CBelastung {
public:
    static constexpr std::int32_t kTyp = 6;
    CPunktMoment(double position, double wert) : CBelastung(kTyp, position, wert, 0.0) {}

    // The same places as a point load's: the walk stops at the couple and applies it on a
    // step of zero length.
    double AbstandZumNaechstenPunkt(double x) const override
    {
        const double d = x - Position;
        if (std::fabs(d) < kLageToleranz) return 0.0;
        if (d < kLageToleranz) return Position - x;
        return -1.0;
    }
    int WirktImSchritt(double a, double s) const override
    {
        return s < kLageToleranz && std::fabs(a - Position) < kLageToleranz ? 1 : 0;
    }
    const CMatrix& Lastvektor(double s) override;
};

// Load per metre rising or falling linearly from Wert at Position to Endwert at
// Position + Lastlaenge. It starts, ends and acts on steps exactly as the uniform load does;
// only its load terms depend on where a step starts.
class CVeraenderlicheLast : public CGleichLast {
public:
    static constexpr std::int32_t kTyp = 7;
    CVeraenderlicheLast(double position, double anfangswert, double lastlaenge, double endwert)
        : CGleichLast(kTyp, position, anfangswert, lastlaenge)
    {
        Endwert = endwert;
    }

    // Rate of change of the intensity along the beam (kN/m^2).
    double Steigung() const { return (Endwert - Wert) / Lastlaenge; }
    // The intensity at a, on the line through both end values.
    double WertBei(double a) const { return Wert + (Endwert - Wert) * ((a - Position) / Lastlaenge); }
    // The terms of a step that starts at the load's start.
    const CMatrix& Lastvektor(double s) override { return LastvektorAb(Position, s); }
    const CMatrix& LastvektorAb(double a, double s) override;
    void IntensitaetAddieren(double a, double& wert, double& steigung) const override;
    bool IstVeraenderlich() const override { return true; }
    // The terms LastvektorAb hands out for the step of length l from a, into t (w, phi, M, Q).
    // With q(t) = q + g t over the step (t from 0 to l), they are the integrals of the load
    // carried to the step's end: Q -(q l + g l^2/2), M -(q l^2/2 + g l^3/6), and for slope and
    // deflection (to be divided by EI) q l^3/6 + g l^4/24 and q l^4/24 + g l^5/120.
    void GliederAb(double a, double l, double* t) const
    {
        const double q = WertBei(a);
        const double g = Steigung();
        t[3] = -(l * (q + g * l / 2.0));
        t[2] = -(l * l * (q / 2.0 + g * l / 6.0));
        t[1] = l * l * l * (q / 6.0 + g * l / 24.0);
        t[0] = l * l * l * l * (q / 24.0 + g * l / 120.0);
    }
};

// Whether the load is spread over a length (uniform or linearly varying).
inline bool IstStreckenlast(const CBelastung& last)
{
    return last.Typ == CGleichLast::kTyp || last.Typ == CVeraenderlicheLast::kTyp;
}

}  // namespace stavon
