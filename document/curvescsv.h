#pragma once

#include <string>

#include "document/exportformat.h"

namespace stavon {

class AnalysisResult;
class Envelope;

// The result curves as comma-separated text: a header line, then one row per position with
// x, shear force, bending moment, slope and displacement (positive downward), each in the
// format's unit of its quantity, which the header names: "x [m],shear force [kN],bending
// moment [kNm],slope [m/m],displacement [m]" in the model's units. Positions are the multiples
// of step (in the format's position unit) along the beam (the decimal multiples: 0.3 for the
// third step of 0.1, the curves evaluated there) and its right end, and every piece boundary
// of any curve twice, once with the values just left of it and once with those just right of
// it (the ends once, with their inner value). Numbers are written in full precision, with the
// format's decimal mark and field separator. Only the header when the result has no curves;
// empty when step is not a positive number or would give more than kMaxCsvRows rows.
inline constexpr long kMaxCsvRows = 10'000'000;
std::string CurvesCsv(const AnalysisResult& result, double step, const ExportFormat& format = {});
// The same for an envelope on a beam of the given length (m): x, then the smallest and the
// largest value of each curve; but a piece boundary where no column jumps (both sides agree
// to within rounding: a billionth of the largest value of that quantity's bounds) has one
// row, with the values just right of it, so that only a jump shows as two rows.
std::string EnvelopeCsv(const Envelope& envelope, double length, double step, const ExportFormat& format = {});

}  // namespace stavon
