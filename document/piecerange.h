#pragma once

#include "engine/cverlaufsstueck.h"

namespace stavon {

// Whether every value piece.Wert(t) gives at a double t with 0 <= t <= piece.Stuecklaenge,
// rounding included, lies in [lo, hi] (none below lo, none above hi). True only where that is
// proven: from the piece's Bernstein coefficients over its length, the interval halved a few
// times where they reach too far, against lo and hi narrowed by a bound on the rounding of
// the Bernstein coefficients and of Horner's rule. False where it cannot be shown: a value
// beyond or within that bound of lo or hi, a coefficient that is not finite or too large,
// a length that is not positive or too large, lo or hi NaN.
bool PieceStaysWithin(const CVerlaufsstueck& piece, double lo, double hi);

}  // namespace stavon
