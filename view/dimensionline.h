#pragma once

#include <string>
#include <vector>

namespace stavon {

class CDC;
class Document;

// One place a dimension line marks: its distance from the beam's left end (m), its text in
// the shown position unit ("2.5", "3.333", "2500"), and how much its label matters: 0 for
// the beam's ends, 1 for a support or a hinge, 2 for an end of a load.
struct DimensionMark {
    double x = 0.0;
    std::string text;
    int rank = 0;
};

// The places of a beam's dimension line, left to right, each once: the beam's ends, every
// support and hinge, each point load's and point moment's place and both ends of each
// distributed load. Places that are not finite or lie off the beam are left out; places
// whose texts read the same are one mark (the highest rank kept).
std::vector<DimensionMark> DimensionMarks(const Document& document);

// A label's horizontal extent in picture pixels, left included, right excluded.
struct LabelSpan {
    int left = 0;
    int right = 0;
    int rank = 0;
};

// The row (0 next to the line, 1 below it) of each label, or -1 for a label left out. Labels
// are placed by rank, and within a rank left to right, into the first row where no label
// already placed stands within gap pixels; a label that finds room in neither row is left
// out. Labels of one row therefore never overlap or touch.
std::vector<int> StaggerLabels(const std::vector<LabelSpan>& spans, int gap);

// Draws the dimension line of document at picture height y for a beam whose left end is at
// x0 with s pixels per metre: a line the beam's length, a short tick at each mark, each
// mark's text centred below its tick (StaggerLabels decides the row), and the position unit
// ("[m]") right of the line's end. The caller has selected the black pen and the picture's
// font; the text alignment is left as it was.
void DrawDimensionLine(CDC* dc, const Document& document, int x0, int y, double s);

}  // namespace stavon
