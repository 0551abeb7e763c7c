#pragma once

#include "document/unitsystem.h"

namespace stavon {

// The cross-section and material values in the units the Properties dialog shows:
// modulus of elasticity E in N/mm^2, moment of inertia I in cm^4, axial area A in cm^2.
struct PropertiesValues {
    double elasticity = 0.0;
    double inertia = 0.0;
    double area = 0.0;
};

// The units PropertiesValues are kept in: those of the Default units (N/mm^2, cm^4, cm^2).
inline const UnitSystem& PropertiesUnits()
{
    static const UnitSystem units = UnitSystem::OfPreset(UnitPreset::Default);
    return units;
}

}  // namespace stavon
