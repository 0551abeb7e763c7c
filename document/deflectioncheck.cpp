#include "document/deflectioncheck.h"

#include <algorithm>
#include <cmath>

#include "document/caseanalysis.h"
#include "document/curvegrid.h"
#include "document/curvequeries.h"
#include "document/document.h"
#include "engine/toleranz.h"

namespace stavon {

namespace {

// A stretch of the beam and the supports its reference line goes through: a span's chord
// through both ends, an overhang's level line through its support.
struct Stretch {
    StretchKind kind;
    double start;
    double end;
    double levelAt;  // an overhang's support
};

std::vector<Stretch> StretchesOf(const AnalysisResult& structure)
{
    std::vector<Stretch> stretches;
    const std::vector<Reaction>& supports = structure.Reactions();
    if (supports.empty()) return stretches;
    const double length = structure.BeamLength();
    const double first = supports.front().position;
    const double last = supports.back().position;
    if (first > kLageToleranz) stretches.push_back({StretchKind::Overhang, 0.0, first, first});
    for (std::size_t i = 0; i + 1 < supports.size(); ++i) {
        const double a = supports[i].position;
        const double b = supports[i + 1].position;
        if (b - a > kLageToleranz) stretches.push_back({StretchKind::Span, a, b, a});
    }
    if (length - last > kLageToleranz) stretches.push_back({StretchKind::Overhang, last, length, last});
    return stretches;
}

double DisplacementAt(const CVerlauf& w, double x)
{
    return CurveValueAt(w, x).value_or(0.0);
}

// w(x) less the stretch's reference line, as pieces over the stretch (the parts of w's
// pieces that lie in it, written from their own starts).
CVerlauf FromReference(const CVerlauf& w, const Stretch& s)
{
    double level = 0.0;  // the reference line: level + slope (x - s.start)
    double slope = 0.0;
    if (s.kind == StretchKind::Span) {
        level = DisplacementAt(w, s.start);
        slope = (DisplacementAt(w, s.end) - level) / (s.end - s.start);
    } else {
        level = DisplacementAt(w, s.levelAt);
    }
    CVerlauf out;
    const auto first = std::partition_point(w.begin(), w.end(), [&](const CVerlaufsstueck& p) {
        return p.Anfang + p.Stuecklaenge <= s.start;
    });
    for (auto it = first; it != w.end() && it->Anfang < s.end; ++it) {
        const double from = std::max(it->Anfang, s.start);
        const double to = std::min(it->Anfang + it->Stuecklaenge, s.end);
        if (to - from < kLageToleranz) continue;
        Polynomial p = Polynomial::Of(*it);
        p.k[0] -= level + slope * (it->Anfang - s.start);
        p.k[1] -= slope;
        out.push_back(p.Shifted(from - it->Anfang).Piece(from, to - from));
    }
    return out;
}

StretchDeflection Judged(const Stretch& s, double deflection, double at, int by, const DeflectionLimits& limits)
{
    StretchDeflection d;
    d.kind = s.kind;
    d.start = s.start;
    d.end = s.end;
    d.length = s.end - s.start;
    d.deflection = deflection;
    d.at = at;
    d.ratio = deflection == 0.0 ? std::numeric_limits<double>::infinity() : d.length / std::fabs(deflection);
    d.limit = s.kind == StretchKind::Span ? limits.span : limits.overhang;
    d.met = d.ratio >= d.limit;
    d.governedBy = by;
    return d;
}

// The value of larger size of the largest (from the upper pieces) and the smallest (from the
// lower pieces) value, with its place; downward first when both are as large.
void LargerOf(const CVerlauf& upper, const CVerlauf& lower, double* value,
              double* at)
{
    const Extremum up = CurveExtremum(upper);
    const Extremum down = CurveExtremum(lower);
    *value = 0.0;
    *at = 0.0;
    const bool hasUp = !std::isnan(up.max);
    const bool hasDown = !std::isnan(down.min);
    if (hasUp && (!hasDown || std::fabs(up.max) >= std::fabs(down.min))) {
        *value = up.max;
        *at = up.maxAt;
    } else if (hasDown) {
        *value = down.min;
        *at = down.minAt;
    }
}

DeflectionCheck CheckOf(const AnalysisResult& result, int by, const DeflectionLimits& limits)
{
    DeflectionCheck check;
    check.status = result.Status();
    if (!result.HasCurves()) return check;
    for (const Stretch& s : StretchesOf(result)) {
        const CVerlauf relative = FromReference(result.Displacement(), s);
        double deflection = 0.0;
        double at = 0.0;
        LargerOf(relative, relative, &deflection, &at);
        if (relative.empty()) at = 0.5 * (s.start + s.end);
        check.stretches.push_back(Judged(s, deflection, at, by, limits));
    }
    return check;
}

// A combination with patterned units: each group's deflection from its own reference line
// (the reference line of a sum is the sum of theirs), the fixed ones summed, and the units
// added where they raise (or lower) it most.
DeflectionCheck PatternCheckOf(const CaseAnalysis::CombinationTerms& terms, int by, const DeflectionLimits& limits)
{
    DeflectionCheck check;
    check.status = terms.status;
    if (check.status != AnalysisStatus::Analysed || terms.structure == nullptr) return check;
    for (const Stretch& s : StretchesOf(*terms.structure)) {
        std::vector<CVerlauf> fixed;
        std::vector<CVerlauf> units;
        for (const CaseAnalysis::GroupTerm& t : terms.fixed) fixed.push_back(FromReference(t.group->Displacement(), s));
        for (const CaseAnalysis::GroupTerm& t : terms.units) units.push_back(FromReference(t.group->Displacement(), s));
        std::vector<const CVerlauf*> curves;
        for (const auto& c : fixed) curves.push_back(&c);
        for (const auto& c : units) curves.push_back(&c);
        const CurveGrid grid(curves);
        std::vector<std::vector<Polynomial>> fixedOnGrid;
        std::vector<const std::vector<Polynomial>*> fixedTerms;
        std::vector<double> factors;
        fixedOnGrid.reserve(fixed.size());
        for (std::size_t i = 0; i < fixed.size(); ++i) {
            fixedOnGrid.push_back(grid.Resample(fixed[i]));
            fixedTerms.push_back(&fixedOnGrid.back());
            factors.push_back(terms.fixed[i].factor);
        }
        const std::vector<Polynomial> sum = SumOnGrid(fixedTerms, factors, grid.Size());
        std::vector<std::vector<Polynomial>> unitsOnGrid;
        unitsOnGrid.reserve(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            std::vector<Polynomial> p = grid.Resample(units[i]);
            for (Polynomial& piece : p) {
                for (double& k : piece.k) k *= terms.units[i].factor;
            }
            unitsOnGrid.push_back(std::move(p));
        }
        GovernedCurve upper;
        GovernedCurve lower;
        const PatternParts parts = MakePatternParts(grid, unitsOnGrid);
        PatternBounds(grid, sum, {{&parts, 1.0}}, by, &upper, &lower);
        double deflection = 0.0;
        double at = 0.5 * (s.start + s.end);
        if (!upper.pieces.empty() || !lower.pieces.empty()) LargerOf(upper.pieces, lower.pieces, &deflection, &at);
        check.stretches.push_back(Judged(s, deflection, at, by, limits));
    }
    return check;
}

// Whether no choice of a patterned combination's units moves a support: at every support
// both bounds of the displacement are 0 to rounding (their difference is the sum of the
// units' sizes there). The chord of every choice is then the beam's axis, and the bounds of
// the displacement are the bounds of the deflection.
bool SupportsStayPut(const Envelope& envelope, const std::vector<Stretch>& stretches)
{
    const Extremum upper = CurveExtremum(envelope.Upper(EnvelopeQuantity::Displacement).pieces);
    const Extremum lower = CurveExtremum(envelope.Lower(EnvelopeQuantity::Displacement).pieces);
    const double scale = std::max({std::fabs(upper.max), std::fabs(upper.min), std::fabs(lower.max), std::fabs(lower.min)});
    if (!std::isfinite(scale)) return false;
    const double tolerance = 1e-12 * scale;
    for (const Stretch& s : stretches) {
        for (double x : {s.start, s.end}) {
            if (s.kind == StretchKind::Overhang && x != s.levelAt) continue;
            const auto range = envelope.SampleAt(EnvelopeQuantity::Displacement, x);
            if (!range || std::fabs(range->min) > tolerance || std::fabs(range->max) > tolerance) return false;
        }
    }
    return true;
}

DeflectionCheck EnvelopeBoundsCheck(const Envelope& envelope, const std::vector<Stretch>& stretches, int by,
                                    const DeflectionLimits& limits)
{
    DeflectionCheck check;
    for (const Stretch& s : stretches) {
        double deflection = 0.0;
        double at = 0.5 * (s.start + s.end);
        LargerOf(FromReference(envelope.Upper(EnvelopeQuantity::Displacement).pieces, s),
                 FromReference(envelope.Lower(EnvelopeQuantity::Displacement).pieces, s), &deflection, &at);
        check.stretches.push_back(Judged(s, deflection, at, by, limits));
    }
    return check;
}

DeflectionCheck CombinationCheck(const CaseAnalysis& analysis, std::size_t combination, const DeflectionLimits& limits)
{
    const int by = static_cast<int>(combination);
    if (!analysis.IsEnvelope(combination)) return CheckOf(analysis.CombinationResult(combination), by, limits);
    const CaseAnalysis::CombinationTerms terms = analysis.TermsOf(combination);
    if (terms.status == AnalysisStatus::Analysed && terms.structure != nullptr) {
        // On supports that do not move (no springs, or springs no load reaches) the envelope
        // the window draws already holds the answer; else each choice's own chord counts.
        const Envelope& envelope = analysis.CombinationEnvelope(combination);
        const std::vector<Stretch> stretches = StretchesOf(*terms.structure);
        if (envelope.Status() == AnalysisStatus::Analysed && SupportsStayPut(envelope, stretches)) {
            return EnvelopeBoundsCheck(envelope, stretches, by, limits);
        }
    }
    return PatternCheckOf(terms, by, limits);
}

}  // namespace

bool DeflectionCheck::AllMet() const
{
    return std::all_of(stretches.begin(), stretches.end(), [](const StretchDeflection& s) { return s.met; });
}

DeflectionCheck CheckDeflection(const AnalysisResult& result, const DeflectionLimits& limits)
{
    return CheckOf(result, -1, limits);
}

DeflectionCheck CheckDeflection(const CaseAnalysis& analysis, const ResultChoice& choice, const DeflectionLimits& limits)
{
    if (!IsValidChoice(analysis.Cases(), analysis.Combinations(), choice)) return {};
    switch (choice.kind) {
    case ResultChoice::Kind::Case: return CheckOf(analysis.CaseResult(choice.index), -1, limits);
    case ResultChoice::Kind::Combination: return CombinationCheck(analysis, choice.index, limits);
    case ResultChoice::Kind::Envelope: break;
    }
    // The worst of the state's combinations, stretch by stretch (they share the supports, so
    // their stretches are the same); of equal ones the first.
    DeflectionCheck worst;
    bool first = true;
    for (std::size_t k = 0; k < analysis.Combinations().size(); ++k) {
        if (analysis.Combinations()[k].state != choice.state) continue;
        DeflectionCheck check = CombinationCheck(analysis, k, limits);
        if (check.status != AnalysisStatus::Analysed) return check;
        if (first) {
            worst = std::move(check);
            first = false;
            continue;
        }
        for (std::size_t i = 0; i < worst.stretches.size() && i < check.stretches.size(); ++i) {
            if (std::fabs(check.stretches[i].deflection) > std::fabs(worst.stretches[i].deflection)) {
                worst.stretches[i] = check.stretches[i];
            }
        }
    }
    return worst;
}

DeflectionCheck CheckShownDeflection(const Document& document, const DeflectionLimits& limits)
{
    if (document.HasOnlyFirstCase()) return CheckDeflection(document.Analysis(), limits);
    return CheckDeflection(document.CaseResults(), document.ShownResult(), limits);
}

const char* DeflectionVerdict(bool met)
{
    return met ? "met" : "exceeded";
}

const char* StretchKindName(StretchKind kind)
{
    return kind == StretchKind::Span ? "Span" : "Overhang";
}

}  // namespace stavon
