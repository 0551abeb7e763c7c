#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/loadcases.h"

namespace stavon {

// What a beam file holds of load cases and combinations, as read from or written to a
// file (Document::CaseTable, and what the document takes from a file that was read).
struct LoadCaseRecord {
    enum class Action { Permanent, Variable };

    std::string name;   // unique, not empty, UTF-8
    Action action = Action::Permanent;
    bool pattern = false;  // a variable case applied span by span; false for a permanent case
};

struct CombinationRecord {
    enum class State { ULS, SLS };

    std::string name;  // unique, not empty, UTF-8
    State state = State::ULS;
    std::vector<double> factors;  // one finite factor per case, in case order (0: left out)
};

struct LoadCaseTable {
    std::vector<LoadCaseRecord> cases;  // at least one
    std::vector<CombinationRecord> combinations;
    // The case of each entry of the object list, in list order (0 for what is not a load);
    // empty: every load belongs to the first case.
    std::vector<std::uint16_t> caseOfObject;
};

// One permanent case "Case 1", no combinations, every load in it.
LoadCaseTable DefaultLoadCases();

// Whether the table is the default one (as far as the loads go: a case index 0 everywhere
// counts as every load in the first case).
bool IsDefaultLoadCases(const LoadCaseTable& table);

// Empty when the table is the default one (IsDefaultLoadCases); else what makes it differ.
std::string UnsupportedLoadCases(const LoadCaseTable& table);

// Why the document cannot take the table of a file whose object list has objectCount
// entries (the rules of document/loadcases.h: names, patterns, finite factors, a case for
// every load), or empty.
std::string CaseTableProblem(const LoadCaseTable& table, std::size_t objectCount);

}  // namespace stavon
