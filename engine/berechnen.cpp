// The solver (boundary values by the transfer-matrix method with intermediate conditions)
// and the sweep that turns them into the three result curves.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <new>
#include <utility>

#include "blockmemory.h"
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

template <int R, int C>
bool Endlich(const FixedMatrix<R, C>& m)
{
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            if (!std::isfinite(m(i, j))) return false;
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

// The records of the spans that wait for their parameters, kept in blocks that grow with
// the number of spans, so that no single allocation grows with the beam and a long beam
// takes large blocks (see blockmemory.h). The records are visited last to first.
class SpanRecords {
public:
    SpanRecords() = default;
    SpanRecords(const SpanRecords&) = delete;
    SpanRecords& operator=(const SpanRecords&) = delete;
    ~SpanRecords()
    {
        while (m_block != nullptr) {
            for (std::size_t i = m_block->count; i-- > 0;) m_block->Record(i).~CFeld();
            Block* previous = m_block->previous;
            FreeBlock(m_block, m_block->bytes);
            m_block = previous;
        }
    }

    template <typename... Args>
    CFeld& Add(Args&&... args)
    {
        if (m_block == nullptr || m_block->count == m_block->Capacity()) {
            const std::size_t bytes = NextBlockSize(m_block ? m_block->bytes : 0);
            m_block = new (AllocateBlock(bytes)) Block{m_block, bytes, 0};
        }
        CFeld* feld = new (&m_block->Record(m_block->count)) CFeld(std::forward<Args>(args)...);
        ++m_block->count;
        return *feld;
    }

    // Forgets the newest record.
    void RemoveNewest()
    {
        m_block->Record(--m_block->count).~CFeld();
    }

    // Calls f for every record, newest first.
    template <typename F>
    void ForEachNewestFirst(F f)
    {
        for (Block* b = m_block; b != nullptr; b = b->previous) {
            for (std::size_t i = b->count; i-- > 0;) f(b->Record(i));
        }
    }

private:
    // Heads each block; the records follow it.
    struct Block {
        Block* previous;
        std::size_t bytes;
        std::size_t count;
        static constexpr std::size_t kHead = (sizeof(Block*) + 2 * sizeof(std::size_t) + alignof(CFeld) - 1) / alignof(CFeld) * alignof(CFeld);
        std::size_t Capacity() const { return (bytes - kHead) / sizeof(CFeld); }
        CFeld& Record(std::size_t i)
        {
            return reinterpret_cast<CFeld*>(reinterpret_cast<unsigned char*>(this) + kHead)[i];
        }
    };

    Block* m_block = nullptr;
};

}  // namespace

int CTraeger::Berechnen()
{
    // The blocks of the span records, freed once the parameters are known, hold the result
    // pieces next instead of fresh memory.
    const BlockReuseScope reuse;
    bool links = false;
    bool rechts = false;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        if (k->Element->Position == 0.0) links = true;
        if (k->Element->Position == Laenge) rechts = true;
    }
    if (!links) StuetzungEinfuegen("FREIES_ENDE", 0.0);
    if (!rechts) StuetzungEinfuegen("FREIES_ENDE", Laenge);
    GelenkeEinordnen();
    m_singular = false;
    if (SchritteNachspielen) m_schritte.Beginnen();
    UnbekannteBestimmen();
    m_schritte.Beenden();
    Verlaeufe();
    m_schritte.Leeren();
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

    CStuetzung* erste = Stuetzungen.Erster->Element.Zeiger();
    // A couple standing on the first support acts on the beam just right of it (the walk of
    // the first span stops there for it, also at a bearing).
    m_momentAmAnfang = false;
    for (auto* l = Lasten.Erster; l && !(l->Element->Position >= erste->Position + kLageToleranz); l = l->Naechster) {
        const CBelastung& b = *l->Element;
        if (b.Typ == CPunktMoment::kTyp && std::fabs(b.Position - erste->Position) < kLageToleranz) m_momentAmAnfang = true;
    }
    if (erste->Gelenk && !GelenkMoeglich(*erste)) m_singular = true;
    // Just right of a spring at the left end the state holds its jump already.
    FixedMatrix<4, 2> u = erste->Unbekannte;
    FederKoppeln(*erste, u);
    const FixedMatrix<4, 2> anfang = u;  // FeldBerechnen leaves the last span's in u
    CMatrix r(4, 1);
    FixedMatrix<2, 1> x;
    if (Stuetzungen.Erster->Naechster) {
        Stuetzungen.Aktuell = Stuetzungen.Erster->Naechster;
        FeldBerechnen(x, erste, u, r);
    }
    if (erste->Typ == CFeder::kTyp) {
        Anfangsvektor = CMatrix(Produkt(anfang, x));
    } else {
        const Zeilenpaar i = UnbekannteZeilen(erste->Unbekannte);
        Anfangsvektor(i.erste, 0) = x(0, 0);
        Anfangsvektor(i.zweite, 0) = x(1, 0);
    }
    erste->Zustand = Anfangsvektor;
}

// Solves span after span from left to right, keeping each span's record, then carries the
// parameters back from the last support to the first. A loop rather than one level of
// recursion per span, so that any number of supports fits on the stack.
void CTraeger::FeldBerechnen(FixedMatrix<2, 1>& x, CStuetzung* links, FixedMatrix<4, 2>& u, CMatrix& r)
{
    SpanRecords offen;
    CStuetzung* linkeStuetzung = links;
    while (true) {
        CStuetzung* rechte = Stuetzungen.Aktuell->Element.Zeiger();
        CFeld& feld = offen.Add(*this, linkeStuetzung, rechte);
        feld.Unbekanntenanteil = u;
        feld.Lastanteil = r;
        feld.Uebertragen();
        if (Stuetzungen.Aktuell->Naechster == nullptr) {
            feld.Endbedingungen(x);
            if (feld.singular) m_singular = true;
            offen.RemoveNewest();
            break;
        }
        Stuetzungen.Aktuell = Stuetzungen.Aktuell->Naechster;
        feld.Zwischenstuetzung(u, r);
        if (feld.singular) m_singular = true;
        linkeStuetzung = rechte;
    }
    offen.ForEachNewestFirst([&x](CFeld& feld) { feld.Rueckrechnen(x); });
}

void CTraeger::StueckeAnlegen(double x, double e, const FixedMatrix<4, 1>& s, const FixedMatrix<4, 1>& z)
{
    const double s0 = s(0, 0), s1 = s(1, 0), s2 = s(2, 0), s3 = s(3, 0), z3 = z(3, 0);
    const CVerlaufsstueck q{x, e, s3, (z3 - s3) / e, 0.0, 0.0, 0.0};
    const CVerlaufsstueck m{x, e, s2, s3, (z3 - s3) / (e * 2.0), 0.0, 0.0};
    const CVerlaufsstueck w{x, e, s0, s1, -s2 * 0.5 / EI, -s3 / 6 / EI, (s3 - z3) / (e * 24) / EI};
    if (!Endlich(q, m, w)) m_singular = true;
    Querkraftverlauf.VorErstemAnlegen(q);
    Momentenverlauf.VorErstemAnlegen(m);
    Biegelinie.VorErstemAnlegen(w);
}

// The pieces of a step under the distributed load q + g t: shear of degree 2, moment of
// degree 3, displacement of degree 5 (EI w'' = -M, M' = Q, Q' = -q).
void CTraeger::StueckeAnlegen(double x, double e, const FixedMatrix<4, 1>& s, double q, double g)
{
    const double s0 = s(0, 0), s1 = s(1, 0), s2 = s(2, 0), s3 = s(3, 0);
    const CVerlaufsstueck qs{x, e, s3, -q, -g / 2.0, 0.0, 0.0, 0.0};
    const CVerlaufsstueck m{x, e, s2, s3, -q / 2.0, -g / 6.0, 0.0, 0.0};
    const CVerlaufsstueck w{x, e, s0, s1, -s2 * 0.5 / EI, -s3 / 6 / EI, q / 24.0 / EI, g / 120.0 / EI};
    if (!Endlich(qs, m, w)) m_singular = true;
    Querkraftverlauf.VorErstemAnlegen(qs);
    Momentenverlauf.VorErstemAnlegen(m);
    Biegelinie.VorErstemAnlegen(w);
}

// Whether the sweep, standing at x at the start of the span from the support links with the
// previous stop vorher, the flag and the state zustand, takes the very steps the solver took
// there: it starts where the solver's walk started (at the support), with the same previous
// stop (so the same loads count as applied; none before the first support), and the walk was
// complete. The flag only decides whether the walk stops right at x for a
// step of length 0; at a support inside the beam (vorher = x) such a step applies no load
// (each acted at the previous stop already) and adds 0 to the state, which changes nothing as
// long as neither x nor the state holds a -0 (x + 0 and -0 + 0 give +0). At the walk's first
// place the flags must agree.
bool CTraeger::Nachspielbar(const CSchrittProtokoll::Feld& feld, const CListe<CStuetzung>::Knoten& links, double x,
                            double vorher, int flag, const FixedMatrix<4, 1>& zustand) const
{
    const double anfang = links.Element->Position;
    const double vorherDort = &links == Stuetzungen.Erster ? kNoStop : anfang;
    const auto gleich = [](double u, double v) { return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v); };
    const auto minusNull = [](double v) { return v == 0.0 && std::signbit(v); };
    if (!feld.vollstaendig || !gleich(x, anfang) || std::isnan(x) || minusNull(x)) return false;
    if (std::isnan(vorher) != std::isnan(vorherDort)) return false;
    if (std::isnan(vorher) ? flag != feld.flag : !gleich(vorher, vorherDort)) return false;
    for (double w : zustand.Werte) {
        if (minusNull(w)) return false;
    }
    return true;
}

// One step of the sweep from x, of length e toward the support at p: carries the state over
// it, adds the step's load terms (summe, four numbers), records the step's pieces when it is
// longer than the tolerance and moves x on. Returns false (the model then counts as
// singular) when the walk lost its place.
bool CTraeger::SchrittGehen(double& x, double e, double p, const double* summe, const CLastzeiger::Intensitaet& intensitaet,
                       int& flag, double& vorher, FixedMatrix<4, 1>& start, FixedMatrix<4, 1>& zustand)
{
    flag = e >= kLageToleranz ? 1 : 0;
    if (e > kLageToleranz) FeldUebertragen(e, zustand);
    vorher = x;
    for (int j = 0; j < 4; ++j) zustand.Werte[j] = zustand.Werte[j] + summe[j];
    if (e > kLageToleranz) {
        if (intensitaet.veraenderlich) StueckeAnlegen(x, e, start, intensitaet.wert, intensitaet.steigung);
        else StueckeAnlegen(x, e, start, zustand);
    }
    const double weiter = x + e;
    x = weiter > x || e <= 0.0 ? weiter : p;
    if (std::isnan(x)) {
        m_singular = true;  // the walk lost its place: the curves are incomplete
        return false;
    }
    start = zustand;
    return true;
}

// Walks from the left end to the right end, one load point at a time, and records one piece
// per curve for every step longer than the tolerance. At each support the state restarts
// from the values the solver found just right of it (zero deflection at a bearing; the
// shear includes the support's jump), so rounding cannot pile up from span to span. A span
// whose steps the solver's walk took alike (Nachspielbar) takes them from the solver's
// record; any other is walked with the load cursor.
void CTraeger::Verlaeufe()
{
    FixedMatrix<4, 1> start;
    FixedMatrix<4, 1> zustand;
    double x = 0.0;
    double vorher = kNoStop;
    int flag = 1;
    for (auto* k = Stuetzungen.Erster; k; k = k->Naechster) {
        const CStuetzung& stuetzung = *k->Element;
        const double p = stuetzung.Position;
        CSchrittProtokoll::Feld feld{};
        const bool protokolliert = k != Stuetzungen.Erster && m_schritte.NaechstesFeld(feld);
        if (protokolliert && Nachspielbar(feld, *k->Vorheriger, x, vorher, flag, zustand)) {
            for (std::size_t i = 0; i < feld.schritte; ++i) {
                const CSchrittProtokoll::Schritt schritt = m_schritte.NaechsterSchritt();
                const CLastzeiger::Intensitaet intensitaet{schritt.wert, schritt.steigung, schritt.veraenderlich};
                if (!SchrittGehen(x, schritt.e, p, schritt.summe, intensitaet, flag, vorher, start, zustand)) return;
            }
        } else {
            if (protokolliert) m_schritte.Ueberspringen(feld.schritte);
            while (p > x) {
                const double e = Schrittweite(x, p, flag);
                CMatrix summe(4, 1);
                CLastzeiger::Intensitaet intensitaet;
                Lastglieder(x, e, summe, vorher, &intensitaet);
                if (!SchrittGehen(x, e, p, &summe(0, 0), intensitaet, flag, vorher, start, zustand)) return;
            }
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
