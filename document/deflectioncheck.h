#pragma once

#include <limits>
#include <vector>

#include "document/analysisresult.h"
#include "document/resultchoice.h"

namespace stavon {

class CaseAnalysis;
class Document;

// The limits of the deflection check as n of L/n: a stretch meets its limit when
// L / |deflection| >= n.
struct DeflectionLimits {
    double span = 300.0;      // between two neighbouring supports
    double overhang = 150.0;  // beyond the outermost support
    bool operator==(const DeflectionLimits&) const = default;
};

enum class StretchKind { Span, Overhang };

// One span between neighbouring supports, or one overhang (from an end of the beam to the
// outermost support), with its largest deflection: the value of largest size of w(x) minus
// the chord through the displaced positions of the span's two supports, or of w(x) minus the
// displacement of the support for an overhang. Lengths and displacements in m, the
// displacement positive downward.
struct StretchDeflection {
    StretchKind kind = StretchKind::Span;
    double start = 0.0;
    double end = 0.0;
    double length = 0.0;      // end - start: the L of L/n
    double deflection = 0.0;  // positive: below the chord
    double at = 0.0;          // where it occurs (the leftmost of equal values)
    double ratio = std::numeric_limits<double>::infinity();  // length / |deflection|
    double limit = 300.0;     // the n of L/n that applies
    bool met = true;          // ratio >= limit
    int governedBy = -1;      // index of the combination that gives it; -1 for a case
};

// The check of every stretch of a beam, left to right. A beam that cannot be analysed (its
// status says why) has no check: no stretches.
struct DeflectionCheck {
    AnalysisStatus status = AnalysisStatus::Analysed;
    std::vector<StretchDeflection> stretches;

    bool HasCheck() const { return status == AnalysisStatus::Analysed && !stretches.empty(); }
    bool AllMet() const;
};

// The check of one result: a case, a combination without patterned cases, a beam without
// cases.
DeflectionCheck CheckDeflection(const AnalysisResult& result, const DeflectionLimits& limits);
// The check of a result set: a case; a combination, with a patterned case the worst choice
// of its units on or off for each stretch (the chord moves with that choice); a limit
// state's envelope, for each stretch the worst of its combinations. A choice the beam does
// not have gives no stretches.
DeflectionCheck CheckDeflection(const CaseAnalysis& analysis, const ResultChoice& choice, const DeflectionLimits& limits);
// The check of the result set the document shows; a beam with its one first case and no
// combinations is checked on Document::Analysis().
DeflectionCheck CheckShownDeflection(const Document& document, const DeflectionLimits& limits);

// "met" / "exceeded".
const char* DeflectionVerdict(bool met);
// "Span" / "Overhang".
const char* StretchKindName(StretchKind kind);

}  // namespace stavon
