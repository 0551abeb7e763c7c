/*
 * Writes a load's step terms into its own vector and returns a reference to it, so the next call
 * on the same load overwrites the earlier result.
 */
#include "cbelastung.h"

#include <cmath>

#include "toleranz.h"

namespace stavon {

const CMatrix& CPunktLast::Lastvektor(double /*s*/)
{
    // A force of 10 gives -10 in the shear row; with AufLager set, the row keeps its previous
    // content.
    if (!AufLager) m_lastvektor(3, 0) = Wert * -1.0;
    return m_lastvektor;
}

const CMatrix& CGleichLast::Lastvektor(double l)
{
    double t[4];
    Glieder(l, t);
    for (int i = 0; i < 4; ++i) m_lastvektor(i, 0) = t[i];
    return m_lastvektor;
}

void CGleichLast::IntensitaetAddieren(double /*a*/, double& wert, double& /*steigung*/) const { wert += Wert; }

const CMatrix& CPunktMoment::Lastvektor(double /*s*/)
{
    m_lastvektor(2, 0) = Wert;
    return m_lastvektor;
}

const CMatrix& CVeraenderlicheLast::LastvektorAb(double a, double l)
{
    double t[4];
    GliederAb(a, l, t);
    for (int i = 0; i < 4; ++i) m_lastvektor(i, 0) = t[i];
    return m_lastvektor;
}

void CVeraenderlicheLast::IntensitaetAddieren(double a, double& wert, double& steigung) const
{
    // For 2 rising to 6 over 4 m, a point 1 m past the start adds 3 here and 1 below.
    wert += WertBei(a);
    steigung += Steigung();
}

}  // namespace stavon
