#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "document/analysisresult.h"
#include "document/deflectioncheck.h"
#include "document/objectkind.h"
#include "document/resultchoice.h"

namespace stavon {

class Document;

// One extreme value of a result set: the value (model units), where it occurs (m, the
// leftmost place) and what gives it: the set's own name, or for an envelope the name of the
// combination that governs it.
struct SetExtreme {
    double value = std::numeric_limits<double>::quiet_NaN();
    double at = std::numeric_limits<double>::quiet_NaN();
    std::string by;
    // At a jump of the curve inside the beam, the side of the jump that holds the value:
    // "left" or "right" (as the results pane says it); empty elsewhere.
    std::string side;
};

struct CurveRange {
    SetExtreme min;
    SetExtreme max;
};

// What a support carries in a result set: the largest and the smallest force and moment
// (both the same for a set that is one state of the beam). The positions are where the
// reaction stands.
struct ReactionRow {
    double position = 0.0;
    ObjectKind kind = ObjectKind::Other;
    bool takesMoment = false;  // a clamp, or a support whose moment is not 0 in some set
    SetExtreme forceMax;
    SetExtreme forceMin;
    SetExtreme momentMax;
    SetExtreme momentMin;
};

// The results of a case, a combination or a state's envelope, as the report writes them,
// whether it is one state of the beam (a case, a plain combination) or a range (an
// envelope, a combination with a patterned case).
struct SetResults {
    ResultChoice choice;
    std::string title;        // "Load case G", "Combination ULS 1", "Envelope ULS"; "Results" for a beam of one case
    std::string name;         // the set's own name: "G", "ULS 1", "Envelope ULS"
    std::string description;  // what the set is, in a sentence
    bool analysed = false;
    std::string notice;  // why it was not analysed, in words
    bool isRange = false;
    std::array<CurveRange, 3> curves;  // shear force, bending moment, displacement
    std::vector<ReactionRow> reactions;
    double forceScale = 0.0;   // the largest reaction force, against which noise reads 0
    double momentScale = 0.0;  // the largest reaction moment or force times the beam's length
    std::optional<Equilibrium> equilibrium;  // of one state of the beam
    std::vector<std::string> warnings;
    DeflectionCheck deflection;  // of each span and overhang against the limits asked for
};

// The results of each set asked for, in that order, with the deflection check against limits.
std::vector<SetResults> CollectSets(const Document& document, const std::vector<ResultChoice>& choices,
                                    const DeflectionLimits& limits);

// What support index (of the reactions of the analysed sets) carries over all the analysed
// sets: each extreme with the set, or for an envelope the combination, that gives it; the
// scales are the largest of the sets'.
ReactionRow ReactionOver(const std::vector<SetResults>& sets, std::size_t index, double* forceScale, double* momentScale);

}  // namespace stavon
