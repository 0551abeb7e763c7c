#pragma once

#include "cmatrix.h"

namespace stavon {

class CStuetzung;
class CTraeger;

// One span between two supports while the model is solved. Within the span the state is
// z = Unbekanntenanteil * X + Lastanteil, X being the two parameters of the left support.
// References the model and the supports; owns only its matrices.
class CFeld {
public:
    CFeld(CTraeger& traeger, CStuetzung* links, CStuetzung* rechts);

    // Carries the state from the left support to just left of the right support.
    void Uebertragen();
    // At a right support that has a successor: expresses the state just right of it in the
    // support's own parameters; writes the new U and r into the arguments and the record.
    void Zwischenstuetzung(CMatrix& u, CMatrix& r);
    // At the last support: solves its two zero conditions for the left support's parameters.
    void Endbedingungen(CMatrix& x);
    // x holds the right support's parameters; replaces them by the left support's and stores
    // the right support's jump and state.
    void Rueckrechnen(CMatrix& x);

    CTraeger& Traeger;
    CStuetzung* RechteStuetzung;
    CStuetzung* LinkeStuetzung;
    CMatrix Unbekanntenanteil;
    CMatrix Lastanteil;
    CMatrix WegInverse{2, 2};
    CMatrix WegLastanteil{2, 1};
    // Set when the inversion in Zwischenstuetzung or the solution in Endbedingungen met a
    // singular 2x2 system (CMatrix::IstSingulaer2x2) and gave up.
    bool singular = false;
};

// Rows of a support's 4x2 selection matrix: the two free (unknown) rows, or the two rows
// that are zero (known), in ascending order.
struct Zeilenpaar {
    int erste = 0;
    int zweite = 0;
};
Zeilenpaar UnbekannteZeilen(const CMatrix& unbekannte);
Zeilenpaar BekannteZeilen(const CMatrix& unbekannte);

}  // namespace stavon
