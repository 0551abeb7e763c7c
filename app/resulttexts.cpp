/*
 * Turns numbers of the analysis into the texts shown and copied. Values arrive in model units;
 * ShownValue converts them to the unit chosen for their quantity, and ShownUnit gives the matching
 * symbol, so both need the same Quantity. SignificantText, FullText and TextAtScale then format a
 * number as it is, without converting it.
 */
#include "app/resulttexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/analysisresult.h"
#include "document/kinddescription.h"
#include "document/shownunits.h"
#include "document/unit.h"
#include "platform/valuetext.h"

namespace stavon {

namespace {

// "-0.00" becomes "0.00", while "-0.01" keeps its sign.
QString WithoutNegativeZero(QString text)
{
    if (text.startsWith(QLatin1Char('-'))) {
        bool onlyZeros = true;
        for (QChar c : text.mid(1)) onlyZeros = onlyZeros && (c == QLatin1Char('0') || c == QLatin1Char('.'));
        if (onlyZeros) text.remove(0, 1);
    }
    return text;
}

// Whether two sides of a value differ by more than rounding.
bool Jumps(SidedValue v)
{
    // The tolerance is 1e-9 up to a size of 1 and grows with the larger side beyond it: at 1000 a
    // difference up to 1e-6 is no jump.
    return std::abs(v.left - v.right) > 1e-9 * std::max({1.0, std::abs(v.left), std::abs(v.right)});
}

QString SidedText(SidedValue v, Quantity quantity)
{
    // Compared in model units, so the chosen unit does not decide whether one value or two appear.
    if (!Jumps(v)) return SignificantText(ShownValue(v.right, quantity));
    return SignificantText(ShownValue(v.left, quantity)) + QStringLiteral(" | ") +
           SignificantText(ShownValue(v.right, quantity));
}

}  // namespace

QString SignificantText(double value, int digits)
{
    // The same text as the picture's value labels round (one number format for both).
    return QString::fromStdString(SignificantDigits(value, digits));
}

QString FullText(double value)
{
    // Also true for -0.0, which to_chars would write as "-0".
    if (value == 0.0) return QStringLiteral("0");
    char buffer[32];
    // Writes the shortest text that reads back as the same double, without a terminating null,
    // hence the length taken from end.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString CopiedText(double value)
{
    QString text = FullText(value);
    if (ShownDecimalComma()) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString TextAtScale(double value, double scale)
{
    if (!(scale > 0.0) || !std::isfinite(scale)) return SignificantText(value);
    const int exponent = static_cast<int>(std::floor(std::log10(scale)));
    // Gives the scale four significant digits: 250 has exponent 2 and so one decimal, 0.05 has
    // exponent -2 and so five. From 1000 upwards no decimals remain.
    const int decimals = std::clamp(3 - exponent, 0, 300);
    return WithoutNegativeZero(QString::number(value, 'f', decimals));
}

double ShownValue(double modelValue, Quantity quantity)
{
    return FromModel(modelValue, ShownUnits().Of(quantity));
}

QString ShownUnit(Quantity quantity)
{
    return QString::fromUtf8(ShownUnits().Of(quantity).symbol);
}

QString ProbeText(const AnalysisResult& result, double x)
{
    // The first arg call fills %1 to %8, the second the two places left.
    return QStringLiteral("x = %1 %2   shear %3 %4   moment %5 %6   slope %7 %8   displacement %9 %10")
        .arg(SignificantText(ShownValue(x, Quantity::Position)), ShownUnit(Quantity::Position),
             SidedText(result.ValueAt(Curve::ShearForce, x), Quantity::Force), ShownUnit(Quantity::Force),
             SidedText(result.ValueAt(Curve::BendingMoment, x), Quantity::Moment), ShownUnit(Quantity::Moment),
             SidedText(result.SlopeAt(x), Quantity::Slope), ShownUnit(Quantity::Slope))
        .arg(SidedText(result.ValueAt(Curve::Displacement, x), Quantity::Displacement), ShownUnit(Quantity::Displacement));
}

double Cleaned(double value, double curveScale)
{
    // Value and scale must be in the same unit. Beside a scale of 10 anything up to 1e-8 reads 0;
    // with a scale of 0 nothing but zero does.
    return std::abs(value) <= 1e-9 * curveScale ? 0.0 : value;
}

QString SupportName(ObjectKind kind)
{
    const KindDescription* description = DescriptionOf(kind);
    if (description == nullptr) return QStringLiteral("Support");
    const QString title = QString::fromUtf8(description->title);
    return title.left(1) + title.mid(1).toLower();
}

}  // namespace stavon
