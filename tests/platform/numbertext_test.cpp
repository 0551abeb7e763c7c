#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/numbertext.h"
#include "platform/roundingnoise.h"
#include "platform/valuetext.h"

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
        EXPECT_EQ(std::strtod(NumberText(c.value).c_str(), nullptr), c.value);
    }
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(0.5), "0.5");
}

// Whole numbers take a path of their own; their texts are std::to_chars's to the character:
// every count of digits and of trailing zeros on both sides of the change to the exponent
// form ("10000" but "1e+05", "1200000" but "1.2e+07"), both signs, and the limits of the
// path (1e15 and beyond go the general way).
TEST(NumberText, WholeNumbersAreWrittenAsTheGeneralFormWritesThem)
{
    const auto general = [](double v) {
        char buffer[kNumberTextRoom];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    };
    std::mt19937_64 random(11);
    std::vector<double> values = {0.0, 1.0, 9.0, 10.0, 99.0, 10000.0, 100000.0, 1200000.0, 12000000.0,
                                  999999999999999.0, 1e15, 1e15 + 2.0, 1e16, 9007199254740993.0, 4503599627370497.0};
    for (int digits = 1; digits <= 16; ++digits) {
        for (int zeros = 0; zeros < digits; ++zeros) {
            for (int k = 0; k < 4; ++k) {
                // digits - zeros significant digits, the last one not 0, then zeros zeros.
                double v = 0.0;
                for (int i = 0; i < digits - zeros; ++i) {
                    const int d = i == 0 ? 1 + static_cast<int>(random() % 9)
                                         : (i == digits - zeros - 1 ? 1 + static_cast<int>(random() % 9) : static_cast<int>(random() % 10));
                    v = v * 10.0 + d;
                }
                for (int i = 0; i < zeros; ++i) v *= 10.0;
                values.push_back(v);
            }
        }
    }
    for (double v : values) {
        for (double s : {v, -v}) {
            SCOPED_TRACE(general(s));
            EXPECT_EQ(NumberText(s), general(s));
        }
    }
    EXPECT_EQ(NumberText(100000.0), "1e+05");
    EXPECT_EQ(NumberText(-10000.0), "-10000");
    EXPECT_EQ(NumberText(1200000.0), "1200000");
    EXPECT_EQ(NumberText(12000000.0), "1.2e+07");
}

// The table's numbers: 4 significant digits as the results pane shows them, rounding noise
// on the values' scale 0, no "-0".
TEST(RoundedText, FourSignificantDigitsAndNoiseReadsZero)
{
    const struct {
        double value;
        double scale;
        const char* text;
    } cases[] = {
        {6.874999999999999, 0.0, "6.875"},
        {-18.749999999999996, 0.0, "-18.75"},
        {46.40625, 0.0, "46.41"},
        {15.625, 0.0, "15.63"},  // a tie rounds away from zero, as the pane rounds it
        {-0.0999996, 0.0, "-0.1000"},
        {99995.0, 0.0, "100000"},
        {8.0, 0.0, "8.000"},
        {0.0, 0.0, "0"},
        {-0.0, 0.0, "0"},
        {0.0012344, 0.0, "0.001234"},
        {12346.0, 0.0, "12350"},
        {9.99995, 0.0, "10.00"},
        {2.1e8, 0.0, "210000000"},
        {-8.673617379884035e-19, 0.02, "0"},
        {4.4e-16, 5.0, "0"},
        {-1e-10, 0.01, "-0.0000000001000"},  // small, but not against its scale
        {-0.00004, 0.0, "-0.00004000"},
        {-0.00001, 1e4, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundedText(c.value, c.scale), c.text) << c.value << " at " << c.scale;
    }
    EXPECT_EQ(RoundedText(std::numeric_limits<double>::infinity()), "inf");
}

// A value a few units in its last place from a tie of the digits shown rounds as the exact
// tie does, on both sides and with both signs: two reactions equal in exact arithmetic
// (146.25000000000003 and 146.24999999999997) read the same. The command line's table and
// the results pane's digits both round a tie away from zero; a value that is more than
// noise away from the tie keeps its own side.
TEST(RoundedText, AValueWithinRoundingNoiseOfATieRoundsAsTheTie)
{
    const struct {
        double tie;
        const char* rounded;      // RoundedText
        const char* significant;  // SignificantDigits, 4 digits
    } ties[] = {
        {146.25, "146.3", "146.3"},
        {-146.25, "-146.3", "-146.3"},
        {15.625, "15.63", "15.63"},
        {-15.625, "-15.63", "-15.63"},
        {0.15625, "0.1563", "0.1563"},
        {-12345.0, "-12350", "-12350"},
        {-1234.5, "-1235", "-1235"},
    };
    for (const auto& t : ties) {
        EXPECT_EQ(RoundedText(t.tie), t.rounded) << t.tie;
        EXPECT_EQ(SignificantDigits(t.tie), t.significant) << t.tie;
        double below = t.tie;
        double above = t.tie;
        for (int ulps = 1; ulps <= 8; ++ulps) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 2.0 * t.tie);
            for (const double noisy : {below, above}) {
                EXPECT_EQ(RoundedText(noisy), t.rounded) << NumberText(noisy);
                EXPECT_EQ(SignificantDigits(noisy), t.significant) << NumberText(noisy);
            }
        }
    }
    // Beyond the twelfth digit is noise; a difference in the twelfth is not.
    const struct {
        double value;
        const char* rounded;
        const char* significant;
    } near[] = {
        {146.249999999, "146.2", "146.2"},
        {146.250000001, "146.3", "146.3"},
        {-146.249999999, "-146.2", "-146.2"},
        {-146.250000001, "-146.3", "-146.3"},
        {146.2499999999999, "146.3", "146.3"},
    };
    for (const auto& n : near) {
        EXPECT_EQ(RoundedText(n.value), n.rounded) << NumberText(n.value);
        EXPECT_EQ(SignificantDigits(n.value), n.significant) << NumberText(n.value);
    }
    // A decimal tie that binary cannot hold rounds as the decimal does: 2.675 is stored as
    // 2.67499999999999982.
    EXPECT_EQ(SignificantDigits(2.675, 3), "2.68");
    EXPECT_EQ(SignificantDigits(-2.675, 3), "-2.68");
    EXPECT_EQ(SignificantDigits(1.005, 3), "1.01");
    EXPECT_EQ(RoundedText(1.0005), "1.001");
    // More digits asked for than noise leaves alone: all of them are the value's own.
    EXPECT_EQ(SignificantDigits(146.24999999999997, 17), "146.24999999999997");
    EXPECT_EQ(WithoutRoundingNoise(146.24999999999997), 146.25);
    EXPECT_EQ(WithoutRoundingNoise(0.1), 0.1);
    EXPECT_EQ(WithoutRoundingNoise(5e-324), 5e-324);
    EXPECT_EQ(WithoutRoundingNoise(std::numeric_limits<double>::max()), 1.79769313486e308);
    EXPECT_TRUE(std::isinf(WithoutRoundingNoise(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(WithoutRoundingNoise(std::nan(""))));
}

// The widest texts there are, the extremes and the values without a number fit the room.
TEST(NumberTextInPlace, WidestValuesFitAndMatchTheStringForm)
{
    const double cases[] = {-2.2250738585072014e-308, -1.7976931348623157e308, -4.9406564584124654e-324,
                            -0.0, -1.0000000000000002, -123456789012345680.0, 1e-7, 0.30000000000000004,
                            std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
    for (double v : cases) {
        char buffer[kNumberTextRoom + 8];
        std::memset(buffer, '#', sizeof buffer);
        char* end = WriteNumberText(buffer, v);
        ASSERT_LE(end - buffer, static_cast<long>(kNumberTextRoom));
        EXPECT_EQ(std::string(buffer, end), NumberText(v));
        EXPECT_EQ(buffer[kNumberTextRoom], '#');  // nothing written past the room
        end = WriteJsonNumber(buffer, v);
        EXPECT_EQ(std::string(buffer, end), JsonNumber(v));
    }
    EXPECT_EQ(JsonNumber(-0.0), "-0");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

// Appended texts follow each other unchanged and read back to the very same doubles.
TEST(NumberTextInPlace, AppendedNumbersReadBackExactly)
{
    std::mt19937_64 random(7);
    std::string text = "[";
    std::vector<double> values;
    for (int i = 0; i < 2000; ++i) {
        double v;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        values.push_back(v);
        if (i) text += ", ";
        AppendJsonNumber(text, v);
    }
    text += "]";
    const char* p = text.c_str() + 1;
    for (double v : values) {
        char* end = nullptr;
        EXPECT_EQ(std::strtod(p, &end), v);
        ASSERT_NE(end, p);
        p = end + (*end == ',' ? 2 : 0);
    }
    EXPECT_STREQ(p, "]");

    std::string plain;
    AppendNumberText(plain, std::numeric_limits<double>::quiet_NaN());
    AppendNumberText(plain, 2.5);
    EXPECT_EQ(plain, "nan2.5");
}

}  // namespace
}  // namespace stavon
