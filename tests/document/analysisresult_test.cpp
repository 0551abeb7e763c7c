#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "document/analysisresult.h"
#include "document/document.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

using test::BeamBuilder;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(AnalysisResult, CountsEachSupportOnceAndLoadsOnBearingsOnce)
{
    const auto doc = BeamBuilder(10.0)
                         .Section(2.1e8, 1e-4)
                         .Hinged(10.0)
                         .Hinged(0.0)
                         .Hinged(10.0000005)  // the analysis drops it: closer than 1e-6 to the support at 10
                         .Point(10.0, 4.0)    // straight into the bearing at 10
                         .Point(3.0, 6.0)
                         .Hinged(kNaN)
                         .Build();
    const AnalysisResult& result = doc->Analysis();
    ASSERT_TRUE(result.HasCurves());
    const std::vector<Reaction>& reactions = result.Reactions();
    ASSERT_EQ(reactions.size(), 2u);
    EXPECT_EQ(reactions[0].position, 0.0);
    EXPECT_NEAR(reactions[0].force, 4.2, 1e-12);
    EXPECT_EQ(reactions[1].position, 10.0);
    EXPECT_NEAR(reactions[1].force, 1.8 + 4.0, 1e-12);
    EXPECT_EQ(reactions[1].kind, ObjectKind::HingedSupport);
    EXPECT_EQ(reactions[1].moment, 0.0);
    EXPECT_EQ(result.SupportScore(), 4);  // the dropped support does not count
}

// Supports that share a place count once, as the support the model keeps (the first one):
// score and model agree, so a beam that cannot stand is never solved.
TEST(AnalysisResult, SupportsSharingAPlaceCountOnce)
{
    struct Case {
        const char* name;
        BeamBuilder beam;
        int score;
        AnalysisStatus status;
    };
    Case cases[] = {
        {"hinged and roller at one place", BeamBuilder().Hinged(0.0).Roller(0.0).Point(5.0, 1.0), 2,
         AnalysisStatus::TooFewSupports},
        {"roller then hinged 5e-7 apart", BeamBuilder().Roller(4.0).Hinged(4.0000005).Point(5.0, 1.0), 1,
         AnalysisStatus::TooFewSupports},
        {"three rollers at one place", BeamBuilder().Roller(3.0).Roller(3.0).Roller(3.0), 1,
         AnalysisStatus::TooFewSupports},
        {"hinged and roller apart", BeamBuilder().Hinged(0.0).Roller(10.0).Point(5.0, 1.0), 3,
         AnalysisStatus::Analysed},
        {"fixed and a hinged on it", BeamBuilder().Fixed(0.0).Hinged(0.0).Point(5.0, 1.0), 3,
         AnalysisStatus::Analysed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = c.beam.Build();
        EXPECT_EQ(doc->SupportScore(), c.score);
        EXPECT_EQ(doc->Analysis().Status(), c.status);
        EXPECT_EQ(doc->Analysis().HasCurves(), c.status == AnalysisStatus::Analysed);
    }
}

TEST(AnalysisResult, ABeamWithoutStiffnessGivesTheNoticeAndNoCurves)
{
    for (double e : {0.0, -2.1e8, kNaN, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(e);
        const auto doc = BeamBuilder().Section(e, 8.36e-5).Hinged(0.0).Roller(10.0).Point(5.0, 1.0).Build();
        const AnalysisResult& result = doc->Analysis();
        EXPECT_EQ(result.Status(), AnalysisStatus::NoStiffness);
        EXPECT_STREQ(result.Notice(), kBeamStiffnessNotice);
        EXPECT_TRUE(result.ShearForce().empty());
        EXPECT_TRUE(result.Reactions().empty());
    }
    // Negative E and negative I give a positive product, which is a stiffness like any.
    const auto both = BeamBuilder().Section(-2.1e8, -8.36e-5).Hinged(0.0).Roller(10.0).Point(5.0, 1.0).Build();
    EXPECT_TRUE(both->Analysis().HasCurves());
}

TEST(AnalysisResult, ValuesExtremaAndEquilibriumOfAContinuousBeam)
{
    // 0 and 8 m supports, 10 kN at 3 m, 5 kN/m from 2 to 6 m: the moment peaks at 46.41
    // kNm at 3.25 m, between the point load and the band's middle.
    const auto doc = BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Point(3.0, 10.0).Distributed(2.0, 5.0, 4.0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    const double left = (10.0 * 5.0 + 20.0 * 4.0) / 8.0;  // 16.25 kN
    ASSERT_EQ(r.Reactions().size(), 2u);
    EXPECT_NEAR(r.Reactions()[0].force, left, 1e-9);
    EXPECT_NEAR(r.Reactions()[1].force, 30.0 - left, 1e-9);

    const Extremum m = r.Extremes(Curve::BendingMoment);
    EXPECT_NEAR(m.maxAt, 3.25, 1e-9);
    EXPECT_NEAR(m.max, left * 3.25 - 10.0 * 0.25 - 5.0 * 1.25 * 1.25 / 2.0, 1e-9);

    // The shear force jumps by the point load at 3 m.
    const SidedValue q = r.ValueAt(Curve::ShearForce, 3.0);
    EXPECT_NEAR(q.left - q.right, 10.0, 1e-9);
    EXPECT_NEAR(q.left, left - 5.0, 1e-9);
    EXPECT_EQ(r.ValueAt(Curve::ShearForce, -1.0).left, 0.0);
    EXPECT_FALSE(r.SampleAt(Curve::ShearForce, 9.0).has_value());

    const Equilibrium e = r.EquilibriumResidual();
    EXPECT_NEAR(e.forceSum, 0.0, 1e-9 * 30.0);
    EXPECT_NEAR(e.momentSum, 0.0, 1e-9 * 30.0 * 8.0);
}

TEST(AnalysisResult, EquilibriumHoldsWithClampsAtBothEnds)
{
    const auto doc = BeamBuilder(6.0).Fixed(0.0).Fixed(6.0).Point(2.0, 7.0).Distributed(1.0, 3.0, 4.0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    const Equilibrium e = r.EquilibriumResidual();
    EXPECT_NEAR(e.forceSum, 0.0, 1e-9 * 19.0);
    EXPECT_NEAR(e.momentSum, 0.0, 1e-9 * 19.0 * 6.0);
}

// The result is kept until the beam changes: views, printing and the command line ask it
// without solving again, and selection is no change.
TEST(AnalysisResult, IsSolvedOncePerChangeOfTheBeam)
{
    auto doc = BeamBuilder().Hinged(0.0).Roller(10.0).Point(5.0, 1.0).Build();
    const std::size_t start = doc->SolveCount();
    doc->Analysis();
    doc->Analysis();
    doc->SetSelection(doc->Objects()[0].get());
    doc->RunAnalysis();
    EXPECT_EQ(doc->SolveCount(), start + 1);
    ASSERT_TRUE(doc->AddObject(std::make_unique<PointLoad>(2.0, 1.0)));
    doc->Analysis();
    doc->Analysis();
    EXPECT_EQ(doc->SolveCount(), start + 2);
}

}  // namespace
}  // namespace stavon
