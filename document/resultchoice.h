#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/loadcases.h"

namespace stavon {

// Which result set of a beam is shown: a case, a combination or the envelope of a limit
// state. Not a part of the beam: choosing another one changes nothing that is saved.
struct ResultChoice {
    enum class Kind { Case, Combination, Envelope };
    Kind kind = Kind::Case;
    std::size_t index = 0;  // of the case or the combination
    LimitState state = LimitState::ULS;  // of an envelope

    bool operator==(const ResultChoice&) const = default;
};

// The result sets a beam offers, in the order the tool bar's box lists them: every case,
// every combination, then "Envelope ULS" and "Envelope SLS" where the state has a combination.
std::vector<ResultChoice> ResultChoices(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations);
// "G", "ULS 1", "Envelope ULS".
std::string ResultChoiceTitle(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                              const ResultChoice& choice);
// Whether the choice names a result set the beam has.
bool IsValidChoice(const std::vector<LoadCase>& cases, const std::vector<Combination>& combinations,
                   const ResultChoice& choice);

}  // namespace stavon
