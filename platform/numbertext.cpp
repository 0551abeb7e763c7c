#include "platform/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace stavon {

char* WriteNumberText(char* out, double value)
{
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
