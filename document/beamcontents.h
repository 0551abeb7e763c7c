#pragma once

#include <memory>
#include <vector>

#include "document/loadcasetable.h"
#include "document/objectcast.h"

namespace stavon {

// The axial area of a new beam and of a file that does not give one, m^2.
inline constexpr double kDefaultArea = 0.00538;

// A beam as a file holds it: the numbers and objects a reader hands to the document in one
// piece. Model units: m, kN/m^2, m^4, m^2.
struct BeamContents {
    double length = 10.0;
    double elasticity = 2.1e8;
    double inertia = 8.36e-5;
    double area = kDefaultArea;
    // In list order; an entry may be null (an empty entry of a ".stv" list).
    std::vector<std::unique_ptr<ObjectCast>> objects;
    LoadCaseTable loadCases = DefaultLoadCases();
};

}  // namespace stavon
