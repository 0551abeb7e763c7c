#include "platform/valuetext.h"

#include <charconv>

namespace stavon {

std::string ValueText(double value)
{
    constexpr int kLongest = 31;
    char text[400];  // every double in fixed notation with two decimals fits
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc() || result.ptr - text > kLongest) {
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    }
    return std::string(text, result.ptr);
}

}  // namespace stavon
