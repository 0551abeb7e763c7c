#pragma once

#include "document/unitsystem.h"

namespace stavon {

// The units in which this process shows numbers to a person and reads what a person types:
// the window's choice from its settings, or the command line's --units. The Default preset
// until set. Only the edges use it (fields, labels, the results pane, exports); the model
// never does.
const UnitSystem& ShownUnits();
void SetShownUnits(const UnitSystem& units);

}  // namespace stavon
