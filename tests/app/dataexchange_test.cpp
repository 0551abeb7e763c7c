/*
 * Fixes how numbers pass between dialog fields and doubles. Scanning takes a number from the start
 * of a text and ignores what follows it; formatting gives up to fifteen significant digits. The
 * scan table runs as a parameterised suite, one test per row, and the last test sends values
 * through both functions to show that they agree.
 */
#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/dataexchange.h"

namespace stavon {
namespace {

struct ScanCase {
    const char* text;
    bool accepted;
    double value;  // when accepted
};

class ScanDialogDoubleTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanDialogDoubleTest, ReadsTheNumberAtTheStartOfTheText)
{
    const ScanCase& c = GetParam();
    // The start value differs from the result of every row, so a refusal that still wrote to the
    // variable would show up.
    double value = -12345.0;
    EXPECT_EQ(ScanDialogDouble(QString::fromUtf8(c.text), &value), c.accepted) << c.text;
    EXPECT_EQ(value, c.accepted ? c.value : -12345.0) << c.text;  // a refusal leaves it alone
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase; a failing case then prints its text.
void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

// A test name from the case's text: its letters and digits, after the case number.
std::string CaseName(const ::testing::TestParamInfo<ScanCase>& info)
{
    // The index keeps names unique where the text adds nothing: "" and "-" both have no letters or
    // digits.
    std::string name = "case" + std::to_string(info.index) + "_";
    for (const char* c = info.param.text; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

// A comma counts as the decimal sign when digits stand on both sides and no point came before:
// "6,5" gives 6.5, but "2, 5" gives 2 and "1.5,3" gives 1.5. In "1,2,3" the second comma ends the
// number at 1.2. An exponent without digits is left out, so "1e" gives 1.
INSTANTIATE_TEST_SUITE_P(Texts, ScanDialogDoubleTest,
                         ::testing::Values(ScanCase{"12abc", true, 12.0}, ScanCase{"1e3", true, 1000.0},
                                           ScanCase{"  -2.5 kN", true, -2.5}, ScanCase{"+4", true, 4.0},
                                           ScanCase{".5", true, 0.5}, ScanCase{"3.", true, 3.0},
                                           ScanCase{"1e", true, 1.0}, ScanCase{"0x10", true, 16.0},
                                           ScanCase{"6,5", true, 6.5},
                                           ScanCase{"-2,5e1 kN", true, -25.0}, ScanCase{" +0,125", true, 0.125},
                                           ScanCase{"12,abc", true, 12.0}, ScanCase{"2, 5", true, 2.0},
                                           ScanCase{"1.5,3", true, 1.5}, ScanCase{"1,2,3", true, 1.2},
                                           ScanCase{"0x1,8", true, 1.0}, ScanCase{",5", false, 0.0},
                                           ScanCase{"-,5", false, 0.0}, ScanCase{"", false, 0.0},
                                           ScanCase{"   ", false, 0.0}, ScanCase{"abc", false, 0.0},
                                           ScanCase{"-", false, 0.0}, ScanCase{"e5", false, 0.0},
                                           ScanCase{"m 5", false, 0.0}),
                         CaseName);

TEST(ScanDialogDouble, TakesInfinityAndNotANumberAsTheConversionDoes)
{
    double value = 0.0;
    ASSERT_TRUE(ScanDialogDouble(QStringLiteral("-inf"), &value));
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(ScanDialogDouble(QStringLiteral("nan"), &value));
    EXPECT_TRUE(std::isnan(value));
}

TEST(FormatDialogDouble, WritesFifteenSignificantDigits)
{
    // Fifteen digits hide the rounding noise of arithmetic: 0.1 + 0.2 is 0.30000000000000004 as a
    // double and comes out as "0.3".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {210000.0, "210000"}, {8360.0, "8360"},         {53.8, "53.8"},     {2.1e8 / 1000.0, "210000"},
        {8.36e-5 * 1e8, "8360"}, {0.00538 * 1e4, "53.8"}, {0.1 + 0.2, "0.3"}, {1e-7, "1e-07"},
        {1e21, "1e+21"},     {-0.0, "-0"},              {10.0, "10"},       {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDialogDouble(c.value).toStdString(), c.text) << c.value;
}

TEST(FormatDialogDouble, ReadsBackToTheSameTextWhateverTheLocale)
{
    // The C library's locale may use a decimal comma; the fields never do.
    for (double value : {53.8, -0.125, 6.02e23}) {
        double back = 0.0;
        ASSERT_TRUE(ScanDialogDouble(FormatDialogDouble(value), &back));
        // The texts are compared, not the doubles, because fifteen digits do not always restore
        // the exact double.
        EXPECT_EQ(FormatDialogDouble(back), FormatDialogDouble(value));
    }
}

}  // namespace
}  // namespace stavon
