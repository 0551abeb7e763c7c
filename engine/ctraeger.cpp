#include "ctraeger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <set>
#include <utility>

#include "toleranz.h"

namespace stavon {

int CTraeger::EinspannungEinfuegen(double x) { return StuetzungEinfuegen("EINSPANNUNG", x) == 1 ? 0 : 1; }

int CTraeger::AuflagerEinfuegen(double x) { return StuetzungEinfuegen("AUFLAGER", x) == 1 ? 0 : 1; }

int CTraeger::StuetzungEinfuegen(std::string_view kennung, double x)
{
    if (kennung == "EINSPANNUNG") return StuetzungAnhaengen<CEinspannung>(x) == 0 ? 1 : 0;
    if (kennung == "FREIES_ENDE") return StuetzungAnhaengen<CFreiesEnde>(x) == 0 ? 1 : 0;
    return StuetzungAnhaengen<CAuflager>(x) == 0 ? 1 : 0;
}

// A support within the tolerance of one given before is dropped and the earlier one stays. A
// support without a position (NaN) stands nowhere; kept, it would become the last support
// and change the end conditions, so it is dropped. Supports given from left to right (as
// files mostly give them) are judged at once against the last one; any other order is
// judged by Ordnen, in the order given.
template <typename S, typename... Args>
int CTraeger::StuetzungAnhaengen(double x, Args... args)
{
    if (std::isnan(x)) return 0;
    if (m_stuetzungenGeordnet && !m_stuetzungen.empty()) {
        const double letzte = m_stuetzungen.back().Position;
        if (std::fabs(letzte - x) < kLageToleranz) return 0;
        if (x < letzte) m_stuetzungenGeordnet = false;
    }
    try {
        m_stuetzungen.push_back(S(x, args...));
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

// Loads at one place keep the order in which they were given; a load without a position
// (NaN) takes its place after every load given before it whose position is not below the
// largest given before it, that is: it sorts as if it stood at that largest position.
template <typename L, typename... Args>
int CTraeger::LastAnhaengen(int gruppe, double x, Args... args)
{
    if (gruppe < 0) return 0;
    try {
        L last(x, args...);
        last.Gruppe = gruppe;
        m_lasten.push_back(last);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    m_zeiger.Ungueltig();
    m_gruppen = std::max(m_gruppen, gruppe + 1);
    if (!std::isnan(x)) {
        if (x < m_groesstePosition) m_lastenGeordnet = false;
        else m_groesstePosition = x;
    }
    return 0;
}

void CTraeger::Ordnen() const
{
    if (!m_stuetzungenGeordnet) {
        // The supports kept are those that lie at least the tolerance from every support
        // kept before them, in the order given.
        std::set<double> belegt;
        std::size_t bleiben = 0;
        for (std::size_t i = 0; i < m_stuetzungen.size(); ++i) {
            const double x = m_stuetzungen[i].Position;
            auto nach = belegt.lower_bound(x);
            if (nach != belegt.end() && *nach - x < kLageToleranz) continue;
            if (nach != belegt.begin() && x - *std::prev(nach) < kLageToleranz) continue;
            belegt.insert(nach, x);
            m_stuetzungen[bleiben++] = m_stuetzungen[i];
        }
        m_stuetzungen.erase(m_stuetzungen.begin() + static_cast<std::ptrdiff_t>(bleiben), m_stuetzungen.end());
        std::sort(m_stuetzungen.begin(), m_stuetzungen.end(),
                  [](const CStuetzung& a, const CStuetzung& b) { return a.Position < b.Position; });
        m_stuetzungenGeordnet = true;
    }
    if (!m_lastenGeordnet) {
        // The place of each load in the order: its position, or for one without a position
        // the largest position before it. The loads before Ordnen's last run already stand in
        // order, each after the ones it follows.
        std::vector<std::pair<double, std::uint32_t>> orte;
        orte.reserve(m_lasten.size());
        double groesste = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < m_lasten.size(); ++i) {
            const double x = m_lasten[i].Position;
            if (!std::isnan(x)) groesste = std::max(groesste, x);
            orte.emplace_back(std::isnan(x) ? groesste : x, static_cast<std::uint32_t>(i));
        }
        std::stable_sort(orte.begin(), orte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CBelastung> geordnet;
        geordnet.reserve(m_lasten.size());
        for (const auto& ort : orte) geordnet.push_back(m_lasten[ort.second]);
        m_lasten = std::move(geordnet);
        m_lastenGeordnet = true;
        m_zeiger.Ungueltig();
    }
}

const std::vector<CStuetzung>& CTraeger::Stuetzungen() const
{
    Ordnen();
    return m_stuetzungen;
}

const std::vector<CBelastung>& CTraeger::Lasten() const
{
    Ordnen();
    return m_lasten;
}

int CTraeger::PunktLastEinfuegen(double x, double p, int gruppe)
{
    // A point load at the left end is kept: on a bearing there the solver marks it as taken
    // by the bearing; at a free left end it acts on the beam.
    return LastAnhaengen<CPunktLast>(gruppe, x, p);
}

int CTraeger::GleichLastEinfuegen(double x, double q, double l, int gruppe)
{
    return LastAnhaengen<CGleichLast>(gruppe, x, q, l);
}

int CTraeger::VeraenderlicheLastEinfuegen(double x, double q1, double q2, double l, int gruppe)
{
    return LastAnhaengen<CVeraenderlicheLast>(gruppe, x, q1, l, q2);
}

int CTraeger::PunktMomentEinfuegen(double x, double m, int gruppe) { return LastAnhaengen<CPunktMoment>(gruppe, x, m); }

int CTraeger::FederEinfuegen(double x, double k, double kphi) { return StuetzungAnhaengen<CFeder>(x, k, kphi); }

int CTraeger::GelenkEinfuegen(double x)
{
    try {
        m_gelenke.push_back(x);
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

void CTraeger::Reservieren(std::size_t stuetzungen, std::size_t lasten)
{
    // Two more supports for the free ends.
    m_stuetzungen.reserve(stuetzungen + 2);
    m_lasten.reserve(lasten);
}

void CTraeger::GruppenFestlegen(int anzahl) { m_gruppen = std::max(m_gruppen, anzahl); }

int CTraeger::Gruppen() const { return m_gruppen; }

GruppenErgebnis CTraeger::ErgebnisUebernehmen(int gruppe)
{
    GruppenErgebnis ergebnis = std::move(m_ergebnisse[static_cast<std::size_t>(gruppe)]);
    m_ergebnisse[static_cast<std::size_t>(gruppe)] = GruppenErgebnis{};
    m_ergebnisse[static_cast<std::size_t>(gruppe)].Endlich = ergebnis.Endlich;
    return ergebnis;
}

// Runs once the free ends are in place, so that every hinge within the tolerance of an end
// meets the support there. Both are sorted, so one merge-like pass places them all: on the
// nearest support within the tolerance (a flag), or else as a support of its own.
void CTraeger::GelenkeEinordnen()
{
    if (m_gelenke.empty() || m_stuetzungen.empty()) return;
    std::vector<double> orte;
    orte.reserve(m_gelenke.size());
    for (double x : m_gelenke) {
        if (x >= -kLageToleranz && x <= Laenge + kLageToleranz) orte.push_back(x);  // NaN too is dropped
    }
    if (orte.empty()) return;
    std::sort(orte.begin(), orte.end());
    std::vector<CStuetzung> alle;
    alle.reserve(m_stuetzungen.size() + orte.size());
    std::size_t k = 0;
    for (double x : orte) {
        while (k < m_stuetzungen.size() && m_stuetzungen[k].Position <= x - kLageToleranz) alle.push_back(m_stuetzungen[k++]);
        // k: the first support not below x by the tolerance or more; the one placed before
        // it lies below x by at least the tolerance (or is a hinge placed just before).
        if (!alle.empty() && std::fabs(alle.back().Position - x) < kLageToleranz) {
            alle.back().Gelenk = true;
        } else if (k < m_stuetzungen.size() && std::fabs(m_stuetzungen[k].Position - x) < kLageToleranz) {
            m_stuetzungen[k].Gelenk = true;
        } else {
            alle.push_back(CGelenk(x));
        }
    }
    while (k < m_stuetzungen.size()) alle.push_back(m_stuetzungen[k++]);
    m_stuetzungen = std::move(alle);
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

double CTraeger::Schrittweite(double a, double b, int flag)
{
    Ordnen();
    return m_zeiger.Schrittweite(m_lasten, a, b, flag);
}

void CTraeger::Addieren(const CBelastung& last, double a, double s, double* z) const
{
    double t[4];
    last.Glieder(a, s, t);
    z[0] = z[0] + t[0] / EI;
    z[1] = z[1] + t[1] / EI;
    z[2] = z[2] + t[2];
    z[3] = z[3] + t[3];
}

void CTraeger::Lastglieder(double a, double s, CMatrix& acc, double previousStop)
{
    Ordnen();
    if (acc.IstLeer() || acc.Zeilen() != 4) return;
    m_zeiger.Wirkende(m_lasten, a, s, previousStop, [&](std::uint32_t i) {
        const CBelastung& last = m_lasten[i];
        if (last.Gruppe >= acc.Spalten()) return;
        double z[4] = {acc(0, last.Gruppe), acc(1, last.Gruppe), acc(2, last.Gruppe), acc(3, last.Gruppe)};
        Addieren(last, a, s, z);
        for (int k = 0; k < 4; ++k) acc(k, last.Gruppe) = z[k];
    });
}

}  // namespace stavon
