/*
 * Judges load case tables in the form files use. One check recognises the single default table;
 * the other accepts any table that obeys the document's rules, by converting its records one at a
 * time and putting each to CaseProblem or CombinationProblem against those already converted. Both
 * return the first obstacle in words, or an empty string.
 */
#include "document/loadcasetable.h"

#include <algorithm>

namespace stavon {

LoadCaseTable DefaultLoadCases()
{
    LoadCaseTable table;
    table.cases.push_back({kFirstCaseName, LoadCaseRecord::Action::Permanent, false});
    return table;
}

bool IsDefaultLoadCases(const LoadCaseTable& table)
{
    // Derived from the message, so a condition added to UnsupportedLoadCases counts here too.
    return UnsupportedLoadCases(table).empty();
}

std::string UnsupportedLoadCases(const LoadCaseTable& table)
{
    constexpr const char* kReads = "this program reads beams with the one permanent case \"Case 1\" only";
    if (table.cases.size() != 1) {
        return "load cases are not supported yet: the beam has " + std::to_string(table.cases.size()) +
               " load cases, and " + kReads + ".";
    }
    // front() needs the size check above; an empty table has returned by now.
    const LoadCaseRecord& only = table.cases.front();
    if (only.name != kFirstCaseName || only.action != LoadCaseRecord::Action::Permanent || only.pattern) {
        return std::string("load cases are not supported yet: the beam's one case is not the permanent case \"Case 1\", and ") +
               kReads + ".";
    }
    if (!table.combinations.empty()) {
        return "load combinations are not supported yet: the beam has " + std::to_string(table.combinations.size()) +
               (table.combinations.size() == 1 ? " combination." : " combinations.");
    }
    // An empty list and a list of zeros both pass; {0, 0, 1} does not.
    if (std::any_of(table.caseOfObject.begin(), table.caseOfObject.end(), [](std::uint16_t c) { return c != 0; })) {
        return std::string("load cases are not supported yet: a load belongs to a case the beam does not have, and ") +
               kReads + ".";
    }
    return {};
}

std::string CaseTableProblem(const LoadCaseTable& table, std::size_t objectCount)
{
    if (table.cases.empty()) return "a beam has at least one load case";
    std::vector<LoadCase> cases;
    for (std::size_t i = 0; i < table.cases.size(); ++i) {
        const LoadCaseRecord& c = table.cases[i];
        // The place in the list doubles as the id, which makes the ids unique without a check.
        const LoadCase candidate{static_cast<int>(i), c.name,
                                 c.action == LoadCaseRecord::Action::Variable ? CaseAction::Variable : CaseAction::Permanent,
                                 c.pattern};
        if (std::string problem = CaseProblem(cases, candidate, -1); !problem.empty()) return problem;
        cases.push_back(candidate);
    }
    std::vector<Combination> combinations;
    for (const CombinationRecord& record : table.combinations) {
        Combination candidate{record.name, record.state == CombinationRecord::State::ULS ? LimitState::ULS : LimitState::SLS, {}};
        if (record.factors.size() != cases.size()) return "a combination gives a factor for each load case";
        for (std::size_t k = 0; k < cases.size(); ++k) {
            // Zeros are dropped, as a missing entry means 0: {1.35, 0, 1.5} becomes (0, 1.35), (2,
            // 1.5). A NaN is unequal to 0, so it stays and CombinationProblem reports it.
            if (record.factors[k] != 0.0) candidate.factors.emplace_back(cases[k].id, record.factors[k]);
        }
        if (std::string problem = CombinationProblem(cases, combinations, candidate, -1); !problem.empty()) return problem;
        combinations.push_back(std::move(candidate));
    }
    if (!table.caseOfObject.empty() && table.caseOfObject.size() != objectCount) return "the load cases name the loads of another list";
    // Entries that are not loads are checked too; their 0 passes because there is at least one
    // case.
    for (std::uint16_t index : table.caseOfObject) {
        if (index >= cases.size()) return "a load belongs to a case the beam does not have";
    }
    return {};
}

}  // namespace stavon
