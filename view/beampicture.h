#pragma once

#include "platform/geometry.h"
#include "view/displaymodes.h"

namespace stavon {

class CDC;
class Document;

// The notice shown instead of the picture when the beam length cannot give a scale.
inline constexpr const char* kBeamLengthNotice = "The beam length must be positive.";

// Lays out and draws the picture of a beam window of the given client size (picture pixels,
// x to the right, y downward) on dc, which the caller has filled with the window colour:
// the beam band with the beam axis, every object's symbol and the selection frame, then,
// when a diagram is shown and the supports can carry the beam, the analysis and the shown
// diagrams below it, all on one horizontal scale. On a printing context the product name
// stands at the top left. Arranges the loads in rows and runs the analysis through the
// document.
void DrawBeam(CDC* dc, Document& document, const DisplayModes& modes, CSize client);

}  // namespace stavon
