#pragma once

#include <cstdint>

#include "cmatrix.h"

namespace stavon {

// A load of the analysis model. Positions in m, values in kN (point) or kN/m (uniform).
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

    std::int32_t Typ = 0;
    double Position = 0.0;
    double Wert = 0.0;
    double Lastlaenge = 0.0;
    std::int32_t AufLager = 0;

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
};

}  // namespace stavon
