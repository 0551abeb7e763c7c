#pragma once

#include "document/unitsystem.h"

namespace stavon {

// The units the window shows, as the settings remember them ("Units/Shown", the system's
// text); the Default units when nothing or nothing readable is kept.
UnitSystem LoadUnitSettings();
void SaveUnitSettings(const UnitSystem& units);

}  // namespace stavon
