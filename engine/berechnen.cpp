// The solver (boundary values by the transfer-matrix method with intermediate conditions,
// every load group a column of load terms over the one structure) and the curves it gives.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "cfeld.h"
#include "ctraeger.h"
#include "toleranz.h"

namespace stavon {

namespace {

template <int R, int C>
bool Endlich(const FixedMatrix<R, C>& m)
{
    for (double w : m.Werte)
        if (!std::isfinite(w)) return false;
    return true;
}

// Whether every number of the three pieces is finite. A finite number times 0 is 0 and any
// other is not a number, so one sum tells for all 24 (without a branch per number).
bool Endlich(const CVerlaufsstueck& a, const CVerlaufsstueck& b, const CVerlaufsstueck& c)
{
    double summe = 0.0;
    for (const CVerlaufsstueck* s : {&a, &b, &c}) {
        summe += s->Anfang * 0.0 + s->Stuecklaenge * 0.0 + s->K0 * 0.0 + s->K1 * 0.0 + s->K2 * 0.0 + s->K3 * 0.0 +
                 s->K4 * 0.0 + s->K5 * 0.0;
    }
    return summe == 0.0;
}

template <typename T>
std::size_t Kapazitaet(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

}  // namespace

std::size_t CTraeger::Arbeitsspeicher::Bytes() const
{
    return Kapazitaet(Schritte) + Kapazitaet(Wirkend) + Kapazitaet(FeldSchritte);
}

CTraeger::Arbeitsspeicher& CTraeger::SpeicherDesThreads()
{
    thread_local Arbeitsspeicher speicher;
    return speicher;
}

void CTraeger::SpeicherNehmen()
{
    Arbeitsspeicher& speicher = SpeicherDesThreads();
    m_schritte.swap(speicher.Schritte);
    m_wirkend.swap(speicher.Wirkend);
    m_feldSchritte.swap(speicher.FeldSchritte);
    m_schritte.clear();
    m_wirkend.clear();
    m_feldSchritte.clear();
}

void CTraeger::SpeicherZurueckgeben()
{
    Arbeitsspeicher& speicher = SpeicherDesThreads();
    m_schritte.swap(speicher.Schritte);
    m_wirkend.swap(speicher.Wirkend);
    m_feldSchritte.swap(speicher.FeldSchritte);
    // After a very long beam the memory goes back to the system.
    if (speicher.Bytes() > kBehalten) speicher = Arbeitsspeicher{};
}

bool CTraeger::IsSingular() const
{
    if (m_singular) return true;
    for (const GruppenErgebnis& ergebnis : m_ergebnisse) {
        if (!ergebnis.Endlich) return true;
    }
    return false;
}

bool CTraeger::IsSingular(int gruppe) const
{
    if (m_singular) return true;
    if (gruppe < 0 || static_cast<std::size_t>(gruppe) >= m_ergebnisse.size()) return false;
    return !m_ergebnisse[static_cast<std::size_t>(gruppe)].Endlich;
}

int CTraeger::Berechnen()
{
    Ordnen();
    bool links = false;
    bool rechts = false;
    for (const CStuetzung& s : m_stuetzungen) {
        if (s.Position == 0.0) links = true;
        if (s.Position == Laenge) rechts = true;
    }
    if (!links) StuetzungEinfuegen("FREIES_ENDE", 0.0);
    if (!rechts) StuetzungEinfuegen("FREIES_ENDE", Laenge);
    Ordnen();
    GelenkeEinordnen();
    m_singular = false;
    const std::size_t gruppen = static_cast<std::size_t>(m_gruppen);
    m_ergebnisse.assign(gruppen, GruppenErgebnis{});
    for (CStuetzung& s : m_stuetzungen) {
        s.Sprung = FixedMatrix<4, 1>();
        s.Zustand = FixedMatrix<4, 1>();
    }
    for (std::size_t g = 1; g < gruppen; ++g) {
        m_ergebnisse[g].Sprung.assign(m_stuetzungen.size(), FixedMatrix<4, 1>());
        m_ergebnisse[g].Zustand.assign(m_stuetzungen.size(), FixedMatrix<4, 1>());
    }
    SpeicherNehmen();
    UnbekannteBestimmen();
    Verlaeufe();
    SpeicherZurueckgeben();
    for (std::size_t g = 0; g < m_ergebnisse.size(); ++g) {
        GruppenErgebnis& ergebnis = m_ergebnisse[g];
        if (!Endlich(ergebnis.Anfangsvektor)) ergebnis.Endlich = false;
        for (std::size_t i = 0; i < m_stuetzungen.size() && ergebnis.Endlich; ++i) {
            if (!Endlich(SprungAn(g, i)) || !Endlich(ZustandAn(g, i))) ergebnis.Endlich = false;
        }
    }
    const GruppenErgebnis& erste = m_ergebnisse.front();
    Anfangsvektor = CMatrix(erste.Anfangsvektor);
    return 0;
}

void CTraeger::LastenAufLagern()
{
    // Point loads standing on a bearing go straight into it. Both are sorted, so one
    // merge-like pass finds every pair within the tolerance; without a point load the
    // supports need not be walked.
    const bool punktlasten =
        std::any_of(m_lasten.begin(), m_lasten.end(), [](const CBelastung& b) { return b.Typ == CPunktLast::kTyp; });
    std::size_t last = 0;
    for (const CStuetzung& s : m_stuetzungen) {
        if (!punktlasten) break;
        if (!s.IstLager() || std::isnan(s.Position)) continue;
        // Loads without a position (NaN) stand nowhere and are passed over.
        while (last < m_lasten.size() &&
               (std::isnan(m_lasten[last].Position) || m_lasten[last].Position <= s.Position - kLageToleranz)) {
            ++last;
        }
        for (std::size_t l = last; l < m_lasten.size(); ++l) {
            CBelastung& b = m_lasten[l];
            if (std::isnan(b.Position)) continue;
            if (b.Position >= s.Position + kLageToleranz) break;
            if (b.Typ == CPunktLast::kTyp && std::fabs(b.Position - s.Position) < kLageToleranz) b.AufLager = 1;
        }
    }
    m_zeiger.Ungueltig();

    // A couple standing on the first support acts on the beam just right of it (the walk of
    // the first span stops there for it, also at a bearing).
    const CStuetzung& erste = m_stuetzungen.front();
    m_momentAmAnfang = false;
    for (std::size_t l = 0; l < m_lasten.size() && !(m_lasten[l].Position >= erste.Position + kLageToleranz); ++l) {
        const CBelastung& b = m_lasten[l];
        if (b.Typ == CPunktMoment::kTyp && std::fabs(b.Position - erste.Position) < kLageToleranz) m_momentAmAnfang = true;
    }
}

// Solves span after span from left to right, keeping each span's record, then carries the
// parameters back from the last support to the first: a loop, so that any number of
// supports fits on the stack. Every group is a column of load terms beside the structure's
// two parameter columns, so the structure's matrices are formed, inverted and transferred
// once for all groups.
void CTraeger::UnbekannteBestimmen()
{
    if (m_stuetzungen.empty()) return;
    LastenAufLagern();
    const std::size_t gruppen = m_ergebnisse.size();
    const CStuetzung& erste = m_stuetzungen.front();
    if (erste.Gelenk && !GelenkMoeglich(erste)) m_singular = true;
    // Just right of a spring at the left end the state holds its jump already.
    FixedMatrix<4, 2> u = erste.Unbekannte;
    FederKoppeln(erste, u);
    const FixedMatrix<4, 2> anfang = u;
    std::vector<FixedMatrix<2, 1>> x(gruppen);

    const std::size_t felder = m_stuetzungen.size() - 1;
    if (felder > 0) {
        // The records of the spans before the last, and their groups' columns: the load
        // columns just right of the span's right support and the parts that pass it.
        std::vector<CFeld> offen(felder - 1);
        std::vector<FixedMatrix<4, 1>> lastanteile(felder * gruppen);
        std::vector<FixedMatrix<2, 1>> wegLasten((felder - 1) * gruppen);
        m_feldSchritte.clear();
        m_feldSchritte.reserve(felder + 1);
        // A span takes a step to each load point in it and one of length 0 at each point load
        // and couple: about three steps per load and support.
        m_schritte.reserve(3 * (m_lasten.size() + m_stuetzungen.size()));
        m_wirkend.reserve(2 * m_lasten.size());
        m_feldSchritte.push_back(0);
        for (std::size_t i = 0; i < felder; ++i) {
            FixedMatrix<4, 1>* r = &lastanteile[i * gruppen];
            if (i > 0) std::copy(r - gruppen, r, r);
            FeldGehen(i, u, r);
            m_feldSchritte.push_back(static_cast<std::uint32_t>(m_schritte.size()));
            const CStuetzung& rechte = m_stuetzungen[i + 1];
            if (i + 1 == felder) {
                CFeld ende;
                ende.Endbedingungen(rechte, u, r, x.data(), gruppen);
                if (ende.singular) m_singular = true;
                break;
            }
            CFeld& feld = offen[i];
            feld.Zwischenstuetzung(rechte, u, r, &wegLasten[i * gruppen], gruppen);
            if (feld.singular) m_singular = true;
        }
        for (std::size_t i = felder - 1; i-- > 0;) {
            const CFeld& feld = offen[i];
            const CStuetzung& rechte = m_stuetzungen[i + 1];
            for (std::size_t g = 0; g < gruppen; ++g) {
                feld.Rueckrechnen(rechte, lastanteile[i * gruppen + g], wegLasten[i * gruppen + g], x[g],
                                  SprungAn(g, i + 1), ZustandAn(g, i + 1));
            }
        }
    }
    for (std::size_t g = 0; g < gruppen; ++g) {
        GruppenErgebnis& ergebnis = m_ergebnisse[g];
        if (erste.Typ == CFeder::kTyp) {
            ergebnis.Anfangsvektor = Produkt(anfang, x[g]);
        } else {
            const Zeilenpaar i = UnbekannteZeilen(erste.Unbekannte);
            ergebnis.Anfangsvektor(i.erste, 0) = x[g](0, 0);
            ergebnis.Anfangsvektor(i.zweite, 0) = x[g](1, 0);
        }
        ZustandAn(g, 0) = ergebnis.Anfangsvektor;
    }
}

void CTraeger::FeldGehen(std::size_t i, FixedMatrix<4, 2>& u, FixedMatrix<4, 1>* r)
{
    const std::size_t gruppen = m_ergebnisse.size();
    const CStuetzung& linke = m_stuetzungen[i];
    double a = linke.Position;
    const double b = m_stuetzungen[i + 1].Position;
    // Point loads at a support after the first have acted in the span to its left, at its
    // end. At a free left end the point loads standing there act on the beam, so the walk
    // may stop there for a zero step; at a bearing they are taken by the bearing, but a
    // couple standing on it acts on the beam.
    const bool ersteStuetzung = i == 0;
    int flag = linke.IstLager() && !(ersteStuetzung && m_momentAmAnfang) ? 0 : 1;
    double vorher = ersteStuetzung ? kNoStop : a;
    const auto addieren = [&](double stelle, double e) {
        return [this, r, stelle, e](std::uint32_t k) {
            const CBelastung& last = m_lasten[k];
            Addieren(last, stelle, e, r[last.Gruppe].Werte);
        };
    };
    while (b > a) {
        const double e = m_zeiger.Schrittweite(m_lasten, a, b, flag);
        flag = e >= kLageToleranz ? 1 : 0;
        if (e > kLageToleranz) {
            const FeldSpalte& feld = FeldFuer(e);  // one lookup for the structure and every group
            feld.Anwenden(u);
            for (std::size_t g = 0; g < gruppen; ++g) feld.Anwenden(r[g]);
        }
        const auto wirkt = addieren(a, e);
        m_zeiger.Wirkende(m_lasten, a, e, vorher, [&](std::uint32_t k) {
            m_wirkend.push_back(k);
            wirkt(k);
        });
        m_schritte.push_back({e, static_cast<std::uint32_t>(m_wirkend.size())});
        vorher = a;
        const double weiter = a + e;
        // A step too small to move a at this magnitude (or not a number) ends the span
        // instead of repeating forever.
        a = weiter > a || e <= 0.0 ? weiter : b;
        if (std::isnan(a)) {
            m_singular = true;  // the walk lost its place: the curves are incomplete
            return;
        }
    }
    // The point loads standing at the span's end act there, on a step of length 0 (the
    // curves restart at the support from the state found just right of it).
    m_zeiger.Wirkende(m_lasten, a, 0.0, vorher, addieren(a, 0.0));
}

void CTraeger::StueckeAnlegen(CVerlaufsbau& bau, bool& endlich, double x, double e, const FixedMatrix<4, 1>& s,
                              const FixedMatrix<4, 1>& z)
{
    const double s0 = s(0, 0), s1 = s(1, 0), s2 = s(2, 0), s3 = s(3, 0), z3 = z(3, 0);
    const CVerlaufsstueck q{x, e, s3, (z3 - s3) / e, 0.0, 0.0, 0.0};
    const CVerlaufsstueck m{x, e, s2, s3, (z3 - s3) / (e * 2.0), 0.0, 0.0};
    const CVerlaufsstueck w{x, e, s0, s1, -s2 * 0.5 / EI, -s3 / 6 / EI, (s3 - z3) / (e * 24) / EI};
    if (!Endlich(q, m, w)) endlich = false;
    bau.Anhaengen(q, m, w);
}

// The pieces of a step under the distributed load q + g t: shear of degree 2, moment of
// degree 3, displacement of degree 5 (EI w'' = -M, M' = Q, Q' = -q).
void CTraeger::StueckeAnlegen(CVerlaufsbau& bau, bool& endlich, double x, double e, const FixedMatrix<4, 1>& s,
                              double q, double g)
{
    const double s0 = s(0, 0), s1 = s(1, 0), s2 = s(2, 0), s3 = s(3, 0);
    const CVerlaufsstueck qs{x, e, s3, -q, -g / 2.0, 0.0, 0.0, 0.0};
    const CVerlaufsstueck m{x, e, s2, s3, -q / 2.0, -g / 6.0, 0.0, 0.0};
    const CVerlaufsstueck w{x, e, s0, s1, -s2 * 0.5 / EI, -s3 / 6 / EI, q / 24.0 / EI, g / 120.0 / EI};
    if (!Endlich(qs, m, w)) endlich = false;
    bau.Anhaengen(qs, m, w);
}

// Walks each group's curves along the steps the solver took, span by span, one piece per
// curve for every step longer than the tolerance. Each span starts from the state the
// solver found just right of its left support (zero deflection at a bearing; the shear
// includes the support's jump), so rounding cannot pile up from span to span. A step's
// load terms are summed from zero, in the order of the loads, before they are added to the
// state. In a span where none of the group's loads acts, its curves are one piece each, as
// the group's own walk would take them: the steps at other groups' load points would only
// split them.
void CTraeger::Verlaeufe()
{
    if (m_feldSchritte.size() < 2) return;
    const std::size_t felder = m_feldSchritte.size() - 1;
    std::vector<std::uint32_t> stuecke(felder, 0);  // steps longer than the tolerance, per span
    for (std::size_t i = 0; i < felder; ++i) {
        for (std::size_t k = m_feldSchritte[i]; k < m_feldSchritte[i + 1]; ++k) {
            if (m_schritte[k].e > kLageToleranz) ++stuecke[i];
        }
    }
    // The end (exclusive) in m_wirkend of the loads acting in span i, which start at davor.
    const auto wirkendEnde = [this](std::size_t i, std::size_t davor) -> std::size_t {
        return m_feldSchritte[i + 1] > m_feldSchritte[i] ? m_schritte[m_feldSchritte[i + 1] - 1].WirkendEnde : davor;
    };
    std::vector<char> belastet(felder);
    for (std::size_t g = 0; g < m_ergebnisse.size(); ++g) {
        GruppenErgebnis& ergebnis = m_ergebnisse[g];
        std::size_t anzahl = 0;
        std::size_t wirkend = 0;
        for (std::size_t i = 0; i < felder; ++i) {
            belastet[i] = 0;
            for (const std::size_t ende = wirkendEnde(i, wirkend); wirkend < ende; ++wirkend) {
                if (static_cast<std::size_t>(m_lasten[m_wirkend[wirkend]].Gruppe) == g) belastet[i] = 1;
            }
            anzahl += belastet[i] ? stuecke[i] : 1;
        }
        // Under a linearly varying load the shear is of degree 2, the moment 3 and the
        // deflection 5; else 1, 2 and 4.
        bool veraenderlich = false;
        for (const CBelastung& last : m_lasten) {
            if (last.IstVeraenderlich() && static_cast<std::size_t>(last.Gruppe) == g) veraenderlich = true;
        }
        CVerlaufsbau bau(anzahl, veraenderlich ? std::array<int, 3>{3, 4, 6} : std::array<int, 3>{2, 3, 5});
        wirkend = 0;
        for (std::size_t i = 0; i < felder; ++i) {
            FixedMatrix<4, 1> zustand = ZustandAn(g, i);
            FixedMatrix<4, 1> start = zustand;
            double x = m_stuetzungen[i].Position;
            const double p = m_stuetzungen[i + 1].Position;
            if (!belastet[i]) {
                const double e = p - x;
                if (e > kLageToleranz) {
                    FeldUebertragen(e, zustand);
                    StueckeAnlegen(bau, ergebnis.Endlich, x, e, start, zustand);
                }
                wirkend = wirkendEnde(i, wirkend);
                continue;
            }
            for (std::size_t k = m_feldSchritte[i]; k < m_feldSchritte[i + 1]; ++k) {
                const Schritt& schritt = m_schritte[k];
                const double e = schritt.e;
                double summe[4] = {0.0, 0.0, 0.0, 0.0};
                Intensitaet intensitaet;
                for (; wirkend < schritt.WirkendEnde; ++wirkend) {
                    const CBelastung& last = m_lasten[m_wirkend[wirkend]];
                    if (static_cast<std::size_t>(last.Gruppe) != g) continue;
                    if (last.IstStreckenlast()) {
                        last.IntensitaetAddieren(x, intensitaet.wert, intensitaet.steigung);
                        if (last.IstVeraenderlich()) intensitaet.veraenderlich = true;
                    }
                    Addieren(last, x, e, summe);
                }
                if (e > kLageToleranz) FeldUebertragen(e, zustand);
                for (int j = 0; j < 4; ++j) zustand.Werte[j] = zustand.Werte[j] + summe[j];
                if (e > kLageToleranz) {
                    if (intensitaet.veraenderlich) StueckeAnlegen(bau, ergebnis.Endlich, x, e, start, intensitaet.wert, intensitaet.steigung);
                    else StueckeAnlegen(bau, ergebnis.Endlich, x, e, start, zustand);
                }
                const double weiter = x + e;
                x = weiter > x || e <= 0.0 ? weiter : p;
                start = zustand;
            }
        }
        bau.Uebergeben(ergebnis.Querkraftverlauf, ergebnis.Momentenverlauf, ergebnis.Biegelinie);
    }
}

}  // namespace stavon
