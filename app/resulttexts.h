#pragma once

#include <QString>

#include "document/objectkind.h"
#include "document/quantity.h"

namespace stavon {

class AnalysisResult;

// A number with digits significant digits in plain decimal notation ("46.41", "0.001234",
// "12350"); "0" for zero, no "-0".
QString SignificantText(double value, int digits = 4);
// A number in full precision (the shortest text that reads back as the same number).
QString FullText(double value);
// The same as copied to the clipboard: with the decimal comma where the person chose it.
QString CopiedText(double value);
// A number rounded to 4 significant digits of scale: what is left of a sum that should be
// 0 reads "0.000" rather than "1.776e-15".
QString TextAtScale(double value, double scale);

// A value that is rounding noise on its curve's scale (a support's displacement of 1e-15 m)
// reads 0.
double Cleaned(double value, double curveScale);

// A support kind's title as a row of the results starts it: "Fixed support".
QString SupportName(ObjectKind kind);

// A number of the model (kN, m, ...) in the unit the window shows its quantity in, and that
// unit's symbol ("kN", "kip·ft").
double ShownValue(double modelValue, Quantity quantity);
QString ShownUnit(Quantity quantity);

// The status bar text of the probe at x (m), in the units shown: the place and the shear force, bending moment,
// slope and displacement there, each as "left | right" where the curve jumps at x.
QString ProbeText(const AnalysisResult& result, double x);

}  // namespace stavon
