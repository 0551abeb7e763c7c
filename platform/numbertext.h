#pragma once

#include <cstddef>
#include <string>

namespace stavon {

// The shortest decimal text that reads back to exactly the same double ("0.1", "1e+20",
// "-0"), independent of the locale; "nan", "inf" and "-inf" for the non-finite values.
std::string NumberText(double value);

// A result as a person reads it in a table, the way the window's results pane rounds it:
// 4 significant digits in plain decimal notation ("46.41", "0.001234", "8.000",
// "12350"), and "0" for a value within 1e-9 of scale (rounding noise such as
// -8.7e-19 m where the curve's values are millimetres), never "-0". scale is the size of
// the values the number stands among (a curve's largest magnitude); 0 cleans nothing.
std::string RoundedText(double value, double scale = 0.0);

// The same as a JSON value: null for NaN and the infinities, which JSON cannot hold.
std::string JsonNumber(double value);

// The same texts written straight into a buffer, for output built in one piece without a
// string per number: each Write* writes at out, which has room for kNumberTextRoom
// characters, and returns the end of the number (the room past it may have been written
// over); each Append* adds to the end of text.
inline constexpr std::size_t kNumberTextRoom = 32;
char* WriteNumberText(char* out, double value);
char* WriteJsonNumber(char* out, double value);
void AppendNumberText(std::string& text, double value);
void AppendJsonNumber(std::string& text, double value);

}  // namespace stavon
