#pragma once

#include <memory>
#include <vector>

#include "document/analysisresult.h"

namespace stavon {

class ObjectCast;

// Builds the analysis model of a beam from its objects, solves it and keeps what it found
// in an AnalysisResult. Units: m, kN/m^2, m^4; objects as the document holds them (null
// entries and objects with a number that is NaN or infinite are left out).
class BeamAnalysis {
public:
    static AnalysisResult Run(double length, double elasticity, double inertia,
                              const std::vector<std::unique_ptr<ObjectCast>>& objects);

    // The support score of the supports the model keeps: of supports closer than 1e-6 m to
    // one given before, only that one counts.
    static int SupportScore(const std::vector<std::unique_ptr<ObjectCast>>& objects);
};

}  // namespace stavon
