/*
 * Solves a beam once for a set of load groups and derives the results of cases, combinations and
 * limit states by adding those solutions with factors. The constructor plans and solves the
 * groups, and m_groups stays as it is afterwards. A query turns cases into (group, factor) terms,
 * brings the groups' curves onto a grid common to all groups, sums piece by piece and keeps the
 * outcome in a mutable slot. A limit state's envelope is made from its combinations' envelopes.
 * The const methods fill these slots without a lock, so use one object from one thread at a time.
 */
#include "document/caseanalysis.h"

#include <algorithm>
#include <cmath>

#include "document/beamanalysis.h"
#include "document/loadunits.h"

namespace stavon {

CaseAnalysis::CaseAnalysis(double length, double elasticity, double inertia,
                           const std::vector<std::unique_ptr<ObjectCast>>& objects,
                           const std::vector<long>& caseIndexOfObject, std::vector<LoadCase> cases,
                           std::vector<Combination> combinations)
    : m_cases(std::move(cases)), m_combinations(std::move(combinations))
{
    // The plan has to read m_cases, because the cases parameter was already moved from in the
    // initialiser list. If the plan made its own objects, those are solved in place of the
    // caller's.
    LoadGroupPlan plan = PlanLoadGroups(length, objects, caseIndexOfObject, m_cases);
    m_groupsOfCase = std::move(plan.groupsOfCase);
    m_groups = BeamAnalysis::RunGroups(length, elasticity, inertia, plan.ownObjects ? plan.objects : objects,
                                       plan.groupOfObject, plan.groupCount);
    // One empty slot per case and per combination, so that the const queries can index these lists
    // without growing them.
    m_caseResults.resize(m_cases.size());
    m_combinationResults.resize(m_combinations.size());
    m_combinationEnvelopes.resize(m_combinations.size());
}

CaseAnalysis::~CaseAnalysis() = default;

const CVerlauf& CaseAnalysis::GroupCurve(EnvelopeQuantity q, int group) const
{
    const AnalysisResult& r = m_groups[static_cast<std::size_t>(group)];
    switch (q) {
    case EnvelopeQuantity::Shear: return r.ShearForce();
    case EnvelopeQuantity::Moment: return r.BendingMoment();
    case EnvelopeQuantity::Slope: return r.SlopePieces();
    case EnvelopeQuantity::Displacement: return r.Displacement();
    }
    // Reached only for a value that no case above names.
    return r.ShearForce();
}

// The grid is built at the first request from this quantity's curve of every group, not just the
// groups of one sum, so any combination can be added on the same pieces. The same step makes the
// per-group slots of m_onGrid.
const CurveGrid& CaseAnalysis::Grid(EnvelopeQuantity q) const
{
    auto& grid = m_grids[static_cast<std::size_t>(q)];
    if (!grid) {
        std::vector<const CVerlauf*> curves;
        for (std::size_t g = 0; g < m_groups.size(); ++g) curves.push_back(&GroupCurve(q, static_cast<int>(g)));
        grid = std::make_unique<CurveGrid>(curves);
        m_onGrid[static_cast<std::size_t>(q)].resize(m_groups.size());
    }
    return *grid;
}

const std::vector<Polynomial>& CaseAnalysis::OnGrid(EnvelopeQuantity q, int group) const
{
    // Grid(q) has to come first: it gives m_onGrid[q] its size, and indexing before that would
    // read an empty list.
    const CurveGrid& grid = Grid(q);
    auto& polys = m_onGrid[static_cast<std::size_t>(q)][static_cast<std::size_t>(group)];
    // A slot not filled yet is empty, so its size differs from the grid's and the curve is
    // resampled; later calls find the sizes equal and reuse it.
    if (polys.size() != grid.Size()) polys = grid.Resample(GroupCurve(q, group));
    return polys;
}

AnalysisStatus CaseAnalysis::StatusOf(const Terms& terms) const
{
    // The structure's status is every group's; a load that is not finite only its group's.
    if (!m_groups.empty() && m_groups.front().Status() != AnalysisStatus::Analysed &&
        m_groups.front().Status() != AnalysisStatus::LoadNotFinite) {
        return m_groups.front().Status();
    }
    for (const auto& [group, factor] : terms) {
        // A group with factor 0 adds nothing, so a load in it that is not finite does not spoil
        // the sum. Among the others the first failure in term order is reported.
        if (factor == 0.0) continue;
        const AnalysisStatus status = m_groups[static_cast<std::size_t>(group)].Status();
        if (status != AnalysisStatus::Analysed) return status;
    }
    return AnalysisStatus::Analysed;
}

// Gives each group of the case the same factor: a patterned case with groups 2, 3 and 4 and factor
// 1.5 becomes (2, 1.5), (3, 1.5), (4, 1.5), which means every unit on. A case without groups gives
// no terms.
CaseAnalysis::Terms CaseAnalysis::CaseTerms(std::size_t caseIndex, double factor) const
{
    Terms terms;
    for (int group : m_groupsOfCase[caseIndex]) terms.emplace_back(group, factor);
    return terms;
}

// Relies on linearity: curves, reactions and loads of the groups are scaled and added, without
// solving again. Length, stiffness and supports are taken from the first group, as all groups
// share one structure. If the status is not Analysed, the result carries only these and the
// status, with no curves, reactions or loads.
AnalysisResult CaseAnalysis::Sum(const Terms& terms) const
{
    const AnalysisResult& base = m_groups.front();
    AnalysisResult r;
    r.m_supportScore = base.m_supportScore;
    r.m_beamLength = base.m_beamLength;
    r.m_bendingStiffness = base.m_bendingStiffness;
    r.m_status = StatusOf(terms);
    if (r.m_status != AnalysisStatus::Analysed) return r;
    const EnvelopeQuantity quantities[] = {EnvelopeQuantity::Shear, EnvelopeQuantity::Moment, EnvelopeQuantity::Displacement};
    CVerlauf* outs[] = {&r.m_shearForce, &r.m_bendingMoment, &r.m_displacement};
    // Entry c of quantities belongs to entry c of outs, so both arrays must keep the same order.
    // The namespace has to be written out for stavon::OnGrid, since the member of that name hides
    // it here.
    for (int c = 0; c < 3; ++c) {
        const EnvelopeQuantity q = quantities[c];
        const CurveGrid& grid = Grid(q);
        std::vector<const std::vector<Polynomial>*> polys;
        std::vector<double> factors;
        for (const auto& [group, factor] : terms) {
            polys.push_back(&OnGrid(q, group));
            factors.push_back(factor);
        }
        *outs[c] = stavon::OnGrid(grid, SumOnGrid(polys, factors, grid.Size()), 0).pieces;
    }
    // Copied for the support data, then set to zero so that the first group's own forces are not
    // counted on top of the terms.
    r.m_reactions = base.m_reactions;
    for (Reaction& reaction : r.m_reactions) {
        reaction.force = 0.0;
        reaction.moment = 0.0;
    }
    for (const auto& [group, factor] : terms) {
        const AnalysisResult& g = m_groups[static_cast<std::size_t>(group)];
        for (std::size_t j = 0; j < r.m_reactions.size() && j < g.m_reactions.size(); ++j) {
            r.m_reactions[j].force += factor * g.m_reactions[j].force;
            r.m_reactions[j].moment += factor * g.m_reactions[j].moment;
        }
        if (factor == 0.0) continue;
        // Taken by value, so the scaling leaves the group's own loads as they were: a load of 10
        // with factor 1.35 is listed as 13.5 here and stays 10 in the group.
        for (AnalysisResult::AppliedLoad load : g.m_loads) {
            load.value *= factor;
            load.endValue *= factor;
            r.m_loads.push_back(load);
        }
    }
    return r;
}

// A case that is not patterned and has a single group is that group's solution already, so it is
// returned without a sum or a copy. Otherwise the units are summed with factor 1 and kept.
const AnalysisResult& CaseAnalysis::CaseResult(std::size_t caseIndex) const
{
    const std::vector<int>& groups = m_groupsOfCase[caseIndex];
    if (!m_cases[caseIndex].pattern && groups.size() == 1) return m_groups[static_cast<std::size_t>(groups.front())];
    auto& kept = m_caseResults[caseIndex];
    if (!kept) kept = std::make_unique<AnalysisResult>(Sum(CaseTerms(caseIndex, 1.0)));
    return *kept;
}

bool CaseAnalysis::IsEnvelope(std::size_t combination) const
{
    for (std::size_t c = 0; c < m_cases.size(); ++c) {
        if (m_cases[c].pattern && m_combinations[combination].FactorOf(m_cases[c].id) != 0.0) return true;
    }
    return false;
}

const AnalysisResult& CaseAnalysis::CombinationResult(std::size_t combination) const
{
    auto& kept = m_combinationResults[combination];
    if (!kept) {
        Terms terms;
        for (std::size_t c = 0; c < m_cases.size(); ++c) {
            const double factor = m_combinations[combination].FactorOf(m_cases[c].id);
            if (factor == 0.0) continue;
            const Terms more = CaseTerms(c, factor);
            terms.insert(terms.end(), more.begin(), more.end());
        }
        // With no factor other than 0 the terms are empty, and the sum is a beam without loads.
        kept = std::make_unique<AnalysisResult>(Sum(terms));
    }
    return *kept;
}

// Unlike OnGrid, this resamples straight from the group curves and lets the polynomials go
// afterwards; only the finished parts are kept, by quantity and case.
const PatternParts& CaseAnalysis::Parts(EnvelopeQuantity q, std::size_t caseIndex) const
{
    auto& kept = m_parts[static_cast<std::size_t>(q)];
    if (kept.empty()) kept.resize(m_cases.size());
    if (!kept[caseIndex]) {
        const CurveGrid& grid = Grid(q);
        // The units' polynomials are needed only here: resampled for the parts, not kept.
        std::vector<std::vector<Polynomial>> units;
        units.reserve(m_groupsOfCase[caseIndex].size());
        for (int group : m_groupsOfCase[caseIndex]) units.push_back(grid.Resample(GroupCurve(q, group)));
        kept[caseIndex] = std::make_unique<PatternParts>(MakePatternParts(grid, units));
    }
    return *kept[caseIndex];
}

// Splits the terms into fixed ones, which always act, and units, which act only where they make a
// bound worse. Each quantity's bounds are the fixed sum widened by the units. The index of the
// combination is passed along as the one that governs, which StateEnvelope later carries over.
Envelope CaseAnalysis::MakeCombinationEnvelope(std::size_t combination) const
{
    Envelope e;
    const int by = static_cast<int>(combination);
    Terms fixed;
    Terms units;
    for (std::size_t c = 0; c < m_cases.size(); ++c) {
        const double factor = m_combinations[combination].FactorOf(m_cases[c].id);
        if (factor == 0.0) continue;
        const Terms terms = CaseTerms(c, factor);
        (m_cases[c].pattern ? units : fixed).insert((m_cases[c].pattern ? units : fixed).end(), terms.begin(), terms.end());
    }
    // The status covers both kinds of term, since a unit that failed spoils a bound as much as a
    // fixed load does.
    Terms all = fixed;
    all.insert(all.end(), units.begin(), units.end());
    e.m_status = StatusOf(all);
    if (e.m_status != AnalysisStatus::Analysed) return e;
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        const CurveGrid& grid = Grid(q);
        std::vector<const std::vector<Polynomial>*> polys;
        std::vector<double> factors;
        for (const auto& [group, factor] : fixed) {
            polys.push_back(&OnGrid(q, group));
            factors.push_back(factor);
        }
        const std::vector<Polynomial> sum = SumOnGrid(polys, factors, grid.Size());
        const std::size_t i = static_cast<std::size_t>(q);
        // Nothing can be switched off, so the upper and lower bound are the same sum.
        if (units.empty()) {
            e.m_upper[i] = stavon::OnGrid(grid, sum, by);
            e.m_lower[i] = e.m_upper[i];
            continue;
        }
        std::vector<PatternTerm> patterned;
        for (std::size_t c = 0; c < m_cases.size(); ++c) {
            // The factor is applied here and not in the kept parts, so combinations with different
            // factors on a case share them. The pointers stay valid while further parts are built,
            // as each sits behind its own unique_ptr.
            const double factor = m_combinations[combination].FactorOf(m_cases[c].id);
            if (m_cases[c].pattern && factor != 0.0 && !m_groupsOfCase[c].empty()) patterned.push_back({&Parts(q, c), factor});
        }
        PatternBounds(grid, sum, patterned, by, &e.m_upper[i], &e.m_lower[i]);
        ++m_stepsDone;
        // The total is raised to the steps done if needed, so the report never shows more done
        // than there is in all.
        if (m_progress) m_progress(m_stepsDone, std::max(m_stepsInAll, m_stepsDone));
    }
    const std::vector<Reaction>& base = m_groups.front().Reactions();
    e.m_reactions.resize(base.size());
    for (std::size_t j = 0; j < base.size(); ++j) {
        ReactionRange& range = e.m_reactions[j];
        range.position = base[j].position;
        range.kind = base[j].kind;
        range.force = {0.0, 0.0, by, by};
        range.moment = {0.0, 0.0, by, by};
        // The fixed share is gathered in min and then copied to max, so both ends start from the
        // same value before the units pull them apart.
        for (const auto& [group, factor] : fixed) {
            const Reaction& r = m_groups[static_cast<std::size_t>(group)].Reactions()[j];
            range.force.min += factor * r.force;
            range.moment.min += factor * r.moment;
        }
        range.force.max = range.force.min;
        range.moment.max = range.moment.min;
        // A reaction is one number per unit, so its sign alone decides which end it moves. With a
        // fixed force of 10 and units of 4, -3 and 1, max becomes 15 and min 7.
        for (const auto& [group, factor] : units) {
            const Reaction& r = m_groups[static_cast<std::size_t>(group)].Reactions()[j];
            const double force = factor * r.force;
            const double moment = factor * r.moment;
            (force > 0.0 ? range.force.max : range.force.min) += force;
            (moment > 0.0 ? range.moment.max : range.moment.min) += moment;
        }
    }
    return e;
}

// The pointers handed out lead into m_groups, so they are valid only as long as this analysis
// lives. Cases with factor 0 are left out, and the status is that of fixed and units together.
CaseAnalysis::CombinationTerms CaseAnalysis::TermsOf(std::size_t combination) const
{
    CombinationTerms out;
    out.structure = &m_groups.front();
    Terms all;
    for (std::size_t c = 0; c < m_cases.size(); ++c) {
        const double factor = m_combinations[combination].FactorOf(m_cases[c].id);
        if (factor == 0.0) continue;
        for (const auto& [group, f] : CaseTerms(c, factor)) {
            (m_cases[c].pattern ? out.units : out.fixed).push_back({&m_groups[static_cast<std::size_t>(group)], f});
            all.emplace_back(group, f);
        }
    }
    out.status = StatusOf(all);
    return out;
}

const Envelope& CaseAnalysis::CombinationEnvelope(std::size_t combination) const
{
    auto& kept = m_combinationEnvelopes[combination];
    if (!kept) {
        // A new count starts only when the last one has run out. Called from StateEnvelope, the
        // count is still open and goes on, so progress runs once through all members and does not
        // restart with each.
        if (m_stepsDone >= m_stepsInAll) {
            m_stepsDone = 0;
            m_stepsInAll = static_cast<int>(kEnvelopeQuantities.size());
        }
        kept = std::make_unique<Envelope>(MakeCombinationEnvelope(combination));
    }
    return *kept;
}

bool CaseAnalysis::HasCombinationEnvelope(std::size_t combination) const
{
    // An index past the end gives false here, while CombinationEnvelope expects a valid one.
    return combination < m_combinationEnvelopes.size() && m_combinationEnvelopes[combination] != nullptr;
}

bool CaseAnalysis::HasStateEnvelope(LimitState state) const
{
    return m_stateEnvelopes[state == LimitState::ULS ? 0 : 1] != nullptr;
}

bool CaseAnalysis::HasState(LimitState state) const
{
    return std::any_of(m_combinations.begin(), m_combinations.end(), [state](const Combination& c) { return c.state == state; });
}

// Builds the missing envelopes of the state's combinations, then takes the outermost of them for
// each curve and each reaction. Combinations built before are reused and not counted as steps.
const Envelope& CaseAnalysis::StateEnvelope(LimitState state) const
{
    auto& kept = m_stateEnvelopes[state == LimitState::ULS ? 0 : 1];
    if (kept) return *kept;
    // The steps: every curve of each member not built yet.
    m_stepsDone = 0;
    m_stepsInAll = 0;
    for (std::size_t k = 0; k < m_combinations.size(); ++k) {
        if (m_combinations[k].state == state && !m_combinationEnvelopes[k]) m_stepsInAll += static_cast<int>(kEnvelopeQuantities.size());
    }
    // The slot is filled before the work starts. If the progress call throws, HasStateEnvelope is
    // therefore already true for an unfinished envelope, which is why the analysis must then be
    // discarded.
    kept = std::make_unique<Envelope>();
    Envelope& e = *kept;
    std::vector<const Envelope*> members;
    for (std::size_t k = 0; k < m_combinations.size(); ++k) {
        if (m_combinations[k].state != state) continue;
        const Envelope& member = CombinationEnvelope(k);
        // One member that could not be analysed decides the whole state: its status is kept and no
        // bounds are formed, since an envelope over the rest would leave out a combination.
        if (member.Status() != AnalysisStatus::Analysed) {
            e.m_status = member.Status();
            return e;
        }
        members.push_back(&member);
    }
    if (members.empty()) return e;
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        std::vector<const GovernedCurve*> uppers;
        std::vector<const GovernedCurve*> lowers;
        for (const Envelope* member : members) {
            uppers.push_back(&member->Upper(q));
            lowers.push_back(&member->Lower(q));
        }
        const std::size_t i = static_cast<std::size_t>(q);
        e.m_upper[i] = OuterCurve(uppers, true);
        e.m_lower[i] = OuterCurve(lowers, false);
    }
    // Starting from the first member rather than from zero matters: if all members have forces
    // between 5 and 9, a start at zero would give a false minimum of 0.
    e.m_reactions = members.front()->Reactions();
    for (const Envelope* member : members) {
        for (std::size_t j = 0; j < e.m_reactions.size() && j < member->Reactions().size(); ++j) {
            const ReactionRange& r = member->Reactions()[j];
            ReactionRange& out = e.m_reactions[j];
            // The comparison is strict, so on a tie the earlier combination stays the governing
            // one: maxima of 12, 15 and 15 give 15, governed by the second.
            if (r.force.max > out.force.max) out.force.max = r.force.max, out.force.maxBy = r.force.maxBy;
            if (r.force.min < out.force.min) out.force.min = r.force.min, out.force.minBy = r.force.minBy;
            if (r.moment.max > out.moment.max) out.moment.max = r.moment.max, out.moment.maxBy = r.moment.maxBy;
            if (r.moment.min < out.moment.min) out.moment.min = r.moment.min, out.moment.minBy = r.moment.minBy;
        }
    }
    return e;
}

}  // namespace stavon
