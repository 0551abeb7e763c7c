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

}  // namespace stavon
