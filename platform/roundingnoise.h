#pragma once

namespace stavon {

// The value rounded to 12 significant digits, as the nearest double: a result a few units
// in its last place away from a round number (146.24999999999997 where exact arithmetic
// gives 146.25) becomes that number. Texts that round to fewer digits round this first, so
// that two results equal in exact arithmetic read the same, also at a tie of the digits
// shown. The non-finite values and zero come back as they are.
double WithoutRoundingNoise(double value);

}  // namespace stavon
