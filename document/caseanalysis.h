#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/analysisresult.h"
#include "document/curvegrid.h"
#include "document/envelope.h"
#include "document/loadcases.h"
#include "document/objectcast.h"

namespace stavon {

// The analysis of a beam with load cases: one load group per case, one per unit of a
// patterned case (document/loadunits.h), all solved at once; from them, on demand and kept:
// - a case: its loads alone (a patterned case with every unit on);
// - a combination without a factor other than 0 on a patterned case: the sum of factor
//   times case, exact (the pieces summed, the extremes searched on the sum, the reactions
//   summed);
// - a combination with one: an envelope, at every place the fixed part plus the positive
//   (largest) or negative (smallest) contributions of the units;
// - a limit state: the envelope over its combinations, with the governing combination.
class CaseAnalysis {
public:
    // caseIndexOfObject[i]: the index in cases of the case of objects[i] (-1: not a load).
    CaseAnalysis(double length, double elasticity, double inertia, const std::vector<std::unique_ptr<ObjectCast>>& objects,
                 const std::vector<long>& caseIndexOfObject, std::vector<LoadCase> cases,
                 std::vector<Combination> combinations);
    ~CaseAnalysis();
    CaseAnalysis(const CaseAnalysis&) = delete;
    CaseAnalysis& operator=(const CaseAnalysis&) = delete;

    const std::vector<LoadCase>& Cases() const { return m_cases; }
    const std::vector<Combination>& Combinations() const { return m_combinations; }
    // How many load groups were solved.
    int GroupCount() const { return static_cast<int>(m_groups.size()); }

    const AnalysisResult& CaseResult(std::size_t caseIndex) const;
    // Whether the combination has a factor other than 0 on a patterned case (its result is
    // then an envelope).
    bool IsEnvelope(std::size_t combination) const;
    // The sum of a combination that is not an envelope.
    const AnalysisResult& CombinationResult(std::size_t combination) const;
    // The envelope of a combination (a combination that is not patterned has both bounds
    // the same).
    const Envelope& CombinationEnvelope(std::size_t combination) const;
    // Whether the beam has a combination of the state.
    bool HasState(LimitState state) const;
    const Envelope& StateEnvelope(LimitState state) const;
    // Whether that envelope is built already (asking for it then costs nothing).
    bool HasStateEnvelope(LimitState state) const;
    bool HasCombinationEnvelope(std::size_t combination) const;

    // Called between the steps of building an envelope (each curve of each combination)
    // with the steps done and the steps in all. It may throw to stop the building; the
    // analysis is then left with an envelope half built and is to be thrown away.
    void SetProgress(std::function<void(int done, int total)> progress) { m_progress = std::move(progress); }

    // The solved load groups a combination adds up, each with its factor: those always on,
    // and the units of its patterned cases (each on or off, whichever harms most). For
    // questions the envelopes do not answer, such as a deflection from a chord that moves
    // with the supports.
    struct GroupTerm {
        const AnalysisResult* group;
        double factor;
    };
    struct CombinationTerms {
        AnalysisStatus status = AnalysisStatus::Analysed;  // of their sum
        const AnalysisResult* structure = nullptr;  // a group: the beam's length and supports
        std::vector<GroupTerm> fixed;
        std::vector<GroupTerm> units;
    };
    CombinationTerms TermsOf(std::size_t combination) const;

private:
    using Terms = std::vector<std::pair<int, double>>;  // (group, factor)

    AnalysisResult Sum(const Terms& terms) const;
    // The polynomials of group g's curve q on the grid of q.
    const std::vector<Polynomial>& OnGrid(EnvelopeQuantity q, int group) const;
    const CurveGrid& Grid(EnvelopeQuantity q) const;
    const CVerlauf& GroupCurve(EnvelopeQuantity q, int group) const;
    // The status of a sum of these groups: the first that was not analysed.
    AnalysisStatus StatusOf(const Terms& terms) const;
    Terms CaseTerms(std::size_t caseIndex, double factor) const;
    Envelope MakeCombinationEnvelope(std::size_t combination) const;
    // The units of patterned case caseIndex on q's grid, split where they change sign.
    const PatternParts& Parts(EnvelopeQuantity q, std::size_t caseIndex) const;

    std::vector<LoadCase> m_cases;
    std::vector<Combination> m_combinations;
    std::vector<std::vector<int>> m_groupsOfCase;
    std::vector<AnalysisResult> m_groups;

    mutable std::array<std::unique_ptr<CurveGrid>, 4> m_grids;
    mutable std::array<std::vector<std::vector<Polynomial>>, 4> m_onGrid;  // [q][group]
    mutable std::array<std::vector<std::unique_ptr<PatternParts>>, 4> m_parts;  // [q][case]
    mutable std::vector<std::unique_ptr<AnalysisResult>> m_caseResults;
    mutable std::vector<std::unique_ptr<AnalysisResult>> m_combinationResults;
    mutable std::vector<std::unique_ptr<Envelope>> m_combinationEnvelopes;
    mutable std::array<std::unique_ptr<Envelope>, 2> m_stateEnvelopes;
    std::function<void(int, int)> m_progress;
    mutable int m_stepsDone = 0;
    mutable int m_stepsInAll = 0;
};

}  // namespace stavon
