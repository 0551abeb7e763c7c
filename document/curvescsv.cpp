#include "document/curvescsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "document/analysisresult.h"
#include "document/envelope.h"
#include "document/unit.h"

namespace stavon {

namespace {

// Boundaries closer than this are one (the analysis leaves gaps of up to 1e-6 m).
constexpr double kSamePlace = 2e-6;

void AppendNumber(std::string* out, double value, bool decimalComma)
{
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    if (decimalComma) std::replace(buffer, end, '.', ',');
    out->append(buffer, end);
}

// One row: x and up to eight values.
struct Row {
    double x;
    std::size_t count;
    double values[8];
};

// The columns' units: the position's, then each curve's, as the format gives them.
struct Columns {
    const Unit* position;
    std::vector<const Unit*> curves;
    const ExportFormat& format;
};

// A row of model numbers, written in the columns' units (x is written as it is given:
// already in the position's unit).
void AppendRow(std::string* out, const Row& row, const Columns& columns)
{
    const bool comma = columns.format.decimalComma;
    AppendNumber(out, row.x, comma);
    for (std::size_t i = 0; i < row.count; ++i) {
        out->push_back(columns.format.FieldSeparator());
        AppendNumber(out, FromModel(row.values[i], *columns.curves[i]), comma);
    }
    out->push_back('\n');
}

// A column's title with its unit: "shear force [kN]". A slope in rad is "m/m" where both
// the positions and the displacements are in metres, as the files have always named it.
std::string ColumnTitle(const char* words, Quantity quantity, const ExportFormat& format)
{
    const Unit& unit = format.units.Of(quantity);
    const bool metres = format.units.Of(Quantity::Position).IsModelUnit() &&
                        format.units.Of(Quantity::Displacement).IsModelUnit();
    const char* shown = quantity == Quantity::Slope && unit.IsModelUnit() && metres ? "m/m" : unit.plain;
    return std::string(words) + " [" + shown + "]";
}

// The k-th multiple of step as the decimal number a person means: for a step written
// with few decimals ("0.1", "0.25") the double nearest to k times that decimal (3 steps of
// 0.1 are 0.3, not 0.30000000000000004); otherwise k * step.
class DecimalMultiples {
public:
    explicit DecimalMultiples(double step) : m_step(step)
    {
        char text[32];
        const char* end = std::to_chars(text, text + sizeof text, step, std::chars_format::scientific).ptr;
        const std::string_view written(text, static_cast<std::size_t>(end - text));
        const std::size_t mark = written.find('e');
        int exponent = 0;
        std::from_chars(written.data() + mark + (written[mark + 1] == '+' ? 2 : 1), end, exponent);
        long long mantissa = 0;
        int digits = 0;
        for (std::size_t i = 0; i < mark; ++i) {
            if (written[i] == '.') continue;
            mantissa = mantissa * 10 + (written[i] - '0');
            ++digits;
        }
        const int decimals = digits - 1 - exponent;  // step = mantissa / 10^decimals
        if (decimals <= 0 || decimals > 22) return;
        m_mantissa = mantissa;
        m_divisor = std::pow(10.0, decimals);  // exact up to 10^22
    }

    double operator()(long k) const
    {
        // Exact while k * mantissa stays within the doubles' integers.
        if (m_mantissa == 0 || static_cast<double>(k) * static_cast<double>(m_mantissa) > 9007199254740992.0) {
            return static_cast<double>(k) * m_step;
        }
        return static_cast<double>(k * m_mantissa) / m_divisor;
    }

private:
    double m_step;
    long long m_mantissa = 0;  // 0: no short decimal form, or a whole number of metres
    double m_divisor = 1.0;
};

// The largest magnitude a curve takes at its pieces' ends (its finite values only): the
// scale against which a difference between two sides is judged.
double CurveScale(const CVerlauf& curve)
{
    double scale = 0.0;
    for (const CVerlaufsstueck& p : curve) {
        for (double v : {p.K0, p.Wert(p.Stuecklaenge)}) {
            if (std::isfinite(v)) scale = std::max(scale, std::abs(v));
        }
    }
    return scale;
}

// Two sides of a boundary differ by rounding alone while every column's sides agree within
// this fraction of its scale. The analysis leaves differences of up to about 1e-14 of a curve's
// largest value where the curve is continuous (a hundred spans); a real jump below a
// billionth of it would not show in any picture either.
constexpr double kSameValue = 1e-9;

// How the rows at a boundary are written: with no scales both sides always; otherwise one
// row (the values just right of it, as a step's row has them) where every column agrees
// within kSameValue of its scale, and both sides where any column jumps.
struct BoundaryRows {
    std::vector<double> scales;  // one per column, in model units; empty: both sides always
};

// Whether the two sides of a boundary may be written as one row.
bool SidesAgree(const Row& left, const Row& right, const BoundaryRows& boundaryRows)
{
    if (boundaryRows.scales.size() < left.count) return false;
    for (std::size_t c = 0; c < left.count; ++c) {
        if (!(std::abs(left.values[c] - right.values[c]) <= kSameValue * boundaryRows.scales[c])) return false;
    }
    return true;
}

// The rows of the curves after the header, as CurvesCsv describes them: length in m, step
// in the columns' position unit.
void AppendCurveRows(std::string& out, const std::vector<const CVerlauf*>& curves, double length,
                     double step, const Columns& columns, const BoundaryRows& boundaryRows = {})
{
    const std::size_t count = std::min<std::size_t>(curves.size(), 8);

    // Inner boundaries of every curve, merged where they fall together.
    std::vector<double> boundaries;
    for (const auto* curve : curves) {
        for (std::size_t i = 1; i < curve->size(); ++i) boundaries.push_back((*curve)[i].Anfang);
    }
    std::sort(boundaries.begin(), boundaries.end());
    std::vector<double> inner;
    for (double b : boundaries) {
        if (b <= kSamePlace || b >= length - kSamePlace) continue;
        if (inner.empty() || b - inner.back() > kSamePlace) inner.push_back(b);
    }

    const Unit& position = *columns.position;
    // x in the position's unit, then in m where the curves are read.
    auto sample = [&](double shownX, double x) {
        Row row{shownX, count, {}};
        for (std::size_t c = 0; c < count; ++c) row.values[c] = CurveValueAt(*curves[c], x).value_or(0.0);
        return row;
    };
    auto sided = [&](double x, bool left) {
        Row row{FromModel(x, position), count, {}};
        for (std::size_t c = 0; c < count; ++c) {
            const SidedValue v = CurveSidedValue(*curves[c], x);
            row.values[c] = left ? v.left : v.right;
        }
        return row;
    };

    AppendRow(&out, sample(0.0, 0.0), columns);
    std::size_t next = 0;  // the next inner boundary to write
    auto writeBoundariesUpTo = [&](double x) {
        while (next < inner.size() && inner[next] <= x + kSamePlace) {
            const Row left = sided(inner[next], true);
            const Row right = sided(inner[next], false);
            if (!SidesAgree(left, right, boundaryRows)) AppendRow(&out, left, columns);
            AppendRow(&out, right, columns);
            ++next;
        }
    };
    // The steps are decimal multiples in the position's unit (every 0.5 ft), each read at its
    // place in m.
    const DecimalMultiples multiple(step);
    const long steps = static_cast<long>(std::floor(FromModel(length, position) / step));
    for (long k = 1; k <= steps; ++k) {
        const double shownX = multiple(k);
        const double x = ToModel(shownX, position);
        if (x >= length - kSamePlace) break;
        writeBoundariesUpTo(x);
        const bool atBoundary = next > 0 && std::abs(x - inner[next - 1]) <= kSamePlace;
        if (!atBoundary) AppendRow(&out, sample(shownX, x), columns);
    }
    writeBoundariesUpTo(length);
    AppendRow(&out, sample(FromModel(length, position), length), columns);
}

// The header line: x, then each column's title, separated as the format says.
std::string Header(const std::vector<std::string>& titles, const ExportFormat& format)
{
    std::string line = ColumnTitle("x", Quantity::Position, format);
    for (const std::string& title : titles) line += format.FieldSeparator() + title;
    return line + '\n';
}

// The curves' words and quantities, in the CSV's order.
constexpr const char* kCurveWords[4] = {"shear force", "bending moment", "slope", "displacement"};
constexpr Quantity kCurveQuantities[4] = {Quantity::Force, Quantity::Moment, Quantity::Slope, Quantity::Displacement};

}  // namespace

std::string CurvesCsv(const AnalysisResult& result, double step, const ExportFormat& format)
{
    if (!(step > 0.0) || !std::isfinite(step)) return {};
    std::vector<std::string> titles;
    Columns columns{&format.units.Of(Quantity::Position), {}, format};
    for (int c = 0; c < 4; ++c) {
        titles.push_back(ColumnTitle(kCurveWords[c], kCurveQuantities[c], format));
        columns.curves.push_back(&format.units.Of(kCurveQuantities[c]));
    }
    std::string out = Header(titles, format);
    if (!result.HasCurves()) return out;
    const double length = result.BeamLength();
    if (FromModel(length, *columns.position) / step > static_cast<double>(kMaxCsvRows)) return {};
    AppendCurveRows(out, {&result.ShearForce(), &result.BendingMoment(), &result.SlopePieces(), &result.Displacement()},
                    length, step, columns);
    return out;
}

std::string EnvelopeCsv(const Envelope& envelope, double length, double step, const ExportFormat& format)
{
    if (!(step > 0.0) || !std::isfinite(step)) return {};
    std::vector<std::string> titles;
    Columns columns{&format.units.Of(Quantity::Position), {}, format};
    for (int c = 0; c < 4; ++c) {
        for (const char* bound : {" min", " max"}) {
            titles.push_back(ColumnTitle((std::string(kCurveWords[c]) + bound).c_str(), kCurveQuantities[c], format));
            columns.curves.push_back(&format.units.Of(kCurveQuantities[c]));
        }
    }
    std::string out = Header(titles, format);
    if (!envelope.HasCurves()) return out;
    if (FromModel(length, *columns.position) / step > static_cast<double>(kMaxCsvRows)) return {};
    std::vector<const CVerlauf*> curves;
    BoundaryRows boundaryRows;
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        curves.push_back(&envelope.Lower(q).pieces);
        curves.push_back(&envelope.Upper(q).pieces);
        // Both bounds of a quantity are judged on one scale: a bound that stays near 0 has
        // only rounding to lose.
        const double scale = std::max(CurveScale(envelope.Lower(q).pieces), CurveScale(envelope.Upper(q).pieces));
        boundaryRows.scales.insert(boundaryRows.scales.end(), {scale, scale});
    }
    AppendCurveRows(out, curves, length, step, columns, boundaryRows);
    return out;
}

}  // namespace stavon
