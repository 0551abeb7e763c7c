/*
 * Turns result choices into the finished data of a report's sets: titles, descriptions, curve
 * extremes, reactions and the deflection check. CollectSets drops invalid choices and passes each
 * remaining one to CollectSet, which finds either a single analysis result or an envelope and
 * checks that it holds curves. One of two fill functions then copies the numbers into the same
 * SetResults layout, so a reader of a set handles both sources alike. ReactionOver works
 * afterwards on the collected sets and merges one support's reactions across them.
 */
#include "report/reportsets.h"

#include <algorithm>
#include <cmath>

#include "document/caseanalysis.h"
#include "document/document.h"
#include "document/envelope.h"
#include "document/kinddescription.h"
#include "platform/numbertext.h"

namespace stavon {

namespace {

// The order is shared: position k here is also position k in SetResults::curves and in the
// quantities array of FillFromEnvelope, so all of them must change together.
constexpr std::array<Curve, 3> kCurves{Curve::ShearForce, Curve::BendingMoment, Curve::Displacement};

// The index is signed and may name no combination. A negative or too large one gives an empty
// name; the sign is tested first because a negative value cast to size_t would become huge.
std::string CombinationName(const Document& document, int index)
{
    const auto& combinations = document.Combinations();
    return index >= 0 && static_cast<std::size_t>(index) < combinations.size() ? combinations[static_cast<std::size_t>(index)].name
                                                                               : std::string();
}

// Why a result that was not analysed has no curves, as the window and the command line say it.
std::string NoticeOf(const AnalysisResult& result, AnalysisStatus status)
{
    switch (status) {
    case AnalysisStatus::TooFewSupports: {
        std::string shortfall = result.SupportScoreShortfall();
        // The shortfall follows the notice as a sentence of its own, hence the capital. The cast
        // to unsigned char is needed because toupper is undefined for negative char values other
        // than EOF.
        if (!shortfall.empty()) shortfall[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shortfall[0])));
        return std::string(kBeamCannotStandNotice) + " " + shortfall + ".";
    }
    case AnalysisStatus::NoLength: return kBeamLengthNotice;
    case AnalysisStatus::NoStiffness: return kBeamStiffnessNotice;
    case AnalysisStatus::LoadNotFinite: return kLoadNotFiniteNotice;
    case AnalysisStatus::TooLarge: return kBeamTooLargeNotice;
    case AnalysisStatus::CannotStand:
        return result.Notice() != nullptr ? std::string(result.Notice()) : std::string(kBeamCannotStandNotice);
    case AnalysisStatus::Analysed: break;
    }
    // Reached for Analysed, which needs no notice, and for a value outside the enumeration.
    return {};
}

// "1.35 G + 1.5 Q".
std::string FactorsText(const Document& document, const Combination& combination)
{
    std::string text;
    for (const LoadCase& c : document.Cases()) {
        const double factor = combination.FactorOf(c.id);
        // A case with factor zero adds no term; if that holds for every case, the text stays empty
        // and becomes "no load" below.
        if (factor == 0.0) continue;
        // The sign is written here and the number below without it, so factors 1.35 and -0.5 on G
        // and Q join with " - " rather than "+ -". A negative first term gets a bare "-" with no
        // spaces.
        if (!text.empty()) text += factor < 0.0 ? " - " : " + ";
        else if (factor < 0.0) text += "-";
        text += NumberText(std::abs(factor)) + " " + c.name;
    }
    return text.empty() ? std::string("no load") : text;
}

// Decides whether a support's moment counts as a reaction. A kind without a description counts as
// None, and a WhenTaken kind counts only if the moment differs from exactly zero.
bool TakesMoment(ObjectKind kind, double moment)
{
    const KindDescription* description = DescriptionOf(kind);
    const auto row = description != nullptr ? description->reactionMoment : KindDescription::ReactionMoment::None;
    return row == KindDescription::ReactionMoment::Always ||
           (row == KindDescription::ReactionMoment::WhenTaken && moment != 0.0);
}

// The side of a jump at x that holds value, as the results pane names it; empty where the
// curve does not jump (or at the beam's ends, where the outside is no side of a jump).
std::string SideOfJump(const AnalysisResult& result, Curve curve, double x, double value)
{
    // Written as a negated condition so that a NaN position also returns an empty side.
    if (!(x > 0.0 && x < result.BeamLength())) return {};
    const SidedValue sides = result.ValueAt(curve, x);
    // The floor of 1.0 makes the tolerance absolute for small values and relative for large ones:
    // sides near 2000 must differ by more than 2e-6 to be a jump, sides near 0.01 by more than
    // 1e-9.
    const double scale = std::max({1.0, std::abs(sides.left), std::abs(sides.right)});
    if (std::abs(sides.left - sides.right) <= 1e-9 * scale) return {};
    // The nearer side wins: with 10 on the left and -5 on the right, a maximum of 10 is "left" and
    // a minimum of -5 is "right". Equal distances give "right".
    return std::abs(sides.left - value) < std::abs(sides.right - value) ? "left" : "right";
}

// Fills the set from one analysis. set->name must already be set, because it is copied into each
// value as its source.
void FillFromResult(const AnalysisResult& result, SetResults* set)
{
    for (std::size_t k = 0; k < kCurves.size(); ++k) {
        const Extremum e = result.Extremes(kCurves[k]);
        set->curves[k].max = {e.max, e.maxAt, set->name, SideOfJump(result, kCurves[k], e.maxAt, e.max)};
        set->curves[k].min = {e.min, e.minAt, set->name, SideOfJump(result, kCurves[k], e.minAt, e.min)};
    }
    for (const Reaction& r : result.Reactions()) {
        ReactionRow row;
        row.position = r.position;
        row.kind = r.kind;
        row.takesMoment = TakesMoment(r.kind, r.moment);
        // A single result has one value per reaction, so both ends of the range are the same.
        row.forceMax = row.forceMin = {r.force, r.position, set->name, {}};
        row.momentMax = row.momentMin = {r.moment, r.position, set->name, {}};
        set->reactions.push_back(row);
        // The scales keep the largest magnitude over all supports: reactions of -12 and 30 give a
        // force scale of 30.
        set->forceScale = std::max(set->forceScale, std::abs(r.force));
        set->momentScale = std::max(set->momentScale, std::abs(r.moment));
    }
    set->equilibrium = result.EquilibriumResidual();
    for (const char* w : result.Warnings()) set->warnings.emplace_back(w);
}

// Fills the set from an envelope, where each value carries the name of the combination that
// governs it instead of the set's own. The side of a jump stays empty, and the equilibrium
// residual and warnings are left as they were.
void FillFromEnvelope(const Document& document, const Envelope& envelope, SetResults* set)
{
    const EnvelopeQuantity quantities[3] = {EnvelopeQuantity::Shear, EnvelopeQuantity::Moment, EnvelopeQuantity::Displacement};
    for (std::size_t k = 0; k < kCurves.size(); ++k) {
        const EnvelopeExtremum e = envelope.Extremes(quantities[k]);
        set->curves[k].max = {e.max, e.maxAt, CombinationName(document, e.maxBy), {}};
        set->curves[k].min = {e.min, e.minAt, CombinationName(document, e.minBy), {}};
    }
    for (const ReactionRange& r : envelope.Reactions()) {
        ReactionRow row;
        row.position = r.position;
        row.kind = r.kind;
        // Either end of the range is enough: a WhenTaken support whose moment runs from 0 to 5
        // takes a moment.
        row.takesMoment = TakesMoment(r.kind, r.moment.min) || TakesMoment(r.kind, r.moment.max);
        row.forceMax = {r.force.max, r.position, CombinationName(document, r.force.maxBy), {}};
        row.forceMin = {r.force.min, r.position, CombinationName(document, r.force.minBy), {}};
        row.momentMax = {r.moment.max, r.position, CombinationName(document, r.moment.maxBy), {}};
        row.momentMin = {r.moment.min, r.position, CombinationName(document, r.moment.minBy), {}};
        set->reactions.push_back(row);
        // Both ends are compared by magnitude, since the minimum can be the larger one: a range
        // from -40 to 10 needs a scale of 40.
        set->forceScale = std::max({set->forceScale, std::abs(r.force.min), std::abs(r.force.max)});
        set->momentScale = std::max({set->momentScale, std::abs(r.moment.min), std::abs(r.moment.max)});
    }
}

// Computes one set. The choice must already be valid, because its index is used on the cases and
// combinations without a check; CollectSets tests it first.
SetResults CollectSet(const Document& document, const ResultChoice& choice, const DeflectionLimits& limits)
{
    SetResults set;
    set.choice = choice;
    set.name = ResultChoiceTitle(document.Cases(), document.Combinations(), choice);
    // A beam with one case and no combinations has nothing to tell apart, so its set is titled
    // just "Results" and has no description.
    const bool named = document.Cases().size() > 1 || !document.Combinations().empty();
    const AnalysisResult* result = nullptr;
    const Envelope* envelope = nullptr;
    // Each branch sets exactly one of result and envelope, and the code below tells the two forms
    // apart by which pointer is null.
    switch (choice.kind) {
    case ResultChoice::Kind::Case: {
        const LoadCase& loadCase = document.Cases()[choice.index];
        set.title = named ? "Load case " + set.name : std::string("Results");
        set.description = named ? "The loads of case " + loadCase.name + " alone" +
                                      (loadCase.pattern ? ", on every span." : ".")
                                : std::string();
        // The first case is read from the document's own analysis; only later cases go through
        // CaseResults.
        result = choice.index == 0 ? &document.Analysis() : &document.CaseResults().CaseResult(choice.index);
        break;
    }
    case ResultChoice::Kind::Combination: {
        const Combination& combination = document.Combinations()[choice.index];
        const CaseAnalysis& analysis = document.CaseResults();
        set.title = "Combination " + set.name;
        set.description = std::string(StateName(combination.state)) + ": " + FactorsText(document, combination) + ".";
        // A combination can itself be an envelope, so the form of the result follows from this
        // test and not from choice.kind alone.
        if (analysis.IsEnvelope(choice.index)) {
            envelope = &analysis.CombinationEnvelope(choice.index);
            set.description += " Its patterned cases are applied span by span: at every place the largest and the "
                               "smallest value over every choice of the spans loaded.";
        } else {
            result = &analysis.CombinationResult(choice.index);
        }
        break;
    }
    case ResultChoice::Kind::Envelope:
        envelope = &document.CaseResults().StateEnvelope(choice.state);
        set.title = set.name;
        set.description = std::string("At every place the largest and the smallest value over the ") +
                          StateName(choice.state) + " combinations, each with the combination that governs it.";
        break;
    }
    // The first case speaks for the structure (its supports and section), as in analyse.
    const AnalysisResult& structure = result != nullptr ? *result : document.Analysis();
    AnalysisStatus status = structure.Status();
    // The envelope's status is asked for only when the structure was analysed, so a fault of the
    // structure is the one reported.
    if (envelope != nullptr && status == AnalysisStatus::Analysed) status = envelope->Status();
    const bool hasPieces = envelope != nullptr ? !envelope->Upper(EnvelopeQuantity::Shear).pieces.empty()
                                               : !structure.ShearForce().empty();
    // An analysis that succeeded but left no shear pieces has no curves to show and is reported as
    // a beam without length.
    if (status == AnalysisStatus::Analysed && !hasPieces) status = AnalysisStatus::NoLength;
    set.analysed = status == AnalysisStatus::Analysed;
    // The set leaves here with its title, description and notice but without curves, reactions or
    // a deflection check, so readers must test analysed before using those.
    if (!set.analysed) {
        set.notice = NoticeOf(structure, status);
        return set;
    }
    set.isRange = envelope != nullptr;
    if (envelope != nullptr) FillFromEnvelope(document, *envelope, &set);
    else FillFromResult(*result, &set);
    // Raises the moment scale to at least force times beam length, so it does not stay at zero
    // when no support takes a moment: 10 of force on a length of 6 gives 60.
    set.momentScale = std::max(set.momentScale, set.forceScale * document.BeamLength());
    // A beam of its one first case is checked on its own analysis, as the results pane does.
    set.deflection = document.HasOnlyFirstCase() && choice.kind == ResultChoice::Kind::Case
                         ? CheckDeflection(document.Analysis(), limits)
                         : CheckDeflection(document.CaseResults(), choice, limits);
    return set;
}

}  // namespace

// Keeps the order of the choices. Invalid ones are skipped without a placeholder, so a position in
// the result need not match the position in choices.
std::vector<SetResults> CollectSets(const Document& document, const std::vector<ResultChoice>& choices,
                                    const DeflectionLimits& limits)
{
    std::vector<SetResults> sets;
    for (const ResultChoice& choice : choices) {
        if (IsValidChoice(document.Cases(), document.Combinations(), choice)) sets.push_back(CollectSet(document, choice, limits));
    }
    return sets;
}

// Merges the reaction at one index over the analysed sets, which relies on the index meaning the
// same support in each. Both scale pointers are written without a null check. If no set qualifies,
// the row stays default and both scales are zero.
ReactionRow ReactionOver(const std::vector<SetResults>& sets, std::size_t index, double* forceScale, double* momentScale)
{
    ReactionRow over;
    bool first = true;
    *forceScale = 0.0;
    *momentScale = 0.0;
    for (const SetResults& s : sets) {
        if (!s.analysed || index >= s.reactions.size()) continue;
        const ReactionRow& r = s.reactions[index];
        *forceScale = std::max(*forceScale, s.forceScale);
        *momentScale = std::max(*momentScale, s.momentScale);
        // The first usable row is taken whole, so that the default row's values, which belong to
        // no set, never enter the comparisons.
        if (first) {
            over = r;
            first = false;
            continue;
        }
        over.takesMoment = over.takesMoment || r.takesMoment;
        // Each end is replaced together with its source name. With 30 to 30 in one set and -5 to
        // 42 in the next, both ends come from the second; on equal values the earlier set keeps
        // its place.
        if (r.forceMax.value > over.forceMax.value) over.forceMax = r.forceMax;
        if (r.forceMin.value < over.forceMin.value) over.forceMin = r.forceMin;
        if (r.momentMax.value > over.momentMax.value) over.momentMax = r.momentMax;
        if (r.momentMin.value < over.momentMin.value) over.momentMin = r.momentMin;
    }
    return over;
}

}  // namespace stavon
