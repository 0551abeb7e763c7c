#include "app/resulttexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "document/analysisresult.h"
#include "platform/valuetext.h"

namespace stavon {

namespace {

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
    return std::abs(v.left - v.right) > 1e-9 * std::max({1.0, std::abs(v.left), std::abs(v.right)});
}

QString SidedText(SidedValue v, double factor)
{
    if (!Jumps(v)) return SignificantText(v.right * factor);
    return SignificantText(v.left * factor) + QStringLiteral(" | ") + SignificantText(v.right * factor);
}

}  // namespace

QString SignificantText(double value, int digits)
{
    // The same text as the picture's value labels round (one number format for both).
    return QString::fromStdString(SignificantDigits(value, digits));
}

QString FullText(double value)
{
    if (value == 0.0) return QStringLiteral("0");
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString TextAtScale(double value, double scale)
{
    if (!(scale > 0.0) || !std::isfinite(scale)) return SignificantText(value);
    const int exponent = static_cast<int>(std::floor(std::log10(scale)));
    const int decimals = std::clamp(3 - exponent, 0, 300);
    return WithoutNegativeZero(QString::number(value, 'f', decimals));
}

QString ProbeText(const AnalysisResult& result, double x)
{
    return QStringLiteral("x = %1 m   shear %2 kN   moment %3 kNm   slope %4 rad   displacement %5 mm")
        .arg(SignificantText(x), SidedText(result.ValueAt(Curve::ShearForce, x), 1.0),
             SidedText(result.ValueAt(Curve::BendingMoment, x), 1.0), SidedText(result.SlopeAt(x), 1.0),
             SidedText(result.ValueAt(Curve::Displacement, x), 1000.0));
}

}  // namespace stavon
