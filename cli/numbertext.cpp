/*
 * Formats doubles with std::to_chars; JsonNumber differs from NumberText only for non-finite
 * values.
 */
#include "cli/numbertext.h"

#include <charconv>
#include <cmath>

namespace stavon {

std::string NumberText(double value)
{
    // The shortest text of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? NumberText(value) : "null";
}

}  // namespace stavon
