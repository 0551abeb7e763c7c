#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/cverlaufsstueck.h"

namespace stavon {

class Document;

// What the command line reports about an analysed beam, computed from the document's
// objects and its result curves (pieces left to right, as RunAnalysis leaves them).

// Force (kN, positive upward, against a positive load) and moment (kNm) that a support
// carries.
struct Reaction {
    double position = 0.0;
    std::string kind;     // "FixedSupport", "HingedSupport" or "RollerSupport"
    double force = 0.0;
    double moment = 0.0;  // at a clamp only, 0 elsewhere
};

// Smallest and largest value of a curve with the leftmost position where each occurs.
// All NaN when the curve has no finite value.
struct Extremum {
    double min;
    double minAt;
    double max;
    double maxAt;
};

// The supports as the analysis sees them (finite positions; of two closer than 1e-6 m the
// earlier in the list), left to right, with their reactions. The force is the jump of the
// shear force across the support, with no shear force where the beam has no piece, plus
// every point load standing within 1e-6 m of it, which the bearing takes directly. The
// moment of a fixed support is the bending moment at it: at an end of the curves the
// moment there, inside them the jump of the bending moment across it.
std::vector<Reaction> ComputeReactions(const Document& doc);

// Extremes of one curve, including extremes inside pieces (roots of the derivative).
Extremum CurveExtremum(const std::vector<CVerlaufsstueck>& curve);

// Value of a curve at x (m). At a piece boundary the piece that starts there gives the
// value; at the right end the last piece's end value. Empty outside the curve.
std::optional<double> CurveValueAt(const std::vector<CVerlaufsstueck>& curve, double x);

}  // namespace stavon
