#pragma once

#include <cstddef>
#include <string>

namespace stavon {

// The shortest decimal text that reads back to exactly the same double ("0.1", "1e+20",
// "-0"), independent of the locale; "nan", "inf" and "-inf" for the non-finite values.
std::string NumberText(double value);

// The same as a JSON value: null for NaN and the infinities, which JSON cannot hold.
std::string JsonNumber(double value);

// The same texts written straight into a buffer, for output built in one piece without a
// string per number: each Write* writes at out, which has room for kNumberTextRoom
// characters, and returns the end of what it wrote; each Append* adds to the end of text.
inline constexpr std::size_t kNumberTextRoom = 32;
char* WriteNumberText(char* out, double value);
char* WriteJsonNumber(char* out, double value);
void AppendNumberText(std::string& text, double value);
void AppendJsonNumber(std::string& text, double value);

}  // namespace stavon
