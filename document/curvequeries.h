#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "engine/cverlauf.h"

namespace stavon {

// Questions asked of one result curve: its polynomial pieces, ordered left to right, with
// the gaps of up to 1e-6 m that the analysis leaves between them.

// Smallest and largest value of a curve with the leftmost position where each occurs,
// exact from the pieces (the roots of their derivatives). All NaN when the curve has no
// finite value.
struct Extremum {
    double min;
    double minAt;
    double max;
    double maxAt;
};
Extremum CurveExtremum(const CVerlauf& curve);

// The values just left and just right of x (they differ where the curve jumps); 0 on a
// side where the curve has no piece (outside the beam).
struct SidedValue {
    double left = 0.0;
    double right = 0.0;
};
SidedValue CurveSidedValue(const CVerlauf& curve, double x);

// Whether the curve has a piece just left (or right) of x.
bool CurveHasPieceLeftOf(const CVerlauf& curve, double x);
bool CurveHasPieceRightOf(const CVerlauf& curve, double x);

// Where the last searches of an AscendingCurveReader ended: the index found for a value.
struct SearchHint {
    std::size_t index = 0;
    double value = -std::numeric_limits<double>::infinity();
};
struct CurveSearchHints {
    SearchHint start;   // pieces that start before a place
    SearchHint end;     // pieces that end before a place
    SearchHint inside;  // pieces that start at or before a place
};

// The questions above asked at places from left to right, as the supports of a beam are
// visited: each search goes on from where the last one ended, so that a walk over the whole
// curve costs time in proportion to its pieces. The answers are those of the functions above,
// for any order of places; a place left of the last one only costs a search from the start.
class AscendingCurveReader {
public:
    explicit AscendingCurveReader(const CVerlauf& curve) : m_curve(curve) {}

    SidedValue SidedValueAt(double x);
    bool HasPieceLeftOf(double x);
    bool HasPieceRightOf(double x);

private:
    const CVerlauf& m_curve;
    CurveSearchHints m_hints;
};

// Value of a curve at x (m). At a piece boundary the piece that starts there gives the
// value; at the right end the last piece's end value. Empty outside the curve.
std::optional<double> CurveValueAt(const CVerlauf& curve, double x);

}  // namespace stavon
