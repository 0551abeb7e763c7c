#include "platform/roundingnoise.h"

#include <charconv>
#include <cmath>
#include <string_view>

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

RoundedDigits RoundedToDigits(double value, int digits)
{
    RoundedDigits out;
    out.negative = value < 0.0;
    // "d.ddddddddddde+XX": the value's 12 significant digits, correctly rounded.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 11).ptr;
    const std::string_view form(text, static_cast<std::size_t>(end - text));
    const std::size_t mark = form.find('e');
    std::from_chars(form.data() + mark + (form[mark + 1] == '+' ? 2 : 1), end, out.exponent);
    const std::string all = std::string(form.substr(0, 1)) + std::string(form.substr(2, mark - 2));
    out.digits = all.substr(0, static_cast<std::size_t>(digits));
    if (all[static_cast<std::size_t>(digits)] >= '5') {
        int i = digits - 1;
        while (i >= 0 && out.digits[static_cast<std::size_t>(i)] == '9') out.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++out.digits[static_cast<std::size_t>(i)];
        } else {
            out.digits.insert(out.digits.begin(), '1');  // 9.995 became 10.00
            out.digits.pop_back();
            ++out.exponent;
        }
    }
    return out;
}

}  // namespace stavon
