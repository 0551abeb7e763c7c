/*
 * Edits a document's load cases and combinations in steps that can be undone. Apply makes a change
 * and stores what Revert needs to restore it, so Revert expects the document as Apply left it. The
 * Swap methods exchange the held value with the document's, so a second call undoes the first.
 * Moves are undone by exchanging the two positions.
 */
#include "document/caseedits.h"

#include <algorithm>

#include "document/document.h"

namespace stavon {

void InsertCaseCommand::Apply(Document& document)
{
    auto& cases = document.MutableCases();
    // The clamped index is stored, so that Revert erases the entry where it really went: index 9
    // with 3 cases becomes 3.
    m_index = std::min(m_index, cases.size());
    cases.insert(cases.begin() + static_cast<std::ptrdiff_t>(m_index), m_case);
}

void InsertCaseCommand::Revert(Document& document)
{
    auto& cases = document.MutableCases();
    if (m_index < cases.size()) cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(m_index));
}

// Removes the case together with its loads and its factors. The loads are kept with their old
// indices, and the combinations are copied whole before the factors are set to 0, as the old
// factors could not be recovered afterwards.
void RemoveCaseCommand::Apply(Document& document)
{
    auto& cases = document.MutableCases();
    if (m_index >= cases.size()) return;
    m_case = cases[m_index];
    m_loads.clear();
    // Runs from the back, so taking an object does not shift the indices still to be visited.
    for (std::size_t i = document.Objects().size(); i-- > 0;) {
        if (document.CaseOfObject(i) != m_case.id) continue;
        m_loads.emplace_back(i, document.TakeObjectAt(i));
    }
    // Put in ascending order for Revert, where each insertion has to find the objects before it in
    // place: loads from 2 and 5 are taken as 5, 2 and put back as 2, 5.
    std::reverse(m_loads.begin(), m_loads.end());
    cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(m_index));
    auto& combinations = document.MutableCombinations();
    m_combinations = combinations;
    for (Combination& combination : combinations) combination.SetFactor(m_case.id, 0.0);
}

void RemoveCaseCommand::Revert(Document& document)
{
    for (auto& [index, object] : m_loads) document.InsertObjectAt(index, std::move(object), m_case.id);
    // The objects have been moved out, so the emptied entries are dropped; a new Apply collects
    // them again.
    m_loads.clear();
    document.MutableCombinations() = m_combinations;
    auto& cases = document.MutableCases();
    cases.insert(cases.begin() + static_cast<std::ptrdiff_t>(std::min(m_index, cases.size())), m_case);
}

void ReplaceCaseCommand::Swap(Document& document)
{
    auto& cases = document.MutableCases();
    // Only the entry in the case list changes here. Combinations find their factors by case id, so
    // a different id in the new entry would no longer match them.
    if (m_index < cases.size()) std::swap(cases[m_index], m_other);
}

void MoveCaseCommand::Apply(Document& document)
{
    MoveEntry(document.MutableCases(), m_from, m_to);
}

void MoveCaseCommand::Revert(Document& document)
{
    MoveEntry(document.MutableCases(), m_to, m_from);
}

void InsertCombinationCommand::Apply(Document& document)
{
    auto& combinations = document.MutableCombinations();
    m_index = std::min(m_index, combinations.size());
    combinations.insert(combinations.begin() + static_cast<std::ptrdiff_t>(m_index), m_combination);
}

void InsertCombinationCommand::Revert(Document& document)
{
    auto& combinations = document.MutableCombinations();
    if (m_index < combinations.size()) combinations.erase(combinations.begin() + static_cast<std::ptrdiff_t>(m_index));
}

void RemoveCombinationCommand::Apply(Document& document)
{
    auto& combinations = document.MutableCombinations();
    if (m_index >= combinations.size()) return;
    // Moved out because the entry is erased next. Revert copies it back, so m_combination stays
    // filled.
    m_combination = std::move(combinations[m_index]);
    combinations.erase(combinations.begin() + static_cast<std::ptrdiff_t>(m_index));
}

void RemoveCombinationCommand::Revert(Document& document)
{
    auto& combinations = document.MutableCombinations();
    combinations.insert(combinations.begin() + static_cast<std::ptrdiff_t>(std::min(m_index, combinations.size())),
                        m_combination);
}

void ReplaceCombinationCommand::Swap(Document& document)
{
    auto& combinations = document.MutableCombinations();
    if (m_index < combinations.size()) std::swap(combinations[m_index], m_other);
}

void MoveCombinationCommand::Apply(Document& document)
{
    MoveEntry(document.MutableCombinations(), m_from, m_to);
}

void MoveCombinationCommand::Revert(Document& document)
{
    MoveEntry(document.MutableCombinations(), m_to, m_from);
}

void SetLoadCaseCommand::Swap(Document& document)
{
    // What the document returns becomes the argument of the next Swap, which is how the same call
    // serves both directions.
    m_other = document.SwapCaseOfObject(m_index, m_other);
}

void ReplaceCaseListCommand::Swap(Document& document)
{
    // Exchanges the whole list and leaves loads and combinations as they are.
    std::swap(document.MutableCases(), m_other);
}

void ReplaceCombinationListCommand::Swap(Document& document)
{
    std::swap(document.MutableCombinations(), m_other);
}

}  // namespace stavon
