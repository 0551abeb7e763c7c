#pragma once

#include <string>
#include <vector>

namespace stavon {

class CDC;
class Envelope;

// Draws an envelope's diagrams where DrawDiagrams draws one result's (the same bands, names
// and units): for each curve the axis, the band between the smallest and the largest curve
// tinted, both curves outlined, and with values the largest and the smallest value labelled
// with the combination that governs it (names: the beam's combinations in order).
void DrawEnvelopeDiagrams(CDC* dc, int x0, int y, double s, int h, double beamLength, const Envelope& envelope,
                          const std::vector<std::string>& names, bool showShearForce, bool showBendingMoment,
                          bool showDisplacement, bool showValues);

}  // namespace stavon
