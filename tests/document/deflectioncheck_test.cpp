#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/caseanalysis.h"
#include "document/curvequeries.h"
#include "document/deflectioncheck.h"
#include "document/document.h"
#include "tests/support/beambuilder.h"

namespace stavon {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

DeflectionCheck Check(const Document& doc, DeflectionLimits limits = {})
{
    return CheckShownDeflection(doc, limits);
}

// The w(x) - line(x) of largest size over [a, b], sampled finely: a check of the exact
// search that shares none of its code. The line is the chord from a to b, or for an
// overhang the level of w at levelAt.
double SampledLargest(const AnalysisResult& r, double a, double b, std::optional<double> levelAt = std::nullopt)
{
    const auto& w = r.Displacement();
    const double wa = CurveValueAt(w, levelAt.value_or(a)).value_or(0.0);
    const double wb = CurveValueAt(w, b).value_or(0.0);
    double best = 0.0;
    for (int i = 0; i <= 20000; ++i) {
        const double x = a + (b - a) * i / 20000.0;
        const double line = levelAt ? wa : wa + (wb - wa) * (x - a) / (b - a);
        const double v = *CurveValueAt(w, x) - line;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// The exact value has the sampled one's sign and is at least as large, by little more than
// the sampling misses near the top.
void ExpectAtLeastSampled(double exact, double sampled, const char* what)
{
    EXPECT_EQ(std::signbit(exact), std::signbit(sampled)) << what;
    EXPECT_GE(std::fabs(exact), std::fabs(sampled) * (1.0 - 1e-12)) << what;
    EXPECT_LE(std::fabs(exact), std::fabs(sampled) * (1.0 + 1e-8)) << what;
}

TEST(DeflectionCheck, SimpleBeamUnderAUniformLoadHasTheTextbookDeflectionAtMidspan)
{
    const double length = 10.0;
    const double q = 10.0;
    auto doc = test::BeamBuilder(length).Hinged(0.0).Roller(length).Distributed(0.0, q, length).Build();
    const double ei = doc->Analysis().BendingStiffness();
    const double expected = 5.0 * q * std::pow(length, 4) / (384.0 * ei);

    const DeflectionCheck check = Check(*doc);
    ASSERT_TRUE(check.HasCheck());
    ASSERT_EQ(check.stretches.size(), 1u);
    const StretchDeflection& s = check.stretches[0];
    EXPECT_EQ(s.kind, StretchKind::Span);
    EXPECT_EQ(s.start, 0.0);
    EXPECT_EQ(s.end, length);
    EXPECT_NEAR(s.deflection / expected, 1.0, 1e-12);
    EXPECT_NEAR(s.at, length / 2.0, 1e-6);
    EXPECT_NEAR(s.ratio, length / expected, 1e-9 * s.ratio);
    EXPECT_EQ(s.limit, 300.0);
    EXPECT_EQ(s.met, s.ratio >= 300.0);
    EXPECT_FALSE(s.met);  // L/135 under these numbers
    EXPECT_EQ(s.governedBy, -1);
    EXPECT_FALSE(check.AllMet());
}

// Two equal spans under a uniform load: each span bends as a propped cantilever, the largest
// deflection q L^4 (1 - 3 u^2 + 2 u^3) u / (48 EI) at u = x / L = (1 + sqrt 33) / 16 from an end.
TEST(DeflectionCheck, TwoEqualSpansBendAsProppedCantilevers)
{
    const double span = 6.0;
    const double q = 12.0;
    auto doc = test::BeamBuilder(2 * span).Hinged(0.0).Roller(span).Roller(2 * span).Distributed(0.0, q, 2 * span).Build();
    const double ei = doc->Analysis().BendingStiffness();
    const double u = (1.0 + std::sqrt(33.0)) / 16.0;
    const double expected = q * std::pow(span, 4) * u * (1.0 - 3.0 * u * u + 2.0 * u * u * u) / (48.0 * ei);

    const DeflectionCheck check = Check(*doc);
    ASSERT_EQ(check.stretches.size(), 2u);
    EXPECT_NEAR(check.stretches[0].deflection / expected, 1.0, 1e-11);
    EXPECT_NEAR(check.stretches[0].at, u * span, 1e-7);
    EXPECT_NEAR(check.stretches[1].deflection / expected, 1.0, 1e-11);
    EXPECT_NEAR(check.stretches[1].at, 2 * span - u * span, 1e-7);
    for (const StretchDeflection& s : check.stretches) {
        EXPECT_EQ(s.kind, StretchKind::Span);
        EXPECT_EQ(s.length, span);
    }
}

// A span of a with an overhang of c and a point load P at its tip: the overhang's tip lies
// P c^2 (a + c) / (3 EI) below the support, the span rises by at most P c a^2 / (9 sqrt 3 EI)
// at a / sqrt 3; the overhang is judged against its own limit.
TEST(DeflectionCheck, AnOverhangIsMeasuredFromItsSupportAgainstItsOwnLimit)
{
    const double a = 6.0;
    const double c = 2.0;
    const double p = 5.0;
    auto doc = test::BeamBuilder(a + c).Hinged(0.0).Roller(a).Point(a + c, p).Build();
    const double ei = doc->Analysis().BendingStiffness();
    const DeflectionLimits limits{250.0, 120.0};
    const DeflectionCheck check = Check(*doc, limits);
    ASSERT_EQ(check.stretches.size(), 2u);
    const StretchDeflection& spanPart = check.stretches[0];
    const StretchDeflection& overhang = check.stretches[1];
    EXPECT_EQ(spanPart.kind, StretchKind::Span);
    EXPECT_NEAR(spanPart.deflection / (-p * c * a * a / (9.0 * std::sqrt(3.0) * ei)), 1.0, 1e-11);
    EXPECT_NEAR(spanPart.at, a / std::sqrt(3.0), 1e-7);
    EXPECT_EQ(spanPart.limit, 250.0);
    EXPECT_EQ(overhang.kind, StretchKind::Overhang);
    EXPECT_EQ(overhang.start, a);
    EXPECT_NEAR(overhang.end, a + c, 1e-12);
    EXPECT_NEAR(overhang.deflection / (p * c * c * (a + c) / (3.0 * ei)), 1.0, 1e-11);
    EXPECT_NEAR(overhang.at, a + c, 1e-9);
    EXPECT_EQ(overhang.limit, 120.0);
    EXPECT_NEAR(overhang.ratio, c / overhang.deflection, 1e-12 * overhang.ratio);
}

// Overhangs on both sides and a clamp: the stretches come left to right, and a cantilever is
// one overhang measured from its clamp.
TEST(DeflectionCheck, StretchesFollowTheSupportsFromLeftToRight)
{
    auto both = test::BeamBuilder(10.0).Hinged(2.0).Roller(7.0).Distributed(0.0, 4.0, 10.0).Build();
    const DeflectionCheck check = Check(*both);
    ASSERT_EQ(check.stretches.size(), 3u);
    const StretchKind kinds[] = {StretchKind::Overhang, StretchKind::Span, StretchKind::Overhang};
    const double ends[][2] = {{0.0, 2.0}, {2.0, 7.0}, {7.0, 10.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(check.stretches[i].kind, kinds[i]) << i;
        EXPECT_NEAR(check.stretches[i].start, ends[i][0], 1e-12) << i;
        EXPECT_NEAR(check.stretches[i].end, ends[i][1], 1e-12) << i;
        std::optional<double> levelAt;
        if (kinds[i] == StretchKind::Overhang) levelAt = i == 0 ? 2.0 : 7.0;  // its support
        const double sampled = SampledLargest(both->Analysis(), ends[i][0], ends[i][1], levelAt);
        ExpectAtLeastSampled(check.stretches[i].deflection, sampled, std::to_string(i).c_str());
        if (levelAt) {
            // Here the largest is at the free end.
            const auto& w = both->Analysis().Displacement();
            const double tip = i == 0 ? 0.0 : 10.0;
            EXPECT_NEAR(check.stretches[i].deflection, *CurveValueAt(w, tip) - *CurveValueAt(w, *levelAt), 1e-15) << i;
            EXPECT_NEAR(check.stretches[i].at, tip, 1e-9) << i;
        }
    }

    const double length = 3.0;
    const double p = 2.0;
    auto cantilever = test::BeamBuilder(length).Fixed(0.0).Point(length, p).Build();
    const double ei = cantilever->Analysis().BendingStiffness();
    const DeflectionCheck one = Check(*cantilever);
    ASSERT_EQ(one.stretches.size(), 1u);
    EXPECT_EQ(one.stretches[0].kind, StretchKind::Overhang);
    EXPECT_EQ(one.stretches[0].limit, 150.0);
    EXPECT_NEAR(one.stretches[0].deflection / (p * length * length * length / (3.0 * ei)), 1.0, 1e-12);
}

// On springs of different stiffness the supports settle by different amounts: the chord
// through their displaced places tilts, and the deflection from it is the rigid supports'
// 5 q L^4 / (384 EI) at mid-span, while the largest displacement is larger and elsewhere.
TEST(DeflectionCheck, OnSpringsTheChordGoesThroughTheDisplacedSupports)
{
    const double length = 8.0;
    const double q = 10.0;
    auto doc = test::BeamBuilder(length).Spring(0.0, 2000.0, 0.0).Spring(length, 5000.0, 0.0).Distributed(0.0, q, length).Build();
    const AnalysisResult& r = doc->Analysis();
    ASSERT_TRUE(r.HasCurves());
    const double expected = 5.0 * q * std::pow(length, 4) / (384.0 * r.BendingStiffness());
    const DeflectionCheck check = Check(*doc);
    ASSERT_EQ(check.stretches.size(), 1u);
    EXPECT_NEAR(check.stretches[0].deflection / expected, 1.0, 1e-10);
    EXPECT_NEAR(check.stretches[0].at, length / 2.0, 1e-6);
    // Not the displacement itself: the supports sink by q L / 2k (0.02 m and 0.008 m).
    EXPECT_NEAR(*CurveValueAt(r.Displacement(), 0.0), q * length / 2.0 / 2000.0, 1e-12);
    EXPECT_GT(r.Extremes(Curve::Displacement).max, expected + 0.008);
}

// The limit is met while L / |deflection| reaches it, and exceeded just beyond.
TEST(DeflectionCheck, ALimitIsMetAtItsValueAndExceededJustBeyond)
{
    auto doc = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Distributed(0.0, 1.0, 10.0).Build();
    const double ratio = Check(*doc).stretches.at(0).ratio;
    struct Case {
        double limit;
        bool met;
    };
    const Case cases[] = {
        {ratio, true},
        {std::nextafter(ratio, kInfinity), false},
        {std::nextafter(ratio, 0.0), true},
        {ratio * (1.0 + 1e-9), false},
        {ratio * (1.0 - 1e-9), true},
    };
    for (const Case& c : cases) {
        const DeflectionCheck check = Check(*doc, {c.limit, 150.0});
        EXPECT_EQ(check.stretches.at(0).met, c.met) << c.limit;
        EXPECT_EQ(check.AllMet(), c.met) << c.limit;
        EXPECT_EQ(check.stretches.at(0).limit, c.limit);
    }
    // An unloaded beam does not deflect: L/infinity meets any limit.
    auto unloaded = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Build();
    const DeflectionCheck none = Check(*unloaded, {1e300, 1e300});
    ASSERT_EQ(none.stretches.size(), 1u);
    EXPECT_EQ(none.stretches[0].deflection, 0.0);
    EXPECT_EQ(none.stretches[0].ratio, kInfinity);
    EXPECT_TRUE(none.stretches[0].met);
}

TEST(DeflectionCheck, ABeamThatCannotStandHasNoCheck)
{
    struct Case {
        const char* name;
        std::unique_ptr<Document> doc;
        AnalysisStatus status;
    };
    Case cases[] = {
        {"one roller", test::BeamBuilder(10.0).Roller(5.0).Point(2.0, 1.0).Build(), AnalysisStatus::TooFewSupports},
        {"a mechanism", test::BeamBuilder(10.0).Hinged(0.0).InnerHinge(5.0).Roller(10.0).Point(2.0, 1.0).Build(),
         AnalysisStatus::CannotStand},
        {"no stiffness", test::BeamBuilder(10.0).Section(0.0, 1.0).Hinged(0.0).Roller(10.0).Build(),
         AnalysisStatus::NoStiffness},
    };
    for (const Case& c : cases) {
        const DeflectionCheck check = Check(*c.doc);
        EXPECT_EQ(check.status, c.status) << c.name;
        EXPECT_TRUE(check.stretches.empty()) << c.name;
        EXPECT_FALSE(check.HasCheck()) << c.name;
    }
}

// Cases G and Q on a simple beam, a combination of both, an SLS envelope of two.
std::unique_ptr<Document> TwoCaseBeam()
{
    auto doc = test::BeamBuilder(10.0).Hinged(0.0).Roller(10.0).Distributed(0.0, 3.0, 10.0).Point(3.0, 20.0).Build();
    EXPECT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    int q = -1;
    EXPECT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, false}, &q));
    EXPECT_TRUE(doc->SetObjectCase(doc->Objects()[3].get(), q));
    const int g = doc->Cases()[0].id;
    EXPECT_TRUE(doc->AddCombination({"ULS", LimitState::ULS, {{g, 1.35}, {q, 1.5}}}));
    EXPECT_TRUE(doc->AddCombination({"G only", LimitState::SLS, {{g, 1.0}}}));
    EXPECT_TRUE(doc->AddCombination({"G + Q", LimitState::SLS, {{g, 1.0}, {q, 1.0}}}));
    EXPECT_TRUE(doc->AddCombination({"Q up", LimitState::SLS, {{q, -0.2}}}));
    return doc;
}

TEST(DeflectionCheck, ACaseACombinationAndAnEnvelopeEachHaveTheirCheck)
{
    auto doc = TwoCaseBeam();
    const CaseAnalysis& analysis = doc->CaseResults();
    const DeflectionLimits limits{};
    auto of = [&](ResultChoice choice) { return CheckDeflection(analysis, choice, limits).stretches.at(0); };
    const StretchDeflection g = of({ResultChoice::Kind::Case, 0});
    const StretchDeflection q = of({ResultChoice::Kind::Case, 1});
    const StretchDeflection uls = of({ResultChoice::Kind::Combination, 0});
    EXPECT_EQ(g.governedBy, -1);
    ExpectAtLeastSampled(g.deflection, SampledLargest(analysis.CaseResult(0), 0.0, 10.0), "G");
    ExpectAtLeastSampled(q.deflection, SampledLargest(analysis.CaseResult(1), 0.0, 10.0), "Q");
    EXPECT_EQ(uls.governedBy, 0);
    ExpectAtLeastSampled(uls.deflection, SampledLargest(analysis.CombinationResult(0), 0.0, 10.0), "ULS");
    EXPECT_LT(uls.deflection, 1.35 * g.deflection + 1.5 * q.deflection);  // their places differ

    // The SLS envelope: "G + Q" deflects most; the ULS envelope has only "ULS".
    const StretchDeflection sls = of({ResultChoice::Kind::Envelope, 0, LimitState::SLS});
    EXPECT_EQ(sls.governedBy, 2);
    EXPECT_EQ(doc->Combinations()[static_cast<std::size_t>(sls.governedBy)].name, "G + Q");
    EXPECT_EQ(sls.deflection, of({ResultChoice::Kind::Combination, 2}).deflection);
    EXPECT_EQ(of({ResultChoice::Kind::Envelope, 0, LimitState::ULS}).governedBy, 0);

    // The document's shown set decides CheckShownDeflection.
    doc->SetShownResult({ResultChoice::Kind::Envelope, 0, LimitState::SLS});
    EXPECT_EQ(CheckShownDeflection(*doc, limits).stretches.at(0).governedBy, 2);
    doc->SetShownResult({ResultChoice::Kind::Case, 1});
    EXPECT_EQ(CheckShownDeflection(*doc, limits).stretches.at(0).deflection, q.deflection);
    // A set the beam does not have gives no stretches.
    EXPECT_TRUE(CheckDeflection(analysis, {ResultChoice::Kind::Combination, 9}, limits).stretches.empty());
}

// An upward deflection governs the envelope where it is the larger in size.
TEST(DeflectionCheck, AnEnvelopeTakesTheLargerSizeOfDownwardAndUpward)
{
    auto doc = TwoCaseBeam();
    const int q = doc->Cases()[1].id;
    ASSERT_TRUE(doc->EditCombination(3, {"Q up", LimitState::SLS, {{q, -5.0}}}));
    const StretchDeflection sls =
        CheckDeflection(doc->CaseResults(), {ResultChoice::Kind::Envelope, 0, LimitState::SLS}, {}).stretches.at(0);
    EXPECT_EQ(sls.governedBy, 3);
    EXPECT_LT(sls.deflection, 0.0);
}

// Three spans with a patterned imposed load: the check of the patterned combination is the
// worst of the eight span-by-span choices, each a plain combination of one case per span. On
// springs the chord moves with each choice (the supports sink); on rigid supports it stays
// the beam's axis, and the envelope's own displacement bounds give the answer.
class PatternedCombination : public ::testing::TestWithParam<bool> {};

TEST_P(PatternedCombination, GivesTheWorstChoiceOfItsUnits)
{
    const bool springs = GetParam();
    const double span = 5.0;
    auto structure = [&] {
        test::BeamBuilder beam(3 * span);
        const double stiffness[] = {3000.0, 800.0, 1500.0, 4000.0};
        for (int i = 0; i < 4; ++i) {
            if (springs) beam.Spring(i * span, stiffness[i], 0.0);
            else if (i == 0) beam.Hinged(0.0);
            else beam.Roller(i * span);
        }
        beam.Distributed(0.0, 2.0, 3 * span);
        return beam;
    };
    auto patterned = structure().Distributed(0.0, 9.0, 3 * span).Build();
    ASSERT_TRUE(patterned->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    int qId = -1;
    ASSERT_TRUE(patterned->AddCase({0, "Q", CaseAction::Variable, true}, &qId));
    ASSERT_TRUE(patterned->SetObjectCase(patterned->Objects()[5].get(), qId));
    const int g = patterned->Cases()[0].id;
    ASSERT_TRUE(patterned->AddCombination({"SLS", LimitState::SLS, {{g, 1.0}, {qId, 1.3}}}));
    ASSERT_TRUE(patterned->CaseResults().IsEnvelope(0));
    const DeflectionCheck exact = CheckDeflection(patterned->CaseResults(), {ResultChoice::Kind::Combination, 0}, {});

    auto split = structure().Distributed(0.0, 9.0, span).Distributed(span, 9.0, span).Distributed(2 * span, 9.0, span).Build();
    ASSERT_TRUE(split->EditCase(0, {0, "G", CaseAction::Permanent, false}));
    int ids[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(split->AddCase({0, "Q" + std::to_string(i + 1), CaseAction::Variable, false}, &ids[i]));
        ASSERT_TRUE(split->SetObjectCase(split->Objects()[5 + static_cast<std::size_t>(i)].get(), ids[i]));
    }
    for (int choice = 0; choice < 8; ++choice) {
        Combination c{"on " + std::to_string(choice), LimitState::SLS, {{g, 1.0}}};
        for (int i = 0; i < 3; ++i) {
            if (choice & (1 << i)) c.SetFactor(ids[i], 1.3);
        }
        ASSERT_TRUE(split->AddCombination(c));
    }
    const DeflectionCheck brute = CheckDeflection(split->CaseResults(), {ResultChoice::Kind::Envelope, 0, LimitState::SLS}, {});

    ASSERT_EQ(exact.stretches.size(), 3u);
    ASSERT_EQ(brute.stretches.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(exact.stretches[i].governedBy, 0);
        EXPECT_NEAR(exact.stretches[i].deflection, brute.stretches[i].deflection, 1e-12 * std::fabs(brute.stretches[i].deflection))
            << i;
        EXPECT_NEAR(exact.stretches[i].at, brute.stretches[i].at, 1e-6) << i;
    }
    // The pattern matters here: some span is governed by a choice other than all spans loaded.
    bool other = false;
    for (const StretchDeflection& s : brute.stretches) other = other || s.governedBy != 7;
    EXPECT_TRUE(other);
}

INSTANTIATE_TEST_SUITE_P(DeflectionCheck, PatternedCombination, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnSprings" : "OnRigidSupports"; });

}  // namespace
}  // namespace stavon
