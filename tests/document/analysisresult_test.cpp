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

// The reactions come left to right whatever order the objects are listed in, each point load
// on a bearing counted once; listed left to right, a support closer than 1e-6 to the one kept
// before it is dropped and the next one is compared with the one kept.
TEST(AnalysisResult, ReactionsComeLeftToRightInAnyOrderOfTheObjects)
{
    struct Case {
        const char* name;
        BeamBuilder beam;
    };
    Case cases[] = {
        {"left to right", BeamBuilder().Hinged(0.0).Point(2.0, 3.0).Roller(4.0).Point(4.0, 5.0).Roller(4.0000005)
                              .Distributed(4.0, 2.0, 6.0).Roller(8.0).Fixed(10.0)},
        {"right to left", BeamBuilder().Fixed(10.0).Roller(8.0).Distributed(4.0, 2.0, 6.0).Point(4.0, 5.0).Roller(4.0)
                              .Point(2.0, 3.0).Hinged(0.0)},
        {"loads first, supports mixed", BeamBuilder().Point(4.0, 5.0).Distributed(4.0, 2.0, 6.0).Point(2.0, 3.0)
                                            .Roller(8.0).Hinged(0.0).Fixed(10.0).Roller(4.0)},
    };
    const ObjectKind kinds[] = {ObjectKind::HingedSupport, ObjectKind::RollerSupport, ObjectKind::RollerSupport,
                                ObjectKind::FixedSupport};
    const double positions[] = {0.0, 4.0, 8.0, 10.0};
    std::vector<Reaction> first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = BeamBuilder(c.beam).Build();
        const AnalysisResult& result = doc->Analysis();
        ASSERT_TRUE(result.HasCurves());
        const std::vector<Reaction>& reactions = result.Reactions();
        ASSERT_EQ(reactions.size(), 4u);
        double total = 0.0;
        for (std::size_t i = 0; i < reactions.size(); ++i) {
            EXPECT_EQ(reactions[i].position, positions[i]);
            EXPECT_EQ(reactions[i].kind, kinds[i]);
            total += reactions[i].force;
        }
        EXPECT_NEAR(total, 3.0 + 5.0 + 12.0, 1e-9);  // every load once
        EXPECT_EQ(result.SupportScore(), 2 + 1 + 1 + 3);
        if (first.empty()) first = reactions;
        for (std::size_t i = 0; i < reactions.size(); ++i) {
            EXPECT_NEAR(reactions[i].force, first[i].force, 1e-9);
            EXPECT_NEAR(reactions[i].moment, first[i].moment, 1e-9);
        }
    }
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

// Extremes and slopes against closed forms, on beams whose extremes lie inside a piece, at a
// jump and at the ends, each within 1e-9 of the curve's scale.
TEST(AnalysisResult, ExtremesAndSlopesMatchTheClosedForms)
{
    const double ei = 2.1e8 * 1e-4;  // kNm^2
    // A minimum reached at both ends alike (0 at two supports): rounding picks the end.
    const double kEitherEnd = std::nan("");
    struct Expected {
        Curve curve;
        double max, maxAt, min, minAt, scale;
    };
    struct Case {
        const char* name;
        BeamBuilder beam;
        std::vector<Expected> extremes;
        std::vector<std::pair<double, double>> slopes;  // x, slope just right of x
    };
    // Cantilever of 4 m clamped at 0, 6 kN at its tip: everything extreme at the ends.
    const double P = 6.0, L = 4.0;
    // Simply supported 10 m under 2 kN/m: moment and displacement peak inside the piece.
    const double q = 2.0, S = 10.0;
    Case cases[] = {
        {"cantilever with a tip load",
         BeamBuilder(L).Section(2.1e8, 1e-4).Fixed(0.0).Point(L, P),
         {{Curve::ShearForce, P, 0.0, P, 0.0, P},
          {Curve::BendingMoment, 0.0, L, -P * L, 0.0, P * L},
          {Curve::Displacement, P * L * L * L / (3.0 * ei), L, 0.0, 0.0, P * L * L * L / (3.0 * ei)}},
         {{0.0, 0.0}, {L, P * L * L / (2.0 * ei)}, {L / 2.0, P * (L / 2.0) * (2.0 * L - L / 2.0) / (2.0 * ei)}}},
        {"simply supported under a uniform load",
         BeamBuilder(S).Section(2.1e8, 1e-4).Hinged(0.0).Roller(S).Distributed(0.0, q, S),
         {{Curve::ShearForce, q * S / 2.0, 0.0, -q * S / 2.0, S, q * S / 2.0},
          {Curve::BendingMoment, q * S * S / 8.0, S / 2.0, 0.0, kEitherEnd, q * S * S / 8.0},
          {Curve::Displacement, 5.0 * q * S * S * S * S / (384.0 * ei), S / 2.0, 0.0, kEitherEnd,
           5.0 * q * S * S * S * S / (384.0 * ei)}},
         {{0.0, q * S * S * S / (24.0 * ei)}, {S / 2.0, 0.0}}},
        {"a point load in the span: the shear's extremes at the jump",
         BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(8.0).Point(2.0, 8.0),
         {{Curve::ShearForce, 6.0, 0.0, -2.0, 2.0, 8.0}, {Curve::BendingMoment, 12.0, 2.0, 0.0, 0.0, 12.0}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = c.beam.Build();
        const AnalysisResult& r = doc->Analysis();
        ASSERT_TRUE(r.HasCurves());
        for (const Expected& e : c.extremes) {
            SCOPED_TRACE(static_cast<int>(e.curve));
            const Extremum x = r.Extremes(e.curve);
            const double tol = 1e-9 * e.scale;
            EXPECT_NEAR(x.max, e.max, tol);
            EXPECT_NEAR(x.min, e.min, tol);
            EXPECT_NEAR(x.maxAt, e.maxAt, 1e-9 * 10.0);
            if (std::isnan(e.minAt)) EXPECT_TRUE(x.minAt == 0.0 || x.minAt == r.BeamLength()) << x.minAt;
            else EXPECT_NEAR(x.minAt, e.minAt, 1e-9 * 10.0);
        }
        for (const auto& [x, slope] : c.slopes) {
            SCOPED_TRACE(x);
            const double scale = std::abs(r.SlopeAt(0.0).right) + std::abs(r.SlopeAt(r.BeamLength()).left);
            // Right of the beam's right end there is no beam: the slope there is the left value.
            const SidedValue sided = r.SlopeAt(x);
            EXPECT_NEAR(x < r.BeamLength() ? sided.right : sided.left, slope, 1e-9 * scale);
            EXPECT_NEAR(*r.SlopeSampleAt(x), slope, 1e-9 * scale);
        }
        // Balance within 1e-9 of the total load (and its moment over the length).
        const Equilibrium eq = r.EquilibriumResidual();
        double total = 0.0;
        for (const Reaction& reaction : r.Reactions()) total += std::abs(reaction.force);
        EXPECT_LT(std::abs(eq.forceSum), 1e-9 * total);
        EXPECT_LT(std::abs(eq.momentSum), 1e-9 * total * r.BeamLength());
    }
}

// The slope is the derivative of the displacement: continuous across a point load, 0 at a
// clamp, and nothing outside the beam.
TEST(AnalysisResult, SlopeIsTheDerivativeOfTheDisplacement)
{
    const auto doc = BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(8.0).Point(3.0, 10.0)
                         .Distributed(2.0, 5.0, 4.0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    for (double x : {0.5, 2.5, 3.0, 4.7, 7.9}) {
        SCOPED_TRACE(x);
        const double h = 1e-5;
        const double numeric = (*r.SampleAt(Curve::Displacement, x + h) - *r.SampleAt(Curve::Displacement, x - h)) / (2 * h);
        EXPECT_NEAR(r.SlopeAt(x).right, numeric, 1e-6 * std::abs(r.SlopeAt(0.0).right));
        EXPECT_NEAR(r.SlopeAt(x).left, r.SlopeAt(x).right, 1e-12);
    }
    EXPECT_EQ(r.SlopeAt(-1.0).left, 0.0);
    EXPECT_FALSE(r.SlopeSampleAt(8.5).has_value());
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

// Beams of 10 m with the default section: EI = 2.1e8 * 8.36e-5 kNm^2.
constexpr double kEI = 2.1e8 * 8.36e-5;

// A simple beam on two springs: each carries its share of the load as k w, the one at 10 m
// also the point load standing on it; a spring adds nothing to the support score and needs
// none. With a rotational spring at the left end the moment there is the jump of the bending
// moment across it.
TEST(AnalysisResult, SpringsCarryTheirForceKTimesW)
{
    const auto doc = BeamBuilder(10.0).Spring(0.0, 500.0, 0.0).Spring(10.0, 2000.0, 0.0).Point(3.0, 12.0).Point(10.0, 4.0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    EXPECT_EQ(r.SupportScore(), 0);
    ASSERT_EQ(r.Reactions().size(), 2u);
    EXPECT_EQ(r.Reactions()[0].kind, ObjectKind::SpringSupport);
    EXPECT_NEAR(r.Reactions()[0].force, 12.0 * 0.7, 1e-9);
    EXPECT_NEAR(r.Reactions()[1].force, 12.0 * 0.3 + 4.0, 1e-9);
    EXPECT_NEAR(r.Reactions()[0].force, 500.0 * r.ValueAt(Curve::Displacement, 0.0).right, 1e-9);
    EXPECT_NEAR(r.Reactions()[1].force, 2000.0 * r.ValueAt(Curve::Displacement, 10.0).left, 1e-9);
    EXPECT_EQ(r.Reactions()[0].moment, 0.0);
    const Equilibrium e = r.EquilibriumResidual();
    EXPECT_NEAR(e.forceSum, 0.0, 1e-9 * 16.0);
    EXPECT_NEAR(e.momentSum, 0.0, 1e-9 * 160.0);

    // The end couple of a span with a rotational spring k, kphi at 0 and a roller at 10 m
    // under q: M0 = -kphi (q L^3 / (24 EI) - q / (2 k)) / (1 + kphi L / (3 EI) + kphi / (k L^2)).
    const double k = 1e4, kphi = 5e3, q = 6.0, l = 10.0;
    const double m0 = -kphi * (q * l * l * l / (24 * kEI) - q / (2 * k)) / (1 + kphi * l / (3 * kEI) + kphi / (k * l * l));
    const auto rotational = BeamBuilder(l).Spring(0.0, k, kphi).Roller(l).Distributed(0.0, q, l).Build();
    const AnalysisResult& rr = rotational->Analysis();
    ASSERT_TRUE(rr.HasCurves());
    ASSERT_EQ(rr.Reactions().size(), 2u);
    EXPECT_NEAR(rr.Reactions()[0].moment, m0, 1e-9 * q * l * l);
    EXPECT_NEAR(rr.Reactions()[0].force, q * l / 2 - m0 / l, 1e-9 * q * l);
    EXPECT_NEAR(rr.Reactions()[1].force, q * l / 2 + m0 / l, 1e-9 * q * l);
    const Equilibrium er = rr.EquilibriumResidual();
    EXPECT_NEAR(er.forceSum, 0.0, 1e-9 * q * l);
    EXPECT_NEAR(er.momentSum, 0.0, 1e-9 * q * l * l);
}

// Clamp at 0, hinge at 4 m, roller at 10 m, 6 kN/m everywhere: the span from the hinge hangs
// on the cantilever with 18 kN at its tip. The hinge has no reaction; the moment is 0 there.
TEST(AnalysisResult, GerberBeam)
{
    const double q = 6.0;
    const auto doc = BeamBuilder(10.0).Fixed(0.0).InnerHinge(4.0).Roller(10.0).Distributed(0.0, q, 10.0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    ASSERT_EQ(r.Reactions().size(), 2u);
    EXPECT_NEAR(r.Reactions()[0].force, 7 * q, 1e-9);
    EXPECT_NEAR(r.Reactions()[0].moment, -20 * q, 1e-9);
    EXPECT_NEAR(r.Reactions()[1].force, 3 * q, 1e-9);
    const SidedValue m = r.ValueAt(Curve::BendingMoment, 4.0);
    EXPECT_NEAR(m.left, 0.0, 1e-9);
    EXPECT_NEAR(m.right, 0.0, 1e-9);
    const Extremum e = r.Extremes(Curve::BendingMoment);
    EXPECT_NEAR(e.min, -20 * q, 1e-9);
    EXPECT_NEAR(e.max, q * 9 / 2, 1e-9);
    EXPECT_NEAR(e.maxAt, 7.0, 1e-7);
    EXPECT_NEAR(r.SampleAt(Curve::Displacement, 4.0).value(), 96 * q / kEI, 1e-12);
}

// A displacement of degree 5: the triangular load rising to q0 at the right bearing bends the
// beam most at x = L sqrt(1 - sqrt(8/15)), by q0 x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 EI L).
TEST(AnalysisResult, ExtremesOfADegreeFiveDisplacement)
{
    const double q0 = 9.0, l = 10.0;
    const auto doc = BeamBuilder(l).Hinged(0.0).Roller(l).Varying(0.0, l, 0.0, q0).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    const double x = l * std::sqrt(1 - std::sqrt(8.0 / 15.0));
    const double w = q0 * x * (7 * l * l * l * l - 10 * l * l * x * x + 3 * x * x * x * x) / (360 * kEI * l);
    const Extremum d = r.Extremes(Curve::Displacement);
    EXPECT_NEAR(d.max, w, 1e-12 * w);
    EXPECT_NEAR(d.maxAt, x, 1e-6);
    EXPECT_NE(r.Displacement().front().K5, 0.0);
    // The slope: 7 q0 L^3 / (360 EI) at the left end, 0 where the displacement is largest.
    const double slope0 = 7 * q0 * l * l * l / (360 * kEI);
    EXPECT_NEAR(r.SlopeSampleAt(0.0).value(), slope0, 1e-12 * slope0);
    EXPECT_NEAR(r.SlopeSampleAt(x).value(), 0.0, 1e-9 * slope0);
    ASSERT_EQ(r.Reactions().size(), 2u);
    EXPECT_NEAR(r.Reactions()[0].force, q0 * l / 6, 1e-9);
    EXPECT_NEAR(r.Reactions()[1].force, q0 * l / 3, 1e-9);
}

// Every kind at once, a couple on a roller and one in a span, a varying load reaching past
// the end: the reactions balance the loads.
TEST(AnalysisResult, EquilibriumHoldsWithEveryKindOfObject)
{
    const auto doc = BeamBuilder(12.0)
                         .Fixed(0.0)
                         .InnerHinge(3.0)
                         .Roller(5.0)
                         .Spring(8.0, 3000.0, 800.0)
                         .Roller(12.0)
                         .Moment(5.0, 4.0)
                         .Moment(9.5, -7.0)
                         .Varying(6.0, 8.0, 2.0, 10.0)
                         .Distributed(1.0, 3.0, 2.0)
                         .Point(4.0, 5.0)
                         .Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    EXPECT_EQ(r.Reactions().size(), 4u);
    const Equilibrium e = r.EquilibriumResidual();
    EXPECT_NEAR(e.forceSum, 0.0, 1e-9 * 100.0);
    EXPECT_NEAR(e.momentSum, 0.0, 1e-9 * 1200.0);
}

// A mechanism, a spring outside its rule or a couple on a hinge: the notice and no curves,
// whatever the support score says; without a spring too few supports still score too low.
TEST(AnalysisResult, BeamsOfNewObjectsThatCannotStand)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        BeamBuilder beam;
        AnalysisStatus status;
    };
    Case cases[] = {
        {"hinge in a simple span", BeamBuilder().Hinged(0.0).InnerHinge(5.0).Roller(10.0).Point(3.0, 1.0), AnalysisStatus::CannotStand},
        {"two hinges after a clamp", BeamBuilder().Fixed(0.0).InnerHinge(3.0).InnerHinge(6.0).Roller(10.0), AnalysisStatus::CannotStand},
        {"one vertical spring", BeamBuilder().Spring(5.0, 1000.0, 0.0).Point(3.0, 1.0), AnalysisStatus::CannotStand},
        {"springs either side of a hinge", BeamBuilder().Spring(2.0, 1e3, 0.0).InnerHinge(5.0).Spring(8.0, 1e3, 0.0), AnalysisStatus::CannotStand},
        {"negative stiffness", BeamBuilder().Hinged(0.0).Roller(10.0).Spring(5.0, -1.0, 0.0), AnalysisStatus::CannotStand},
        {"both stiffnesses 0", BeamBuilder().Hinged(0.0).Roller(10.0).Spring(5.0, 0.0, 0.0), AnalysisStatus::CannotStand},
        {"infinite stiffness", BeamBuilder().Hinged(0.0).Roller(10.0).Spring(5.0, inf, 1.0), AnalysisStatus::CannotStand},
        {"rotational stiffness NaN", BeamBuilder().Hinged(0.0).Roller(10.0).Spring(5.0, 1.0, kNaN), AnalysisStatus::CannotStand},
        {"couple on a hinge", BeamBuilder().Fixed(0.0).InnerHinge(4.0).Roller(10.0).Moment(4.0000005, 3.0), AnalysisStatus::CannotStand},
        {"one roller and a hinge", BeamBuilder().Roller(0.0).InnerHinge(5.0), AnalysisStatus::TooFewSupports},
        {"roller and rotational spring", BeamBuilder().Roller(0.0).Spring(5.0, 0.0, 1e3).Point(3.0, 1.0), AnalysisStatus::Analysed},
        {"couple next to a hinge", BeamBuilder().Fixed(0.0).InnerHinge(4.0).Roller(10.0).Moment(4.01, 3.0), AnalysisStatus::Analysed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = c.beam.Build();
        const AnalysisResult& r = doc->Analysis();
        EXPECT_EQ(r.Status(), c.status);
        if (c.status == AnalysisStatus::CannotStand) {
            EXPECT_STREQ(r.Notice(), kBeamCannotStandNotice);
            EXPECT_TRUE(r.ShearForce().empty());
            EXPECT_TRUE(r.Displacement().empty());
            EXPECT_TRUE(r.Reactions().empty());
        }
    }
}

}  // namespace
}  // namespace stavon
