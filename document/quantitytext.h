#pragma once

#include <string>
#include <string_view>

#include "document/quantity.h"
#include "document/unit.h"

namespace stavon {

// What a person typed into a number field, read strictly.
struct QuantityReading {
    bool ok = false;
    double value = 0.0;           // the number as typed
    const Unit* unit = nullptr;   // the unit written after it, or the field's shown unit
    std::string message;          // for a refusal: what is wrong and what the field takes
};

// Reads a number with an optional unit after it: white space around it; the number as the
// C conversion "%lf" reads it in the "C" locale (also "inf", "nan" and hexadecimal), where a
// comma between the digits of the whole part and the fraction is the decimal point ("6,5");
// no thousands separators. Without a unit the number is in shown. A unit of another
// dimension ("5 kN" for a length), an unknown unit and any other text after the number are
// refused, with a message naming the units the quantity takes; a text without a number
// with "Please enter a number.".
QuantityReading ReadQuantity(std::string_view text, Quantity quantity, const Unit& shown);

// Reads a number without a unit (a factor of a combination) as ReadQuantity reads one: white
// space around it, a comma as the decimal point; any text after it is refused with "Enter
// the factor as a number without a unit.". reading.unit stays null.
QuantityReading ReadPlainNumber(std::string_view text);

// The units a quantity takes, for messages: "m, cm, mm, ft, in".
std::string AcceptedUnitsText(Dimension dimension);

}  // namespace stavon
