/*
 * Checks how a double becomes text: the shortest form that strtod reads back as the same value,
 * and null in JSON for NaN and the infinities.
 */
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "cli/numbertext.h"

namespace stavon {
namespace {

TEST(NumberText, IsTheShortestTextThatReadsBackTheSameDouble)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {10.0, "10"}, {2.1e8, "2.1e+08"},
        {8.36e-5, "8.36e-05"}, {-0.0, "-0"}, {5e-324, "5e-324"}, {1e20, "1e+20"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
        // -0.0 equals 0.0 here, so only the text comparison above notices a lost minus sign.
        EXPECT_EQ(std::strtod(NumberText(c.value).c_str(), nullptr), c.value);
    }
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(0.5), "0.5");
}

}  // namespace
}  // namespace stavon
