#pragma once

#include <span>
#include <vector>

namespace stavon {

// Horizontal extent of a load's symbol and label in device units: [start, start + width].
struct LabelExtent {
    double start = 0.0;
    double width = 0.0;
};

// Places labels in rows 1, 2, ... so that no two in one row collide, widest first (among
// equal widths the earlier one first), each in the lowest row where it collides with none.
// A label collides with a placed one [s2, s2 + d2] when its start or its end lies in that
// closed range; touching ends collide. rows receives one row per extent; the result is the
// number of rows, at least 1. Extents must be finite.
//
// Cost: O(n log n) plus one O(log n) probe per row passed over. Labels sharing an end point
// skip the rows already known to hold that point. Should a pathological set of labels still
// need more than a few million probes, each remaining label gets a row of its own above
// the others: still free of collisions, but no longer the lowest row.
int ArrangeLabelRows(std::span<const LabelExtent> extents, std::vector<int>* rows);

}  // namespace stavon
