#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stavon {

// How a load case acts: always there (self-weight, finishes) or sometimes (imposed, wind).
enum class CaseAction { Permanent, Variable };
// The limit state a combination checks.
enum class LimitState { ULS, SLS };

// One load case of a beam. id stays with the case while the beam is open (renaming and
// reordering keep it); the loads and the combinations name their case by it, files by the
// case's place in the list.
struct LoadCase {
    int id = 0;
    std::string name;
    CaseAction action = CaseAction::Permanent;
    bool pattern = false;  // a variable case applied span by span

    bool operator==(const LoadCase&) const = default;
};

// A factored sum of load cases. A case the combination leaves out has factor 0.
struct Combination {
    std::string name;
    LimitState state = LimitState::ULS;
    std::vector<std::pair<int, double>> factors;  // (case id, factor), at most one per case

    double FactorOf(int caseId) const;
    // Sets the factor of a case (0 removes the entry).
    void SetFactor(int caseId, double factor);
    bool operator==(const Combination&) const = default;
};

// The one case of a new beam and of a file without cases.
inline constexpr const char* kFirstCaseName = "Case 1";

// "permanent" / "variable", "ULS" / "SLS": as files and the command line write them.
const char* ActionName(CaseAction action);
const char* StateName(LimitState state);
// The reverse; false for another word.
bool ParseAction(std::string_view word, CaseAction* action);
bool ParseState(std::string_view word, LimitState* state);

// Why a case cannot stand in the list in place of the entry at replacing (-1: a new case),
// in words for the user, or empty: a name that is empty or taken by another case, a
// permanent case that is patterned.
std::string CaseProblem(const std::vector<LoadCase>& cases, const LoadCase& candidate, long replacing);
// The same for a combination: a name that is empty or taken, a factor that is not finite or
// names no case of the beam, two factors for one case.
std::string CombinationProblem(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                               const Combination& candidate, long replacing);

// Index of the case with this id (or name), or -1.
long CaseIndexOfId(const std::vector<LoadCase>& cases, int id);
long CaseIndexOfName(const std::vector<LoadCase>& cases, std::string_view name);
long CombinationIndexOfName(const std::vector<Combination>& combinations, std::string_view name);

}  // namespace stavon
