#pragma once

#include <vector>

#include <QString>

#include "app/resultspane.h"

namespace stavon {

class Document;
class Envelope;
struct Combination;

// What the results pane, the copy and the probe show for the document's shown result set.
// For an envelope (a state's, or a combination's with a patterned case): each support's
// force (and moment, where it takes one) and each curve's extreme as a smallest and a
// largest row, with its position and the combination that governs it; otherwise the rows
// of the one result.
std::vector<ResultsPane::Row> ShownResultRows(const Document& document);
std::vector<ResultsPane::Row> EnvelopeRows(const Envelope& envelope, const std::vector<Combination>& combinations);

// The clipboard's text: the rows as tab-separated text and, for an envelope, after an
// empty line its curves as the CSV export writes them (x, then the smallest and the
// largest of each curve, in the export's units and decimal mark, the units in the header)
// with tabs between the columns, every 0.1 of the position unit.
QString ShownResultCopyText(const Document& document);

// The status bar text of the probe at x (m) over an envelope: the place and, for shear
// force, bending moment, slope and displacement, the smallest and the largest value there
// with the combination that governs each ("moment -12.5 (ULS 1) to 30.2 (ULS 2) kNm").
QString EnvelopeProbeText(const Envelope& envelope, const std::vector<Combination>& combinations, double x);

}  // namespace stavon
