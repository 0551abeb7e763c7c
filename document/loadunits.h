#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "document/loadcases.h"
#include "document/objectcast.h"

namespace stavon {

// How the loads of a beam's cases become the load groups of one analysis: a case that is
// not patterned is one group; a patterned case is cut into units, one group each. A unit is
// every load part of the case on one span (the stretch between two neighbouring supports of
// any kind, or an overhang at an end), a distributed load across a support cut there; the
// point loads and couples of the case within 1e-6 m of one support are a unit of their own.
struct LoadGroupPlan {
    // The objects to analyse: the beam's own list when no case is patterned (objects is
    // then empty and the caller passes its list), otherwise a list of its own with the
    // structure, the loads of the cases that are not patterned and the cut load parts.
    std::vector<std::unique_ptr<ObjectCast>> objects;
    bool ownObjects = false;
    std::vector<int> groupOfObject;  // per entry of the analysed list; -1 for none
    int groupCount = 0;
    // Per case (in case order): its groups. One for a case that is not patterned; one per
    // unit that holds a load for a patterned case (none when it holds no load).
    std::vector<std::vector<int>> groupsOfCase;
};

// The plan for the beam's objects, where caseIndexOfObject[i] is the index in cases of the
// case of objects[i] (-1 for what is not a load). beamLength in m.
LoadGroupPlan PlanLoadGroups(double beamLength, const std::vector<std::unique_ptr<ObjectCast>>& objects,
                             const std::vector<long>& caseIndexOfObject, const std::vector<LoadCase>& cases);

}  // namespace stavon
