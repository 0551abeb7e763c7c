#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/loadcases.h"

namespace stavon {

// What a beam file holds of load cases and combinations, as read from or written to a
// file. The document itself holds no load cases yet: it takes a file only when this table is
// the default one (UnsupportedLoadCases), and writes the default one.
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

// Empty when the document can take the table (IsDefaultLoadCases); else the reason for the
// user, which begins "load cases are not supported yet" or "load combinations are not
// supported yet".
std::string UnsupportedLoadCases(const LoadCaseTable& table);

}  // namespace stavon
