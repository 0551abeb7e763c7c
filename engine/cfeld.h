#pragma once

#include "cmatrix.h"
#include "fixedmatrix.h"

namespace stavon {

class CStuetzung;
class CTraeger;

// Two rows of a state (w, phi, M, Q), in ascending order: for instance the two free
// (unknown) rows of a support's 4x2 selection matrix, or the two rows that are zero there.
struct Zeilenpaar {
    int erste = 0;
    int zweite = 0;
};

// One span between two supports while the model is solved. Within the span the state is
// z = Unbekanntenanteil * X + Lastanteil, X being the two parameters of the left support.
// References the model and the supports; owns only its matrices, which have fixed shapes
// (Lastanteil is the accumulator that the model's Lastglieder adds the load terms to).
class CFeld {
public:
    CFeld(CTraeger& traeger, CStuetzung* links, CStuetzung* rechts);

    // Carries the state from the left support to just left of the right support.
    void Uebertragen();
    // At a right support that has a successor: expresses the state just right of it in the
    // support's own parameters; writes the new U and r into the arguments and the record.
    // The two rows that pass the support unchanged (WegZeilen: deflection and slope, or
    // deflection and moment at a hinge) take up the left support's parameters; the support's
    // own unknowns (a new slope or deflection, a jump) are the new ones; a spring's jump
    // follows from the deflection and slope.
    void Zwischenstuetzung(FixedMatrix<4, 2>& u, CMatrix& r);
    // At the last support: solves its two zero conditions for the left support's parameters.
    void Endbedingungen(FixedMatrix<2, 1>& x);
    // x holds the right support's parameters; replaces them by the left support's and stores
    // the right support's jump and state.
    void Rueckrechnen(FixedMatrix<2, 1>& x);

    CTraeger& Traeger;
    CStuetzung* RechteStuetzung;
    CStuetzung* LinkeStuetzung;
    FixedMatrix<4, 2> Unbekanntenanteil;
    CMatrix Lastanteil{4, 1};
    FixedMatrix<2, 2> WegInverse;
    FixedMatrix<2, 1> WegLastanteil;
    Zeilenpaar WegZeilen{0, 1};
    // Set when the inversion in Zwischenstuetzung or the solution in Endbedingungen met a
    // singular 2x2 system (CMatrix::IstSingulaer2x2) and gave up.
    bool singular = false;
};

// Whether a hinge may stand on the support: not on a clamp, nor on a spring with rotational
// stiffness (which side of the hinge the spring would hold is undefined). The solver counts a
// hinge there as a mechanism.
bool GelenkMoeglich(const CStuetzung& stuetzung);
Zeilenpaar UnbekannteZeilen(const FixedMatrix<4, 2>& unbekannte);
Zeilenpaar BekannteZeilen(const FixedMatrix<4, 2>& unbekannte);

}  // namespace stavon
