#include "document/curvescsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "document/analysisresult.h"
#include "document/envelope.h"

namespace stavon {

namespace {

// Boundaries closer than this are one (the analysis leaves gaps of up to 1e-6 m).
constexpr double kSamePlace = 2e-6;

void AppendNumber(std::string* out, double value)
{
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out->append(buffer, end);
}

// One row: x and up to eight values.
struct Row {
    double x;
    std::size_t count;
    double values[8];
};

void AppendRow(std::string* out, const Row& row)
{
    AppendNumber(out, row.x);
    for (std::size_t i = 0; i < row.count; ++i) {
        out->push_back(',');
        AppendNumber(out, row.values[i]);
    }
    out->push_back('\n');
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

// The rows of the curves after the header, as CurvesCsv describes them.
void AppendCurveRows(std::string& out, const std::vector<const std::vector<CVerlaufsstueck>*>& curves, double length,
                     double step)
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

    auto sample = [&](double x) {
        Row row{x, count, {}};
        for (std::size_t c = 0; c < count; ++c) row.values[c] = CurveValueAt(*curves[c], x).value_or(0.0);
        return row;
    };
    auto sided = [&](double x, bool left) {
        Row row{x, count, {}};
        for (std::size_t c = 0; c < count; ++c) {
            const SidedValue v = CurveSidedValue(*curves[c], x);
            row.values[c] = left ? v.left : v.right;
        }
        return row;
    };

    AppendRow(&out, sample(0.0));
    std::size_t next = 0;  // the next inner boundary to write
    auto writeBoundariesUpTo = [&](double x) {
        while (next < inner.size() && inner[next] <= x + kSamePlace) {
            AppendRow(&out, sided(inner[next], true));
            AppendRow(&out, sided(inner[next], false));
            ++next;
        }
    };
    const DecimalMultiples multiple(step);
    const long steps = static_cast<long>(std::floor(length / step));
    for (long k = 1; k <= steps; ++k) {
        const double x = multiple(k);
        if (x >= length - kSamePlace) break;
        writeBoundariesUpTo(x);
        const bool atBoundary = next > 0 && std::abs(x - inner[next - 1]) <= kSamePlace;
        if (!atBoundary) AppendRow(&out, sample(x));
    }
    writeBoundariesUpTo(length);
    AppendRow(&out, sample(length));
}

}  // namespace

std::string CurvesCsv(const AnalysisResult& result, double step)
{
    if (!(step > 0.0) || !std::isfinite(step)) return {};
    std::string out = "x [m],shear force [kN],bending moment [kNm],slope [m/m],displacement [m]\n";
    if (!result.HasCurves()) return out;
    const double length = result.BeamLength();
    if (length / step > static_cast<double>(kMaxCsvRows)) return {};
    AppendCurveRows(out, {&result.ShearForce(), &result.BendingMoment(), &result.SlopePieces(), &result.Displacement()},
                    length, step);
    return out;
}

std::string EnvelopeCsv(const Envelope& envelope, double length, double step)
{
    if (!(step > 0.0) || !std::isfinite(step)) return {};
    std::string out =
        "x [m],shear force min [kN],shear force max [kN],bending moment min [kNm],bending moment max [kNm],"
        "slope min [m/m],slope max [m/m],displacement min [m],displacement max [m]\n";
    if (!envelope.HasCurves()) return out;
    if (length / step > static_cast<double>(kMaxCsvRows)) return {};
    std::vector<const std::vector<CVerlaufsstueck>*> curves;
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        curves.push_back(&envelope.Lower(q).pieces);
        curves.push_back(&envelope.Upper(q).pieces);
    }
    AppendCurveRows(out, curves, length, step);
    return out;
}

}  // namespace stavon
