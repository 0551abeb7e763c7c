#include "cbelastung.h"

#include <cmath>

#include "toleranz.h"

namespace stavon {

double CPunktLast::AbstandZumNaechstenPunkt(double x) const
{
    if (AufLager) return -1.0;
    const double d = x - Position;
    if (std::fabs(d) < kLageToleranz) return 0.0;
    if (d < kLageToleranz) return Position - x;
    return -1.0;
}

int CPunktLast::WirktImSchritt(double a, double s) const
{
    return !AufLager && s < kLageToleranz && std::fabs(a - Position) < kLageToleranz ? 1 : 0;
}

const CMatrix& CPunktLast::Lastvektor(double /*s*/)
{
    if (!AufLager) m_lastvektor(3, 0) = Wert * -1.0;
    return m_lastvektor;
}

double CGleichLast::AbstandZumNaechstenPunkt(double x) const
{
    const double ende = Ende();
    if (std::fabs(x - Position) < kLageToleranz) return Lastlaenge;
    if (std::fabs(x - ende) < kLageToleranz || x > ende) return -1.0;
    if (x < Position) return Position - x;
    return ende - x;
}

// Acts on a step longer than the tolerance from a place a at the load's start (within the
// tolerance) or past it, while the load's end lies at least the tolerance ahead. The distances
// are formed as AbstandZumNaechstenPunkt forms them, so that the two never disagree: a load
// that announces no point beyond a does not act from a, even where a stands a rounding error
// away from the end minus the tolerance.
int CGleichLast::WirktImSchritt(double a, double s) const
{
    return s > kLageToleranz && Position - a < kLageToleranz && Ende() - a >= kLageToleranz ? 1 : 0;
}

const CMatrix& CGleichLast::Lastvektor(double l)
{
    const double q = Wert;
    m_lastvektor(3, 0) = q * l * -1.0;
    m_lastvektor(2, 0) = q * l * l * -1.0 * 0.5;
    m_lastvektor(1, 0) = q * l * l * l / 6.0;
    m_lastvektor(0, 0) = l * l * l * l * q / 24.0;
    return m_lastvektor;
}

void CGleichLast::IntensitaetAddieren(double /*a*/, double& wert, double& /*steigung*/) const { wert += Wert; }

// The same places as a point load's: the walk stops at the couple and applies it on a step of
// zero length.
double CPunktMoment::AbstandZumNaechstenPunkt(double x) const
{
    const double d = x - Position;
    if (std::fabs(d) < kLageToleranz) return 0.0;
    if (d < kLageToleranz) return Position - x;
    return -1.0;
}

int CPunktMoment::WirktImSchritt(double a, double s) const
{
    return s < kLageToleranz && std::fabs(a - Position) < kLageToleranz ? 1 : 0;
}

const CMatrix& CPunktMoment::Lastvektor(double /*s*/)
{
    m_lastvektor(2, 0) = Wert;
    return m_lastvektor;
}

// With q(t) = q + g t over the step (t from 0 to l), the terms are the integrals of the load
// carried to the step's end: Q -(q l + g l^2/2), M -(q l^2/2 + g l^3/6), and for slope and
// deflection (to be divided by EI) q l^3/6 + g l^4/24 and q l^4/24 + g l^5/120.
const CMatrix& CVeraenderlicheLast::LastvektorAb(double a, double l)
{
    const double q = WertBei(a);
    const double g = Steigung();
    m_lastvektor(3, 0) = -(l * (q + g * l / 2.0));
    m_lastvektor(2, 0) = -(l * l * (q / 2.0 + g * l / 6.0));
    m_lastvektor(1, 0) = l * l * l * (q / 6.0 + g * l / 24.0);
    m_lastvektor(0, 0) = l * l * l * l * (q / 24.0 + g * l / 120.0);
    return m_lastvektor;
}

void CVeraenderlicheLast::IntensitaetAddieren(double a, double& wert, double& steigung) const
{
    wert += WertBei(a);
    steigung += Steigung();
}

}  // namespace stavon
