/*
 * Builds a constant table of units from exact whole-number ratios at compile time, then answers
 * lookups and conversions from it. Text typed by a person is first reduced by ReadUnitSpelling and
 * then compared without regard to case, while UnitByPlainName wants the exact plain name. The
 * lookups hand out pointers or references into the one table, so a unit's address serves as its
 * identity. The order of the table carries meaning: the first entry of a dimension is its model
 * unit, and a search ends at the first match.
 */
#include "document/unit.h"

#include <cctype>
#include <cstdint>

namespace stavon {

namespace {

// An exact ratio of whole numbers, for deriving the factors at compile time.
struct Ratio {
    std::uint64_t numerator;
    std::uint64_t denominator;
};

// Euclid's algorithm. When a is smaller than b, the first pass merely swaps them: (254, 10000)
// becomes (10000, 254) and ends at 2. At least one argument must be nonzero, because operator*
// divides by the result.
constexpr std::uint64_t Gcd(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// A product that does not fit stops the compilation (a throw is no constant expression).
constexpr std::uint64_t Product(std::uint64_t a, std::uint64_t b)
{
    // Unsigned multiplication wraps silently, so dividing back shows whether anything was lost.
    // The test for zero keeps that division valid.
    if (a != 0 && (a * b) / a != b) throw "a unit factor does not fit in 64 bits";
    return a * b;
}

constexpr Ratio operator*(Ratio a, Ratio b)
{
    // Reduced crosswise first, so the result is in lowest terms and as small as it can be.
    const std::uint64_t g1 = Gcd(a.numerator, b.denominator);
    // For kKip this takes 1000 out of both 1000 and 10^16, leaving 44482216152605 / 10^13 before
    // anything is multiplied.
    const std::uint64_t g2 = Gcd(b.numerator, a.denominator);
    return {Product(a.numerator / g1, b.numerator / g2), Product(a.denominator / g2, b.denominator / g1)};
}

// Multiplies by the reciprocal, so b must not be zero. N/mm comes out as (1/1000) * (1000/1) =
// 1/1, the same size as the model's kN/m.
constexpr Ratio operator/(Ratio a, Ratio b)
{
    return a * Ratio{b.denominator, b.numerator};
}

// A whole number as a double; one a double cannot hold exactly stops the compilation.
constexpr double Exactly(std::uint64_t value)
{
    const auto held = static_cast<double>(value);
    // Casting back reveals rounding. Size alone does not decide: 10^16 lies above 2^53 but passes,
    // since it is 2^16 times 5^16 and 5^16 fits in the mantissa.
    if (static_cast<std::uint64_t>(held) != value) throw "a unit factor is not held exactly by a double";
    return held;
}

// The definitions, in the model's units (m, kN, rad).
constexpr Ratio kOne{1, 1};
constexpr Ratio kThousandth{1, 1000};
constexpr Ratio kMetre = kOne;
constexpr Ratio kCentimetre{1, 100};
constexpr Ratio kMillimetre{1, 1000};
constexpr Ratio kInch{254, 10000};
constexpr Ratio kFoot{3048, 10000};
constexpr Ratio kKilonewton = kOne;
constexpr Ratio kNewton{1, 1000};
// Thirteen decimals of a newton, and three more powers of ten to reach kN, give the denominator
// 10^16.
constexpr Ratio kPoundForce{44482216152605, 10000000000000000};  // 4.4482216152605 N
constexpr Ratio kKip = kPoundForce * Ratio{1000, 1};
constexpr Ratio kRadian = kOne;

constexpr Ratio Square(Ratio a)
{
    return a * a;
}

// The further spellings must already be in reduced form, because Spells compares them as they
// stand; only symbol and plain are reduced there.
constexpr Unit Make(const char* symbol, const char* plain, Dimension dimension, Ratio factor,
                    const char* spellings = "")
{
    return {symbol, plain, dimension, Exactly(factor.numerator), Exactly(factor.denominator), spellings};
}

using D = Dimension;

// Within a dimension the entry with factor 1/1 that is the model's unit must stay first, as
// ModelUnitOf relies on it. Plain names must stay unique, because UnitByPlainName stops at the
// first one that is equal.
constexpr Unit kUnits[] = {
    Make("m", "m", D::Length, kMetre, "metre meter"),
    Make("cm", "cm", D::Length, kCentimetre),
    Make("mm", "mm", D::Length, kMillimetre),
    Make("ft", "ft", D::Length, kFoot, "foot feet"),
    Make("in", "in", D::Length, kInch, "inch inches"),

    Make("kN", "kN", D::Force, kKilonewton),
    Make("N", "N", D::Force, kNewton),
    Make("kip", "kip", D::Force, kKip, "kips"),
    Make("lbf", "lbf", D::Force, kPoundForce, "lb lbs"),

    Make("kNm", "kNm", D::Moment, kKilonewton * kMetre, "kN·m"),
    Make("N·m", "N-m", D::Moment, kNewton * kMetre, "Nm"),
    Make("N·mm", "N-mm", D::Moment, kNewton * kMillimetre, "Nmm"),
    Make("kip·ft", "kip-ft", D::Moment, kKip * kFoot, "k·ft ft·kip"),
    Make("kip·in", "kip-in", D::Moment, kKip * kInch, "k·in in·kip"),
    Make("lbf·ft", "lbf-ft", D::Moment, kPoundForce * kFoot, "lb·ft ft·lb ft·lbf"),
    Make("lbf·in", "lbf-in", D::Moment, kPoundForce * kInch, "lb·in in·lb in·lbf"),

    Make("kN/m", "kN/m", D::ForcePerLength, kKilonewton / kMetre),
    Make("N/mm", "N/mm", D::ForcePerLength, kNewton / kMillimetre),
    Make("N/m", "N/m", D::ForcePerLength, kNewton / kMetre),
    Make("kN/mm", "kN/mm", D::ForcePerLength, kKilonewton / kMillimetre),
    Make("kip/ft", "kip/ft", D::ForcePerLength, kKip / kFoot, "klf k/ft"),
    Make("kip/in", "kip/in", D::ForcePerLength, kKip / kInch, "k/in"),
    Make("lbf/ft", "lbf/ft", D::ForcePerLength, kPoundForce / kFoot, "lb/ft plf"),
    Make("lbf/in", "lbf/in", D::ForcePerLength, kPoundForce / kInch, "lb/in pli"),

    Make("kNm/rad", "kNm/rad", D::MomentPerAngle, kKilonewton * kMetre / kRadian, "kN·m/rad"),
    Make("N·mm/rad", "N-mm/rad", D::MomentPerAngle, kNewton * kMillimetre / kRadian, "Nmm/rad"),
    Make("N·m/rad", "N-m/rad", D::MomentPerAngle, kNewton * kMetre / kRadian, "Nm/rad"),
    Make("kip·ft/rad", "kip-ft/rad", D::MomentPerAngle, kKip * kFoot / kRadian, "k·ft/rad"),
    Make("kip·in/rad", "kip-in/rad", D::MomentPerAngle, kKip * kInch / kRadian, "k·in/rad"),

    Make("kN/m²", "kN/m^2", D::Stress, kKilonewton / Square(kMetre), "kPa"),
    Make("N/mm²", "N/mm^2", D::Stress, kNewton / Square(kMillimetre)),
    Make("MPa", "MPa", D::Stress, kNewton / Square(kMillimetre)),
    Make("GPa", "GPa", D::Stress, kKilonewton / Square(kMillimetre)),
    Make("kN/cm²", "kN/cm^2", D::Stress, kKilonewton / Square(kCentimetre)),
    Make("ksi", "ksi", D::Stress, kKip / Square(kInch), "kip/in2"),
    Make("psi", "psi", D::Stress, kPoundForce / Square(kInch), "lbf/in2 lb/in2"),

    Make("m⁴", "m^4", D::SecondMomentOfArea, Square(Square(kMetre))),
    Make("cm⁴", "cm^4", D::SecondMomentOfArea, Square(Square(kCentimetre))),
    Make("mm⁴", "mm^4", D::SecondMomentOfArea, Square(Square(kMillimetre))),
    Make("in⁴", "in^4", D::SecondMomentOfArea, Square(Square(kInch))),
    Make("ft⁴", "ft^4", D::SecondMomentOfArea, Square(Square(kFoot))),

    Make("m²", "m^2", D::Area, Square(kMetre)),
    Make("cm²", "cm^2", D::Area, Square(kCentimetre)),
    Make("mm²", "mm^2", D::Area, Square(kMillimetre)),
    Make("in²", "in^2", D::Area, Square(kInch)),
    Make("ft²", "ft^2", D::Area, Square(kFoot)),

    Make("rad", "rad", D::Angle, kRadian),
    Make("mrad", "mrad", D::Angle, kRadian * kThousandth),
};

bool IsLetterOrDigit(char c)
{
    // The cast matters for bytes of UTF-8 text: passing a negative char to the cctype functions is
    // undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Expects a spelling that ReadUnitSpelling has already reduced and that is not empty. Symbol and
// plain name meet in the same form: "N/mm²" and "N/mm^2" both become "N/mm2".
bool Spells(const Unit& unit, std::string_view spelling)
{
    if (SameIgnoringCase(ReadUnitSpelling(unit.symbol), spelling)) return true;
    if (SameIgnoringCase(ReadUnitSpelling(unit.plain), spelling)) return true;
    std::string_view rest = unit.spellings;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        // For the last word space is npos, and substr then takes all that is left.
        if (SameIgnoringCase(rest.substr(0, space), spelling)) return true;
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace

std::span<const Unit> AllUnits()
{
    return kUnits;
}

std::vector<const Unit*> UnitsOf(Dimension dimension)
{
    std::vector<const Unit*> units;
    for (const Unit& unit : kUnits) {
        if (unit.dimension == dimension) units.push_back(&unit);
    }
    return units;
}

const Unit& ModelUnitOf(Dimension dimension)
{
    for (const Unit& unit : kUnits) {
        if (unit.dimension == dimension) return unit;  // the first of its dimension
    }
    // Reached only for a dimension without an entry in the table.
    return kUnits[0];
}

const Unit* UnitByPlainName(std::string_view plain)
{
    for (const Unit& unit : kUnits) {
        if (plain == unit.plain) return &unit;
    }
    return nullptr;
}

// Separators are not written when met but remembered in flags, and joinProduct settles them once
// the next character is kept. Space at either end therefore vanishes: " kip - ft " gives "kip·ft".
std::string ReadUnitSpelling(std::string_view typed)
{
    // "·" and "⋅" in UTF-8, and the superscript digits 2, 3, 4.
    static constexpr std::string_view kMiddleDot = "\u00b7";
    static constexpr std::string_view kDotOperator = "\u22c5";
    static constexpr std::string_view kSuperscripts[] = {"\u00b2", "\u00b3", "\u2074"};

    std::string spelling;
    bool spaceBefore = false;    // white space since the last character kept
    bool productBefore = false;  // a product sign since the last character kept
    bool afterSlash = false;
    std::size_t i = 0;
    auto joinProduct = [&]() -> bool {
        // A space or product sign between two letters or digits is a product.
        if (productBefore && (spelling.empty() || afterSlash)) return false;
        // However long the run of spaces around a product sign, one dot is written. After a slash
        // none is, so "kN / m" becomes "kN/m".
        if ((spaceBefore || productBefore) && !spelling.empty() && !afterSlash) spelling += kMiddleDot;
        spaceBefore = productBefore = afterSlash = false;
        return true;
    };
    while (i < typed.size()) {
        const std::string_view rest = typed.substr(i);
        const char c = typed[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            spaceBefore = true;
            ++i;
            continue;
        }
        if (c == '*' || c == '.' || c == '-' || rest.starts_with(kMiddleDot) || rest.starts_with(kDotOperator)) {
            // A second product sign with nothing but space since the first, as in "kip--ft", is
            // refused.
            if (productBefore) return {};
            productBefore = true;
            i += c == '*' || c == '.' || c == '-' ? 1 : rest.starts_with(kMiddleDot) ? kMiddleDot.size() : kDotOperator.size();
            continue;
        }
        if (c == '/') {
            // A slash needs something before it and may not follow a product sign or another slash
            // directly. The space before it is forgotten below, or it would turn into a product.
            if (productBefore || spelling.empty() || afterSlash) return {};
            spelling += '/';
            spaceBefore = false;
            afterSlash = true;
            ++i;
            continue;
        }
        if (c == '^') {
            // The power must touch the character it belongs to, so "mm^2" is read and "mm ^2" is
            // not. Dropping the caret gives the same result as typing "mm2".
            if (i + 1 >= typed.size() || !std::isdigit(static_cast<unsigned char>(typed[i + 1])) ||
                spaceBefore || productBefore || spelling.empty() || afterSlash) {
                return {};
            }
            spelling += typed[i + 1];
            i += 2;
            continue;
        }
        bool superscript = false;
        for (int power = 0; power < 3; ++power) {
            if (!rest.starts_with(kSuperscripts[power])) continue;
            if (spaceBefore || productBefore || spelling.empty() || afterSlash) return {};
            // The index in kSuperscripts gives the digit: 0 is '2', 1 is '3', 2 is '4'.
            spelling += static_cast<char>('2' + power);
            i += kSuperscripts[power].size();
            superscript = true;
            break;
        }
        if (superscript) continue;
        if (!joinProduct()) return {};
        spelling += c;
        ++i;
        // Other ASCII signs, such as '%', make the text impossible. Bytes from 0x80 up are kept,
        // so that other UTF-8 characters pass through whole and are left to the table search.
        if (!IsLetterOrDigit(c) && static_cast<unsigned char>(c) < 0x80) return {};
    }
    // A product sign or slash still waiting for its right-hand side makes the text incomplete;
    // trailing space alone does not.
    if (productBefore || afterSlash) return {};
    return spelling;
}

const Unit* FindUnit(std::string_view typed, Dimension dimension)
{
    const std::string spelling = ReadUnitSpelling(typed);
    // Covers blank text as well as text that could not be read.
    if (spelling.empty()) return nullptr;
    for (const Unit& unit : kUnits) {
        // The dimension is part of the match: "in" is found as a length but gives null when a
        // force is asked for.
        if (unit.dimension == dimension && Spells(unit, spelling)) return &unit;
    }
    return nullptr;
}

const Unit* FindAnyUnit(std::string_view typed)
{
    const std::string spelling = ReadUnitSpelling(typed);
    if (spelling.empty()) return nullptr;
    for (const Unit& unit : kUnits) {
        if (Spells(unit, spelling)) return &unit;
    }
    return nullptr;
}

// Multiplies before dividing, so that both factors enter exactly. 12 in gives 12 * 254 / 10000 =
// 3048 / 10000, the very division that 1 ft makes; a factor such as 0.0254 would already be
// rounded. Units are pure ratios here, with no room for an offset.
double ToModel(double value, const Unit& unit)
{
    return value * unit.numerator / unit.denominator;
}

double FromModel(double value, const Unit& unit)
{
    return value * unit.denominator / unit.numerator;
}

double Convert(double value, const Unit& from, const Unit& to)
{
    // Compares addresses, not contents, so a copy of a table entry misses this shortcut. It spares
    // the number a round trip that could change its last digit.
    if (&from == &to) return value;
    // For example, 2 ft is 2 * 3048 / 10000 = 0.6096 m, and 0.6096 * 10000 / 254 is 24 in.
    return FromModel(ToModel(value, from), to);
}

const char* UnitInWords(const Unit& unit)
{
    static constexpr struct {
        const char* plain;
        const char* words;
    } kLengthWords[] = {{"m", "metres"}, {"cm", "centimetres"}, {"mm", "millimetres"}, {"ft", "feet"}, {"in", "inches"}};
    if (unit.dimension == Dimension::Length) {
        for (const auto& length : kLengthWords) {
            // The string_view makes this a comparison of text; two bare char pointers would be
            // compared by address.
            if (std::string_view(length.plain) == unit.plain) return length.words;
        }
    }
    return unit.symbol;
}

}  // namespace stavon
