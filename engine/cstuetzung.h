#pragma once

#include <cstdint>

#include "cmatrix.h"
#include "fixedmatrix.h"

namespace stavon {

// A support of the analysis model, a plain record. Unbekannte (4x2) selects the two state
// quantities that are free at the support; the other two are zero there. State order: w,
// phi, M, Q. The kinds below differ only in what they set here.
class CStuetzung {
public:
    // 1 when the support is a bearing that takes a point load standing on it directly.
    int IstLager() const { return Typ == kAuflager || Typ == kEinspannung ? 1 : 0; }

    std::int32_t Typ = 0;
    double Position = 0.0;
    FixedMatrix<4, 2> Unbekannte;
    // Jump of the state across the support (the reaction at an intermediate support), and
    // the state just right of it as the solver determined it, for load group 0 (the other
    // groups' are in their GruppenErgebnis).
    FixedMatrix<4, 1> Sprung;
    FixedMatrix<4, 1> Zustand;
    // An internal hinge stands at the support: the bending moment is 0 there and the slope
    // may jump (Sprung(1, 0) holds the jump at a hinge on its own or on a spring).
    bool Gelenk = false;
    // A spring support's stiffness k (kN/m) and rotational stiffness kphi (kNm); 0 at the
    // rigid supports.
    double Federsteifigkeit = 0.0;
    double Drehfedersteifigkeit = 0.0;

protected:
    static constexpr std::int32_t kAuflager = 1;
    static constexpr std::int32_t kEinspannung = 2;
    CStuetzung(std::int32_t typ, double position, int zeileFrei0, int zeileFrei1) : Typ(typ), Position(position)
    {
        Unbekannte(zeileFrei0, 0) = 1.0;
        Unbekannte(zeileFrei1, 1) = 1.0;
    }
};

// Hinged or roller support: deflection and moment zero; slope and shear free.
class CAuflager : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = kAuflager;
    explicit CAuflager(double position) : CStuetzung(kTyp, position, 1, 3) {}
};

// Clamped support: deflection and slope zero; moment and shear free.
class CEinspannung : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = kEinspannung;
    explicit CEinspannung(double position) : CStuetzung(kTyp, position, 2, 3) {}
};

// Free end: moment and shear zero; deflection and slope free.
class CFreiesEnde : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 3;
    explicit CFreiesEnde(double position) : CStuetzung(kTyp, position, 0, 1) {}
};

// An internal hinge on its own: bending moment zero, deflection continuous, the slope jumps
// by a free amount. Its two free quantities are the deflection and the slope just right of
// it; at an end of the beam it would be a free end (the solver only puts hinges between the
// ends).
class CGelenk : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 6;
    explicit CGelenk(double position) : CStuetzung(kTyp, position, 0, 1) { Gelenk = true; }
};

// Spring support: the shear force jumps by k * w and the bending moment by -kphi * phi
// there (w down positive, phi = w'), so the spring pushes up by k * w. Deflection and slope
// are continuous and free. A point load standing on it acts on the beam (the spring then
// carries it through the beam's deflection), so it is no bearing in the solver's sense.
// At an end of the beam it takes the free end's place: outside the beam moment and shear are
// 0, so at the left end the state just right of it is (w, phi, -kphi phi, k w) with w and
// phi its two parameters, and at the right end moment and shear vanish just right of its
// jump. A beam held by springs alone is thus solved like any other; whether the springs
// hold it is for the solver's singularity test to tell (IsSingular).
class CFeder : public CStuetzung {
public:
    static constexpr std::int32_t kTyp = 7;
    CFeder(double position, double k, double kphi) : CStuetzung(kTyp, position, 0, 1)
    {
        Federsteifigkeit = k;
        Drehfedersteifigkeit = kphi;
    }
};

// The jump of a spring applied to a state (or to the columns of a state's parameter matrix):
// Q += k * w, M -= kphi * phi. Nothing for any other support.
template <int C>
void FederKoppeln(const CStuetzung& s, FixedMatrix<4, C>& z)
{
    if (s.Typ != CFeder::kTyp) return;
    for (int j = 0; j < C; ++j) {
        z(3, j) += s.Federsteifigkeit * z(0, j);
        z(2, j) -= s.Drehfedersteifigkeit * z(1, j);
    }
}

}  // namespace stavon
