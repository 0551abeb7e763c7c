#pragma once

#include <memory>
#include <span>
#include <vector>

#include "document/analysisresult.h"

namespace stavon {

class ObjectCast;
class SupportCast;

// Builds the analysis model of a beam from its objects, solves it and keeps what it found
// in an AnalysisResult. Units: m, kN/m^2, m^4; objects as the document holds them (null
// entries and objects with a number that is NaN or infinite are left out).
class BeamAnalysis {
public:
    static AnalysisResult Run(double length, double elasticity, double inertia,
                              const std::vector<std::unique_ptr<ObjectCast>>& objects);

    // One analysis per load group, all solved over the one structure (the supports, hinges
    // and springs, shared by every group): the load objects[i] belongs to group
    // groupOfObject[i] (0 <= group < groupCount; an index past the end of groupOfObject, or
    // a group outside that range, puts the load in no group). Result g is what Run gives
    // for the beam with group g's loads alone; a group without loads gets zero curves.
    // Run is RunGroups with every load in group 0.
    static std::vector<AnalysisResult> RunGroups(double length, double elasticity, double inertia,
                                                 const std::vector<std::unique_ptr<ObjectCast>>& objects,
                                                 std::span<const int> groupOfObject, int groupCount);

    // The support score of the supports the model keeps: of supports closer than 1e-6 m to
    // one given before, only that one counts.
    static int SupportScore(const std::vector<std::unique_ptr<ObjectCast>>& objects);

private:
    // Adds the reactions at the supports the model keeps (given left to right), from the
    // curves and the point loads of the result.
    static void AddReactions(const std::vector<const SupportCast*>& ascending, AnalysisResult& result);
};

}  // namespace stavon
