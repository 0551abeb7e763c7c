#pragma once

#include <string>

namespace stavon {

class AnalysisResult;
class Envelope;

// The result curves as comma-separated text: a header line, then one row per position with
// x (m), shear force (kN), bending moment (kNm), slope (m/m) and displacement (m, positive
// downward). Positions are the multiples of step along the beam (the decimal multiples: 0.3
// for the third step of 0.1, the curves evaluated there) and its right end, and
// every piece boundary of any curve twice, once with the values just left of it and once
// with those just right of it (the ends once, with their inner value). Numbers are written
// in full precision. Only the header when the result has no curves; empty when step is not
// a positive number or would give more than kMaxCsvRows rows.
inline constexpr long kMaxCsvRows = 10'000'000;
std::string CurvesCsv(const AnalysisResult& result, double step);
// The same for an envelope on a beam of the given length (m): x, then the smallest and the
// largest value of each curve.
std::string EnvelopeCsv(const Envelope& envelope, double length, double step);

}  // namespace stavon
