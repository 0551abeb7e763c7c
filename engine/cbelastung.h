#pragma once

#include <cstdint>

#include "cmatrix.h"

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

    double AbstandZumNaechstenPunkt(double x) const override;
    int WirktImSchritt(double a, double s) const override;
    const CMatrix& Lastvektor(double s) override;
};

// Uniform load q over [Position, Position + Lastlaenge].
class CGleichLast : public CBelastung {
public:
    static constexpr std::int32_t kTyp = 5;
    CGleichLast(double position, double wert, double lastlaenge) : CBelastung(kTyp, position, wert, lastlaenge) {}

    double Ende() const { return Position + Lastlaenge; }
    double AbstandZumNaechstenPunkt(double x) const override;
    int WirktImSchritt(double a, double s) const override;
    const CMatrix& Lastvektor(double s) override;
    void IntensitaetAddieren(double a, double& wert, double& steigung) const override;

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

    double AbstandZumNaechstenPunkt(double x) const override;
    int WirktImSchritt(double a, double s) const override;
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
};

// Whether the load is spread over a length (uniform or linearly varying).
inline bool IstStreckenlast(const CBelastung& last)
{
    return last.Typ == CGleichLast::kTyp || last.Typ == CVeraenderlicheLast::kTyp;
}

}  // namespace stavon
