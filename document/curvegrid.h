#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/cverlaufsstueck.h"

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
    explicit CurveGrid(const std::vector<const std::vector<CVerlaufsstueck>*>& curves);

    std::size_t Size() const { return m_starts.size(); }
    double Start(std::size_t i) const { return m_starts[i]; }
    double End(std::size_t i) const { return m_ends[i]; }

    // The curve on each stretch, written from the stretch's start; 0 where it has no piece.
    std::vector<Polynomial> Resample(const std::vector<CVerlaufsstueck>& curve) const;
    // Whether any curve the grid was made of has a piece on stretch i.
    bool Covered(std::size_t i) const { return m_covered[i]; }

private:
    std::vector<double> m_starts;
    std::vector<double> m_ends;
    std::vector<bool> m_covered;
};

// A curve as pieces with the index of what governs each (a combination), left to right.
struct GovernedCurve {
    std::vector<CVerlaufsstueck> pieces;
    std::vector<int> by;
};

// Sum of terms on a grid: factor_j * terms[j] stretch by stretch.
std::vector<Polynomial> SumOnGrid(const std::vector<const std::vector<Polynomial>*>& terms, const std::vector<double>& factors,
                                  std::size_t size);

// The largest (upper) and smallest (lower) curve of fixed + any choice of the units on or
// off: fixed plus the positive (negative) parts of the units, split at the places where a
// unit changes sign. Every piece is governed by `by`.
void PatternBounds(const CurveGrid& grid, const std::vector<Polynomial>& fixed,
                   const std::vector<std::vector<Polynomial>>& units, int by, GovernedCurve* upper, GovernedCurve* lower);

// A curve on the grid as pieces governed by `by` (stretches no curve covers left out).
GovernedCurve OnGrid(const CurveGrid& grid, const std::vector<Polynomial>& curve, int by);

// At every place the largest (upper true) or smallest of the curves, each piece governed by
// the governing index of the curve that gives it. The curves cover the same stretches.
GovernedCurve OuterCurve(const std::vector<const GovernedCurve*>& curves, bool upper);

// The real roots of a polynomial of degree up to 5 in (lo, hi), ascending, where its sign
// changes.
std::vector<double> SignChanges(const Polynomial& p, double lo, double hi);

}  // namespace stavon
