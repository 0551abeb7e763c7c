#include "ctraeger.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "toleranz.h"

namespace stavon {

CTraeger::CTraeger() = default;

CTraeger::~CTraeger()
{
    Lasten.Leeren();
    Stuetzungen.Leeren();
    Querkraftverlauf.Leeren();
    Momentenverlauf.Leeren();
    Biegelinie.Leeren();
}

int CTraeger::EinspannungEinfuegen(double x) { return StuetzungEinfuegen("EINSPANNUNG", x) == 1 ? 0 : 1; }

int CTraeger::AuflagerEinfuegen(double x) { return StuetzungEinfuegen("AUFLAGER", x) == 1 ? 0 : 1; }

int CTraeger::StuetzungEinfuegen(std::string_view kennung, double x)
{
    try {
        if (kennung == "EINSPANNUNG") {
            StuetzungEinordnen<CEinspannung>(x);
        } else if (kennung == "FREIES_ENDE") {
            StuetzungEinordnen<CFreiesEnde>(x);
        } else {
            StuetzungEinordnen<CAuflager>(x);
        }
        return 1;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// Inserts in ascending order; a support within the tolerance of one already held is
// dropped and the earlier one stays. The outcome is that of walking the sorted list from its
// first node: a support beyond either end goes there at once, one in between finds its
// place through the index in logarithmic time.
template <typename S, typename... Args>
void CTraeger::StuetzungEinordnen(double x, Args... args)
{
    // A support without a position (NaN) stands nowhere; held at the end of the list it
    // would become the last support and change the end conditions, so it is dropped.
    if (std::isnan(x)) return;
    CListe<CStuetzung>::Knoten* knoten = nullptr;
    const auto* letzter = Stuetzungen.Letzter();
    if (letzter == nullptr || x > letzter->Element->Position) {
        if (letzter != nullptr && std::fabs(letzter->Element->Position - x) < kLageToleranz) return;
        knoten = Stuetzungen.template VorEinfuegenAngelegt<S>(nullptr, x, args...);
    } else if (x < Stuetzungen.Erster->Element->Position) {
        if (std::fabs(Stuetzungen.Erster->Element->Position - x) < kLageToleranz) return;
        knoten = Stuetzungen.template VorEinfuegenAngelegt<S>(Stuetzungen.Erster, x, args...);
    } else {
        BuildSupportIndex();
        // The first node the walk stops at: the largest position not above x if it lies
        // within the tolerance, else the first position above x.
        auto nach = m_stuetzungsIndex.upper_bound(x);
        if (nach != m_stuetzungsIndex.begin()) {
            auto vor = std::prev(nach);
            if (std::fabs(vor->first - x) < kLageToleranz) return;
        }
        if (nach != m_stuetzungsIndex.end() && std::fabs(nach->first - x) < kLageToleranz) return;
        knoten = Stuetzungen.template VorEinfuegenAngelegt<S>(nach == m_stuetzungsIndex.end() ? nullptr : nach->second, x, args...);
        m_stuetzungsIndex.emplace_hint(nach, x, knoten);
        return;
    }
    if (m_supportIndexBuilt) m_stuetzungsIndex.emplace(x, knoten);
}

void CTraeger::BuildSupportIndex()
{
    if (m_supportIndexBuilt) return;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        m_stuetzungsIndex.emplace_hint(m_stuetzungsIndex.end(), k->Element->Position, k);
    }
    m_supportIndexBuilt = true;
}

// Inserts after every load whose position is less than or equal to its own, so loads at one
// place keep the order in which they were added. A load without a position (NaN) goes to the
// end of the list and takes no part in the order.
template <typename L, typename... Args>
void CTraeger::LastEinordnen(double x, Args... args)
{
    m_lastzeiger.Ungueltig();
    if (std::isnan(x)) {
        Lasten.template VorEinfuegenAngelegt<L>(nullptr, x, args...);
        return;
    }
    CListe<CBelastung>::Knoten* knoten = nullptr;
    if (m_lastLoad == nullptr || x >= m_lastLoad->Element->Position) {
        knoten = Lasten.template VorEinfuegenAngelegt<L>(nullptr, x, args...);
        m_lastLoad = knoten;
        if (m_firstLoad == nullptr) m_firstLoad = knoten;
    } else if (x < m_firstLoad->Element->Position) {
        knoten = Lasten.template VorEinfuegenAngelegt<L>(m_firstLoad, x, args...);
        m_firstLoad = knoten;
    } else {
        BuildLoadIndex();
        auto nach = m_lastIndex.upper_bound(x);
        knoten = Lasten.template VorEinfuegenAngelegt<L>(nach == m_lastIndex.end() ? nullptr : nach->second, x, args...);
        m_lastIndex.emplace_hint(nach, x, knoten);
        return;
    }
    if (m_loadIndexBuilt) m_lastIndex.emplace_hint(m_lastIndex.upper_bound(x), x, knoten);
}

void CTraeger::BuildLoadIndex()
{
    if (m_loadIndexBuilt) return;
    for (auto* k = Lasten.Erster; k; k = k->Naechster) {
        const double x = k->Element->Position;
        if (!std::isnan(x)) m_lastIndex.emplace_hint(m_lastIndex.end(), x, k);
    }
    m_loadIndexBuilt = true;
}

int CTraeger::PunktLastEinfuegen(double x, double p)
{
    // A point load at the left end is kept: on a bearing there the solver marks it as taken
    // by the bearing; at a free left end it acts on the beam.
    try {
        LastEinordnen<CPunktLast>(x, p);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::GleichLastEinfuegen(double x, double q, double l)
{
    try {
        LastEinordnen<CGleichLast>(x, q, l);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::VeraenderlicheLastEinfuegen(double x, double q1, double q2, double l)
{
    try {
        LastEinordnen<CVeraenderlicheLast>(x, q1, l, q2);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::PunktMomentEinfuegen(double x, double m)
{
    try {
        LastEinordnen<CPunktMoment>(x, m);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::FederEinfuegen(double x, double k, double kphi)
{
    try {
        StuetzungEinordnen<CFeder>(x, k, kphi);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int CTraeger::GelenkEinfuegen(double x)
{
    try {
        m_gelenke.push_back(x);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

// Runs once the free ends are in place, so that every hinge within the tolerance of an end
// meets the support there. Both lists are sorted, so one merge-like pass places them all:
// on the nearest support within the tolerance (a flag), or else as a support of its own.
void CTraeger::GelenkeEinordnen()
{
    if (m_gelenke.empty() || Stuetzungen.IstLeer()) return;
    std::vector<double> orte;
    orte.reserve(m_gelenke.size());
    for (double x : m_gelenke) {
        if (x >= -kLageToleranz && x <= Laenge + kLageToleranz) orte.push_back(x);  // NaN too is dropped
    }
    std::sort(orte.begin(), orte.end());
    auto* k = Stuetzungen.Erster;
    for (double x : orte) {
        while (k != nullptr && k->Element->Position <= x - kLageToleranz) k = k->Naechster;
        // k: the first support not below x by the tolerance or more; its predecessor lies
        // below x by at least the tolerance (or is a hinge placed just before).
        CListe<CStuetzung>::Knoten* vor = k != nullptr ? k->Vorheriger : Stuetzungen.Letzter();
        if (vor != nullptr && std::fabs(vor->Element->Position - x) < kLageToleranz) {
            vor->Element->Gelenk = true;
        } else if (k != nullptr && std::fabs(k->Element->Position - x) < kLageToleranz) {
            k->Element->Gelenk = true;
        } else {
            auto* neu = Stuetzungen.template VorEinfuegenAngelegt<CGelenk>(k, x);
            if (m_supportIndexBuilt) m_stuetzungsIndex.emplace(x, neu);
        }
    }
}

void CTraeger::Feldmatrix(double x, CMatrix& f) const
{
    for (int i = 0; i < 4; ++i) {
        double potenz = 1.0;
        for (int j = i; j < 4; ++j) {
            const int k = j - i;
            if (k > 0) potenz *= x;
            const double teiler = k <= 1 ? 1.0 : Fakultaet(k - 1) * k;
            f(i, j) = potenz / teiler;
            if (i < 2 && j > 1) f(i, j) = f(i, j) / -EI;
        }
    }
}

void CTraeger::FeldUebertragen(double x, CMatrix& z) const
{
    const FeldSpalte& feld = FeldFuer(x);
    const int spalten = z.Spalten();
    if (z.IstLeer() || spalten == 0) return;
    double* w = &z(0, 0);
    for (int j = 0; j < spalten; ++j) feld.Anwenden(w[j], w[spalten + j], w[2 * spalten + j], w[3 * spalten + j]);
}

double CTraeger::Fakultaet(int n)
{
    double ergebnis = 1.0;
    for (int i = 2; i <= n; ++i) ergebnis *= i;
    return ergebnis;
}

double CTraeger::Schrittweite(double a, double b, int flag) { return m_lastzeiger.Schrittweite(Lasten, a, b, flag); }

void CTraeger::Lastglieder(double a, double s, CMatrix& acc, double previousStop, CLastzeiger::Intensitaet* intensitaet,
                           double* summe)
{
    m_lastzeiger.Lastglieder(Lasten, a, s, previousStop, EI, acc, intensitaet, summe);
}

}  // namespace stavon
