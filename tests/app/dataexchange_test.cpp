/*
 * Checks how numbers are written into dialog fields, and that reading such a text and writing it
 * again changes nothing.
 */
#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/dataexchange.h"
#include "document/quantitytext.h"

namespace stavon {
namespace {

// Fifteen digits hide the rounding of binary arithmetic: 0.1 + 0.2 is stored as about
// 0.30000000000000004 and must show as "0.3".
TEST(FormatDialogDouble, WritesFifteenSignificantDigits)
{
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
        const QuantityReading back = ReadQuantity(FormatDialogDouble(value).toStdString(), Quantity::Force, ModelUnitOf(Dimension::Force));
        ASSERT_TRUE(back.ok);
        // The texts are compared, not the numbers, since fifteen digits do not always give back
        // the same double.
        EXPECT_EQ(FormatDialogDouble(back.value), FormatDialogDouble(value));
    }
}

}  // namespace
}  // namespace stavon
