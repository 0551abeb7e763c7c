/*
 * Holds the rules for load cases and their factored combinations: lookups by id or name, the words
 * for their enums, and the checks for a candidate that is to join a list. The checks build on the
 * lookups, stop at the first problem and return it as a sentence; an empty string means the
 * candidate is acceptable. SetFactor does not run them, so a combination has to be checked after
 * its factors are set.
 */
#include "document/loadcases.h"

#include <algorithm>
#include <cmath>

namespace stavon {

double Combination::FactorOf(int caseId) const
{
    for (const auto& [id, factor] : factors) {
        if (id == caseId) return factor;
    }
    return 0.0;
}

void Combination::SetFactor(int caseId, double factor)
{
    auto entry = std::find_if(factors.begin(), factors.end(), [caseId](const auto& f) { return f.first == caseId; });
    // Also true for -0.0. A NaN is unequal to 0 and gets stored; CombinationProblem is what
    // refuses it.
    if (factor == 0.0) {
        if (entry != factors.end()) factors.erase(entry);
        return;
    }
    if (entry != factors.end()) entry->second = factor;
    else factors.emplace_back(caseId, factor);
}

const char* ActionName(CaseAction action)
{
    return action == CaseAction::Permanent ? "permanent" : "variable";
}

const char* StateName(LimitState state)
{
    return state == LimitState::ULS ? "ULS" : "SLS";
}

// The match is exact, so "Permanent" is refused, and on false *action keeps its old value.
bool ParseAction(std::string_view word, CaseAction* action)
{
    if (word == "permanent") *action = CaseAction::Permanent;
    else if (word == "variable") *action = CaseAction::Variable;
    else return false;
    return true;
}

bool ParseState(std::string_view word, LimitState* state)
{
    if (word == "ULS") *state = LimitState::ULS;
    else if (word == "SLS") *state = LimitState::SLS;
    else return false;
    return true;
}

// Ids survive reordering but an index does not, so look it up afresh after the list changes. Test
// for -1 before converting to std::size_t.
long CaseIndexOfId(const std::vector<LoadCase>& cases, int id)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].id == id) return static_cast<long>(i);
    }
    return -1;
}

long CaseIndexOfName(const std::vector<LoadCase>& cases, std::string_view name)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].name == name) return static_cast<long>(i);
    }
    return -1;
}

long CombinationIndexOfName(const std::vector<Combination>& combinations, std::string_view name)
{
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        if (combinations[i].name == name) return static_cast<long>(i);
    }
    return -1;
}

std::string CaseProblem(const std::vector<LoadCase>& cases, const LoadCase& candidate, long replacing)
{
    if (candidate.name.empty()) return "A load case needs a name.";
    const long same = CaseIndexOfName(cases, candidate.name);
    // A case may keep its own name: when replacing is 2, a match at 2 passes and one at 0 is
    // refused. With -1 any match is refused.
    if (same >= 0 && same != replacing) return "There is a load case named \"" + candidate.name + "\" already.";
    if (candidate.action == CaseAction::Permanent && candidate.pattern) {
        return "A permanent load case cannot be patterned: only a variable case is applied span by span.";
    }
    return {};
}

std::string CombinationProblem(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                               const Combination& candidate, long replacing)
{
    if (candidate.name.empty()) return "A combination needs a name.";
    const long same = CombinationIndexOfName(combinations, candidate.name);
    if (same >= 0 && same != replacing) return "There is a combination named \"" + candidate.name + "\" already.";
    for (std::size_t i = 0; i < candidate.factors.size(); ++i) {
        const auto& [id, factor] = candidate.factors[i];
        const long index = CaseIndexOfId(cases, id);
        // Must come before the finiteness check, whose message reads the case's name through this
        // index.
        if (index < 0) return "A factor of the combination names no load case of the beam.";
        if (!std::isfinite(factor)) {
            return "The factor of \"" + cases[static_cast<std::size_t>(index)].name + "\" must be a finite number.";
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (candidate.factors[k].first == id) return "The combination gives two factors for one load case.";
        }
    }
    return {};
}

}  // namespace stavon
