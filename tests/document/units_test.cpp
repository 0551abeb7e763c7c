/*
 * Checks the unit table, the reading of typed quantities and the sets of units, from single
 * factors up to whole beams. A unit is a fraction of whole numbers that takes a value to the
 * model's metre, kilonewton and radian, and the first tests hold these fractions to definitions
 * worked out here. Typed text goes through ReadQuantity, which gives a number and its unit, and
 * then through ToModel; FromModel goes the other way for display. Units are often compared by
 * address, as each is one entry of the table. The last tests analyse typed beams, where a wrong
 * scale shows in the results.
 */
#include <algorithm>
#include <charconv>
#include <sstream>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/kinddescription.h"
#include "document/objectcast.h"
#include "document/quantitytext.h"
#include "document/unit.h"
#include "document/unitsystem.h"

namespace stavon {
namespace {

// Looks a unit up by its plain spelling and throws for an unknown one, so a slip in a test's own
// table stops that test with the name in the message. The result is the table's own entry, and its
// address can be compared with what the code under test returns.
const Unit& Plain(const char* plain)
{
    const Unit* unit = UnitByPlainName(plain);
    if (unit == nullptr) throw std::runtime_error(std::string("no unit ") + plain);
    return *unit;
}

// --- the factors ------------------------------------------------------------------------

// Each unit derived again from the exact definitions in long double (64 bits of mantissa),
// in the model's units: metre, kilonewton, radian. The table's factor must agree to 1e-18,
// far below a double's last digit, so a wrong digit anywhere in a definition shows.
TEST(UnitFactors, AgreeWithTheExactDefinitions)
{
    // The L suffix matters: 0.0254 without it is first rounded to a double, with a relative error
    // of up to about 1e-16, a hundred times what is allowed below.
    const long double m = 1.0L, cm = 0.01L, mm = 0.001L, in = 0.0254L, ft = 0.3048L;
    const long double kN = 1.0L, N = 0.001L, lbf = 4.4482216152605e-3L, kip = 1000.0L * lbf;
    const long double rad = 1.0L;
    const std::map<std::string, long double> derived = {
        {"m", m},
        {"cm", cm},
        {"mm", mm},
        {"ft", ft},
        {"in", in},
        {"kN", kN},
        {"N", N},
        {"kip", kip},
        {"lbf", lbf},
        {"kNm", kN * m},
        {"N-m", N * m},
        {"N-mm", N * mm},
        {"kip-ft", kip * ft},
        {"kip-in", kip * in},
        {"lbf-ft", lbf * ft},
        {"lbf-in", lbf * in},
        {"kN/m", kN / m},
        {"N/mm", N / mm},
        {"N/m", N / m},
        {"kN/mm", kN / mm},
        {"kip/ft", kip / ft},
        {"kip/in", kip / in},
        {"lbf/ft", lbf / ft},
        {"lbf/in", lbf / in},
        {"kNm/rad", kN * m / rad},
        {"N-mm/rad", N * mm / rad},
        {"N-m/rad", N * m / rad},
        {"kip-ft/rad", kip * ft / rad},
        {"kip-in/rad", kip * in / rad},
        {"kN/m^2", kN / (m * m)},
        {"N/mm^2", N / (mm * mm)},
        {"MPa", 1e6L * N / (m * m)},
        {"GPa", 1e9L * N / (m * m)},
        {"kN/cm^2", kN / (cm * cm)},
        {"ksi", kip / (in * in)},
        {"psi", lbf / (in * in)},
        {"m^4", m * m * m * m},
        {"cm^4", cm * cm * cm * cm},
        {"mm^4", mm * mm * mm * mm},
        {"in^4", in * in * in * in},
        {"ft^4", ft * ft * ft * ft},
        {"m^2", m * m},
        {"cm^2", cm * cm},
        {"mm^2", mm * mm},
        {"in^2", in * in},
        {"ft^2", ft * ft},
        {"rad", rad},
        {"mrad", rad / 1000.0L},
    };
    // Goes through the table and not through the map, so a unit added to the table without a
    // derivation here fails by name.
    for (const Unit& unit : AllUnits()) {
        SCOPED_TRACE(unit.plain);
        const auto found = derived.find(unit.plain);
        ASSERT_NE(found, derived.end()) << "a unit without a derivation in this test";
        // Whole numbers, held exactly.
        EXPECT_EQ(unit.numerator, std::floor(unit.numerator));
        EXPECT_EQ(unit.denominator, std::floor(unit.denominator));
        EXPECT_GT(unit.denominator, 0.0);
        // The numerator is widened before the division, so the quotient is rounded to long double
        // and not to double first.
        const long double factor = static_cast<long double>(unit.numerator) / unit.denominator;
        EXPECT_LE(std::fabs(factor - found->second) / found->second, 1e-18L) << static_cast<double>(factor);
    }
    // The loop has found a derivation for each unit of the table; equal sizes show that none is
    // left over for a unit the table has lost.
    EXPECT_EQ(derived.size(), AllUnits().size());
}

// A fraction of whole numbers, wide enough for the products of the definitions.
struct Exact {
    // The denominator must not be 0. The fraction need not be in lowest terms: the operators below
    // reduce it.
    __int128 numerator;
    __int128 denominator;
};

// Euclid's method: the pair is replaced by the second number and the remainder until the remainder
// is 0. Gcd(12, 18) goes to (18, 12), (12, 6), (6, 0) and gives 6. If the first number is the
// smaller, the first step just swaps them.
__int128 Gcd(__int128 a, __int128 b)
{
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    // The remainder takes the sign of the dividend, so the result can be negative. Returned as a
    // magnitude, it leaves the signs of a fraction alone when both parts are divided by it.
    return a < 0 ? -a : a;
}

// Numerator and denominator must not both be 0, or the divisor found would be 0.
Exact Reduced(__int128 numerator, __int128 denominator)
{
    const __int128 g = Gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

// Multiplies two fractions and gives the product in lowest terms. For kip = lbf * 1000/1, the 1000
// is first reduced against 10^16 to 1/10^13, which leaves 44482216152605/10^13.
Exact operator*(Exact a, Exact b)
{
    // Reduced crosswise first, so that the products stay small.
    const Exact a1 = Reduced(a.numerator, b.denominator);
    const Exact b1 = Reduced(b.numerator, a.denominator);
    // Reduced once more, because a fraction may come in unreduced. The one for lbf still has the
    // factor 5 in both parts, so kip ends as 8896443230521/(2 * 10^12).
    return Reduced(a1.numerator * b1.numerator, a1.denominator * b1.denominator);
}

// Multiplies by the reciprocal, so the numerator of b must not be 0.
Exact operator/(Exact a, Exact b)
{
    return a * Exact{b.denominator, b.numerator};
}

// Every imperial unit is, exactly, the fraction its definitions give, in the model's units
// (m, kN): 1 ft = 381/1250 m, 1 in = 127/5000 m, 1 lbf = 4.4482216152605 N =
// 44482216152605/10^16 kN. Compared as whole numbers crosswise, with no rounding at all.
TEST(UnitFactors, AreTheExactFractionsOfTheDefinitions)
{
    // kip is worked out from lbf in the same declaration, which works because the names are
    // initialised from left to right.
    const Exact ft{381, 1250}, in{127, 5000}, lbf{44482216152605, 10'000'000'000'000'000}, kip = lbf * Exact{1000, 1};
    const Exact metre{1, 1}, millimetre{1, 1000}, newton{1, 1000};
    const struct {
        const char* plain;
        Exact exact;
    } cases[] = {
        {"ft", ft},
        {"in", in},
        {"mm", millimetre},
        {"lbf", lbf},
        {"kip", kip},
        {"N", newton},
        {"kip-ft", kip * ft},
        {"kip-in", kip * in},
        {"lbf-ft", lbf * ft},
        {"lbf-in", lbf * in},
        {"N-mm", newton * millimetre},
        {"kip/ft", kip / ft},
        {"kip/in", kip / in},
        {"lbf/ft", lbf / ft},
        {"lbf/in", lbf / in},
        {"kip-ft/rad", kip * ft},
        {"kip-in/rad", kip * in},
        {"ksi", kip / (in * in)},
        {"psi", lbf / (in * in)},
        {"N/mm^2", newton / (millimetre * millimetre)},
        {"in^4", in * in * in * in},
        {"ft^4", ft * ft * ft * ft},
        {"in^2", in * in},
        {"ft^2", ft * ft},
        {"m", metre},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        const Unit& unit = Plain(c.plain);
        // The table's doubles hold whole numbers, well within 128 bits.
        ASSERT_LT(unit.numerator, 1e30);
        // Both limits are checked before the casts: converting a double that does not fit into the
        // integer type is undefined, and 1e30 is well below the 1.7e38 that 128 bits with a sign
        // can hold.
        ASSERT_LT(unit.denominator, 1e30);
        const auto numerator = static_cast<__int128>(unit.numerator);
        const auto denominator = static_cast<__int128>(unit.denominator);
        // A cast cuts off any fraction, so 0.5 would turn into 0 and fail here. Only a whole
        // number comes back equal.
        ASSERT_EQ(static_cast<double>(numerator), unit.numerator);
        ASSERT_EQ(static_cast<double>(denominator), unit.denominator);
        // a/b = c/d is tested as a * d = b * c, so the table's fraction does not have to be in
        // lowest terms. The message prints the doubles, since the standard streams have no output
        // for __int128.
        EXPECT_TRUE(numerator * c.exact.denominator == denominator * c.exact.numerator)
            << unit.numerator << "/" << unit.denominator;
    }
}

// The same against figures printed elsewhere (conversion tables give 7 digits), and the
// identities between imperial units.
TEST(UnitFactors, MatchPublishedConversionsAndTheirIdentities)
{
    // The tolerance follows the digits of the expected figure: 1e-6 or 1e-7 for rounded ones,
    // 1e-15 where the figure is exact but the conversion may round, and 0 where the result has to
    // be the very same double. 20736 is 12 to the fourth power.
    const struct {
        double value;
        const char* from;
        const char* to;
        double expected;
        double tolerance;  // relative
    } cases[] = {
        {1.0, "psi", "kN/m^2", 6.894757, 1e-7},      // 6.894757 kPa
        {1.0, "ksi", "MPa", 6.894757, 1e-7},
        {29000.0, "ksi", "N/mm^2", 199947.96, 1e-7},  // steel
        {1.0, "lbf-ft", "N-m", 1.355818, 1e-6},
        {1.0, "lbf/ft", "N/m", 14.59390, 1e-6},
        {1.0, "kip", "kN", 4.448222, 1e-6},
        {1.0, "in^4", "cm^4", 41.62314256, 1e-15},  // exact
        {1.0, "in^2", "cm^2", 6.4516, 1e-15},       // exact
        {12.0, "in", "ft", 1.0, 1e-15},
        {1.0, "ft", "mm", 304.8, 1e-15},
        {1.0, "kip-ft", "kip-in", 12.0, 1e-15},
        {1.0, "ksi", "psi", 1000.0, 1e-15},
        {1.0, "kip/in", "kip/ft", 12.0, 1e-15},
        {1.0, "ft^4", "in^4", 20736.0, 1e-15},
        {1.0, "GPa", "N/mm^2", 1000.0, 0.0},
        {1.0, "MPa", "N/mm^2", 1.0, 0.0},
        {1.0, "N/mm", "kN/m", 1.0, 0.0},
        {1.0, "kN/cm^2", "N/mm^2", 10.0, 0.0},
        {1.0, "mrad", "rad", 0.001, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const double converted = Convert(c.value, Plain(c.from), Plain(c.to));
        // The tolerance is scaled by the expected value itself, which works because the expected
        // values are all positive.
        EXPECT_LE(std::abs(converted - c.expected), c.tolerance * c.expected) << converted;
    }
}

// What the window always did (E / 1000, I * 1e8, A * 1e4, displacement * 1000) is exactly
// what the table does for the Default units, so nothing shown moves by a bit.
TEST(UnitFactors, DefaultUnitsConvertBitForBitAsThePowersOfTenDid)
{
    // A system made without arguments holds the Default units: 2.1e8 kN/m^2 is shown as 210000
    // N/mm^2, 8.36e-5 m^4 as 8360 cm^4 and 0.00538 m^2 as 53.8 cm^2.
    const UnitSystem defaults;
    // Besides everyday values there are some whose last bit is easily lost: 1/3, the rounded sum
    // 0.1 + 0.2 and 7e-310, which lies below the normal range of a double.
    const double values[] = {2.1e8, 8.36e-5, 0.00538, 0.0123, 1.0 / 3.0, 0.1 + 0.2, 7e-310, -4.2e-17, 123456.789};
    for (double v : values) {
        // Compared for equality on purpose. Multiplying by 0.001 in place of dividing by 1000 can
        // differ in the last bit, since 0.001 has no exact double. Each direction therefore has to
        // use the whole power of ten.
        EXPECT_EQ(FromModel(v, defaults.Of(Quantity::Elasticity)), v / 1000.0) << v;
        EXPECT_EQ(ToModel(v, defaults.Of(Quantity::Elasticity)), v * 1000.0) << v;
        EXPECT_EQ(FromModel(v, defaults.Of(Quantity::Inertia)), v * 1e8) << v;
        EXPECT_EQ(ToModel(v, defaults.Of(Quantity::Inertia)), v / 1e8) << v;
        EXPECT_EQ(FromModel(v, defaults.Of(Quantity::Area)), v * 1e4) << v;
        EXPECT_EQ(ToModel(v, defaults.Of(Quantity::Area)), v / 1e4) << v;
        EXPECT_EQ(FromModel(v, defaults.Of(Quantity::Displacement)), v * 1000.0) << v;
        for (Quantity q : {Quantity::Position, Quantity::Length, Quantity::Force, Quantity::Moment,
                           Quantity::DistributedLoad, Quantity::Stiffness, Quantity::RotationalStiffness,
                           Quantity::Slope}) {
            // These quantities are shown in the model's own units by default, so both directions
            // have to give the number back unchanged.
            EXPECT_EQ(FromModel(v, defaults.Of(q)), v);
            EXPECT_EQ(ToModel(v, defaults.Of(q)), v);
        }
    }
    // A number in the unit it is kept in is not touched at all: not even NaN's payload or -0.
    const Unit& cm4 = Plain("cm^4");
    // Looks at the sign bit because -0.0 and 0.0 compare equal.
    EXPECT_TRUE(std::signbit(Convert(-0.0, cm4, cm4)));
    EXPECT_EQ(Convert(1.0 / 3.0, cm4, cm4), 1.0 / 3.0);
}

TEST(UnitFactors, RoundTripThroughEveryUnitWithinTwoUlps)
{
    const double values[] = {1.0, 0.3, 1.0 / 3.0, 2.1e8, 8.36e-5, -17.25, 1e-9, 6.02e23, 9.144};
    for (const Unit& unit : AllUnits()) {
        for (double v : values) {
            const double there = FromModel(v, unit);
            const double back = ToModel(there, unit);
            // 4.5e-16 is about twice 2.2e-16, the spacing of doubles just above 1. The bound is
            // relative, so it serves 1e-9 and 6.02e23 alike.
            EXPECT_LE(std::abs(back - v), 4.5e-16 * std::abs(v)) << unit.plain << " " << v;
            // And between every pair of units of a dimension.
            for (const Unit* other : UnitsOf(unit.dimension)) {
                // Goes to the other unit and back. Twice the bound above is allowed, since a
                // conversion between two units may round more often than one to or from the model.
                const double across = Convert(Convert(v, unit, *other), *other, unit);
                EXPECT_LE(std::abs(across - v), 9e-16 * std::abs(v)) << unit.plain << " " << other->plain;
            }
        }
    }
}

TEST(UnitFactors, EachDimensionStartsWithItsModelUnitAndEverySpellingIsOneUnitOnly)
{
    for (const Unit& unit : AllUnits()) {
        const Unit& model = ModelUnitOf(unit.dimension);
        EXPECT_TRUE(model.IsModelUnit()) << model.plain;
        // The same entry and not just an equal one: the order of the table decides which unit of a
        // dimension comes first.
        EXPECT_EQ(UnitsOf(unit.dimension).front(), &model);
        EXPECT_EQ(UnitByPlainName(unit.plain), &unit);
        // Its own symbol and plain spelling read back to it, in any case.
        EXPECT_EQ(FindUnit(unit.symbol, unit.dimension), &unit) << unit.symbol;
        EXPECT_EQ(FindUnit(unit.plain, unit.dimension), &unit) << unit.plain;
    }
    // No two units of a dimension share a spelling, compared without regard to case (the
    // reader ignores case: "KN" as the dialogs have always written it).
    for (const Unit& unit : AllUnits()) {
        // The symbol and the plain name are first brought to the reader's form, in which a product
        // is joined by a raised dot. The further spellings are used just as the table lists them.
        std::vector<std::string> spellings = {ReadUnitSpelling(unit.symbol), ReadUnitSpelling(unit.plain)};
        std::string rest = unit.spellings;
        // Takes the spellings apart at single spaces. The body sets the position of the space
        // before the step at the head of the loop uses it, and the last spelling leaves the rest
        // empty, which ends the loop. Two spaces in a row would give an empty spelling, which the
        // ASSERT below reports.
        for (std::size_t space; !rest.empty(); rest = space == std::string::npos ? "" : rest.substr(space + 1)) {
            space = rest.find(' ');
            spellings.push_back(rest.substr(0, space));
        }
        for (const std::string& spelling : spellings) {
            ASSERT_FALSE(spelling.empty()) << unit.plain;
            std::string upper = spelling;
            // The characters go through unsigned char because toupper is undefined for negative
            // values, which the bytes of a raised dot are where char is signed.
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The unit's address is compared, so a spelling shared by two units of a dimension
            // fails for the one that is not found.
            EXPECT_EQ(FindUnit(spelling, unit.dimension), &unit) << spelling;
            EXPECT_EQ(FindUnit(upper, unit.dimension), &unit) << upper;
        }
    }
    EXPECT_EQ(ModelUnit(Quantity::RotationalStiffness), std::string("kNm/rad"));
    EXPECT_EQ(ModelUnit(Quantity::Elasticity), std::string("kN/m^2"));
    EXPECT_EQ(ModelUnit(Quantity::Displacement), std::string("m"));
}

TEST(UnitSpelling, ReducesProductsPowersAndSpaces)
{
    // Each way to write a product ends as the same raised dot, a power loses its ^ or its raised
    // digit, and spaces at the ends and around a slash go. A sign without a unit on both sides, a
    // ^ without a digit right behind it and a ^ after a space each make the text impossible.
    const struct {
        const char* typed;
        const char* spelling;  // empty: no possible unit
    } cases[] = {
        {"kN m", "kN\u00b7m"},     {"kN*m", "kN\u00b7m"},    {"kN-m", "kN\u00b7m"},    {"kN.m", "kN\u00b7m"},
        {"kN\u22c5m", "kN\u00b7m"}, {"kN  m", "kN\u00b7m"},   {"N/mm^2", "N/mm2"},      {"N / mm\u00b2", "N/mm2"},
        {"cm\u2074", "cm4"},        {"m\u00b3", "m3"},        {" kip-ft/rad ", "kip\u00b7ft/rad"},
        {"kN/", ""},                {"/m", ""},               {"m^", ""},               {"m^x", ""},
        {"m ^2", ""},               {"-m", ""},               {"m.", ""},               {"kN--m", ""},
        {"kN*/m", ""},              {"(m)", ""},              {"m//s", ""},             {"\u00b2", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadUnitSpelling(c.typed), c.spelling) << c.typed;
}

// --- reading typed text -----------------------------------------------------------------

struct ReadCase {
    // One typed text with the field it is typed into. Where ok is false, value is not looked at
    // and unit holds words that the message has to contain.
    const char* text;
    Quantity quantity;
    const char* shown;  // the field's unit, plain spelling
    bool ok;
    double value;       // when ok: the number as typed
    const char* unit;   // when ok: the unit it is in; otherwise a part of the message
};

class ReadQuantityTest : public ::testing::TestWithParam<ReadCase> {};

// Each text goes through ReadQuantity once. A reading that succeeds must have a unit and no
// message, and one that is refused a message and no unit.
TEST_P(ReadQuantityTest, ReadsANumberAndAUnitOfItsDimensionOrRefusesWithTheUnitsItTakes)
{
    const ReadCase& c = GetParam();
    const QuantityReading reading = ReadQuantity(c.text, c.quantity, Plain(c.shown));
    ASSERT_EQ(reading.ok, c.ok) << reading.message;
    if (c.ok) {
        // A NaN is unequal to everything, itself included, so it needs a check of its own.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(reading.value));
        } else {
            EXPECT_EQ(reading.value, c.value);
        }
        ASSERT_NE(reading.unit, nullptr);
        EXPECT_STREQ(reading.unit->plain, c.unit);
        EXPECT_TRUE(reading.message.empty());
        return;
    }
    EXPECT_NE(reading.message.find(c.unit), std::string::npos) << reading.message;
    EXPECT_EQ(reading.unit, nullptr);
    // Text without a number gets this one fixed sentence, which names no units.
    if (reading.message != "Please enter a number.") {
        // Every refusal of a number's unit names the units the field takes and its own.
        const std::string accepted = AcceptedUnitsText(DimensionOf(c.quantity));
        EXPECT_NE(reading.message.find(accepted), std::string::npos) << reading.message;
        // The field's own unit is named by its symbol, such as N/mm with a raised 2, and not by
        // the plain spelling the cases use.
        EXPECT_NE(reading.message.find(std::string("(in ") + Plain(c.shown).symbol + ")"), std::string::npos)
            << reading.message;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Q = Quantity;

// A comma counts as the decimal sign only between digits and only once: "6,5" is 6.5, "1,2,3" is
// read as 1.2 with ",3" left over, and ",5" is no number. What follows the number has to be a unit
// as a whole, so "1 000" is 1 with the unknown unit "000". Case is ignored in units, which is why
// "5 nm" is answered as a moment, newton times metre.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadQuantityTest,
    ::testing::Values(
        // The issue's own examples.
        ReadCase{"300 mm", Q::Length, "m", true, 300.0, "mm"},
        ReadCase{"2.5 kip/ft", Q::DistributedLoad, "kN/m", true, 2.5, "kip/ft"},
        ReadCase{"210 GPa", Q::Elasticity, "N/mm^2", true, 210.0, "GPa"},
        ReadCase{"6,5 m", Q::Position, "ft", true, 6.5, "m"},
        // Without a unit: the unit shown.
        ReadCase{"6,5", Q::Position, "ft", true, 6.5, "ft"},
        ReadCase{"  -2,5e1  ", Q::Force, "kip", true, -25.0, "kip"},
        ReadCase{"+4", Q::Force, "kN", true, 4.0, "kN"},
        ReadCase{".5", Q::Length, "m", true, 0.5, "m"},
        ReadCase{"3.", Q::Length, "m", true, 3.0, "m"},
        ReadCase{"0x10", Q::Length, "m", true, 16.0, "m"},
        // Spellings.
        ReadCase{"5kN", Q::Force, "kip", true, 5.0, "kN"},
        ReadCase{"5 KN", Q::Force, "kip", true, 5.0, "kN"},
        ReadCase{"12 KNm", Q::Moment, "kip-ft", true, 12.0, "kNm"},
        ReadCase{"3 kN m", Q::Moment, "kip-ft", true, 3.0, "kNm"},
        ReadCase{"3 kN\u00b7m", Q::Moment, "kip-ft", true, 3.0, "kNm"},
        ReadCase{"4 kip-ft", Q::Moment, "kNm", true, 4.0, "kip-ft"},
        ReadCase{"4 ft*kip", Q::Moment, "kNm", true, 4.0, "kip-ft"},
        ReadCase{"4 lb-in", Q::Moment, "kNm", true, 4.0, "lbf-in"},
        ReadCase{"1 N/mm2", Q::Elasticity, "ksi", true, 1.0, "N/mm^2"},
        ReadCase{"1 N / mm\u00b2", Q::Elasticity, "ksi", true, 1.0, "N/mm^2"},
        ReadCase{"1 mpa", Q::Elasticity, "ksi", true, 1.0, "MPa"},
        ReadCase{"30 kPa", Q::Elasticity, "ksi", true, 30.0, "kN/m^2"},
        ReadCase{"8360 cm^4", Q::Inertia, "in^4", true, 8360.0, "cm^4"},
        ReadCase{"8360 cm4", Q::Inertia, "in^4", true, 8360.0, "cm^4"},
        ReadCase{"510 in\u2074", Q::Inertia, "cm^4", true, 510.0, "in^4"},
        ReadCase{"15 in2", Q::Area, "cm^2", true, 15.0, "in^2"},
        ReadCase{"2 klf", Q::DistributedLoad, "kN/m", true, 2.0, "kip/ft"},
        ReadCase{"200 plf", Q::DistributedLoad, "kN/m", true, 200.0, "lbf/ft"},
        ReadCase{"50 kip/in", Q::Stiffness, "kN/m", true, 50.0, "kip/in"},
        ReadCase{"5 inch", Q::Position, "m", true, 5.0, "in"},
        ReadCase{"1000 kip-ft/rad", Q::RotationalStiffness, "kNm/rad", true, 1000.0, "kip-ft/rad"},
        ReadCase{"2 mrad", Q::Slope, "rad", true, 2.0, "mrad"},
        // Numbers that are not finite are read as the conversion reads them: the checks
        // after the field refuse them with their own words.
        ReadCase{"inf", Q::Force, "kN", true, kInf, "kN"},
        ReadCase{"-inf kip", Q::Force, "kN", true, -kInf, "kip"},
        ReadCase{"1e400", Q::Position, "m", true, kInf, "m"},
        ReadCase{"nan", Q::DistributedLoad, "kN/m", true, kNaN, "kN/m"},
        // No number at all.
        ReadCase{"", Q::Length, "m", false, 0.0, "Please enter a number."},
        ReadCase{"   ", Q::Length, "m", false, 0.0, "Please enter a number."},
        ReadCase{"abc", Q::Length, "m", false, 0.0, "Please enter a number."},
        ReadCase{"m 5", Q::Length, "m", false, 0.0, "Please enter a number."},
        ReadCase{",5", Q::Length, "m", false, 0.0, "Please enter a number."},
        ReadCase{"-", Q::Length, "m", false, 0.0, "Please enter a number."},
        // A unit of another dimension.
        ReadCase{"5 kN", Q::Length, "m", false, 0.0, "\"kN\" is a unit of force, not of length."},
        ReadCase{"5 kN/m", Q::Force, "kN", false, 0.0, "\"kN/m\" is a unit of force per length, not of force."},
        ReadCase{"5 m", Q::Elasticity, "N/mm^2", false, 0.0, "\"m\" is a unit of length, not of stress."},
        ReadCase{"5 kNm", Q::RotationalStiffness, "kNm/rad", false, 0.0, "of moment, not of moment per angle"},
        ReadCase{"5 mm", Q::Inertia, "cm^4", false, 0.0, "of length, not of second moment of area"},
        // Anything else after the number (the reading of the number at the start of the
        // text alone took "12abc" as 12).
        ReadCase{"12abc", Q::Length, "m", false, 0.0, "\"abc\" is not a unit of length."},
        ReadCase{"2.5abc", Q::Force, "kN", false, 0.0, "\"abc\" is not a unit of force."},
        ReadCase{"1e", Q::Length, "m", false, 0.0, "\"e\" is not a unit"},
        ReadCase{"12,abc", Q::Length, "m", false, 0.0, "\",abc\""},
        ReadCase{"2, 5", Q::Length, "m", false, 0.0, "\", 5\""},
        ReadCase{"1.5,3", Q::Length, "m", false, 0.0, "\",3\""},
        ReadCase{"1,2,3", Q::Length, "m", false, 0.0, "\",3\""},
        ReadCase{"1 000", Q::Force, "kN", false, 0.0, "\"000\""},  // no thousands separators
        ReadCase{"1.000,5", Q::Force, "kN", false, 0.0, "\",5\""},
        ReadCase{"5 m m", Q::Length, "m", false, 0.0, "\"m m\" is not a unit"},
        ReadCase{"5 m 3", Q::Length, "m", false, 0.0, "\"m 3\""},
        ReadCase{"5 m.", Q::Length, "m", false, 0.0, "\"m.\""},
        ReadCase{"5 kN/", Q::DistributedLoad, "kN/m", false, 0.0, "\"kN/\""},
        ReadCase{"5 mm mm", Q::Length, "m", false, 0.0, "\"mm mm\""},
        ReadCase{"5 5", Q::Length, "m", false, 0.0, "\"5\""},
        ReadCase{"5 nm", Q::Length, "m", false, 0.0, "\"nm\" is a unit of moment, not of length."}));

// Every unit of every quantity: a model number shown in that unit as its shortest text reads
// back as that very number, alone in a field showing the unit and, followed by each of its
// spellings, in a field showing the model's unit; taken to the model it is the number it
// was, within 2 ulps. A unit of any other dimension is refused with the units it takes.
TEST(TypedUnits, EveryUnitOfEveryQuantityRoundTripsThroughItsText)
{
    const double values[] = {1.0, 0.3, 1.0 / 3.0, 2.1e8, 8.36e-5, -17.25, 6.096, 1e-7};
    for (Quantity quantity : AllQuantities()) {
        const Dimension dimension = DimensionOf(quantity);
        const Unit& model = ModelUnitOf(dimension);
        for (const Unit* unit : UnitsOf(dimension)) {
            SCOPED_TRACE(std::string(QuantityInWords(quantity)) + " in " + unit->plain);
            std::vector<std::string> spellings{unit->symbol, unit->plain};
            // A unit may have no further spellings, in which case the pointer is null and an empty
            // text stands in for it.
            std::istringstream others(unit->spellings != nullptr ? unit->spellings : "");
            for (std::string spelling; others >> spelling;) spellings.push_back(spelling);
            for (double v : values) {
                const double shown = FromModel(v, *unit);
                char digits[32];
                // to_chars writes the shortest digits that read back as the same double and puts
                // no zero byte behind them, so the string is built from the start and the end
                // pointer. Such a text has at most 24 characters and fits in 32.
                const std::string text(digits, std::to_chars(digits, digits + sizeof digits, shown).ptr);
                // Without a unit the number has to be taken in the unit the field shows.
                const QuantityReading alone = ReadQuantity(text, quantity, *unit);
                ASSERT_TRUE(alone.ok) << text << ": " << alone.message;
                // Equality is right here: the shortest text stands for exactly one double, so
                // reading it may lose nothing. Rounding comes in only with the conversion to the
                // model below.
                EXPECT_EQ(alone.value, shown) << text;
                EXPECT_EQ(alone.unit, unit);
                const double back = ToModel(alone.value, *alone.unit);
                EXPECT_LE(std::abs(back - v), 4.5e-16 * std::abs(v)) << text;
                for (const std::string& spelling : spellings) {
                    // The field now shows the model's unit, so the right unit can come only from
                    // the spelling behind the number.
                    const QuantityReading typed = ReadQuantity(text + " " + spelling, quantity, model);
                    ASSERT_TRUE(typed.ok) << text << " " << spelling << ": " << typed.message;
                    EXPECT_EQ(typed.unit, unit) << spelling;
                    EXPECT_EQ(typed.value, shown) << spelling;
                }
            }
            for (const Unit& foreign : AllUnits()) {
                // Left out are units of the same dimension and those whose name can also be read
                // as a unit of this dimension, which would rightly be accepted.
                if (foreign.dimension == dimension || FindUnit(foreign.plain, dimension) != nullptr) continue;
                const QuantityReading refused = ReadQuantity(std::string("5 ") + foreign.plain, quantity, *unit);
                EXPECT_FALSE(refused.ok) << foreign.plain;
                // The refusal has to name the unit the field shows, whatever unit was typed.
                EXPECT_NE(refused.message.find(unit->symbol), std::string::npos) << refused.message;
            }
        }
    }
}

// --- the presets ------------------------------------------------------------------------

std::string SymbolsOf(const UnitSystem& system)
{
    std::string symbols;
    for (Quantity q : {Q::Position, Q::Force, Q::Moment, Q::DistributedLoad, Q::Elasticity, Q::Inertia, Q::Area,
                       Q::Displacement, Q::Slope, Q::Stiffness, Q::RotationalStiffness}) {
        if (!symbols.empty()) symbols += " / ";
        symbols += system.Of(q).symbol;
    }
    return symbols;
}

TEST(UnitSystem, PresetsAreTheFourSetsAndTheModelUnits)
{
    // Position and length / force / moment / distributed load / E / I / A / displacement /
    // slope / spring / rotational spring.
    EXPECT_EQ(SymbolsOf(UnitSystem()),
              "m / kN / kNm / kN/m / N/mm\u00b2 / cm\u2074 / cm\u00b2 / mm / rad / kN/m / kNm/rad");
    EXPECT_EQ(SymbolsOf(UnitSystem::OfPreset(UnitPreset::NewtonMillimetre)),
              "mm / N / N\u00b7mm / N/mm / N/mm\u00b2 / mm\u2074 / mm\u00b2 / mm / rad / N/mm / N\u00b7mm/rad");
    EXPECT_EQ(SymbolsOf(UnitSystem::OfPreset(UnitPreset::KipFoot)),
              "ft / kip / kip\u00b7ft / kip/ft / ksi / in\u2074 / in\u00b2 / in / rad / kip/in / kip\u00b7ft/rad");
    EXPECT_EQ(SymbolsOf(UnitSystem::OfPreset(UnitPreset::KipInch)),
              "in / kip / kip\u00b7in / kip/in / ksi / in\u2074 / in\u00b2 / in / rad / kip/in / kip\u00b7in/rad");
    EXPECT_EQ(SymbolsOf(UnitSystem::ModelUnits()),
              "m / kN / kNm / kN/m / kN/m\u00b2 / m\u2074 / m\u00b2 / m / rad / kN/m / kNm/rad");
    for (const UnitPresetDescription& preset : AllUnitPresets()) {
        const UnitSystem system = UnitSystem::OfPreset(preset.preset);
        // Both quantities have to point to the same entry of the table, so no preset shows
        // positions and lengths in different units.
        EXPECT_EQ(&system.Of(Q::Position), &system.Of(Q::Length)) << preset.title;
        // Finding the preset back from its units also shows that no two presets hold the same set,
        // since one of them would then give the other's name.
        EXPECT_EQ(system.MatchingPreset(), preset.preset) << preset.title;
    }
    EXPECT_EQ(UnitSystem(), UnitSystem::OfPreset(UnitPreset::Default));
    // The model units differ from the Default preset in E, I, A and displacement, so they match no
    // preset.
    EXPECT_FALSE(UnitSystem::ModelUnits().MatchingPreset().has_value());
}

TEST(UnitSystem, CommandLineNamesThePresetsAndTheModelUnits)
{
    EXPECT_EQ(UnitSystem::OfCommandLineName("kN-m"), UnitSystem::ModelUnits());
    EXPECT_EQ(UnitSystem::OfCommandLineName("N-mm"), UnitSystem::OfPreset(UnitPreset::NewtonMillimetre));
    EXPECT_EQ(UnitSystem::OfCommandLineName("kip-ft"), UnitSystem::OfPreset(UnitPreset::KipFoot));
    EXPECT_EQ(UnitSystem::OfCommandLineName("kip-in"), UnitSystem::OfPreset(UnitPreset::KipInch));
    // These names are compared with regard to case, unlike typed units, so "kip-FT" is refused.
    // The Default preset has no name here either.
    for (const char* other : {"", "default", "Default", "kN", "kip-FT", "SI"}) {
        EXPECT_FALSE(UnitSystem::OfCommandLineName(other).has_value()) << other;
    }
}

TEST(UnitSystem, AChoiceOnTopOfAPresetFitsItsDimensionAndKeepsThroughItsText)
{
    UnitSystem system = UnitSystem::OfPreset(UnitPreset::KipFoot);
    // A unit of force does not fit a stress. Set has to say so and leave the old unit in place,
    // which the next line checks.
    EXPECT_FALSE(system.Set(Q::Elasticity, Plain("kip")));
    EXPECT_EQ(&system.Of(Q::Elasticity), &Plain("ksi"));
    EXPECT_TRUE(system.Set(Q::Elasticity, Plain("psi")));
    EXPECT_TRUE(system.Set(Q::Displacement, Plain("mm")));
    // One quantity that differs is enough for the system to count as no preset.
    EXPECT_FALSE(system.MatchingPreset().has_value());

    const std::string text = system.Text();
    EXPECT_NE(text.find("elasticity=psi"), std::string::npos) << text;
    // The text uses the plain spelling, kip-ft/rad, and not the symbol with the raised dot. It
    // lists the quantities left at the preset's units too, not just the two that were changed.
    EXPECT_NE(text.find("rotational_stiffness=kip-ft/rad"), std::string::npos) << text;
    EXPECT_EQ(UnitSystem::FromText(text), system);
    for (const UnitPresetDescription& preset : AllUnitPresets()) {
        const UnitSystem each = UnitSystem::OfPreset(preset.preset);
        EXPECT_EQ(UnitSystem::FromText(each.Text()), each) << preset.title;
    }
    // Left out: the Default unit. Wrong: nothing at all.
    EXPECT_EQ(UnitSystem::FromText(""), UnitSystem());
    EXPECT_EQ(&UnitSystem::FromText("force=kip")->Of(Q::Force), &Plain("kip"));
    EXPECT_EQ(&UnitSystem::FromText("force=kip")->Of(Q::Moment), &Plain("kNm"));
    // In order: a unit of another dimension, an unknown quantity, a unit in the wrong case, and an
    // entry without its equals sign, its unit or its name. In the last one the force alone would
    // be fine, but one bad entry refuses the whole text.
    for (const char* bad : {"force=m", "weight=kN", "force=KN", "force", "force=", "=kN", "force=kN moment=kip"}) {
        EXPECT_FALSE(UnitSystem::FromText(bad).has_value()) << bad;
    }
}

// --- a beam typed in two sets of units ----------------------------------------------------

// One beam typed field by field: the numbers as a person types them in the system's units,
// read as the dialogs read them and taken to the model's units.
struct TypedBeam {
    const char* length;
    const char* elasticity;
    const char* inertia;
    struct Object {
        ObjectKind kind;
        std::vector<const char*> fields;
    };
    std::vector<Object> objects;
};

// The beam in the model's units, ready for the analysis. values[i] holds the numbers objects[i]
// was made from, so that two beams can be compared field by field without asking each class for
// its values.
struct ModelBeam {
    double length;
    double elasticity;
    double inertia;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    std::vector<std::vector<double>> values;
};

// Reads one field and takes it to the model's unit. The unit comes from the text if it names one
// and from the system if not: in kip and ft, "20" and "240 in" both give 6.096 m. A text that is
// refused throws with the reader's message, which ends the test.
double Read(const char* text, Quantity quantity, const UnitSystem& units)
{
    const QuantityReading reading = ReadQuantity(text, quantity, units.Of(quantity));
    if (!reading.ok) throw std::runtime_error(reading.message);
    return ToModel(reading.value, *reading.unit);
}

ModelBeam Typed(const TypedBeam& beam, const UnitSystem& units)
{
    RegisterBeamClasses();
    ModelBeam model{Read(beam.length, Q::Length, units), Read(beam.elasticity, Q::Elasticity, units),
                    Read(beam.inertia, Q::Inertia, units), {}, {}};
    for (const TypedBeam::Object& object : beam.objects) {
        const KindDescription* kind = DescriptionOf(object.kind);
        std::vector<double> values;
        for (std::size_t i = 0; i < object.fields.size(); ++i) {
            // Field i of the text is read as field i of the description, so an object may not have
            // more texts than its kind has fields.
            values.push_back(Read(object.fields[i], kind->fields[i].quantity, units));
        }
        model.objects.push_back(kind->make(values));
        model.values.push_back(values);
    }
    return model;
}

// The tolerance is scaled by the larger of the two magnitudes, so the order of a and b makes no
// difference. Two zeros pass, a zero against any other number fails for a tolerance below 1, and a
// NaN fails as well.
void ExpectRelativelyNear(double a, double b, double tolerance, const std::string& what)
{
    EXPECT_LE(std::abs(a - b), tolerance * std::max(std::abs(a), std::abs(b))) << what << ": " << a << " " << b;
}

TEST(TypedUnits, ABeamInKipAndFeetIsItsTwinInKilonewtonsAndMetres)
{
    using K = ObjectKind;
    // In kip and ft, with one field typed in inches and one in kip-in, as a person might.
    const TypedBeam imperial{"30",
                             "29000",
                             "510",
                             {{K::FixedSupport, {"0"}},
                              {K::RollerSupport, {"240 in"}},
                              {K::SpringSupport, {"30", "50", "1000"}},
                              {K::PointLoad, {"8", "12"}},
                              {K::LinearDistributedLoad, {"0", "20", "1,5"}},
                              {K::VaryingDistributedLoad, {"20", "10", "0.5", "2"}},
                              {K::PointMoment, {"14", "300 kip-in"}}}};
    // The same beam in kN and m, each number the exact conversion to 17 digits.
    const TypedBeam metric{"9.144 m",
                           "199947961.50188249 kN/m2",
                           "0.00021227802705600001 m4",
                           {{K::FixedSupport, {"0 m"}},
                            {K::RollerSupport, {"6.096 m"}},
                            {K::SpringSupport, {"9.144 m", "8756.3417623238183 kN/m", "1355.8179483314004 kNm/rad"}},
                            {K::PointLoad, {"2.4384 m", "53.378659383125999 kN"}},
                            {K::LinearDistributedLoad, {"0 m", "6.096 m", "21.890854405809549 kN/m"}},
                            {K::VaryingDistributedLoad,
                             {"6.096 m", "3.048 m", "7.296951468603182 kN/m", "29.187805874412728 kN/m"}},
                            {K::PointMoment, {"4.2672 m", "33.895448708285009 kNm"}}}};
    // The field order above is the kinds' order; check it, or the test reads nonsense.
    ASSERT_EQ(DescriptionOf(K::LinearDistributedLoad)->fields[1].quantity, Q::Length);
    // A swap of these two would go unnoticed in the imperial beam, whose plain numbers would
    // simply be read as other quantities.
    ASSERT_EQ(DescriptionOf(K::LinearDistributedLoad)->fields[2].quantity, Q::DistributedLoad);

    const ModelBeam a = Typed(imperial, UnitSystem::OfPreset(UnitPreset::KipFoot));
    // Read with the kip and ft system on purpose: each metric text names its own unit, which has
    // to win over the one the field shows.
    const ModelBeam b = Typed(metric, UnitSystem::OfPreset(UnitPreset::KipFoot));
    ExpectRelativelyNear(a.length, b.length, 1e-12, "length");
    ExpectRelativelyNear(a.elasticity, b.elasticity, 1e-12, "E");
    ExpectRelativelyNear(a.inertia, b.inertia, 1e-12, "I");
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        for (std::size_t j = 0; j < a.values[i].size(); ++j) {
            // The message gives the places of the object and the field, counted from 0.
            ExpectRelativelyNear(a.values[i][j], b.values[i][j], 1e-12,
                                 "object " + std::to_string(i) + " field " + std::to_string(j));
        }
    }

    const AnalysisResult ra = BeamAnalysis::Run(a.length, a.elasticity, a.inertia, a.objects);
    const AnalysisResult rb = BeamAnalysis::Run(b.length, b.elasticity, b.inertia, b.objects);
    ASSERT_TRUE(ra.HasCurves());
    ASSERT_TRUE(rb.HasCurves());
    for (Curve curve : {Curve::ShearForce, Curve::BendingMoment, Curve::Displacement}) {
        const Extremum e = rb.Extremes(curve);
        // The differences are measured against the curve's largest magnitude. Near a place where a
        // curve crosses 0, a bound relative to the value itself would shrink to nothing. The check
        // that follows makes sure that there is a curve to compare at all.
        const double scale = std::max(std::abs(e.min), std::abs(e.max));
        ASSERT_GT(scale, 0.0);
        for (int k = 0; k <= 300; ++k) {
            // Steps of 9.144 / 300 = 0.03048 m, a tenth of a foot, so the loads and supports fall
            // on compared places: k = 80 is the point load at 8 ft and k = 140 the moment at 14
            // ft. Both sides are compared because the curves can jump there.
            const double x = b.length * k / 300.0;
            const SidedValue va = ra.ValueAt(curve, x);
            const SidedValue vb = rb.ValueAt(curve, x);
            EXPECT_LE(std::abs(va.left - vb.left), 1e-12 * scale) << x;
            EXPECT_LE(std::abs(va.right - vb.right), 1e-12 * scale) << x;
        }
    }
    ASSERT_EQ(ra.Reactions().size(), rb.Reactions().size());
    for (std::size_t i = 0; i < ra.Reactions().size(); ++i) {
        // The bounds are absolute, 2e-10 kN and 2e-9 kNm, because a reaction can have a moment of
        // 0, for which a relative bound would allow no rounding.
        EXPECT_NEAR(ra.Reactions()[i].force, rb.Reactions()[i].force, 1e-12 * 200.0);
        EXPECT_NEAR(ra.Reactions()[i].moment, rb.Reactions()[i].moment, 1e-12 * 2000.0);
    }
}

// The beam an engineer checks by hand, typed in kip and ft: simply supported over 20 ft under
// 2 kip/ft, E 29000 ksi, I 500 in^4. By hand: reactions wL/2 = 20 kip, the largest moment
// wL^2/8 = 100 kip-ft, the largest displacement 5wL^4/(384EI) = 5 (1/6 kip/in) (240 in)^4 /
// (384 29000 500 kip in^2) = 72/145 in. Read in every preset, the results are those figures
// converted by hand (1 kip = 4448.2216152605 N, 1 kip-ft = 1355817.9483314004 N-mm, 1 in =
// 25.4 mm; kN-m: 88.96443230521 kN, 135.58179483314004 kNm, 0.012612413793103448 m) to
// 1e-12, where a slip of the scale (forces a thousand times off) cannot hide.
TEST(TypedUnits, AKipAndFootBeamGivesTheHandCalculationInEveryPreset)
{
    const UnitSystem kipFoot = UnitSystem::OfPreset(UnitPreset::KipFoot);
    std::vector<std::unique_ptr<ObjectCast>> objects;
    RegisterBeamClasses();
    // Reads the texts of one object in kip and ft and appends it to the list, with the same
    // pairing of texts and fields as in Typed.
    auto make = [&](ObjectKind kind, std::vector<const char*> texts) {
        const KindDescription* description = DescriptionOf(kind);
        std::vector<double> values;
        for (std::size_t i = 0; i < texts.size(); ++i) values.push_back(Read(texts[i], description->fields[i].quantity, kipFoot));
        objects.push_back(description->make(values));
    };
    make(ObjectKind::HingedSupport, {"0"});
    make(ObjectKind::RollerSupport, {"20"});
    // The load starts at 0 and its length of 240 in is 20 ft, so it covers the whole span.
    make(ObjectKind::LinearDistributedLoad, {"0", "240 in", "2"});
    ASSERT_EQ(DescriptionOf(ObjectKind::LinearDistributedLoad)->fields[1].quantity, Q::Length);
    const AnalysisResult result = BeamAnalysis::Run(Read("20", Q::Length, kipFoot), Read("29000", Q::Elasticity, kipFoot),
                                                    Read("500", Q::Inertia, kipFoot), objects);
    ASSERT_TRUE(result.HasCurves());

    // The same four results in each system's own units. 100 kip-ft is 1200 kip-in, and the middle
    // of the span is 10 ft, 120 in, 3048 mm or 3.048 m.
    const struct {
        UnitSystem units;
        double reaction;
        double moment;
        double displacement;
        double midspan;  // the position of the largest moment
    } cases[] = {
        {kipFoot, 20.0, 100.0, 72.0 / 145.0, 10.0},
        {UnitSystem::OfPreset(UnitPreset::KipInch), 20.0, 1200.0, 72.0 / 145.0, 120.0},
        {UnitSystem::OfPreset(UnitPreset::NewtonMillimetre), 88964.43230521, 135581794.83314004, 12.612413793103448, 3048.0},
        {UnitSystem::ModelUnits(), 88.96443230521, 135.58179483314004, 0.012612413793103448, 3.048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units.Of(Q::Force).plain + std::string(" ") + c.units.Of(Q::Position).plain);
        // Takes a result from the model's units to those of the case, the way it would be
        // displayed. The analysis itself ran only once, so the cases differ in nothing but this
        // conversion.
        auto shown = [&c](double value, Quantity quantity) { return FromModel(value, c.units.Of(quantity)); };
        ASSERT_EQ(result.Reactions().size(), 2u);
        // The load is symmetric, so both supports carry the same 20 kip and one figure serves for
        // the two.
        for (const Reaction& r : result.Reactions()) ExpectRelativelyNear(shown(r.force, Q::Force), c.reaction, 1e-12, "reaction");
        const Extremum moment = result.Extremes(Curve::BendingMoment);
        ExpectRelativelyNear(shown(moment.max, Q::Moment), c.moment, 1e-12, "moment");
        // The place is held to 1e-6 only, because the moment curve is flat at its top. A step of
        // 1e-6 of half the span lowers the moment by just 1e-12 of its value, so the largest value
        // cannot fix the place more sharply.
        EXPECT_NEAR(shown(moment.maxAt, Q::Position), c.midspan, 1e-6 * c.midspan);
        const Extremum displacement = result.Extremes(Curve::Displacement);
        // Takes the larger magnitude of the two extremes, so the check does not depend on which
        // direction counts as positive.
        ExpectRelativelyNear(shown(std::max(std::abs(displacement.min), std::abs(displacement.max)), Q::Displacement),
                             c.displacement, 1e-12, "displacement");
    }
}

}  // namespace
}  // namespace stavon
