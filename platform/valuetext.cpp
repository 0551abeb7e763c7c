#include "platform/valuetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/roundingnoise.h"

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

namespace {

std::string WithoutNegativeZero(std::string text)
{
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

// Rounded digits of `digits` significant digits in fixed notation.
std::string FixedText(const RoundedDigits& rounded, int digits)
{
    const int e = rounded.exponent;
    std::string out = rounded.negative ? "-" : "";
    if (e >= digits - 1) {
        out += rounded.digits + std::string(static_cast<std::size_t>(e - (digits - 1)), '0');
    } else if (e >= 0) {
        out += rounded.digits.substr(0, static_cast<std::size_t>(e) + 1) + "." + rounded.digits.substr(static_cast<std::size_t>(e) + 1);
    } else {
        // At most 300 decimals, as for more digits.
        const std::string decimals = std::string(static_cast<std::size_t>(-e - 1), '0') + rounded.digits;
        out += "0." + decimals.substr(0, 300);
    }
    return out;
}

}  // namespace

std::string SignificantDigits(double value, int digits)
{
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == 0.0) return "0";
    digits = std::clamp(digits, 1, 17);
    // Up to 11 digits, from the 12-digit form, half away from zero: a value within rounding
    // noise of a tie rounds as the tie does, and a tie of the digits shown rounds up in size.
    if (digits <= 11) return WithoutNegativeZero(FixedText(RoundedToDigits(value, digits), digits));
    // Round first: 9.99995 with 4 digits is 10.00, whose exponent is one higher.
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1);
    const double rounded = std::strtod(std::string(text, result.ptr).c_str(), nullptr);
    const double magnitude = std::abs(rounded != 0.0 ? rounded : value);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::clamp(digits - 1 - exponent, 0, 300);
    result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return std::string(text, 0);
    return WithoutNegativeZero(std::string(text, result.ptr));
}

std::string LabelValueText(double value)
{
    constexpr int kLongest = 31;
    std::string text = SignificantDigits(value);
    const std::size_t point = text.find('.');
    if (point != std::string::npos && text.size() - point - 1 > 2) {
        // Half away from zero on the decimal digits: the third decimal decides.
        const bool up = text[point + 3] >= '5';
        text.resize(point + 3);
        for (std::size_t i = text.size(); up && i-- > 0;) {
            if (text[i] == '.') continue;
            if (text[i] == '-') {
                text.insert(i + 1, "1");
                break;
            }
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) text.insert(0, "1");
        }
        text = WithoutNegativeZero(text);
    }
    if (static_cast<int>(text.size()) > kLongest) {
        char shorter[64];
        const auto result = std::to_chars(shorter, shorter + sizeof shorter, value, std::chars_format::general, 4);
        return std::string(shorter, result.ptr);
    }
    return text;
}

}  // namespace stavon
