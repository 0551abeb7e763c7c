/*
 * Turns a document's shown results into rows and text for display and for the clipboard.
 * ShownResultRows picks between the rows of a single result and those of EnvelopeRows;
 * ShownResultCopyText starts from the same rows and appends the envelope's curves, while
 * EnvelopeProbeText samples the envelope at one place. An envelope names its governing
 * combinations by index, so the list passed beside it must be the one those indices refer to.
 * Values are converted to the shown unit only when a row or text is made.
 */
#include "app/enveloperows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/resulttexts.h"
#include "document/analysisresult.h"
#include "document/curvescsv.h"
#include "document/document.h"
#include "document/envelope.h"
#include "document/exportformat.h"
#include "document/kinddescription.h"
#include "document/loadcases.h"

namespace stavon {

namespace {

// The step of the curve table on the clipboard (m), the export's default.
constexpr double kCopyStep = 0.1;

// An index outside the list, negative ones included, gives an empty name, so the value is still
// shown, just without a governing combination.
QString NameOf(const std::vector<Combination>& combinations, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= combinations.size()) return {};
    return QString::fromStdString(combinations[static_cast<std::size_t>(index)].name);
}

// Only the text is made from Cleaned(value, scale); the row's number is the value as it came,
// converted to the shown unit. Cleaning runs before the conversion because value and scale are
// both still in the internal unit.
ResultsPane::Row ValueRow(const QString& quantity, double position, double value, Quantity unit, double scale,
                          const QString& by, const QString& quantityTip = {})
{
    ResultsPane::Row row{quantity, position, ShownValue(value, unit), ShownUnit(unit),
                         SignificantText(ShownValue(Cleaned(value, scale), unit))};
    row.quantityTip = quantityTip;
    row.by = by;
    return row;
}

struct CurveRows {
    EnvelopeQuantity quantity;
    const char* name;
    Quantity unit;
    const char* diagram;
};
// The order here is the order of the curve rows, and each entry gives two of them, max then min.
constexpr CurveRows kCurves[] = {
    {EnvelopeQuantity::Shear, "Shear force", Quantity::Force, "FZ"},
    {EnvelopeQuantity::Moment, "Bending moment", Quantity::Moment, "MY"},
    {EnvelopeQuantity::Displacement, "Displacement", Quantity::Displacement, "UZ"},
};

QString RangeText(const GovernedRange& range, const std::vector<Combination>& combinations, Quantity unit)
{
    // The five texts go into one arg call, which fills the places in a single pass, so a
    // combination named "50%1" is not taken for a placeholder.
    return QStringLiteral("%1 (%2) to %3 (%4) %5")
        .arg(SignificantText(ShownValue(range.min, unit)), NameOf(combinations, range.minBy),
             SignificantText(ShownValue(range.max, unit)), NameOf(combinations, range.maxBy), ShownUnit(unit));
}

}  // namespace

std::vector<ResultsPane::Row> EnvelopeRows(const Envelope& envelope, const std::vector<Combination>& combinations)
{
    std::vector<ResultsPane::Row> rows;
    // Without curves the two text rows replace the support and curve rows altogether.
    if (!envelope.HasCurves()) {
        rows.push_back({QStringLiteral("Notice"), {}, {}, {}, QString::fromUtf8(kLoadNotFiniteNotice)});
        rows.push_back({QStringLiteral("To analyse it"), {}, {}, {}, QStringLiteral("Give every load finite numbers.")});
        return rows;
    }
    // The scales are the largest magnitudes over the whole set of supports, so they need a pass of
    // their own before the first row is made. Force ranges of -2 to 40 and 5 to 12 give a
    // forceScale of 40, against which the small reactions are cleaned too.
    double forceScale = 0.0;
    double momentScale = 0.0;
    for (const ReactionRange& r : envelope.Reactions()) {
        forceScale = std::max({forceScale, std::abs(r.force.min), std::abs(r.force.max)});
        momentScale = std::max({momentScale, std::abs(r.moment.min), std::abs(r.moment.max)});
    }
    for (const ReactionRange& r : envelope.Reactions()) {
        const QString name = SupportName(r.kind);
        rows.push_back(ValueRow(name + QStringLiteral(": force max"), r.position, r.force.max, Quantity::Force, forceScale,
                                NameOf(combinations, r.force.maxBy)));
        rows.push_back(ValueRow(name + QStringLiteral(": force min"), r.position, r.force.min, Quantity::Force, forceScale,
                                NameOf(combinations, r.force.minBy)));
        // A kind without a description counts as taking no moment and gets its force rows only.
        const KindDescription* kind = DescriptionOf(r.kind);
        const auto moment = kind != nullptr ? kind->reactionMoment : KindDescription::ReactionMoment::None;
        // Always gives moment rows even for 0 to 0. WhenTaken needs one limit other than exactly
        // zero: 0 to 5 gives both rows, 0 to 0 gives neither.
        if (moment == KindDescription::ReactionMoment::Always ||
            (moment == KindDescription::ReactionMoment::WhenTaken && (r.moment.min != 0.0 || r.moment.max != 0.0))) {
            rows.push_back(ValueRow(name + QStringLiteral(": moment max"), r.position, r.moment.max, Quantity::Moment,
                                    momentScale, NameOf(combinations, r.moment.maxBy)));
            rows.push_back(ValueRow(name + QStringLiteral(": moment min"), r.position, r.moment.min, Quantity::Moment,
                                    momentScale, NameOf(combinations, r.moment.minBy)));
        }
    }
    for (const CurveRows& c : kCurves) {
        const EnvelopeExtremum e = envelope.Extremes(c.quantity);
        // One NaN extreme drops both rows of the curve, before it can reach the scale.
        if (std::isnan(e.max) || std::isnan(e.min)) continue;
        // Both rows share the larger magnitude: with extremes of 30 and -12.5 each is cleaned
        // against 30.
        const double scale = std::max(std::abs(e.max), std::abs(e.min));
        const QString diagram = QLatin1String(c.diagram);
        rows.push_back(ValueRow(QString::fromLatin1(c.name) + QStringLiteral(" max"), e.maxAt, e.max, c.unit, scale,
                                NameOf(combinations, e.maxBy),
                                QStringLiteral("The largest value of the upper curve of the diagram %1").arg(diagram)));
        rows.push_back(ValueRow(QString::fromLatin1(c.name) + QStringLiteral(" min"), e.minAt, e.min, c.unit, scale,
                                NameOf(combinations, e.minBy),
                                QStringLiteral("The smallest value of the lower curve of the diagram %1").arg(diagram)));
    }
    return rows;
}

std::vector<ResultsPane::Row> ShownResultRows(const Document& document)
{
    const Envelope* envelope = document.ShownEnvelope();
    // A beam that cannot stand shows why, whatever the set.
    if (envelope == nullptr || !document.Analysis().HasCurves()) return ResultsPane::RowsOf(document.Analysis());
    return EnvelopeRows(*envelope, document.Combinations());
}

QString ShownResultCopyText(const Document& document)
{
    QString text = ResultsPane::TabSeparatedText(ShownResultRows(document));
    const Envelope* envelope = document.ShownEnvelope();
    // These are the cases in which the rows hold a single result or a notice, so there are no
    // envelope curves to append.
    if (envelope == nullptr || !envelope->HasCurves() || !document.Analysis().HasCurves()) return text;
    const ExportFormat format = ShownExportFormat();
    std::string curves = EnvelopeCsv(*envelope, document.BeamLength(), kCopyStep, format);
    // When the fixed step gives no text, one more try uses a thousandth of the beam's length, for
    // example 0.5 m on a 500 m beam.
    if (curves.empty()) curves = EnvelopeCsv(*envelope, document.BeamLength(), document.BeamLength() / 1000.0, format);
    // The separator is asked of the same format object that wrote the text, so the replacement
    // finds what the export put between the columns.
    std::replace(curves.begin(), curves.end(), format.FieldSeparator(), '\t');
    return text + QLatin1Char('\n') + QString::fromStdString(curves);
}

QString EnvelopeProbeText(const Envelope& envelope, const std::vector<Combination>& combinations, double x)
{
    struct Part {
        EnvelopeQuantity quantity;
        const char* name;
        Quantity unit;
    };
    // Slope is listed here although EnvelopeRows has no row for it; the order is that of the text.
    static constexpr Part kParts[] = {{EnvelopeQuantity::Shear, "shear", Quantity::Force},
                                      {EnvelopeQuantity::Moment, "moment", Quantity::Moment},
                                      {EnvelopeQuantity::Slope, "slope", Quantity::Slope},
                                      {EnvelopeQuantity::Displacement, "displacement", Quantity::Displacement}};
    QString text = QStringLiteral("x = %1 %2").arg(SignificantText(ShownValue(x, Quantity::Position)), ShownUnit(Quantity::Position));
    for (const Part& part : kParts) {
        const std::optional<GovernedRange> range = envelope.SampleAt(part.quantity, x);
        // A quantity without a range at x is left out and the others still follow, so the text may
        // be the place alone.
        if (!range) continue;
        text += QStringLiteral("   %1 %2").arg(QLatin1String(part.name), RangeText(*range, combinations, part.unit));
    }
    return text;
}

}  // namespace stavon
