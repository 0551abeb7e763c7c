#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/cverlauf.h"

namespace stavon {

// A polynomial of degree up to 5 in t, the distance from the start of its stretch.
struct Polynomial {
    std::array<double, 6> k{};

    double At(double t) const;
    // The same function written from a start shifted by d: q(s) = p(s + d).
    Polynomial Shifted(double d) const;
    void Add(const Polynomial& other, double factor);
    CVerlaufsstueck Piece(double start, double length) const;
    static Polynomial Of(const CVerlaufsstueck& piece);
};

// The stretches on which the curves of several load groups are each one polynomial: the
// places where any of them starts or ends a piece, places closer than 1e-6 m taken as one
// (the analysis leaves gaps of that size between pieces; the gap stays a gap). Sums of
// the groups' curves are then sums of coefficients, stretch by stretch.
class CurveGrid {
public:
    explicit CurveGrid(const std::vector<const CVerlauf*>& curves);

    std::size_t Size() const { return m_starts.size(); }
    double Start(std::size_t i) const { return m_starts[i]; }
    double End(std::size_t i) const { return m_ends[i]; }

    // The curve on each stretch, written from the stretch's start; 0 where it has no piece.
    std::vector<Polynomial> Resample(const CVerlauf& curve) const;
    // Whether any curve the grid was made of has a piece on stretch i.
    bool Covered(std::size_t i) const { return m_covered[i]; }

private:
    std::vector<double> m_starts;
    std::vector<double> m_ends;
    std::vector<bool> m_covered;
};

// A curve as pieces with the index of what governs each (a combination), left to right.
struct GovernedCurve {
    CVerlauf pieces;
    std::vector<int> by;
};

// Sum of terms on a grid: factor_j * terms[j] stretch by stretch.
std::vector<Polynomial> SumOnGrid(const std::vector<const std::vector<Polynomial>*>& terms, const std::vector<double>& factors,
                                  std::size_t size);

// The units of one patterned case on a grid, cut where any of them changes sign: on every
// stretch the segments between those places and, on each, the sum of the units that are
// positive there and the sum of those that are negative (polynomials written from the
// stretch's start). Built once and shared by every combination of the case: a factor f
// keeps the places and takes f times the positive sum (f > 0) or the negative sum (f < 0)
// into its largest curve.
struct PatternParts {
    std::vector<std::size_t> firstSegment;  // per stretch, then one past the last
    std::vector<double> segmentStart;       // distance from the stretch's start
    std::vector<Polynomial> positive;
    std::vector<Polynomial> negative;
};

// The parts of the units (units[u][i]: unit u on stretch i of the grid).
PatternParts MakePatternParts(const CurveGrid& grid, const std::vector<std::vector<Polynomial>>& units);

// A patterned case in a combination: its parts and its factor.
struct PatternTerm {
    const PatternParts* parts;
    double factor;
};

// The largest (upper) and smallest (lower) curve of fixed + any choice of the units on or
// off: fixed plus the positive (negative) parts of the factored units, split at the places
// where a unit changes sign (segments shorter than 1e-6 m taken into the next). Every
// piece is governed by `by`.
void PatternBounds(const CurveGrid& grid, const std::vector<Polynomial>& fixed, const std::vector<PatternTerm>& terms, int by,
                   GovernedCurve* upper, GovernedCurve* lower);

// A curve on the grid as pieces governed by `by` (stretches no curve covers left out).
GovernedCurve OnGrid(const CurveGrid& grid, const std::vector<Polynomial>& curve, int by);

// At every place the largest (upper true) or smallest of the curves, each piece governed by
// the governing index of the curve that gives it. The curves cover the same stretches.
GovernedCurve OuterCurve(const std::vector<const GovernedCurve*>& curves, bool upper);

// The real roots of a polynomial of degree up to 5 in (lo, hi), ascending, where its sign
// changes.
std::vector<double> SignChanges(const Polynomial& p, double lo, double hi);
// The same into roots (room for 5); returns how many.
int SignChangesIn(const Polynomial& p, double lo, double hi, double* roots);

}  // namespace stavon
