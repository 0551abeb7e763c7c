#pragma once

#include <string>

namespace stavon {

// The shortest decimal text that reads back to exactly the same double ("0.1", "1e+20",
// "-0"), independent of the locale; "nan", "inf" and "-inf" for the non-finite values.
std::string NumberText(double value);

// The same as a JSON value: null for NaN and the infinities, which JSON cannot hold.
std::string JsonNumber(double value);

}  // namespace stavon
