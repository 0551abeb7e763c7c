#pragma once

#include <cstddef>

#include "fixedmatrix.h"

namespace stavon {

class CStuetzung;

// Two rows of a state (w, phi, M, Q), in ascending order: for instance the two free
// (unknown) rows of a support's 4x2 selection matrix, or the two rows that are zero there.
struct Zeilenpaar {
    int erste = 0;
    int zweite = 0;
};

// One span between two supports while the model is solved. Within the span the state of
// load group g is z = Unbekanntenanteil * X + r[g], X being the two parameters of the left
// support and r[g] the group's load column; Unbekanntenanteil belongs to the structure and
// serves every group. The record keeps what carrying the parameters back needs; the load
// columns are kept by the model beside it (one per group), so the record's shape does not
// depend on the number of groups.
class CFeld {
public:
    // At a right support that has a successor: expresses the state just right of it in the
    // support's own parameters. u holds the structure's part just left of the support and
    // is replaced by the part just right of it (as is the record's); each of the groups'
    // columns r the same way, and wegLast receives each group's part of the two rows that
    // pass the support unchanged (WegZeilen: deflection and slope, or deflection and moment
    // at a hinge), which take up the left support's parameters; the support's own unknowns
    // (a new slope or deflection, a jump) are the new ones; a spring's jump follows from the
    // deflection and slope.
    void Zwischenstuetzung(const CStuetzung& stuetzung, FixedMatrix<4, 2>& u, FixedMatrix<4, 1>* r,
                           FixedMatrix<2, 1>* wegLast, std::size_t gruppen);
    // At the last support: solves its two zero conditions for each group's parameters of
    // the left support, from u and the groups' columns r just left of it.
    void Endbedingungen(const CStuetzung& stuetzung, const FixedMatrix<4, 2>& u, const FixedMatrix<4, 1>* r,
                        FixedMatrix<2, 1>* x, std::size_t gruppen);
    // x holds the right support's parameters of one group, r its column just right of it;
    // replaces them by the left support's and gives the right support's jump and state.
    void Rueckrechnen(const CStuetzung& stuetzung, const FixedMatrix<4, 1>& r, const FixedMatrix<2, 1>& wegLast,
                      FixedMatrix<2, 1>& x, FixedMatrix<4, 1>& sprung, FixedMatrix<4, 1>& zustand) const;

    FixedMatrix<4, 2> Unbekanntenanteil;
    FixedMatrix<2, 2> WegInverse;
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
