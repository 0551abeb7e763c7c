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
    return UnsupportedLoadCases(table).empty();
}

std::string UnsupportedLoadCases(const LoadCaseTable& table)
{
    constexpr const char* kReads = "this program reads beams with the one permanent case \"Case 1\" only";
    if (table.cases.size() != 1) {
        return "load cases are not supported yet: the beam has " + std::to_string(table.cases.size()) +
               " load cases, and " + kReads + ".";
    }
    const LoadCaseRecord& only = table.cases.front();
    if (only.name != kFirstCaseName || only.action != LoadCaseRecord::Action::Permanent || only.pattern) {
        return std::string("load cases are not supported yet: the beam's one case is not the permanent case \"Case 1\", and ") +
               kReads + ".";
    }
    if (!table.combinations.empty()) {
        return "load combinations are not supported yet: the beam has " + std::to_string(table.combinations.size()) +
               (table.combinations.size() == 1 ? " combination." : " combinations.");
    }
    if (std::any_of(table.caseOfObject.begin(), table.caseOfObject.end(), [](std::uint16_t c) { return c != 0; })) {
        return std::string("load cases are not supported yet: a load belongs to a case the beam does not have, and ") +
               kReads + ".";
    }
    return {};
}

}  // namespace stavon
