#include "lastzeiger.h"

#include <algorithm>
#include <cmath>

#include "toleranz.h"

namespace stavon {

namespace {

// Loads whose position lies less than this ahead of a are judged one by one; beyond it the
// nearest load alone can shorten the step. Twice the position tolerance, so that rounding at
// the tolerance boundary never separates a load that acts from the loads that are judged.
constexpr double kNahBereich = 2 * kLageToleranz;

bool IstHinter(const CBelastung& last, double a) { return a - last.Position >= kLageToleranz; }

// A load at least kNahBereich ahead of a that announces no point beyond a: one without a
// position, a point load on a bearing, or a distributed load of negative length whose end
// lies behind a. That stays so as a grows (until the load comes near), so the search for the
// nearest load ahead passes over it for good.
bool KannNichtBegrenzen(const CBelastung& last, double a)
{
    const double d = last.AbstandZumNaechstenPunkt(a);
    return std::isnan(d) || std::fabs(d + 1.0) < kLageToleranz;
}

// A distributed load that started at least the tolerance behind a and is done with: it
// announces no point beyond a (-1, or not a number for a load without an end), and it does
// not act on a step from a of any length above the tolerance.
bool IstVorbei(const CBelastung& last, double a)
{
    return KannNichtBegrenzen(last, a) && !last.WirktImSchritt(a, kNahBereich);
}

// One candidate distance d of the step-length rule, applied to the step so far: a point
// strictly nearer than the step so far shortens it; a point at a itself (nearer than the
// tolerance) ends it at once, unless the walk has just stopped there (flag 0).
void Erwaege(double d, int flag, double& schritt)
{
    if (std::fabs(d + 1.0) < kLageToleranz) return;  // no further point
    if (d >= schritt) return;
    if (d >= kLageToleranz) {
        schritt = d;
    } else if (d < kLageToleranz && flag == 1) {
        schritt = 0.0;
    }
}

}  // namespace

void Lastzeiger::Platzieren(const std::vector<CBelastung>& lasten, double a)
{
    // A step back, or a question at or after one without a position, starts from the first load.
    if (!m_begonnen || !(a >= m_a)) {
        m_naechster = 0;
        m_vorne = 0;
        m_aktiv.clear();
        m_begonnen = true;
    } else if (a == m_a) {
        return;
    }
    m_a = a;
    const std::size_t n = lasten.size();
    while (m_naechster < n) {
        const CBelastung& last = lasten[m_naechster];
        if (!std::isnan(last.Position) && !IstHinter(last, a)) break;
        if (last.IstStreckenlast() && !std::isnan(last.Position)) m_aktiv.push_back(static_cast<std::uint32_t>(m_naechster));
        ++m_naechster;
    }
    // Distributed loads that neither announce a point beyond a nor act on a step from a never
    // do either again: both end once a passes the load's end.
    std::size_t bleiben = 0;
    for (std::uint32_t i : m_aktiv) {
        if (!IstVorbei(lasten[i], a)) m_aktiv[bleiben++] = i;
    }
    m_aktiv.resize(bleiben);
}

std::size_t Lastzeiger::NahEnde(const std::vector<CBelastung>& lasten, double a) const
{
    std::size_t i = m_naechster;
    while (i < lasten.size() && !(lasten[i].Position - a >= kNahBereich)) ++i;
    return i;
}

double Lastzeiger::Schrittweite(const std::vector<CBelastung>& lasten, double a, double b, int flag)
{
    double schritt = b - a;
    if (lasten.empty()) return schritt;
    Vorruecken(lasten, a);

    for (std::uint32_t i : m_aktiv) Erwaege(lasten[i].AbstandZumNaechstenPunkt(a), flag, schritt);
    const std::size_t nahEnde = NahEnde(lasten, a);
    for (std::size_t i = m_naechster; i < nahEnde; ++i) Erwaege(lasten[i].AbstandZumNaechstenPunkt(a), flag, schritt);

    // The nearest load further ahead that announces a point: every load after it starts at
    // least as far ahead, and a load that starts ahead of a announces its start.
    m_vorne = std::max(m_vorne, nahEnde);
    while (m_vorne < lasten.size() && KannNichtBegrenzen(lasten[m_vorne], a)) ++m_vorne;
    if (m_vorne < lasten.size()) Erwaege(lasten[m_vorne].AbstandZumNaechstenPunkt(a), flag, schritt);
    return schritt;
}

}  // namespace stavon
