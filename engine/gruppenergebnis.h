#pragma once

#include <vector>

#include "cverlauf.h"
#include "fixedmatrix.h"

namespace stavon {

// What Berechnen found for one load group: its three curves, each of pieces from the left
// end to the right end on the same places (the caller may take them over), the state just
// right of the first support (Anfangsvektor), and for every support of the model, in its
// order, the jump of the state across it and the state just right of it (both 0 at the last
// support). Group 0's jumps and states are the supports' own (CStuetzung::Sprung and
// Zustand), so its Sprung and Zustand here stay empty: a copy would cost a long beam as
// much memory again.
struct GruppenErgebnis {
    CVerlauf Querkraftverlauf;
    CVerlauf Momentenverlauf;
    CVerlauf Biegelinie;
    FixedMatrix<4, 1> Anfangsvektor;
    std::vector<FixedMatrix<4, 1>> Sprung;
    std::vector<FixedMatrix<4, 1>> Zustand;
    // Whether every number of the group's result is finite.
    bool Endlich = true;
};

}  // namespace stavon
