/*
 * Turns quantities and dimensions into the lookups that the reading and writing of numbers rest
 * on. DimensionOf is the link between the two enums: ModelUnit goes through it, so quantities of
 * one dimension share one model unit. The word functions feed messages and return static text that
 * the caller does not free. A new enumerator has to be added to the enum, to the list here and to
 * the switches together.
 */
#include "document/quantity.h"

#include "document/unit.h"

namespace stavon {

namespace {

// Written by hand in the enum's order, which AllQuantities promises; nothing ties its length to
// the enum, so a quantity left out here would be missing without an error.
constexpr Quantity kQuantities[] = {
    Quantity::Position,   Quantity::Length,     Quantity::Force,     Quantity::Moment,
    Quantity::DistributedLoad, Quantity::Stiffness, Quantity::RotationalStiffness, Quantity::Elasticity,
    Quantity::Inertia,    Quantity::Area,       Quantity::Displacement, Quantity::Slope,
};

}  // namespace

std::span<const Quantity> AllQuantities()
{
    // The span refers to a constant of static storage, so it stays valid for the whole run.
    return kQuantities;
}

Dimension DimensionOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Position:
    case Quantity::Length:
    case Quantity::Displacement: return Dimension::Length;
    case Quantity::Force: return Dimension::Force;
    case Quantity::Moment: return Dimension::Moment;
    case Quantity::DistributedLoad:
    case Quantity::Stiffness: return Dimension::ForcePerLength;
    case Quantity::RotationalStiffness: return Dimension::MomentPerAngle;
    case Quantity::Elasticity: return Dimension::Stress;
    case Quantity::Inertia: return Dimension::SecondMomentOfArea;
    case Quantity::Area: return Dimension::Area;
    case Quantity::Slope: return Dimension::Angle;
    }
    // Reached just by a value outside the enum; the switch has no default label, so a compiler
    // that checks switches can report an enumerator without a case.
    return Dimension::Length;
}

const char* QuantityInWords(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Position: return "position";
    case Quantity::Length: return "length";
    case Quantity::Force: return "force";
    case Quantity::Moment: return "moment";
    case Quantity::DistributedLoad: return "distributed load";
    case Quantity::Stiffness: return "stiffness";
    case Quantity::RotationalStiffness: return "rotational stiffness";
    case Quantity::Elasticity: return "modulus of elasticity";
    case Quantity::Inertia: return "moment of inertia";
    case Quantity::Area: return "area";
    case Quantity::Displacement: return "displacement";
    case Quantity::Slope: return "slope";
    }
    // Empty text rather than null, so that a caller may append the result to a std::string.
    return "";
}

const char* DimensionInWords(Dimension dimension)
{
    switch (dimension) {
    case Dimension::Length: return "length";
    case Dimension::Force: return "force";
    case Dimension::Moment: return "moment";
    case Dimension::ForcePerLength: return "force per length";
    case Dimension::MomentPerAngle: return "moment per angle";
    case Dimension::Stress: return "stress";
    case Dimension::SecondMomentOfArea: return "second moment of area";
    case Dimension::Area: return "area";
    case Dimension::Angle: return "angle";
    }
    return "";
}

const char* ModelUnit(Quantity quantity)
{
    // DistributedLoad and Stiffness both pass through ForcePerLength, for example, and so get the
    // same text.
    return ModelUnitOf(DimensionOf(quantity)).plain;
}

}  // namespace stavon
