#pragma once

#include <string>
#include <vector>

#include "document/quantity.h"
#include "engine/cverlauf.h"

namespace stavon {

class CDC;

// The three result curves of one analysis, left to right, in kN, kNm and m.
struct DiagramCurves {
    double beamLength = 0.0;  // m
    const CVerlauf* shearForce = nullptr;
    const CVerlauf* bendingMoment = nullptr;
    const CVerlauf* displacement = nullptr;
};

// Draws the shown diagrams one band below the other: shear force (inverted: positive up),
// bending moment, displacement (written in mm). x0 is the beam's left end and y the first
// axis, in picture pixels; s is pixels per metre and h the band height. The caller has
// selected the black one-pixel pen, the 9-pixel font, the transparent background and
// left/top alignment. With values, the labels come after every outline: first the true
// extremes of every shown curve (its largest and smallest value, where the results pane
// finds them), then the values at the pieces' ends and interior extrema; a label goes only
// where every pixel is background and no other label stands within 3 pixels, else it is
// left out.
void DrawDiagrams(CDC* dc, int x0, int y, double s, int h, const DiagramCurves& curves, bool showShearForce,
                  bool showBendingMoment, bool showDisplacement, bool showValues);

// One diagram: axis, framed name on the left, unit on the right, every piece of the curve
// as a closed outline over its stretch of the axis, and with values the labels: the curve's
// true extremes first, then every piece's ends and interior extremum (never a piece's
// extremum in an inverted diagram), placed as DrawDiagrams places them. factor scales the
// written numbers only. A curve whose values are all zero draws axis, name and
// unit alone.
void DrawDiagram(CDC* dc, int x0, int y, int h, bool inverted, bool withValues, const char* unit, const char* name,
                 const CVerlauf& pieces, double s, double factor, double beamLength);

// A diagram's axis from x0 to xR at height y, its name framed left of it and its unit right
// of its end.
void DrawAxisAndName(CDC* dc, int x0, int xR, int y, const char* name, const char* unit);

// The largest amount of the curve over every piece's ends and interior extremum; NaN never
// raises it (0 for no pieces).
double LargestAmount(const CVerlauf& pieces);

// The unit written beside a diagram of the quantity in the window's units ("[kN]"), and the
// factor of its written values (1000 for displacements in mm).
std::string DiagramUnitText(Quantity quantity);
double DiagramFactor(Quantity quantity);

// Writes value (already scaled) next to the curve point (x, y) on the side away from the
// axis, 2 or else 8 pixels off, where every pixel is still background; otherwise not at all.
void DrawValueLabel(CDC* dc, int x, int y, bool inverted, double value);

// The text of a value label: the results' four significant digits with at most two
// decimals (LabelValueText), so that a label and the results pane never disagree.
std::string FormatValue(double value);

// True when every pixel from (left - 1, top - 1) to (right, bottom), both included, has the
// context's background colour.
bool IsBackgroundFree(const CDC* dc, int left, int top, int right, int bottom);

// The local coordinate (m from the piece's start) of the piece's interior extremum found by
// 32 Newton steps from its middle, or 0 when the piece is linear or the result is not
// strictly inside it.
double FindExtremum(const CVerlaufsstueck& piece);

// Value of the piece at local coordinate t.
double PieceValue(const CVerlaufsstueck& piece, double t);

}  // namespace stavon
