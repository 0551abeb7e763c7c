#pragma once

#include "document/deflectioncheck.h"

namespace stavon {

// The limits of the deflection check as the settings remember them ("Report/DeflectionLimitSpan"
// and "Report/DeflectionLimitOverhang", each the n of L/n); a value missing or not a finite
// number greater than 0 reads as its default (L/300, L/150).
DeflectionLimits LoadDeflectionLimits();
void SaveDeflectionLimits(const DeflectionLimits& limits);

}  // namespace stavon
