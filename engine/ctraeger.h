#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "cbelastung.h"
#include "cfeld.h"
#include "cmatrix.h"
#include "cstuetzung.h"
#include "cverlauf.h"
#include "cverlaufsstueck.h"
#include "fixedmatrix.h"
#include "gruppenergebnis.h"
#include "lastzeiger.h"

namespace stavon {

// The entries of the field matrix of one length that the transfer uses, formed exactly as
// Feldmatrix forms them, and their application to one column, the products summed in
// ascending column order as the product does (its zero terms change nothing for finite
// values).
struct FeldSpalte {
    double x = 0.0, f02 = 0.0, f03 = 0.0, f12 = 0.0;
    FeldSpalte() = default;
    FeldSpalte(double laenge, double ei)
        : x(laenge), f02(laenge * laenge / 2.0 / -ei), f03(laenge * laenge * laenge / 6.0 / -ei), f12(laenge / 1.0 / -ei)
    {
    }
    void Anwenden(double& w, double& phi, double& m, double q) const
    {
        const double w0 = w, phi0 = phi, m0 = m;
        w = w0 + x * phi0 + f02 * m0 + f03 * q;
        phi = phi0 + f12 * m0 + f02 * q;
        m = m0 + x * q;
    }
    template <int C>
    void Anwenden(FixedMatrix<4, C>& z) const
    {
        for (int j = 0; j < C; ++j) Anwenden(z(0, j), z(1, j), z(2, j), z(3, j));
    }
};

// The analysis model of one straight beam: length, bending stiffness, supports and loads,
// each kept as a vector of plain records in order along the beam, and after Berechnen the
// three result curves of every load group. Units as given by the caller (the document uses
// m, kN, kN/m and kNm^2). State order: w, phi, M, Q, with EI w'' = -M, M' = Q, Q' = -q, and
// a point load P making Q jump by -P.
//
// Loads belong to load groups (0, 1, ...); the supports, hinges and springs are the
// structure that all groups share. Berechnen solves every group in one walk along the beam
// over one set of field and point matrices, each group a column of load terms, and gives
// each group its own curves and support values, as if it were the only one.
class CTraeger {
public:
    CTraeger() = default;
    CTraeger(const CTraeger&) = delete;
    CTraeger& operator=(const CTraeger&) = delete;

    double Laenge = 0.0;
    double EI = 0.0;
    // The state just right of the first support for load group 0 (after Berechnen).
    CMatrix Anfangsvektor{4, 1};

    // Building operations: 0 on success, 1 if the element cannot be created. A load with a
    // negative group belongs to none and is left out.
    int EinspannungEinfuegen(double x);
    int AuflagerEinfuegen(double x);
    int PunktLastEinfuegen(double x, double p, int gruppe = 0);
    int GleichLastEinfuegen(double x, double q, double l, int gruppe = 0);
    // Load per metre q1 at x changing linearly to q2 at x + l (l <= 0: acts nowhere).
    int VeraenderlicheLastEinfuegen(double x, double q1, double q2, double l, int gruppe = 0);
    // Couple at x: the bending moment jumps by +m from left to right.
    int PunktMomentEinfuegen(double x, double m, int gruppe = 0);
    // Internal hinge at x: bending moment 0, the slope may jump. Within the position tolerance
    // of a support it stands on that support; at a free end it changes nothing; of two at one
    // place one counts. A hinge outside the beam is dropped.
    int GelenkEinfuegen(double x);
    // Spring support at x (one support per place, as for the others): the spring pushes up by
    // k * w and makes the bending moment jump by -kphi * w'. k in kN/m, kphi in kNm.
    int FederEinfuegen(double x, double k, double kphi);
    // Room for as many supports and loads as the caller is about to give (a model built from
    // a known list then grows its storage once).
    void Reservieren(std::size_t stuetzungen, std::size_t lasten);
    // The number of load groups Berechnen solves is the larger of anzahl and 1 + the largest
    // group of a load (at least 1): a group without loads gets zero curves.
    void GruppenFestlegen(int anzahl);
    int Gruppen() const;

    // Solves the model and fills every group's result. Always returns 0. Runs once per model.
    int Berechnen();

    // Whether the last Berechnen met a beam it cannot solve; its curves then mean nothing.
    // True when
    // - a 2x2 system of the solver was singular: at a support, spring or hinge between the
    //   first and the last, the rows of the two quantities that pass it unchanged (deflection
    //   and slope; deflection and moment at a hinge), inverted to take up its parameters; or
    //   the end conditions at the last support. A 2x2 matrix is singular when |det| is at most
    //   1e-12 times the larger of the two products that form it, or when an entry is not
    //   finite (CMatrix::IstSingulaer2x2, the same test by which the solver's inversion and
    //   solution give up). Such a system is what a beam that can move without bending gives,
    //   a mechanism: a single hinged or roller support, no support at all, two supports at one
    //   place of which the model keeps one; a hinge too many (a part between hinges, or
    //   between a hinge and a free end, that can turn or shift freely); springs that leave a
    //   rigid motion free (one vertical spring alone, rotational springs without a vertical
    //   restraint, springs on either side of a hinge with nothing else);
    // - or a hinge stands on a clamp or on a spring with rotational stiffness (anywhere,
    //   the ends included): it is not defined which side the clamp or spring would hold;
    // - or a number of the result is not finite: the start vector, a support's jump or state,
    //   or a coefficient, start or length of a result piece (a stiffness of zero or without a
    //   number, a load without a value, a beam of infinite length).
    // A model with a single support (a beam shorter than the position tolerance) has no system
    // to solve and is not singular. Springs of finite positive stiffness never make a system
    // singular on their own account, however soft or stiff, unless the 2x2 test above finds
    // it so in rounding (stiffnesses some 1e12 apart from the beam's).
    // Without an argument: the structure, or the numbers of any group; with a group: the
    // structure, or that group's numbers (what the group alone would give).
    bool IsSingular() const;
    bool IsSingular(int gruppe) const;

    // The supports in order along the beam (of several closer than the tolerance the one
    // given first; after Berechnen with the free ends and the hinges), and the loads in order
    // of position (loads at one place in the order given; a load without a position after
    // the loads given before it).
    const std::vector<CStuetzung>& Stuetzungen() const;
    const std::vector<CBelastung>& Lasten() const;

    // A group's result after Berechnen, to read or to take over (it is then empty).
    const GruppenErgebnis& Ergebnis(int gruppe) const { return m_ergebnisse[static_cast<std::size_t>(gruppe)]; }
    GruppenErgebnis ErgebnisUebernehmen(int gruppe);
    // Group 0's curves, left to right.
    const CVerlauf& Querkraftverlauf() const { return Kurve(&GruppenErgebnis::Querkraftverlauf); }
    const CVerlauf& Momentenverlauf() const { return Kurve(&GruppenErgebnis::Momentenverlauf); }
    const CVerlauf& Biegelinie() const { return Kurve(&GruppenErgebnis::Biegelinie); }

    // 1 if the support was created (also when dropped as a duplicate), 0 if not.
    int StuetzungEinfuegen(std::string_view kennung, double x);
    void Feldmatrix(double x, CMatrix& f) const;
    // z := Feldmatrix(x) * z for a matrix of four rows, in place. Gives the same numbers as
    // the product with the field matrix, without forming it.
    void FeldUebertragen(double x, CMatrix& z) const;
    template <int C>
    void FeldUebertragen(double x, FixedMatrix<4, C>& z) const;
    static double Fakultaet(int n);

    // The walk's two rules, as each step of Berechnen applies them.
    // Length of the next step from a toward b: up to the nearest load point ahead, or 0 at a
    // load point when flag is 1.
    double Schrittweite(double a, double b, int flag);
    // Adds to acc (four rows, a column per load group) the load terms of every load that
    // acts on the step [a, a + s] and has not acted before in the walk. previousStop is where
    // the walk stood before a (the start of the step that reached a; NaN at the walk's first
    // place): a point load that would have acted on a zero step there was applied there, or
    // is part of the state the solver found at that support, so it does not act again. Each
    // point load thus acts once, at the first place of the walk within the position
    // tolerance of it, even when several places lie within the tolerance of it (points closer
    // together than the tolerance, a short last step to a support, the last call of a span
    // at its end).
    void Lastglieder(double a, double s, CMatrix& acc, double previousStop = kNoStop);
    // Whether a couple stands on the first support (after Berechnen): the walk of the first
    // span then stops there for it, also at a bearing.
    bool MomentAmAnfang() const { return m_momentAmAnfang; }
    // previousStop of a walk's first place.
    static constexpr double kNoStop = std::numeric_limits<double>::quiet_NaN();

private:
    // One step of the walk: its length, and the end (exclusive) of its acting loads in
    // m_wirkend (they start where the previous step's end).
    struct Schritt {
        double e;
        std::uint32_t WirkendEnde;
    };
    // The distributed load on a step, wert + steigung * t (kN/m, t in m from the step's
    // start), summed over the loads of one group that act on it; veraenderlich when a
    // linearly varying load is among them.
    struct Intensitaet {
        double wert = 0.0;
        double steigung = 0.0;
        bool veraenderlich = false;
    };

    const CVerlauf& Kurve(CVerlauf GruppenErgebnis::*kurve) const
    {
        static const CVerlauf kKeiner;
        if (m_ergebnisse.empty()) return kKeiner;
        return m_ergebnisse.front().*kurve;
    }
    template <typename L, typename... Args>
    int LastAnhaengen(int gruppe, double x, Args... args);
    template <typename S, typename... Args>
    int StuetzungAnhaengen(double x, Args... args);
    // Puts the supports and the loads in their order (they are kept in the order given until
    // a question needs the order).
    void Ordnen() const;
    // Puts the hinges on the supports they stand on, or among the supports on their own.
    void GelenkeEinordnen();
    // Marks the point loads standing on a bearing, and whether a couple stands on the first
    // support.
    void LastenAufLagern();
    void UnbekannteBestimmen();
    // The walk along span i (support i to support i + 1): takes its steps, records them and
    // carries u and the groups' load columns r (one per group) to just left of support i + 1,
    // the point loads standing there included.
    void FeldGehen(std::size_t i, FixedMatrix<4, 2>& u, FixedMatrix<4, 1>* r);
    // The groups' curves from the recorded steps, starting each span from the state the
    // solver found just right of its left support; one piece per curve in a span where none
    // of the group's loads acts.
    void Verlaeufe();
    void StueckeAnlegen(CVerlaufsbau& bau, bool& endlich, double x, double e, const FixedMatrix<4, 1>& s,
                        const FixedMatrix<4, 1>& z);
    void StueckeAnlegen(CVerlaufsbau& bau, bool& endlich, double x, double e, const FixedMatrix<4, 1>& s, double q,
                        double g);
    // A group's jump and state at support i: group 0's in the support's own record, the
    // others' in their results.
    FixedMatrix<4, 1>& SprungAn(std::size_t gruppe, std::size_t i)
    {
        return gruppe == 0 ? m_stuetzungen[i].Sprung : m_ergebnisse[gruppe].Sprung[i];
    }
    FixedMatrix<4, 1>& ZustandAn(std::size_t gruppe, std::size_t i)
    {
        return gruppe == 0 ? m_stuetzungen[i].Zustand : m_ergebnisse[gruppe].Zustand[i];
    }
    // Adds the load's terms for the step of length s from a to the column z (deflection and
    // slope divided by EI).
    void Addieren(const CBelastung& last, double a, double s, double* z) const;

    // The field entries for length x. A beam repeats the same few step lengths over and
    // over, and every step transfers more than one column, so the entries of the last few
    // lengths are kept (forming them takes six divisions). Looked up bit for bit: -0.0 and
    // 0.0 give entries of different signs.
    const FeldSpalte& FeldFuer(double x) const
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        FeldEintrag& eintrag = m_felderCache[(bits ^ (bits >> 29) ^ (bits >> 47)) % kFelder];
        if (!eintrag.gueltig || eintrag.bits != bits || std::bit_cast<std::uint64_t>(eintrag.ei) != std::bit_cast<std::uint64_t>(EI)) {
            eintrag.feld = FeldSpalte(x, EI);
            eintrag.bits = bits;
            eintrag.ei = EI;
            eintrag.gueltig = true;
        }
        return eintrag.feld;
    }

    // Supports and loads, in the order given until Ordnen, in order along the beam after it.
    mutable std::vector<CStuetzung> m_stuetzungen;
    mutable std::vector<CBelastung> m_lasten;
    mutable bool m_stuetzungenGeordnet = true;
    mutable bool m_lastenGeordnet = true;
    // The largest position of a load given so far (the place in the order of a load without
    // a position), -inf before the first.
    double m_groesstePosition = -std::numeric_limits<double>::infinity();
    // Positions of the hinges, in the order given; placed by Berechnen.
    std::vector<double> m_gelenke;
    int m_gruppen = 1;
    mutable Lastzeiger m_zeiger;

    // The walk: its steps, the loads acting on each (indexes into m_lasten), and where each
    // span's steps begin (one entry per span and one past the last).
    std::vector<Schritt> m_schritte;
    std::vector<std::uint32_t> m_wirkend;
    std::vector<std::uint32_t> m_feldSchritte;
    // The memory of the walk's record above, needed only while Berechnen runs. Each thread
    // keeps it from one analysis to the next (up to kBehalten bytes), because a window
    // analyses its beam again at every change, and memory taken fresh from the system costs
    // a page fault for every 4 KB written. (The solver's records of the spans are freed when
    // the solve ends instead: kept, they would stand beside the curves at the peak.)
    struct Arbeitsspeicher {
        std::vector<Schritt> Schritte;
        std::vector<std::uint32_t> Wirkend;
        std::vector<std::uint32_t> FeldSchritte;
        std::size_t Bytes() const;
    };
    static constexpr std::size_t kBehalten = std::size_t{64} << 20;
    static Arbeitsspeicher& SpeicherDesThreads();
    // Takes the thread's memory for the walk into the model, and gives it back emptied.
    void SpeicherNehmen();
    void SpeicherZurueckgeben();

    std::vector<GruppenErgebnis> m_ergebnisse;
    // A couple stands on the first support and acts on the beam there (see FeldGehen).
    bool m_momentAmAnfang = false;
    bool m_singular = false;
    struct FeldEintrag {
        FeldSpalte feld;
        std::uint64_t bits = 0;
        double ei = 0.0;
        bool gueltig = false;
    };
    static constexpr std::size_t kFelder = 16;
    mutable FeldEintrag m_felderCache[kFelder];
};

template <int C>
void CTraeger::FeldUebertragen(double x, FixedMatrix<4, C>& z) const
{
    FeldFuer(x).Anwenden(z);
}

}  // namespace stavon
