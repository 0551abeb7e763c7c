#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "modell.h"

namespace stavon {
namespace {

using namespace test;

struct LoesungsFall {
    std::string name;
    Balken balken;
    double anfang[4];
    // Expected shear jump of the supports between the first and the last, left to right.
    std::vector<double> spruenge;
};

class Loesung : public ::testing::TestWithParam<LoesungsFall> {};

TEST_P(Loesung, GivesStartVectorAndReactions)
{
    const LoesungsFall& fall = GetParam();
    auto t = Berechnet(fall.balken);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(t->Anfangsvektor(i, 0), fall.anfang[i], 1e-9 * (1 + std::fabs(fall.anfang[i]))) << "component " << i;
    }
    std::vector<double> spruenge;
    const auto& stuetzungen = t->Stuetzungen();
    for (std::size_t i = 1; i + 1 < stuetzungen.size(); ++i) spruenge.push_back(stuetzungen[i].Sprung(3, 0));
    ASSERT_EQ(spruenge.size(), fall.spruenge.size());
    for (size_t i = 0; i < spruenge.size(); ++i) EXPECT_NEAR(spruenge[i], fall.spruenge[i], 1e-9);
}

const double qL3 = 1.0 * 1000 / 24 / 21000;  // phi0 of a 10 m span under 1 kN/m

INSTANTIATE_TEST_SUITE_P(
    Traeger, Loesung,
    ::testing::Values(
        LoesungsFall{"SimplySupportedUniform", {10, 21000, {Lager(0), Lager(10), Gleich(0, 1, 10)}}, {0, qL3, 0, 5}, {}},
        LoesungsFall{"CantileverTipLoad", {10, 21000, {Einsp(0), Punkt(10, 1)}}, {0, 0, -10, 1}, {}},
        LoesungsFall{"ClampedRightLoadInside", {10, 21000, {Einsp(10), Punkt(5, 2)}}, {0.0099206349206349, -0.0011904761904762, 0, 0}, {}},
        LoesungsFall{"TwoSpans", {10, 21000, {Lager(0), Lager(5), Lager(10), Gleich(0, 1, 10)}}, {0, 0.00012400793650794, 0, 1.875}, {6.25}},
        LoesungsFall{"ThreeSpans", {15, 21000, {Lager(0), Lager(5), Lager(10), Lager(15), Gleich(0, 1, 15)}}, {0, 3.125 / 21000, 0, 2}, {5.5, 5.5}},
        LoesungsFall{"FixedFixed", {10, 21000, {Einsp(0), Einsp(10), Gleich(0, 1, 10)}}, {0, 0, -8.3333333333333, 5}, {}},
        LoesungsFall{"Overhangs", {10, 21000, {Lager(2), Lager(8), Gleich(0, 1, 10)}}, {-0.00019047619047619, 0.000079365079365079, 0, 0}, {5, 5}},
        LoesungsFall{"PointLoadOnBearing", {10, 21000, {Lager(0), Lager(10), Punkt(10, 1)}}, {0, 0, 0, 0}, {}},
        LoesungsFall{"NoSupportIsSingular", {10, 21000, {Gleich(0, 1, 10)}}, {0, 0, 0, 0}, {}},
        // A point load at a free left end acts: clamp at 10, 1 kN at 0.
        LoesungsFall{"LoadAtFreeLeftEnd", {10, 21000, {Einsp(10), Punkt(0, 1)}}, {1.0 * 1000 / 3 / 21000, -1.0 * 100 / 2 / 21000, 0, 0}, {}},
        // A point load at 0 on a bearing at 0 goes into the bearing.
        LoesungsFall{"LoadOnLeftBearing", {10, 21000, {Lager(0), Lager(10), Punkt(0, 7)}}, {0, 0, 0, 0}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(Solver, AddsFreeEndsOnlyWhereNoSupportStands)
{
    auto t = Berechnet({10, 21000, {Lager(3e-7), Lager(10), Gleich(0, 1, 10)}});
    ASSERT_EQ(t->Stuetzungen().size(), 2u);
    EXPECT_EQ(t->Stuetzungen().front().Position, 3e-7);

    auto kragarm = Berechnet({10, 21000, {Einsp(0), Punkt(10, 1)}});
    ASSERT_EQ(kragarm->Stuetzungen().size(), 2u);
    EXPECT_EQ(kragarm->Stuetzungen().back().Typ, CFreiesEnde::kTyp);
}

TEST(Solver, MarksPointLoadsOnBearingsButNotOnFreeEnds)
{
    auto t = Berechnet({10, 21000, {Einsp(0), Lager(5), Punkt(5.0000005, 1), Punkt(10, 1), Punkt(7, 1)}});
    std::vector<int> flags;
    for (const CBelastung& l : t->Lasten()) flags.push_back(l.AufLager);
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0}));
}

// A clamp between the ends fixes deflection and slope there and carries a jump in moment
// and shear: each side behaves as a beam clamped at that point.
TEST(Solver, ClampInsideTheBeamSeparatesTheSpans)
{
    auto t = Berechnet({10, 21000, {Lager(0), Einsp(4), Lager(10), Gleich(0, 1, 10)}});
    const auto q = VonLinks(t->Querkraftverlauf());
    const auto m = VonLinks(t->Momentenverlauf());
    const auto w = VonLinks(t->Biegelinie());
    // Propped cantilevers of 4 m and 6 m: clamp moment -qL^2/8, prop reaction 3qL/8.
    EXPECT_NEAR(WertBei(q, 0), 3.0 * 4 / 8, 1e-9);
    EXPECT_NEAR(WertBei(m, 4 - 1e-9), -16.0 / 8, 1e-6);
    EXPECT_NEAR(WertBei(m, 4), -36.0 / 8, 1e-9);
    EXPECT_NEAR(WertBei(q, 10 - 1e-12), -3.0 * 6 / 8, 1e-6);
    EXPECT_NEAR(WertBei(w, 4), 0.0, 1e-15);
    const CStuetzung* klemme = &t->Stuetzungen()[1];
    EXPECT_NEAR(klemme->Sprung(2, 0), -36.0 / 8 + 16.0 / 8, 1e-9);
    EXPECT_NEAR(klemme->Sprung(3, 0), 5.0 * 4 / 8 + 5.0 * 6 / 8, 1e-9);
}

// Two supports a fraction of a millimetre apart on a stiff beam: still solved exactly
// (a continuous beam whose short middle span barely matters).
TEST(Solver, CloseSupportsOnAStiffBeamAreNotSingular)
{
    const double ei = 2.1e8 * 1.0;  // E * I of a very stiff section, kNm^2
    auto t = Berechnet({10, ei, {Lager(0), Lager(5), Lager(5.0002), Lager(10), Gleich(0, 1, 10)}});
    // Each outer span then acts as a propped cantilever of 5 m: Q0 = 3qL/8.
    EXPECT_NEAR(t->Anfangsvektor(3, 0), 3.0 * 5 / 8, 1e-3);
}

// A hinge on a roller inside the beam releases the moment there, whichever is given first:
// the clamped span of 5 m becomes a propped cantilever (-q L^2 / 8 at the clamp), the other
// a simple span (q L^2 / 8 in its middle).
TEST(Solver, HingeOnASupportReleasesTheMoment)
{
    for (const Balken& b : {Balken{10, 21000, {Einsp(0), Gelenk(5), Lager(5), Lager(10), Gleich(0, 1, 10)}},
                            Balken{10, 21000, {Einsp(0), Lager(5), Gelenk(5), Lager(10), Gleich(0, 1, 10)}}}) {
        auto t = Berechnet(b);
        ASSERT_FALSE(t->IsSingular());
        const auto m = VonLinks(t->Momentenverlauf());
        EXPECT_NEAR(WertBei(m, 0), -25.0 / 8, 1e-9);
        EXPECT_NEAR(WertBei(m, 5 - 1e-9), 0.0, 1e-6);
        EXPECT_NEAR(WertBei(m, 5), 0.0, 1e-9);
        EXPECT_NEAR(WertBei(m, 7.5), 25.0 / 8, 1e-9);
        // Support count: clamp, roller with the hinge, roller; no separate hinge.
        EXPECT_EQ(t->Stuetzungen().size(), 3u);
    }
}

// The jump of a spring is its force k w and its couple -kphi w'; that of a hinge on its own
// the jump of the slope, which the curves show as a kink.
TEST(Solver, SpringAndHingeRecordTheirJumps)
{
    auto t = Berechnet({10, 21000, {Einsp(0), Gelenk(4), Feder(7, 800, 300), Lager(10), Gleich(0, 2, 10)}});
    ASSERT_FALSE(t->IsSingular());
    const auto w = VonLinks(t->Biegelinie());
    const auto q = VonLinks(t->Querkraftverlauf());
    const auto m = VonLinks(t->Momentenverlauf());
    auto steigung = [&w](double x) { return (WertBei(w, x + 1e-6) - WertBei(w, x - 1e-6)) / 2e-6; };
    const CStuetzung& gelenk = t->Stuetzungen()[1];
    const CStuetzung& feder = t->Stuetzungen()[2];
    ASSERT_EQ(gelenk.Typ, CGelenk::kTyp);
    ASSERT_EQ(feder.Typ, CFeder::kTyp);
    EXPECT_NEAR(gelenk.Sprung(1, 0), steigung(4.0001) - steigung(3.9999), 1e-6 * std::fabs(gelenk.Sprung(1, 0)));
    EXPECT_NEAR(feder.Sprung(3, 0), 800 * WertBei(w, 7), 1e-9);
    EXPECT_NEAR(feder.Sprung(3, 0), WertBei(q, 7) - WertBei(q, 7 - 1e-9), 1e-6);
    EXPECT_NEAR(feder.Sprung(2, 0), -300 * steigung(7), 1e-6);
    EXPECT_NEAR(feder.Sprung(2, 0), WertBei(m, 7) - WertBei(m, 7 - 1e-9), 1e-6);
    EXPECT_GT(WertBei(w, 7), 0.0);  // the spring gives way under the load
}

TEST(Solver, MillionSupportsNeedNoDeepStack)
{
    const int n = 1000000;
    CTraeger t;
    t.Laenge = n;
    t.EI = 21000;
    for (int i = 0; i <= n; ++i) t.AuflagerEinfuegen(i);
    t.GleichLastEinfuegen(0, 1, n);
    t.Berechnen();
    // Inner supports of a long continuous beam under uniform load carry about qL.
    EXPECT_NEAR(t.Stuetzungen()[n / 2].Sprung(3, 0), 1.0, 1e-6);
}

}  // namespace
}  // namespace stavon

namespace stavon {
namespace {

using namespace test;

// Loads or supports without a usable position (NaN) neither act nor change the rest of the
// beam: the results equal those of the same beam without them, and a point load on a
// bearing behind a NaN load is still taken by the bearing.
TEST(Solver, NotANumberPositionsActNowhere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Balken sauber{10, 21000, {Lager(0), Punkt(5, 3), Lager(5), Lager(10), Gleich(0, 1, 10), Punkt(7, 2)}};
    Balken mitNaN = sauber;
    mitNaN.elemente.insert(mitNaN.elemente.begin(), Punkt(nan, 7));
    mitNaN.elemente.push_back(Lager(nan));
    mitNaN.elemente.push_back(Gleich(nan, 1, 2));
    mitNaN.elemente.push_back(Punkt(9, 1));
    Balken sauberPlus = sauber;
    sauberPlus.elemente.push_back(Punkt(9, 1));

    auto t = Berechnet(mitNaN);
    auto r = Berechnet(sauberPlus);
    const auto q = VonLinks(t->Querkraftverlauf()), qr = VonLinks(r->Querkraftverlauf());
    const auto w = VonLinks(t->Biegelinie()), wr = VonLinks(r->Biegelinie());
    ASSERT_EQ(q.size(), qr.size());
    for (size_t i = 0; i < q.size(); ++i) {
        EXPECT_EQ(q[i].K0, qr[i].K0);
        EXPECT_EQ(q[i].K1, qr[i].K1);
        EXPECT_EQ(w[i].K4, wr[i].K4);
    }
    for (const CBelastung& l : t->Lasten()) {
        if (l.Position == 5.0) {
            EXPECT_EQ(l.AufLager, 1);
        }
    }
}

}  // namespace
}  // namespace stavon

namespace stavon {
namespace {

using namespace test;

struct StandFall {
    std::string name;
    Balken balken;
    bool singulaer;
};

class Stand : public ::testing::TestWithParam<StandFall> {};

// A beam that can move without bending, or whose numbers are not finite, is reported as
// singular; a beam that stands is not. The support score (fixed 3, hinged 2, roller 1) would
// pass several of the singular ones, which is why the solver itself must tell.
TEST_P(Stand, TellsWhetherTheSystemWasSingular)
{
    const StandFall& fall = GetParam();
    auto t = Bauen(fall.balken);
    EXPECT_EQ(t->Berechnen(), 0);
    EXPECT_EQ(t->IsSingular(), fall.singulaer);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Traeger, Stand,
    ::testing::Values(
        // Two supports at one place: the model keeps the first, and one bearing cannot hold a beam.
        StandFall{"HingedAndRollerAtOnePlace", {10, 21000, {Lager(0), Lager(0), Gleich(0, 1, 10)}}, true},
        StandFall{"HingedAndRollerWithinTheTolerance", {10, 21000, {Lager(4), Lager(4.0000005), Punkt(7, 1)}}, true},
        StandFall{"HingedBeforeFixedAtOnePlaceKeepsTheHinge", {10, 21000, {Lager(0), Einsp(0), Punkt(10, 1)}}, true},
        StandFall{"RollerOnly", {10, 21000, {Lager(5), Gleich(0, 1, 10)}}, true},
        StandFall{"RollerAtTheEndOnly", {10, 21000, {Lager(10), Punkt(4, 1)}}, true},
        StandFall{"FreeAtBothEnds", {10, 21000, {Gleich(0, 1, 10)}}, true},
        StandFall{"FreeAtBothEndsWithoutLoads", {10, 21000, {}}, true},
        // Numbers that are not finite.
        StandFall{"NoStiffness", {10, 0.0, {Lager(0), Lager(10), Gleich(0, 1, 10)}}, true},
        StandFall{"StiffnessWithoutANumber", {10, kNaN, {Lager(0), Lager(10), Gleich(0, 1, 10)}}, true},
        StandFall{"LoadWithoutAValue", {10, 21000, {Lager(0), Lager(10), Punkt(5, kNaN)}}, true},
        StandFall{"InfiniteLength", {std::numeric_limits<double>::infinity(), 21000, {Einsp(0), Punkt(5, 1)}}, true},
        // Beams that stand.
        StandFall{"FixedBeforeHingedAtOnePlaceKeepsTheClamp", {10, 21000, {Einsp(0), Lager(0), Punkt(10, 1)}}, false},
        StandFall{"SimplySupported", {10, 21000, {Lager(0), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"SimplySupportedWithoutLoads", {10, 21000, {Lager(0), Lager(10)}}, false},
        StandFall{"Cantilever", {10, 21000, {Einsp(0), Punkt(10, 1)}}, false},
        StandFall{"CantileverClampedRight", {10, 21000, {Einsp(10), Punkt(0, 1)}}, false},
        StandFall{"ClampInTheMiddleOnly", {10, 21000, {Einsp(5), Gleich(0, 1, 10)}}, false},
        StandFall{"Overhangs", {10, 21000, {Lager(2), Lager(8), Gleich(0, 1, 10)}}, false},
        StandFall{"ThreeSpansAndAClampInside", {10, 21000, {Lager(0), Einsp(4), Lager(7), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"ClosestSupportsOnAStiffBeam", {10, 2.1e8, {Lager(0), Lager(5), Lager(5.0002), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"SupportsJustOverTheToleranceApart", {10, 21000, {Lager(0), Lager(1.5e-6), Punkt(10, 1)}}, false},
        StandFall{"LoadsOutsideTheBeam", {10, 21000, {Lager(0), Lager(10), Punkt(-3, 1), Gleich(12, 1, 2), Gleich(4, 1, -2)}}, false}),
    [](const auto& info) { return info.param.name; });

// Mechanisms of hinges and springs, and beams of them that stand. What counts as singular:
// a hinge too many (a part between hinges that can turn or shift freely), springs that leave
// a rigid motion free, and a hinge on a clamp or on a rotational spring.
INSTANTIATE_TEST_SUITE_P(
    Mechanismen, Stand,
    ::testing::Values(
        StandFall{"HingeInASimpleSpan", {10, 21000, {Lager(0), Gelenk(5), Lager(10), Gleich(0, 1, 10)}}, true},
        StandFall{"TwoHingesBetweenClampAndRoller", {10, 21000, {Einsp(0), Gelenk(3), Gelenk(6), Lager(10), Punkt(5, 1)}}, true},
        StandFall{"HingeBetweenFreeEndAndClamp", {10, 21000, {Einsp(10), Gelenk(3), Punkt(1, 1)}}, true},
        StandFall{"HingeOnAClampInside", {10, 21000, {Lager(0), Einsp(5), Gelenk(5), Lager(10), Gleich(0, 1, 10)}}, true},
        StandFall{"HingeOnTheClampAtTheEnd", {10, 21000, {Gelenk(0), Einsp(0), Punkt(10, 1)}}, true},
        StandFall{"HingeOnARotationalSpring", {10, 21000, {Lager(0), Feder(5, 100, 100), Gelenk(5), Lager(10), Punkt(3, 1)}}, true},
        StandFall{"OneVerticalSpring", {10, 21000, {Feder(5, 1000, 0), Gleich(0, 1, 10)}}, true},
        StandFall{"OneRotationalSpring", {10, 21000, {Feder(5, 0, 1000), Gleich(0, 1, 10)}}, true},
        StandFall{"TwoRotationalSprings", {10, 21000, {Feder(3, 0, 1000), Feder(7, 0, 1000), Punkt(5, 1)}}, true},
        StandFall{"SpringsEitherSideOfAHinge", {10, 21000, {Feder(2, 1000, 0), Gelenk(5), Feder(8, 1000, 0), Punkt(5, 1)}}, true},
        StandFall{"SpringsAtTheEndsAndAHinge", {10, 21000, {Feder(0, 1000, 0), Feder(10, 1000, 0), Gelenk(4), Gleich(0, 1, 10)}}, true},
        StandFall{"GerberBeam", {10, 21000, {Einsp(0), Gelenk(4), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"HingeGivenBeforeItsRoller", {10, 21000, {Einsp(0), Gelenk(5), Lager(5), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"HingeOnASpringWithoutRotation", {10, 21000, {Einsp(0), Feder(5, 1000, 0), Gelenk(5), Lager(10), Punkt(7, 1)}}, false},
        StandFall{"SuspendedSpanBetweenTwoHinges", {10, 21000, {Lager(0), Lager(3), Gelenk(4), Gelenk(6), Lager(7), Lager(10), Gleich(0, 1, 10)}}, false},
        StandFall{"HingeAtAFreeEnd", {10, 21000, {Einsp(0), Gelenk(10), Punkt(10, 1)}}, false},
        StandFall{"RollerAndRotationalSpring", {10, 21000, {Lager(0), Feder(5, 0, 1000), Gleich(0, 1, 10)}}, false},
        StandFall{"OneSpringWithBothStiffnesses", {10, 21000, {Feder(5, 1000, 1000), Gleich(0, 1, 10)}}, false},
        StandFall{"TwoVerticalSprings", {10, 21000, {Feder(0, 1000, 0), Feder(10, 1000, 0), Gleich(0, 1, 10)}}, false},
        StandFall{"SpringsAtTheEndsAndAHingeOnARoller", {10, 21000, {Feder(0, 1000, 0), Feder(10, 1000, 0), Lager(4), Gelenk(4), Gleich(0, 1, 10)}}, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stavon
