// The solver (boundary values by the transfer-matrix method with intermediate conditions)
// and the sweep that turns them into the three result curves.

#include <algorithm>
#include <cmath>
#include <vector>

#include "cfeld.h"
#include "ctraeger.h"
#include "toleranz.h"

namespace stavon {

namespace {

bool Endlich(const CMatrix& m)
{
    for (int i = 0; i < m.Zeilen(); ++i)
        for (int j = 0; j < m.Spalten(); ++j)
            if (!std::isfinite(m(i, j))) return false;
    return true;
}

bool Endlich(const CVerlaufsstueck& s)
{
    return std::isfinite(s.Anfang) && std::isfinite(s.Stuecklaenge) && std::isfinite(s.K0) && std::isfinite(s.K1) &&
           std::isfinite(s.K2) && std::isfinite(s.K3) && std::isfinite(s.K4);
}

}  // namespace

int CTraeger::Berechnen()
{
    bool links = false;
    bool rechts = false;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        if (k->Element->Position == 0.0) links = true;
        if (k->Element->Position == Laenge) rechts = true;
    }
    if (!links) StuetzungEinfuegen("FREIES_ENDE", 0.0);
    if (!rechts) StuetzungEinfuegen("FREIES_ENDE", Laenge);
    m_singular = false;
    UnbekannteBestimmen();
    Verlaeufe();
    if (!m_singular) m_singular = !ErgebnisEndlich();  // the pieces were checked as they were made
    return 0;
}

bool CTraeger::ErgebnisEndlich() const
{
    if (!Endlich(Anfangsvektor)) return false;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        if (!Endlich(k->Element->Sprung) || !Endlich(k->Element->Zustand)) return false;
    }
    return true;
}

void CTraeger::UnbekannteBestimmen()
{
    if (Stuetzungen.IstLeer()) return;

    // Point loads standing on a bearing go straight into it. Both lists are sorted, so one
    // merge-like pass finds every pair within the tolerance.
    auto* last = Lasten.Erster;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        const CStuetzung& s = *k->Element;
        if (!s.IstLager() || std::isnan(s.Position)) continue;
        // Loads without a position (NaN) stand nowhere and are passed over.
        while (last && (std::isnan(last->Element->Position) || last->Element->Position <= s.Position - kLageToleranz)) {
            last = last->Naechster;
        }
        for (auto* l = last; l; l = l->Naechster) {
            CBelastung& b = *l->Element;
            if (std::isnan(b.Position)) continue;
            if (b.Position >= s.Position + kLageToleranz) break;
            if (b.Typ == CPunktLast::kTyp && std::fabs(b.Position - s.Position) < kLageToleranz) b.AufLager = 1;
        }
    }
    m_lastzeiger.Ungueltig();

    CStuetzung* erste = Stuetzungen.Erster->Element.get();
    CMatrix u = erste->Unbekannte;
    CMatrix r(4, 1);
    CMatrix x(2, 1);
    if (Stuetzungen.Erster->Naechster) {
        Stuetzungen.Aktuell = Stuetzungen.Erster->Naechster;
        FeldBerechnen(x, erste, u, r);
    }
    const Zeilenpaar i = UnbekannteZeilen(erste->Unbekannte);
    Anfangsvektor(i.erste, 0) = x(0, 0);
    Anfangsvektor(i.zweite, 0) = x(1, 0);
    erste->Zustand = Anfangsvektor;
}

// Solves span after span from left to right, keeping each span's record, then carries the
// parameters back from the last support to the first. A loop rather than one level of
// recursion per span, so that any number of supports fits on the stack.
void CTraeger::FeldBerechnen(CMatrix& x, CStuetzung* links, CMatrix& u, CMatrix& r)
{
    // Records of the spans still waiting for their parameters, in chunks, so that no single
    // allocation grows with the number of spans. Emptied chunks keep their memory for the
    // next analysis on this thread, which then touches no fresh pages for them.
    constexpr std::size_t kTeil = 1024;
    constexpr std::size_t kReserveTeile = std::max<std::size_t>(1, (std::size_t{64} << 20) / (kTeil * sizeof(CFeld)));
    thread_local std::vector<std::vector<CFeld>> reserve;
    std::vector<std::vector<CFeld>> offen;
    CStuetzung* linkeStuetzung = links;
    while (true) {
        CStuetzung* rechte = Stuetzungen.Aktuell->Element.get();
        CFeld feld(*this, linkeStuetzung, rechte);
        feld.Unbekanntenanteil = u;
        feld.Lastanteil = r;
        feld.Uebertragen();
        if (Stuetzungen.Aktuell->Naechster == nullptr) {
            feld.Endbedingungen(x);
            if (feld.singular) m_singular = true;
            break;
        }
        Stuetzungen.Aktuell = Stuetzungen.Aktuell->Naechster;
        feld.Zwischenstuetzung(u, r);
        if (feld.singular) m_singular = true;
        if (offen.empty() || offen.back().size() == kTeil) {
            if (!reserve.empty()) {
                offen.push_back(std::move(reserve.back()));
                reserve.pop_back();
            } else {
                offen.emplace_back();
                offen.back().reserve(kTeil);
            }
        }
        offen.back().push_back(std::move(feld));
        linkeStuetzung = rechte;
    }
    while (!offen.empty()) {
        std::vector<CFeld>& teil = offen.back();
        for (auto it = teil.rbegin(); it != teil.rend(); ++it) it->Rueckrechnen(x);
        teil.clear();
        if (reserve.size() < kReserveTeile) reserve.push_back(std::move(teil));
        offen.pop_back();
    }
}

void CTraeger::StueckeAnlegen(double x, double e, const CMatrix& s, const CMatrix& z)
{
    const double s0 = s(0, 0), s1 = s(1, 0), s2 = s(2, 0), s3 = s(3, 0), z3 = z(3, 0);
    const CVerlaufsstueck q{x, e, s3, (z3 - s3) / e, 0.0, 0.0, 0.0};
    const CVerlaufsstueck m{x, e, s2, s3, (z3 - s3) / (e * 2.0), 0.0, 0.0};
    const CVerlaufsstueck w{x, e, s0, s1, -s2 * 0.5 / EI, -s3 / 6 / EI, (s3 - z3) / (e * 24) / EI};
    if (!Endlich(q) || !Endlich(m) || !Endlich(w)) m_singular = true;
    Querkraftverlauf.VorErstemAnlegen(q);
    Momentenverlauf.VorErstemAnlegen(m);
    Biegelinie.VorErstemAnlegen(w);
}

// Walks from the left end to the right end, one load point at a time, and records one piece
// per curve for every step longer than the tolerance. At each support the state restarts
// from the values the solver found just right of it (zero deflection at a bearing; the
// shear includes the support's jump), so rounding cannot pile up from span to span.
void CTraeger::Verlaeufe()
{
    CMatrix start(4, 1);
    CMatrix zustand(4, 1);
    double x = 0.0;
    double vorher = kNoStop;
    int flag = 1;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        const CStuetzung& stuetzung = *k->Element;
        const double p = stuetzung.Position;
        while (p > x) {
            const double e = Schrittweite(x, p, flag);
            flag = e >= kLageToleranz ? 1 : 0;
            if (e > kLageToleranz) FeldUebertragen(e, zustand);
            CMatrix summe(4, 1);
            Lastglieder(x, e, summe, vorher);
            vorher = x;
            zustand += summe;
            if (e > kLageToleranz) StueckeAnlegen(x, e, start, zustand);
            const double weiter = x + e;
            x = weiter > x || e <= 0.0 ? weiter : p;
            if (std::isnan(x)) {
                m_singular = true;  // the walk lost its place: the curves are incomplete
                return;
            }
            start = zustand;
        }
        if (x < kLageToleranz) {
            // The solver's walk starts here afresh, with no stop before it.
            zustand = Anfangsvektor;
            vorher = kNoStop;
        } else if (k->Naechster != nullptr) {
            // The solver's state just right of the support already holds the point loads at
            // it, as the solver's walk applies them (at the end of the span to its left).
            zustand = stuetzung.Zustand;
            vorher = p;
        }
        start = zustand;
    }
}

}  // namespace stavon
