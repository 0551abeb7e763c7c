#include "platform/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/valuetext.h"

namespace stavon {

namespace {

// A whole number below 1e15 in magnitude, in the form std::to_chars gives it, written without
// its general search; null where that form is not the plain digits. Positions and values of
// a beam are mostly whole numbers, and these make most of a large output's numbers. The
// shortest form is the plain digits unless the exponent form is shorter: n digits ending in
// z zeros read "d.ddde+XX" (exponent n - 1 < 100) in d + (d > 1) + 4 characters, d = n - z,
// and a tie goes to the plain digits, so the digits win while z <= 4 + (d > 1).
char* WriteWholeNumber(char* out, double value)
{
    if (!(value > -1e15 && value < 1e15)) return nullptr;
    // Exact for every whole number in that range; any other value comes back changed.
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value) return nullptr;
    if (whole == 0) {
        if (std::signbit(value)) return nullptr;  // "-0"
        *out = '0';
        return out + 1;
    }
    auto magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    int zeros = 0;
    while (magnitude % 10 == 0) {
        magnitude /= 10;
        ++zeros;
    }
    int significant = 1;
    for (std::uint64_t bound = 10; magnitude >= bound && significant < 15; bound *= 10) ++significant;
    if (zeros > 4 + (significant > 1 ? 1 : 0)) return nullptr;
    if (whole < 0) *out++ = '-';
    // The significant digits from the right, two at a time, then the zeros: at most 5, so
    // that 8 written stay within the room (sign, 15 digits, 8).
    static_assert(kNumberTextRoom >= 1 + 15 + 8);
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char* digit = out + significant;
    while (magnitude >= 100) {
        digit -= 2;
        std::memcpy(digit, kPairs + 2 * (magnitude % 100), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) std::memcpy(digit - 2, kPairs + 2 * magnitude, 2);
    else digit[-1] = static_cast<char>('0' + magnitude);
    out += significant;
    std::memcpy(out, "00000000", 8);
    return out + zeros;
}

}  // namespace

char* WriteNumberText(char* out, double value)
{
    if (char* end = WriteWholeNumber(out, value)) return end;
    // The shortest round-trip form never needs more than 24 characters.
    return std::to_chars(out, out + kNumberTextRoom, value).ptr;
}

char* WriteJsonNumber(char* out, double value)
{
    if (std::isfinite(value)) return WriteNumberText(out, value);
    std::memcpy(out, "null", 4);
    return out + 4;
}

void AppendNumberText(std::string& text, double value)
{
    char buffer[kNumberTextRoom];
    text.append(buffer, WriteNumberText(buffer, value));
}

void AppendJsonNumber(std::string& text, double value)
{
    char buffer[kNumberTextRoom];
    text.append(buffer, WriteJsonNumber(buffer, value));
}

std::string RoundedText(double value, double scale)
{
    if (!std::isfinite(value)) return NumberText(value);
    if (value == 0.0 || std::fabs(value) <= 1e-9 * std::fabs(scale)) return "0";
    // Four digits half away from zero from the 12-digit form, as the results pane rounds: a
    // value within rounding noise of a tie (146.24999999999997 for 146.25) rounds as the tie,
    // and a tie such as 15.625 reads 15.63.
    return SignificantDigits(value, 4);
}

std::string NumberText(double value)
{
    char buffer[kNumberTextRoom];
    return std::string(buffer, WriteNumberText(buffer, value));
}

std::string JsonNumber(double value)
{
    char buffer[kNumberTextRoom];
    return std::string(buffer, WriteJsonNumber(buffer, value));
}

}  // namespace stavon
