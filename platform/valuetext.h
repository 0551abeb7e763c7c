#pragma once

#include <string>

namespace stavon {

// The text of a value written into the picture: two decimals ("2.50", "-3.00"), whatever
// the program's locale. A value whose two-decimal text would exceed 31 characters is written
// with six significant digits instead ("1e+300"), so that no text runs across the picture.
std::string ValueText(double value);

}  // namespace stavon
