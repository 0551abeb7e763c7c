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

// The walk asks every load near each step these questions, so they are answered by the
// load's type without a virtual call, by the same functions (a type of load the engine does
// not know is asked the virtual way).
double Abstand(const CBelastung& last, double x)
{
    switch (last.Typ) {
    case CPunktLast::kTyp: return static_cast<const CPunktLast&>(last).CPunktLast::AbstandZumNaechstenPunkt(x);
    case CGleichLast::kTyp:
    case CVeraenderlicheLast::kTyp: return static_cast<const CGleichLast&>(last).CGleichLast::AbstandZumNaechstenPunkt(x);
    case CPunktMoment::kTyp: return static_cast<const CPunktMoment&>(last).CPunktMoment::AbstandZumNaechstenPunkt(x);
    default: return last.AbstandZumNaechstenPunkt(x);
    }
}

int Wirkt(const CBelastung& last, double a, double s)
{
    switch (last.Typ) {
    case CPunktLast::kTyp: return static_cast<const CPunktLast&>(last).CPunktLast::WirktImSchritt(a, s);
    case CGleichLast::kTyp:
    case CVeraenderlicheLast::kTyp: return static_cast<const CGleichLast&>(last).CGleichLast::WirktImSchritt(a, s);
    case CPunktMoment::kTyp: return static_cast<const CPunktMoment&>(last).CPunktMoment::WirktImSchritt(a, s);
    default: return last.WirktImSchritt(a, s);
    }
}

// A load at least kNahBereich ahead of a that announces no point beyond a: one without a
// position, a point load on a bearing, or a distributed load of negative length whose end
// lies behind a. That stays so as a grows (until the load comes near), so the search for the
// nearest load ahead passes over it for good.
bool KannNichtBegrenzen(const CBelastung& last, double a)
{
    const double d = Abstand(last, a);
    return std::isnan(d) || std::fabs(d + 1.0) < kLageToleranz;
}

// A distributed load that started at least the tolerance behind a and is done with: it
// announces no point beyond a (-1, or not a number for a load without an end), and it does
// not act on a step from a of any length above the tolerance.
bool IstVorbei(const CBelastung& last, double a)
{
    const double d = Abstand(last, a);
    const bool keinPunkt = std::isnan(d) || std::fabs(d + 1.0) < kLageToleranz;
    return keinPunkt && !Wirkt(last, a, kNahBereich);
}

// One candidate distance d of the step-length rule, applied to the step so far.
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

// Whether the load acts on the step and did not act on a zero step at the walk's previous
// stop (only a point load can: a distributed load never acts on a zero step).
bool WirktNeu(const CBelastung& last, double a, double s, double previousStop)
{
    return Wirkt(last, a, s) && !Wirkt(last, previousStop, 0.0);
}

void Addiere(CBelastung& last, double a, double s, double ei, CMatrix& acc, CLastzeiger::Intensitaet* intensitaet,
             double* summe)
{
    // The sweep's question, answered by type without a virtual call: only distributed loads
    // have an intensity.
    if (intensitaet != nullptr) {
        if (last.Typ == CGleichLast::kTyp) {
            intensitaet->wert += last.Wert;
        } else if (last.Typ == CVeraenderlicheLast::kTyp) {
            last.IntensitaetAddieren(a, intensitaet->wert, intensitaet->steigung);
            intensitaet->veraenderlich = true;
        }
    }
    // The terms as Lastvektor (LastvektorAb for a varying load) hands them out, added as a
    // 4x1 matrix is added; a point load or couple has a single term, the others being 0.
    double t[4] = {0.0, 0.0, 0.0, 0.0};
    if (last.Typ == CGleichLast::kTyp) {
        static_cast<const CGleichLast&>(last).Glieder(s, t);
    } else if (last.Typ == CVeraenderlicheLast::kTyp) {
        static_cast<const CVeraenderlicheLast&>(last).GliederAb(a, s, t);
    } else if (last.Typ == CPunktMoment::kTyp) {
        t[2] = last.Wert;
    } else if (last.Typ == CPunktLast::kTyp && !last.AufLager) {
        t[3] = last.Wert * -1.0;
    } else {
        const CMatrix& v = last.Lastvektor(s);
        if (v.Zeilen() != 4 || v.Spalten() != 1) return;
        for (int i = 0; i < 4; ++i) t[i] = v(i, 0);
    }
    if (acc.Zeilen() != 4 || acc.Spalten() != 1) return;
    const auto addieren = [&t, ei](double* z) {
        z[0] = z[0] + t[0] / ei;
        z[1] = z[1] + t[1] / ei;
        z[2] = z[2] + t[2];
        z[3] = z[3] + t[3];
    };
    if (summe != nullptr) addieren(summe);
    addieren(&acc(0, 0));
}

}  // namespace

void CLastzeiger::Platzieren(const CListe<CBelastung>& lasten, double a)
{
    if (!m_gueltig) {
        m_lasten.clear();
        m_lasten.reserve(static_cast<std::size_t>(lasten.Anzahl()));
        for (auto* k = lasten.Erster; k; k = k->Naechster) m_lasten.push_back(k->Element.Zeiger());
        m_gueltig = true;
        m_begonnen = false;
    }
    // A step back, or a question at or after one without a position, starts from the first load.
    if (!m_begonnen || !(a >= m_a)) {
        m_naechster = 0;
        m_vorne = 0;
        m_aktiv.clear();
        m_begonnen = true;
    } else if (a == m_a) {
        return;  // already placed at a (the load terms follow the step length at one place)
    }
    m_a = a;
    const std::size_t n = m_lasten.size();
    while (m_naechster < n) {
        CBelastung* last = m_lasten[m_naechster];
        if (!std::isnan(last->Position) && !IstHinter(*last, a)) break;
        if (IstStreckenlast(*last) && !std::isnan(last->Position)) m_aktiv.push_back(last);
        ++m_naechster;
    }
    // Distributed loads that neither announce a point beyond a nor act on a step from a never
    // do either again: both end once a passes the load's end.
    std::size_t bleiben = 0;
    for (CBelastung* last : m_aktiv) {
        if (!IstVorbei(*last, a)) m_aktiv[bleiben++] = last;
    }
    m_aktiv.resize(bleiben);
}

std::size_t CLastzeiger::NahEnde(double a) const
{
    std::size_t i = m_naechster;
    while (i < m_lasten.size() && !(m_lasten[i]->Position - a >= kNahBereich)) ++i;
    return i;
}

double CLastzeiger::Schrittweite(const CListe<CBelastung>& lasten, double a, double b, int flag)
{
    double schritt = b - a;
    if (lasten.IstLeer()) return schritt;
    Vorruecken(lasten, a);

    for (CBelastung* last : m_aktiv) Erwaege(Abstand(*last, a), flag, schritt);
    const std::size_t nahEnde = NahEnde(a);
    for (std::size_t i = m_naechster; i < nahEnde; ++i) Erwaege(Abstand(*m_lasten[i], a), flag, schritt);

    // The nearest load further ahead that announces a point: every load after it in the list
    // starts at least as far ahead, and a load that starts ahead of a announces its start.
    m_vorne = std::max(m_vorne, nahEnde);
    while (m_vorne < m_lasten.size() && KannNichtBegrenzen(*m_lasten[m_vorne], a)) ++m_vorne;
    if (m_vorne < m_lasten.size()) Erwaege(Abstand(*m_lasten[m_vorne], a), flag, schritt);
    return schritt;
}

void CLastzeiger::Lastglieder(const CListe<CBelastung>& lasten, double a, double s, double previousStop, double ei,
                              CMatrix& acc, Intensitaet* intensitaet, double* summe)
{
    if (lasten.IstLeer()) return;
    Vorruecken(lasten, a);
    for (CBelastung* last : m_aktiv) {
        if (WirktNeu(*last, a, s, previousStop)) Addiere(*last, a, s, ei, acc, intensitaet, summe);
    }
    const std::size_t nahEnde = NahEnde(a);
    for (std::size_t i = m_naechster; i < nahEnde; ++i) {
        if (WirktNeu(*m_lasten[i], a, s, previousStop)) Addiere(*m_lasten[i], a, s, ei, acc, intensitaet, summe);
    }
}

}  // namespace stavon
