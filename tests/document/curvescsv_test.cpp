#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/analysisresult.h"
#include "document/caseanalysis.h"
#include "document/curvequeries.h"
#include "document/curvescsv.h"
#include "document/envelope.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/unit.h"
#include "document/unitsystem.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using test::BeamBuilder;

// The rows of a CSV text; separator ';' reads its numbers with a decimal comma.
std::vector<std::vector<double>> ReadCsv(const std::string& text, std::string* header, char separator = ',')
{
    std::istringstream in(text);
    std::getline(in, *header);
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, separator);) {
            if (separator == ';') {
                EXPECT_EQ(field.find('.'), std::string::npos) << field;
                for (char& c : field) c = c == ',' ? '.' : c;
            }
            row.push_back(std::stod(field));
        }
        rows.push_back(row);
    }
    return rows;
}

// 0 and 8 m supports, 10 kN at 3 m, 5 kN/m from 2 to 6 m, written every 1.5 m: the multiples
// of the step, the boundaries 2, 3 and 6 m twice (left and right values), and the ends.
TEST(CurvesCsv, HoldsTheStepsAndEveryBoundaryWithBothLimits)
{
    const auto doc = BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(8.0).Point(3.0, 10.0)
                         .Distributed(2.0, 5.0, 4.0).Build();
    const AnalysisResult& r = doc->Analysis();
    std::string header;
    const auto rows = ReadCsv(CurvesCsv(r, 1.5), &header);
    EXPECT_EQ(header, "x [m],shear force [kN],bending moment [kNm],slope [m/m],displacement [m]");
    std::vector<double> xs;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        xs.push_back(row[0]);
    }
    EXPECT_EQ(xs, (std::vector<double>{0.0, 1.5, 2.0, 2.0, 3.0, 3.0, 4.5, 6.0, 6.0, 7.5, 8.0}));
    // At 3 m the shear force jumps by the load; the other columns agree on both sides.
    const auto& left = rows[4];
    const auto& right = rows[5];
    EXPECT_NEAR(left[1] - right[1], 10.0, 1e-9);
    EXPECT_NEAR(left[1], r.ValueAt(Curve::ShearForce, 3.0).left, 0.0);
    EXPECT_NEAR(left[2], right[2], 1e-9);
    EXPECT_DOUBLE_EQ(left[3], r.SlopeAt(3.0).left);
    // Full precision: the numbers read back are the curve's own.
    EXPECT_EQ(rows[1][2], *r.SampleAt(Curve::BendingMoment, 1.5));
    EXPECT_EQ(rows[1][4], *r.SampleAt(Curve::Displacement, 1.5));
    EXPECT_EQ(rows.back()[1], *r.SampleAt(Curve::ShearForce, 8.0));
}

// Rows stand at the decimal multiples of the step, written as a person writes them, and the
// curves are evaluated at exactly that x.
TEST(CurvesCsv, RowsStandAtTheDecimalMultiplesOfTheStep)
{
    const auto doc = BeamBuilder(1.0).Section(2.1e8, 1e-4).Fixed(0.0).Point(0.75, 10.0).Build();
    const AnalysisResult& r = doc->Analysis();
    for (double step : {0.1, 0.05, 0.3, 0.01, 0.125}) {
        SCOPED_TRACE(step);
        const std::string csv = CurvesCsv(r, step);
        std::istringstream in(csv);
        std::string line;
        std::getline(in, line);
        long k = 0;
        while (std::getline(in, line)) {
            const std::string x = line.substr(0, line.find(','));
            EXPECT_EQ(x.find("0000"), std::string::npos) << x;
            EXPECT_EQ(x.find("9999"), std::string::npos) << x;
            const double at = std::stod(x);
            if (at == 0.75 || at == 1.0) continue;  // the load's place twice, the end
            // The value at that very x, in full precision.
            const std::string moment = line.substr(line.find(',', line.find(',') + 1) + 1);
            EXPECT_EQ(std::stod(moment.substr(0, moment.find(','))), *r.SampleAt(Curve::BendingMoment, at)) << line;
            ++k;
        }
        EXPECT_GT(k, 0);
    }
    EXPECT_NE(CurvesCsv(r, 0.1).find("\n0.3,"), std::string::npos);
    EXPECT_NE(CurvesCsv(r, 0.1).find("\n0.7,"), std::string::npos);
    EXPECT_NE(CurvesCsv(r, 0.05).find("\n0.15,"), std::string::npos);
}

// A beam an engineer checks by hand in kip and ft: simply supported over 20 ft under
// 2 kip/ft, E 29000 ksi, I 500 in^4, each number taken to the model's units through the
// table. By hand: reactions wL/2 = 20 kip, the largest moment wL^2/8 = 100 kip-ft, the
// largest displacement 5wL^4/(384EI) = 5 (1/6 kip/in) (240 in)^4 / (384 29000 500 kip in^2)
// = 72/145 in.
std::unique_ptr<Document> KipFootBeam()
{
    const UnitSystem kipFoot = UnitSystem::OfPreset(UnitPreset::KipFoot);
    auto in = [&kipFoot](double value, Quantity quantity) { return ToModel(value, kipFoot.Of(quantity)); };
    return BeamBuilder(in(20.0, Quantity::Length))
        .Section(in(29000.0, Quantity::Elasticity), in(500.0, Quantity::Inertia))
        .Hinged(0.0)
        .Roller(in(20.0, Quantity::Position))
        .Distributed(0.0, in(2.0, Quantity::DistributedLoad), in(20.0, Quantity::Length))
        .Build();
}

// In kip and ft the header names every column's unit, the rows stand at the decimal
// multiples of a step in feet, and the numbers are the hand calculation's, not a thousand
// times off; with the decimal comma the same numbers, ',' as the decimal mark and ';'
// between fields.
TEST(CurvesCsv, WritesTheColumnsInTheChosenUnitsWithTheirNamesAndTheDecimalMark)
{
    const auto doc = KipFootBeam();
    const AnalysisResult& r = doc->Analysis();
    ExportFormat format;
    format.units = UnitSystem::OfPreset(UnitPreset::KipFoot);
    std::string header;
    const auto rows = ReadCsv(CurvesCsv(r, 2.5, format), &header);
    EXPECT_EQ(header, "x [ft],shear force [kip],bending moment [kip-ft],slope [rad],displacement [in]");
    ASSERT_EQ(rows.size(), 9u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], 2.5 * static_cast<double>(i));
    auto near = [](double value, double expected) { EXPECT_NEAR(value, expected, 1e-12 * std::abs(expected)); };
    near(rows[0][1], 20.0);
    near(rows[4][2], 100.0);
    near(rows[4][4], 72.0 / 145.0);
    near(rows[8][1], -20.0);
    // Every column is its model value converted: the moment at 5 ft (M = w x (L - x) / 2).
    near(rows[2][2], 75.0);
    EXPECT_EQ(rows[2][2], FromModel(*r.SampleAt(Curve::BendingMoment, ToModel(5.0, format.units.Of(Quantity::Position))),
                                    format.units.Of(Quantity::Moment)));

    format.decimalComma = true;
    std::string commaHeader;
    const std::string commaCsv = CurvesCsv(r, 2.5, format);
    EXPECT_EQ(commaCsv.find("\n2,5;"), commaCsv.find('\n', commaCsv.find('\n') + 1)) << commaCsv;
    EXPECT_EQ(ReadCsv(commaCsv, &commaHeader, ';'), rows);
    EXPECT_EQ(commaHeader, "x [ft];shear force [kip];bending moment [kip-ft];slope [rad];displacement [in]");

    // The model's units are the file as it has always been written, the decimal comma aside.
    ExportFormat model;
    EXPECT_EQ(CurvesCsv(r, 0.5, model), CurvesCsv(r, 0.5));
    model.decimalComma = true;
    std::string modelHeader;
    EXPECT_EQ(ReadCsv(CurvesCsv(r, 0.5, model), &modelHeader, ';'), ReadCsv(CurvesCsv(r, 0.5), &header));
    EXPECT_EQ(modelHeader, "x [m];shear force [kN];bending moment [kNm];slope [m/m];displacement [m]");
}

// Headers in other units: a slope is "m/m" only where positions and displacements are both
// in metres; in mm it is a radian.
TEST(CurvesCsv, HeadersNameTheUnitsOfEachSet)
{
    const auto doc = KipFootBeam();
    struct Case {
        UnitSystem units;
        const char* header;
    };
    UnitSystem metresAndMillimetres = UnitSystem::ModelUnits();
    metresAndMillimetres.Set(Quantity::Displacement, *UnitByPlainName("mm"));
    const Case cases[] = {
        {UnitSystem::ModelUnits(), "x [m],shear force [kN],bending moment [kNm],slope [m/m],displacement [m]"},
        {UnitSystem::OfPreset(UnitPreset::NewtonMillimetre),
         "x [mm],shear force [N],bending moment [N-mm],slope [rad],displacement [mm]"},
        {UnitSystem::OfPreset(UnitPreset::KipInch),
         "x [in],shear force [kip],bending moment [kip-in],slope [rad],displacement [in]"},
        {metresAndMillimetres, "x [m],shear force [kN],bending moment [kNm],slope [rad],displacement [mm]"},
    };
    for (const Case& c : cases) {
        ExportFormat format;
        format.units = c.units;
        const std::string csv = CurvesCsv(doc->Analysis(), 1.0, format);
        EXPECT_EQ(csv.substr(0, csv.find('\n')), c.header);
    }
}

TEST(CurvesCsv, RefusesAStepThatIsNoPositiveNumberAndWritesOnlyTheHeaderWithoutCurves)
{
    const auto doc = BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Point(3.0, 10.0).Build();
    for (double step : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e-12}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(CurvesCsv(doc->Analysis(), step), "");
    }
    const auto unsupported = BeamBuilder(8.0).Roller(0.0).Point(3.0, 10.0).Build();
    std::string header;
    EXPECT_TRUE(ReadCsv(CurvesCsv(unsupported->Analysis(), 1.0), &header).empty());
    EXPECT_FALSE(header.empty());
}

// Three spans of 6 m on hinged supports, Q a patterned uniform load of 10 kN/m over the whole
// beam and, where given, W one more load at 9 m (mid-span of the middle span), not patterned;
// the one combination Q + W, an envelope.
struct PatternedSpans {
    std::vector<std::unique_ptr<ObjectCast>> objects;
    std::vector<long> caseOf;

    explicit PatternedSpans(std::unique_ptr<ObjectCast> extra = nullptr)
    {
        objects.push_back(std::make_unique<HingedSupport>(0.0));
        for (int i = 1; i <= 3; ++i) objects.push_back(std::make_unique<RollerSupport>(6.0 * i));
        caseOf.assign(objects.size(), -1);
        objects.push_back(std::make_unique<LinearDistributedLoad>(0.0, 10.0, 18.0));
        caseOf.push_back(0);
        if (extra) {
            objects.push_back(std::move(extra));
            caseOf.push_back(1);
        }
    }
    CaseAnalysis Analyse() const
    {
        return CaseAnalysis(18.0, 2.1e8, 8.36e-5, objects, caseOf,
                            {{0, "Q", CaseAction::Variable, true}, {1, "W", CaseAction::Variable, false}},
                            {{"Q + W", LimitState::ULS, {{0, 1.0}, {1, 1.0}}}});
    }
};

// The envelope's columns in the CSV's order: the lower and the upper bound of each quantity.
std::vector<const CVerlauf*> EnvelopeColumns(const Envelope& envelope)
{
    std::vector<const CVerlauf*> columns;
    for (EnvelopeQuantity q : kEnvelopeQuantities) {
        columns.push_back(&envelope.Lower(q).pieces);
        columns.push_back(&envelope.Upper(q).pieces);
    }
    return columns;
}

// A patterned load's envelope has many more pieces than the beam has supports: where the
// governing choice of spans changes, every curve goes on without a jump. Such a place is one
// row (holding the values of both sides, to rounding); only the inner supports, where the
// shear force jumps, keep two.
TEST(EnvelopeCsv, WritesOneRowWhereEveryCurveGoesOnAndTwoWhereOneJumps)
{
    const PatternedSpans beam;
    const CaseAnalysis analysis = beam.Analyse();
    ASSERT_TRUE(analysis.IsEnvelope(0));
    const Envelope& envelope = analysis.CombinationEnvelope(0);
    ASSERT_TRUE(envelope.HasCurves());
    const auto columns = EnvelopeColumns(envelope);

    std::set<double> inner;  // the places where some column's pieces meet
    for (const auto* curve : columns) {
        for (std::size_t i = 1; i < curve->size(); ++i) inner.insert((*curve)[i].Anfang);
    }
    ASSERT_GT(inner.size(), 10u) << "the fixture should split the envelope between its supports";

    std::string header;
    const auto rows = ReadCsv(EnvelopeCsv(envelope, 18.0, 1.0), &header);
    std::map<double, std::vector<std::vector<double>>> rowsAt;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 9u);
        rowsAt[row[0]].push_back(row);
    }
    std::set<double> twice;
    for (const auto& [x, at] : rowsAt) {
        if (at.size() > 1) twice.insert(x);
    }
    EXPECT_EQ(twice, (std::set<double>{6.0, 12.0}));
    for (double x : twice) {
        const auto& at = rowsAt[x];
        ASSERT_EQ(at.size(), 2u) << x;
        EXPECT_GT(std::abs(at[0][1] - at[1][1]), 10.0) << x;  // the smallest shear force jumps
    }

    // Every other boundary is one row, and the values just left of it are that row's.
    for (double x : inner) {
        if (twice.count(x) > 0) continue;
        SCOPED_TRACE(x);
        const auto found = rowsAt.find(x);
        ASSERT_NE(found, rowsAt.end());
        ASSERT_EQ(found->second.size(), 1u);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double scale = std::max(std::abs(found->second[0][c + 1]), 1e-6);
            EXPECT_NEAR(CurveSidedValue(*columns[c], x).left, found->second[0][c + 1], 1e-9 * scale) << c;
        }
    }
}

// A load that makes one curve jump inside a span keeps both rows there, with the jump between
// them: a point load's shear force, a couple's bending moment; the other curves agree.
TEST(EnvelopeCsv, KeepsBothSidesOfAJumpInsideASpan)
{
    struct Case {
        const char* load;
        std::unique_ptr<ObjectCast> object;
        std::size_t jumping;  // the lower bound's column; the upper bound's is the next
        double leftMinusRight;
    };
    Case cases[] = {
        {"point load", std::make_unique<PointLoad>(9.0, 20.0), 1, 20.0},
        {"couple", std::make_unique<PointMoment>(9.0, 30.0), 3, -30.0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.load);
        const PatternedSpans beam(std::move(c.object));
        const CaseAnalysis analysis = beam.Analyse();
        ASSERT_TRUE(analysis.IsEnvelope(0));
        std::string header;
        const auto rows = ReadCsv(EnvelopeCsv(analysis.CombinationEnvelope(0), 18.0, 1.0), &header);
        std::vector<std::vector<double>> at9;
        for (const auto& row : rows) {
            if (row[0] == 9.0) at9.push_back(row);
        }
        ASSERT_EQ(at9.size(), 2u);
        for (std::size_t column = 1; column <= 8; ++column) {
            const double jump = column == c.jumping || column == c.jumping + 1 ? c.leftMinusRight : 0.0;
            EXPECT_NEAR(at9[0][column] - at9[1][column], jump, 1e-9 * 1e3) << column;
        }
    }
}

}  // namespace
}  // namespace stavon
