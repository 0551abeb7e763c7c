#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "view/displaymodes.h"

namespace stavon {

class Document;

// Where the parts of a beam window's picture go, in picture pixels (x to the right, y
// downward), for one client size and one set of display modes. One layout pass computes
// it; painting, hit-testing, the selection frame, a drag's pixel-to-metre scale and the
// probe use the same one.
// Height the dimension line adds to the beam band, in picture pixels.
inline constexpr int kDimensionBand = 40;

// Distance between the lines of the warnings under the diagrams, in picture pixels.
inline constexpr int kWarningLineHeight = 14;

struct PictureLayout {
    // False when the beam length gives no scale: the picture is then only a notice.
    bool hasScale = false;
    int width = 0;          // laid-out width, never below 400
    double scale = 0.0;     // pixels per metre
    int x0 = 0;             // the beam's left end
    int beamPixels = 0;     // the beam's drawn length
    int beamBand = 0;       // height of the beam band, 0 when the beam is hidden
    int yBeam = 0;          // the beam axis
    // The dimension line's height, within the beam band below the symbols; 0 when it is not
    // shown (the beam or the line hidden). It adds kDimensionBand to the beam band.
    int yDimension = 0;
    int diagramCount = 0;   // diagrams shown
    int diagramBand = 0;    // height of one diagram band
    // The shown analysis's warnings ("Warning: The largest displacement ..."), wrapped to
    // three quarters of the width, one line every kWarningLineHeight pixels from yWarnings
    // below the last diagram band; warningBand is the height they add below it (0 without).
    std::vector<std::string> warningLines;
    int yWarnings = 0;
    int warningBand = 0;
    // The row above the beam of each object of the document (index as in its list): 1 next
    // to the beam, 2 above it, ...; 0 for what is not a load or when the beam is hidden.
    std::vector<int> levels;
    // The rectangle each object's symbol covers (index as in the document's list), for
    // hit tests and the selection frame; empty for what is not drawn (the beam hidden, no
    // scale, an empty entry).
    std::vector<CRect> covered;
};

// Lays out the picture for a client area of the given size. The text extents of the load
// labels and the symbols' rectangles are measured in the picture's font, without drawing.
PictureLayout LayOutPicture(const Document& document, const DisplayModes& modes, CSize client);

}  // namespace stavon
