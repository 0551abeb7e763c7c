#pragma once

#include "document/unitsystem.h"

namespace stavon {

// The units in which this process shows numbers to a person and reads what a person types:
// the window's choice from its settings, or the command line's --units. The Default preset
// until set. Only the edges use it (fields, labels, the results pane, exports); the model
// never does.
const UnitSystem& ShownUnits();
void SetShownUnits(const UnitSystem& units);

// Whether numbers copied to the clipboard or exported as CSV are written with a decimal
// comma (the window's choice; false until set, and always on the command line).
bool ShownDecimalComma();
void SetShownDecimalComma(bool comma);

}  // namespace stavon
