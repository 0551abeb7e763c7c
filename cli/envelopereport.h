#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace stavon {

class CVerlauf;
class Envelope;
class OutputBuffer;
class UnitSystem;

// What analyse writes of an envelope (a state's, or a combination's with a patterned case),
// after the beam and its objects: the reactions, the extremes and the samples at the --at
// positions, each as its smallest and largest value with the combination that governs it
// (names: the beam's combinations in order). --pieces adds the pieces of both bounds. The
// JSON is in the model's units; the text in units, where the --at positions are given too.
void WriteEnvelopeJson(const Envelope& envelope, const std::vector<std::string>& names, const std::vector<double>& at,
                       bool pieces, OutputBuffer& out);
void WriteEnvelopeText(const Envelope& envelope, const std::vector<std::string>& names, double length,
                       const std::vector<double>& at, bool pieces, const UnitSystem& units, std::ostream& out);

// A text as a JSON string: quotes, backslashes and control characters escaped.
std::string JsonQuoted(const std::string& text);
// A curve's pieces as a JSON array: start, length and the coefficients k0 to k4, and k5
// where it is not 0.
void WritePieces(const CVerlauf& curve, OutputBuffer& out);

}  // namespace stavon
