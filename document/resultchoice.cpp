/*
 * Builds the list of result sets to choose from and gives each its title, with IsValidChoice as
 * the gate before a name is looked up. A choice refers to cases and combinations by index, not by
 * pointer, so it has to be checked again whenever those lists may have changed.
 */
#include "document/resultchoice.h"

#include <algorithm>

namespace stavon {

namespace {

// False for an empty list, so a beam without combinations offers no envelopes.
bool HasState(const std::vector<Combination>& combinations, LimitState state)
{
    return std::any_of(combinations.begin(), combinations.end(), [state](const Combination& c) { return c.state == state; });
}

}  // namespace

std::vector<ResultChoice> ResultChoices(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations)
{
    std::vector<ResultChoice> choices;
    // The state has no meaning for a case or a combination but takes part in operator==, so it is
    // set to ULS, the member's default, to let equal choices compare equal.
    for (std::size_t i = 0; i < cases.size(); ++i) choices.push_back({ResultChoice::Kind::Case, i, LimitState::ULS});
    for (std::size_t i = 0; i < combinations.size(); ++i) choices.push_back({ResultChoice::Kind::Combination, i, LimitState::ULS});
    for (LimitState state : {LimitState::ULS, LimitState::SLS}) {
        // The index is unused for an envelope and is 0 for the same reason.
        if (HasState(combinations, state)) choices.push_back({ResultChoice::Kind::Envelope, 0, state});
    }
    return choices;
}

std::string ResultChoiceTitle(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                              const ResultChoice& choice)
{
    // Must come before the lookups below, since operator[] does not check its index; an outdated
    // choice yields an empty title.
    if (!IsValidChoice(cases, combinations, choice)) return {};
    switch (choice.kind) {
    case ResultChoice::Kind::Case: return cases[choice.index].name;
    case ResultChoice::Kind::Combination: return combinations[choice.index].name;
    case ResultChoice::Kind::Envelope: return std::string("Envelope ") + StateName(choice.state);
    }
    return {};
}

bool IsValidChoice(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                   const ResultChoice& choice)
{
    switch (choice.kind) {
    // With three cases the indices 0 to 2 are valid.
    case ResultChoice::Kind::Case: return choice.index < cases.size();
    case ResultChoice::Kind::Combination: return choice.index < combinations.size();
    case ResultChoice::Kind::Envelope: return HasState(combinations, choice.state);
    }
    return false;
}

}  // namespace stavon
