#pragma once

#include <string>

namespace stavon {

// The value rounded to 12 significant digits, as the nearest double: a result a few units
// in its last place away from a round number (146.24999999999997 where exact arithmetic
// gives 146.25) becomes that number. (Texts that round to fewer digits
// use RoundedToDigits, which rounds from the same 12-digit form.) The non-finite values and zero come back as they are.
double WithoutRoundingNoise(double value);

// A finite value other than 0 rounded to `digits` significant digits (1 to 11) half away from
// zero, from its 12-digit decimal form, so that rounding noise cannot decide a tie (2.675,
// stored as 2.67499999999999982, reads 2.68 with three digits, as 15.625 reads 15.63 with
// four): the digits without sign and point ("268"), and the power of ten of the first (0).
struct RoundedDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
RoundedDigits RoundedToDigits(double value, int digits);

}  // namespace stavon
