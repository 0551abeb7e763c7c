#pragma once

#include <vector>

#include "document/analysisresult.h"
#include "platform/cdc.h"
#include "platform/geometry.h"
#include "view/displaymodes.h"
#include "view/picturelayout.h"

namespace stavon {

class CDC;
class Document;

// The colour of the warnings written under the diagrams: a dark red.
inline constexpr ColorRef kWarningColor = 0xA00000;

// Draws the picture of a beam window on dc, which the caller has filled with the window
// colour: the beam band with the beam axis, every object's symbol and the selection frame,
// then, when a diagram is shown and the supports can carry the beam, the shown diagrams
// below it from the document's analysis, all on one horizontal scale. Where the beam
// cannot be analysed (too few supports, a mechanism, stiffness, ...) its notice and the
// advice that would let it stand (StandAdvice) stand in place of the diagrams. On a printing context the product name
// stands at the top left. layout is the document's layout for these modes (LayOutPicture);
// the selection frame is its rectangle of the selected object.
void DrawPicture(CDC* dc, const Document& document, const DisplayModes& modes, const PictureLayout& layout);

// Lays the picture out for a client area of the given size and draws it.
void DrawBeam(CDC* dc, const Document& document, const DisplayModes& modes, CSize client);

}  // namespace stavon
