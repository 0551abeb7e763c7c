#include "platform/roundingnoise.h"

#include <charconv>
#include <cmath>

namespace stavon {

double WithoutRoundingNoise(double value)
{
    if (!std::isfinite(value) || value == 0.0) return value;
    // "d.ddddddddddde-XXX": 12 digits, correctly rounded from the exact binary value, and
    // read back correctly rounded, so a value already of 12 digits stays the same double.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 11).ptr;
    double rounded = value;
    std::from_chars(text, end, rounded);
    return rounded;
}

}  // namespace stavon
