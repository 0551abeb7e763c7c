#pragma once

#include "view/displaymodes.h"

namespace stavon {

// The display modes a new beam window starts with: the ones the user last chose in any
// window, kept in the settings ("View/DisplayModes"); the beam and the bending moment until
// a choice was made, or when the setting cannot be read.
DisplayModes RememberedDisplayModes();
void RememberDisplayModes(const DisplayModes& modes);

}  // namespace stavon
