#pragma once

#include <string>

namespace stavon {

// The text of a value written into the picture: two decimals ("2.50", "-3.00"), whatever
// the program's locale. A value whose two-decimal text would exceed 31 characters is written
// with six significant digits instead ("1e+300"), so that no text runs across the picture.
std::string ValueText(double value);

// The results' form of a value: digits significant digits in fixed notation ("12.50",
// "0.001234", "1235"), no minus sign before a zero; "inf", "-inf" or "nan" when not finite.
// Up to 11 digits a tie of the digits shown rounds half away from zero, from the value's
// 12-digit form ("15.63" for 15.625, "146.3" for 146.24999999999997).
std::string SignificantDigits(double value, int digits = 4);


// The text of a value labelled in a diagram: its results form (SignificantDigits) with at
// most two decimals, cut by rounding that text half away from zero, so that a label never
// tells other digits than the results: "1.235" becomes "1.24", "12.50" and "1235" stay.
// A text of more than 31 characters is written with four significant digits ("1e+300").
std::string LabelValueText(double value);

}  // namespace stavon
