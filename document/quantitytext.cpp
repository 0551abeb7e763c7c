/*
 * Reads typed numbers in two steps: the C conversion takes the longest number at the front, and
 * what remains after trimming must be a unit or nothing. Both readers first turn a decimal comma
 * into a point and convert in a fixed "C" locale, so the user's locale has no influence.
 * ReadQuantity then looks for the remaining text among the units of the quantity's dimension,
 * while ReadPlainNumber refuses it. Problems are reported through ok and message, not by
 * exceptions.
 */
#include "document/quantitytext.h"

#include <cctype>
#include <cstdlib>
#include <locale.h>

namespace stavon {

namespace {

// The "C" locale, so that the decimal separator is a point whatever the user's locale.
locale_t CLocale()
{
    // Created once at the first call and kept until the process ends.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsSpace(char c)
{
    // The cast is needed because std::isspace is undefined for negative values, which bytes above
    // 127 have where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(const std::string& text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// A comma written between the digits of a number's whole part and its fraction ("2,5"), as
// many users write the decimal point, becomes the point.
void CommaToPoint(std::string* text)
{
    // Skips the same leading white space and sign that strtod_l accepts, so that the digits found
    // here are those of the number it will read.
    std::size_t i = 0;
    while (i < text->size() && IsSpace((*text)[i])) ++i;
    if (i < text->size() && ((*text)[i] == '+' || (*text)[i] == '-')) ++i;
    const std::size_t start = i;
    while (IsDigit(*text, i)) ++i;
    // "-6,25" becomes "-6.25". One comma at most is replaced: "1,234,5" becomes "1.234,5", and the
    // ",5" left over is then refused. ",5" has no digit before the comma and stays as it is.
    if (i > start && i < text->size() && (*text)[i] == ',' && IsDigit(*text, i + 1)) (*text)[i] = '.';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string WhatItTakes(Quantity quantity, const Unit& shown)
{
    return std::string("Enter the ") + QuantityInWords(quantity) + " as a number, alone (in " + shown.symbol +
           ") or followed by one of " + AcceptedUnitsText(DimensionOf(quantity)) + ".";
}

}  // namespace

std::string AcceptedUnitsText(Dimension dimension)
{
    std::string text;
    for (const Unit* unit : UnitsOf(dimension)) {
        if (!text.empty()) text += ", ";
        text += unit->symbol;
    }
    return text;
}

QuantityReading ReadQuantity(std::string_view text, Quantity quantity, const Unit& shown)
{
    QuantityReading reading;
    // A copy, because a string_view need not end in a zero byte as strtod_l requires, and because
    // the comma is changed in place.
    std::string bytes(text);
    CommaToPoint(&bytes);
    const char* begin = bytes.c_str();
    char* end = nullptr;
    const double number = strtod_l(begin, &end, CLocale());
    // strtod_l leaves end at begin when it converts nothing, which covers empty and blank text as
    // well as words.
    if (end == begin) {
        reading.message = "Please enter a number.";
        return reading;
    }
    // For "5 kN" the conversion stops after one byte, and " kN" is trimmed to "kN".
    const std::string_view rest = Trimmed(std::string_view(bytes).substr(static_cast<std::size_t>(end - begin)));
    const Dimension dimension = DimensionOf(quantity);
    const Unit* unit = &shown;
    if (!rest.empty()) {
        // The quantity's own dimension is searched first; the search through all units after it
        // serves the message, so that "5 kN" for a length is told that kN is a unit of force.
        unit = FindUnit(rest, dimension);
        if (unit == nullptr) {
            const std::string quoted = "\"" + std::string(rest) + "\"";
            const Unit* other = FindAnyUnit(rest);
            reading.message = other != nullptr ? quoted + " is a unit of " + DimensionInWords(other->dimension) +
                                                     ", not of " + DimensionInWords(dimension) + ". "
                                               : quoted + " is not a unit of " + DimensionInWords(dimension) + ". ";
            reading.message += WhatItTakes(quantity, shown);
            return reading;
        }
    }
    reading.ok = true;
    // Not converted: value stays in the unit stored beside it, and the caller has to apply that
    // unit. Infinity and NaN pass here, so range checks are the caller's too.
    reading.value = number;
    reading.unit = unit;
    return reading;
}

QuantityReading ReadPlainNumber(std::string_view text)
{
    QuantityReading reading;
    std::string bytes(text);
    CommaToPoint(&bytes);
    const char* begin = bytes.c_str();
    char* end = nullptr;
    const double number = strtod_l(begin, &end, CLocale());
    if (end == begin) {
        reading.message = "Please enter a number.";
        return reading;
    }
    if (!Trimmed(std::string_view(bytes).substr(static_cast<std::size_t>(end - begin))).empty()) {
        reading.message = "Enter the factor as a number without a unit.";
        return reading;
    }
    reading.ok = true;
    reading.value = number;
    return reading;
}

}  // namespace stavon
