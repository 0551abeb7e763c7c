#pragma once

#include <span>

namespace stavon {

// The physical quantity a number stands for: a number of a beam object, of the beam's
// section, or of its results. The model, the files and the engine keep each in one unit
// (ModelUnit); only what a person types or reads is in the units chosen (unitsystem.h).
enum class Quantity {
    Position,             // m from the left end of the beam
    Length,               // m along the beam
    Force,                // kN: a load positive downward, a shear force, a reaction
    Moment,               // kNm: a couple (the bending moment jumps up by it from left to right), a bending moment
    DistributedLoad,      // kN/m, positive downward
    Stiffness,            // kN/m: a spring's k
    RotationalStiffness,  // kNm/rad: a spring's k-phi
    Elasticity,           // kN/m^2: the modulus of elasticity E
    Inertia,              // m^4: the moment of inertia I
    Area,                 // m^2: the axial area A
    Displacement,         // m, positive downward
    Slope,                // rad (m/m)
};

// Every quantity, in the order above.
std::span<const Quantity> AllQuantities();

// What kind of unit a quantity is measured in; quantities of one dimension take the same
// units (a position and a displacement both take m, mm, ft, ...).
enum class Dimension {
    Length,               // m
    Force,                // kN
    Moment,               // kNm
    ForcePerLength,       // kN/m
    MomentPerAngle,       // kNm/rad
    Stress,               // kN/m^2
    SecondMomentOfArea,   // m^4
    Area,                 // m^2
    Angle,                // rad
};

Dimension DimensionOf(Quantity quantity);

// For a person: "position", "modulus of elasticity", ...
const char* QuantityInWords(Quantity quantity);
// For a person: "length", "force per length", ...
const char* DimensionInWords(Dimension dimension);

// The model's unit of a quantity in plain text, as the command line writes it: "m", "kNm",
// "kN/m^2".
const char* ModelUnit(Quantity quantity);

}  // namespace stavon
