#pragma once

namespace stavon {

// The real roots of a polynomial of degree up to 4 that lie in an open interval, in
// ascending order, at most one per place where the sign changes.
struct RootList {
    double values[4];
    int count = 0;
};

// Roots of c[0] + c[1] t + ... + c[degree] t^degree (degree <= 4; leading zero coefficients
// are dropped) in (lo, hi): the roots of the derivative split the range into monotonic
// stretches (a cubic's by the formula for its quadratic derivative), and each stretch whose
// ends differ in sign holds one root. A root is the place t
// where the sign of the polynomial, evaluated by Horner's rule, changes between t and the
// next double above it: the same place the halving of the stretch down to neighbouring
// doubles finds. Where rounding makes the sign flicker near a double root, another of the
// flickering places may come out; they lie within the rounding of the root.
RootList RealRootsIn(const double* c, int degree, double lo, double hi);

}  // namespace stavon
