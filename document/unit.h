#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/quantity.h"

namespace stavon {

// A unit a person may type or read a number in. One of it is numerator / denominator of the
// model's unit of its dimension; both are whole numbers held exactly by a double, derived at
// compile time from the exact definitions (1 in = 0.0254 m, 1 ft = 0.3048 m,
// 1 lbf = 4.4482216152605 N, 1 kip = 1000 lbf, 1 psi = 1 lbf/in^2), so that a conversion
// is a multiplication and a division by exact numbers (and none for the model's unit).
struct Unit {
    const char* symbol;  // as the window shows it (UTF-8): "kN/m", "N/mm²", "kip·ft"
    const char* plain;   // in plain ASCII, as the command line writes it: "N/mm^2", "kip-ft"
    Dimension dimension;
    double numerator;
    double denominator;
    // Further spellings a person may type, separated by spaces, written as ReadUnitSpelling
    // reduces them (products with "·", powers as digits): "MPa", "klf", "lb·ft".
    const char* spellings;

    bool IsModelUnit() const { return numerator == 1.0 && denominator == 1.0; }
};

// Every unit the program knows, grouped by dimension, each dimension's model unit first.
std::span<const Unit> AllUnits();
// The units of one dimension, its model unit first.
std::vector<const Unit*> UnitsOf(Dimension dimension);
// The model's unit of a dimension: m, kN, kNm, kN/m, kNm/rad, kN/m^2, m^4, m^2, rad.
const Unit& ModelUnitOf(Dimension dimension);
// The unit whose plain spelling is exactly plain, or null (for settings and the command line).
const Unit* UnitByPlainName(std::string_view plain);

// The unit a person typed: its symbol, plain spelling or another spelling, compared without
// regard to case after ReadUnitSpelling; null when the dimension has no such unit.
const Unit* FindUnit(std::string_view typed, Dimension dimension);
// The same over all dimensions (to tell "a unit of force" from "no unit at all").
const Unit* FindAnyUnit(std::string_view typed);

// A typed unit brought to one spelling: white space around "/" dropped; a run of spaces or
// one of "*", ".", "-", "⋅" between two letters becomes "·"; "^2", "²" (and 3, 4) become
// the digit. Empty when the text is no possible unit (a separator at an end, "^" before
// something else than a digit).
std::string ReadUnitSpelling(std::string_view typed);

// A unit named in words for a sentence ("a positive number of feet"): the lengths' plural
// names ("metres", "millimetres", "feet", "inches"), any other unit its symbol.
const char* UnitInWords(const Unit& unit);

// A number in one unit in another. The same unit gives the number back untouched; otherwise
// the number goes through the model's unit: value * from.numerator / from.denominator, then
// * to.denominator / to.numerator, each step skipped where its factor is 1.
double Convert(double value, const Unit& from, const Unit& to);
// A number in the unit to the model's unit, and back.
double ToModel(double value, const Unit& unit);
double FromModel(double value, const Unit& unit);

}  // namespace stavon
