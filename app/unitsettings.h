#pragma once

#include "document/unitsystem.h"

namespace stavon {

// The units the window shows, as the settings remember them ("Units/Shown", the system's
// text); the Default units when nothing or nothing readable is kept.
UnitSystem LoadUnitSettings();
void SaveUnitSettings(const UnitSystem& units);

// Whether copied and exported numbers take a decimal comma ("Units/DecimalComma"; false
// when nothing is kept).
bool LoadDecimalCommaSetting();
void SaveDecimalCommaSetting(bool comma);

}  // namespace stavon
