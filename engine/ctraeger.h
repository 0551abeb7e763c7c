#pragma once

#include <limits>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "cbelastung.h"
#include "cliste.h"
#include "cmatrix.h"
#include "cstuetzung.h"
#include "cverlaufsstueck.h"
#include "fixedmatrix.h"
#include "lastzeiger.h"
#include "schrittprotokoll.h"

namespace stavon {

class CFeld;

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
};

// The analysis model of one straight beam: length, bending stiffness, supports and loads in
// order along the beam, and after Berechnen the three result curves. Units as given by the
// caller (the document uses m, kN, kN/m and kNm^2). State order: w, phi, M, Q, with
// EI w'' = -M, M' = Q, Q' = -q, and a point load P making Q jump by -P.
class CTraeger {
public:
    CTraeger();
    CTraeger(const CTraeger&) = delete;
    CTraeger& operator=(const CTraeger&) = delete;
    ~CTraeger();

    double Laenge = 0.0;
    double EI = 0.0;
    CMatrix Anfangsvektor{4, 1};
    CListe<CBelastung> Lasten;
    CListe<CStuetzung> Stuetzungen;
    CListe<CVerlaufsstueck> Querkraftverlauf;
    CListe<CVerlaufsstueck> Momentenverlauf;
    CListe<CVerlaufsstueck> Biegelinie;

    // Building operations: 0 on success, 1 if the element cannot be created.
    int EinspannungEinfuegen(double x);
    int AuflagerEinfuegen(double x);
    int PunktLastEinfuegen(double x, double p);
    int GleichLastEinfuegen(double x, double q, double l);
    // Load per metre q1 at x changing linearly to q2 at x + l (l <= 0: acts nowhere).
    int VeraenderlicheLastEinfuegen(double x, double q1, double q2, double l);
    // Couple at x: the bending moment jumps by +m from left to right.
    int PunktMomentEinfuegen(double x, double m);
    // Internal hinge at x: bending moment 0, the slope may jump. Within the position tolerance
    // of a support it stands on that support; at a free end it changes nothing; of two at one
    // place one counts. A hinge outside the beam is dropped.
    int GelenkEinfuegen(double x);
    // Spring support at x (one support per place, as for the others): the spring pushes up by
    // k * w and makes the bending moment jump by -kphi * w'. k in kN/m, kphi in kNm.
    int FederEinfuegen(double x, double k, double kphi);

    // Solves the model and fills the result lists. Always returns 0. Runs once per model.
    int Berechnen();
    // Whether the sweep that writes the result lists may take the solver's steps where they
    // are its own (the same numbers, without asking the load cursor again); false walks every
    // span with the cursor, which the tests compare with.
    bool SchritteNachspielen = true;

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
    bool IsSingular() const { return m_singular; }

    // 1 if the support was created (also when dropped as a duplicate), 0 if not.
    int StuetzungEinfuegen(std::string_view kennung, double x);
    void Feldmatrix(double x, CMatrix& f) const;
    // z := Feldmatrix(x) * z for a matrix of four rows, in place. Gives the same numbers as
    // the product with the field matrix, without forming it.
    void FeldUebertragen(double x, CMatrix& z) const;
    template <int C>
    void FeldUebertragen(double x, FixedMatrix<4, C>& z) const;
    static double Fakultaet(int n);
    // Length of the next step from a toward b: up to the nearest load point ahead, or 0 at a
    // load point when flag is 1.
    double Schrittweite(double a, double b, int flag);
    // Adds to acc the load terms of every load that acts on the step [a, a + s] and has not
    // acted before in the walk. previousStop is where the walk stood before a (the start of
    // the step that reached a; NaN at the walk's first place): a point load that would have
    // acted on a zero step there was applied there, or is part of the state the solver found
    // at that support, so it does not act again. Each point load thus acts once, at the first
    // place of the walk within the position tolerance of it, even when several places lie
    // within the tolerance of it (points closer together than the tolerance, a short last
    // step to a support, the last call of a span at its end).
    // With summe (four numbers, the sweep's sum of the step's terms), the terms are also
    // added there.
    void Lastglieder(double a, double s, CMatrix& acc, double previousStop = kNoStop,
                     CLastzeiger::Intensitaet* intensitaet = nullptr, double* summe = nullptr);
    // The solver's steps, kept for the sweep while Berechnen runs.
    CSchrittProtokoll& Schritte() { return m_schritte; }
    bool MomentAmAnfang() const { return m_momentAmAnfang; }
    // previousStop of a walk's first place.
    static constexpr double kNoStop = std::numeric_limits<double>::quiet_NaN();

    void UnbekannteBestimmen();
    // Solves the spans from the left support to the last support. Precondition: the cursor
    // of Stuetzungen stands on the span's right support. On return x holds the left
    // support's parameters and the cursor stands on the last support.
    void FeldBerechnen(FixedMatrix<2, 1>& x, CStuetzung* links, FixedMatrix<4, 2>& u, CMatrix& r);

private:
    // Sorted insertion; the element is built in the list's own storage once its place is known.
    template <typename S, typename... Args>
    void StuetzungEinordnen(double x, Args... args);
    // Puts the hinges on the supports they stand on, or into the support list on their own.
    void GelenkeEinordnen();
    template <typename L, typename... Args>
    void LastEinordnen(double x, Args... args);
    void Verlaeufe();
    // One step of the sweep, whether the solver's step log or the load cursor gave it.
    bool SchrittGehen(double& x, double e, double p, const double* summe, const CLastzeiger::Intensitaet& intensitaet,
                      int& flag, double& vorher, FixedMatrix<4, 1>& start, FixedMatrix<4, 1>& zustand);
    // Whether the start vector and the supports' jumps and states are finite.
    bool ErgebnisEndlich() const;
    // The field entries for length x. A beam repeats the same few step lengths over and
    // over, and every step transfers more than one matrix, so the entries of the last few
    // lengths are kept (forming them takes six divisions). Looked up bit for bit: -0.0 and
    // 0.0 give entries of different signs.
    const FeldSpalte& FeldFuer(double x) const
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        FeldEintrag& eintrag = m_felder[(bits ^ (bits >> 29) ^ (bits >> 47)) % kFelder];
        if (!eintrag.gueltig || eintrag.bits != bits || std::bit_cast<std::uint64_t>(eintrag.ei) != std::bit_cast<std::uint64_t>(EI)) {
            eintrag.feld = FeldSpalte(x, EI);
            eintrag.bits = bits;
            eintrag.ei = EI;
            eintrag.gueltig = true;
        }
        return eintrag.feld;
    }
    // q and g: the distributed load on the step, q + g t, when a varying load acts on it.
    void StueckeAnlegen(double x, double e, const FixedMatrix<4, 1>& s, const FixedMatrix<4, 1>& z);
    void StueckeAnlegen(double x, double e, const FixedMatrix<4, 1>& s, double q, double g);

    // Position indexes that make sorted insertion logarithmic. Elements that go to either end
    // of their list (ascending or descending input, the free ends) need none, so an index is
    // built only when the first element has to go somewhere in between.
    void BuildSupportIndex();
    void BuildLoadIndex();
    std::map<double, CListe<CStuetzung>::Knoten*> m_stuetzungsIndex;
    std::multimap<double, CListe<CBelastung>::Knoten*> m_lastIndex;
    bool m_supportIndexBuilt = false;
    bool m_loadIndexBuilt = false;
    // The loads with a position (not NaN) of smallest and of largest position; of several
    // at one place the first and the last in list order.
    CListe<CBelastung>::Knoten* m_firstLoad = nullptr;
    CListe<CBelastung>::Knoten* m_lastLoad = nullptr;
    CLastzeiger m_lastzeiger;
    CSchrittProtokoll m_schritte;
    // Whether the sweep may take the steps of the span from the support links from the
    // solver's walk, standing at x with the previous stop vorher, its flag and the state
    // zustand (see Verlaeufe).
    bool Nachspielbar(const CSchrittProtokoll::Feld& feld, const CListe<CStuetzung>::Knoten& links, double x,
                      double vorher, int flag, const FixedMatrix<4, 1>& zustand) const;
    // Positions of the hinges, in the order given; placed by Berechnen.
    std::vector<double> m_gelenke;
    // A couple stands on the first support and acts on the beam there (see Uebertragen).
    bool m_momentAmAnfang = false;
    bool m_singular = false;
    struct FeldEintrag {
        FeldSpalte feld;
        std::uint64_t bits = 0;
        double ei = 0.0;
        bool gueltig = false;
    };
    static constexpr std::size_t kFelder = 16;
    mutable FeldEintrag m_felder[kFelder];
};

template <int C>
void CTraeger::FeldUebertragen(double x, FixedMatrix<4, C>& z) const
{
    const FeldSpalte& feld = FeldFuer(x);
    for (int j = 0; j < C; ++j) feld.Anwenden(z(0, j), z(1, j), z(2, j), z(3, j));
}

}  // namespace stavon
