/*
 * Checks the shear, moment and deflection curves of solved beams as lists of polynomial pieces.
 * Each beam is solved through Berechnet, and VonLinks turns a curve into pieces whose coefficients
 * count from their own left end before any coefficient or value is read. Hand-calculated beams are
 * compared piece by piece, a two-span beam is checked for its jumps at the support, and a very
 * long one for the build-up of rounding error. The last test compares the results of a fresh
 * thread with those of a thread that has just solved a longer beam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "modell.h"

namespace stavon {
namespace {

using namespace test;

// One expected piece: k[j] multiplies the j-th power of the distance from anfang, not of the beam
// coordinate. Behind a load at 5, the moment {5, 5, {2.5, -0.5, 0, 0, 0}} is 2.5 at x = 5 and
// falls to 0 at x = 10.
struct Stueck {
    double anfang, laenge, k[5];
};

struct VerlaufsFall {
    // Becomes part of the test's name, so googletest needs it unique and made of letters, digits
    // or underscores.
    std::string name;
    Balken balken;
    std::vector<Stueck> querkraft;
    std::vector<Stueck> moment;      // empty: not checked
    std::vector<Stueck> biegelinie;  // empty: not checked
};

void ErwarteStuecke(const std::vector<CVerlaufsstueck>& ist, const std::vector<Stueck>& soll, const char* kurve)
{
    if (soll.empty()) return;
    SCOPED_TRACE(kurve);
    // Ends only this helper on a mismatch, which keeps the loop inside both vectors; the caller
    // still goes on to the next curve.
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_NEAR(ist[i].Anfang, soll[i].anfang, 1e-12);
        EXPECT_NEAR(ist[i].Stuecklaenge, soll[i].laenge, 1e-12);
        const double k[5] = {ist[i].K0, ist[i].K1, ist[i].K2, ist[i].K3, ist[i].K4};
        // The 1 in the tolerance gives coefficients expected to be 0 an absolute margin of 1e-9;
        // large ones get a relative margin.
        for (int j = 0; j < 5; ++j) EXPECT_NEAR(k[j], soll[i].k[j], 1e-9 * (1 + std::fabs(soll[i].k[j]))) << "K" << j;
    }
}

// The parameterised cases run as suite Traeger/Verlauf, so they don't clash with the plain
// TEST(Verlauf, ...) ones below.
class Verlauf : public ::testing::TestWithParam<VerlaufsFall> {};

TEST_P(Verlauf, GivesExactPolynomialPieces)
{
    const VerlaufsFall& fall = GetParam();
    auto t = Berechnet(fall.balken);
    ErwarteStuecke(VonLinks(t->Querkraftverlauf()), fall.querkraft, "shear");
    ErwarteStuecke(VonLinks(t->Momentenverlauf()), fall.moment, "moment");
    ErwarteStuecke(VonLinks(t->Biegelinie()), fall.biegelinie, "deflection");
}

// Shear steps follow from equilibrium. In PartialLoadAndPointLoad, 3 kN/m from 2 to 6 is 12 kN
// centred at 4, so the left reaction is 12 * 6 / 10 + 5 * 3 / 10 = 8.7; the shear then drops by 12
// to -3.3 and by 5 to -8.3.
INSTANTIATE_TEST_SUITE_P(
    Traeger, Verlauf,
    ::testing::Values(
        VerlaufsFall{"SimplySupportedUniform",
                     {10, 21000, {Lager(0), Lager(10), Gleich(0, 1, 10)}},
                     {{0, 10, {5, -1, 0, 0, 0}}},
                     {{0, 10, {0, 5, -0.5, 0, 0}}},
                     {{0, 10, {0, 1000.0 / 24 / 21000, 0, -5.0 / 6 / 21000, 1.0 / 24 / 21000}}}},
        VerlaufsFall{"SimplySupportedPointLoad",
                     {10, 21000, {Lager(0), Lager(10), Punkt(5, 1)}},
                     {{0, 5, {0.5, 0, 0, 0, 0}}, {5, 5, {-0.5, 0, 0, 0, 0}}},
                     {{0, 5, {0, 0.5, 0, 0, 0}}, {5, 5, {2.5, -0.5, 0, 0, 0}}},
                     {}},
        VerlaufsFall{"Cantilever",
                     {10, 21000, {Einsp(0), Punkt(10, 1)}},
                     {{0, 10, {1, 0, 0, 0, 0}}},
                     {{0, 10, {-10, 1, 0, 0, 0}}},
                     {{0, 10, {0, 0, 5.0 / 21000, -1.0 / 6 / 21000, 0}}}},
        VerlaufsFall{"PartialLoadAndPointLoad",
                     {10, 21000, {Lager(0), Lager(10), Gleich(2, 3, 4), Punkt(7, 5)}},
                     {{0, 2, {8.7, 0, 0, 0, 0}}, {2, 4, {8.7, -3, 0, 0, 0}}, {6, 1, {-3.3, 0, 0, 0, 0}}, {7, 3, {-8.3, 0, 0, 0, 0}}},
                     {},
                     {}},
        VerlaufsFall{"PointLoadAtStartOfUniformLoad",
                     {10, 21000, {Lager(0), Lager(10), Gleich(2, 3, 4), Punkt(2, 5)}},
                     {{0, 2, {11.2, 0, 0, 0, 0}}, {2, 4, {6.2, -3, 0, 0, 0}}, {6, 4, {-5.8, 0, 0, 0, 0}}},
                     {},
                     {}},
        VerlaufsFall{"PointLoadOnBearingMakesNoBoundary",
                     {10, 21000, {Lager(0), Lager(5), Lager(10), Punkt(5, 3)}},
                     {{0, 5, {0, 0, 0, 0, 0}}, {5, 5, {0, 0, 0, 0, 0}}},
                     {},
                     {}},
        // Clamp at 10, 1 kN at the free left end: the shear is -1 kN all along and the
        // moment reaches -10 kNm at the clamp.
        VerlaufsFall{"LoadAtFreeLeftEnd",
                     {10, 21000, {Einsp(10), Punkt(0, 1)}},
                     {{0, 10, {-1, 0, 0, 0, 0}}},
                     {{0, 10, {0, -1, 0, 0, 0}}},
                     {}}),
    [](const auto& info) { return info.param.name; });

TEST(Verlauf, CurvesJumpAtTheMiddleSupport)
{
    auto t = Berechnet({10, 21000, {Lager(0), Lager(5), Lager(10), Gleich(0, 1, 10)}});
    ASSERT_EQ(t->Querkraftverlauf().size(), 2u);
    EXPECT_EQ(t->Querkraftverlauf()[1].Anfang, 5.0);
    const auto q = VonLinks(t->Querkraftverlauf());
    // The left reaction is 3qL/8 = 1.875, so the shear reaches 1.875 - 5 = -3.125 just before the
    // support, whose reaction of 6.25 lifts it to 3.125. The moment there is -qL^2/8 = -3.125.
    EXPECT_NEAR(q[0].Wert(5), -3.125, 1e-9);
    EXPECT_NEAR(q[1].K0, 3.125, 1e-9);
    EXPECT_NEAR(VonLinks(t->Momentenverlauf())[1].K0, -3.125, 1e-9);
}

// 10,000 equal 5 m spans under 1 kN/m: the deflection at every support stays zero to 1e-12
// of the largest deflection, and inner spans sag like a span clamped at both ends
// (q L^4 / 384 EI at mid-span).
TEST(Verlauf, LongContinuousBeamKeepsZeroDeflectionAtEverySupport)
{
    const int spans = 10000;
    const double l = 5.0, ei = 21000.0;
    Balken b{spans * l, ei, {}};
    for (int i = 0; i <= spans; ++i) b.elemente.push_back(Lager(i * l));
    b.elemente.push_back(Gleich(0, 1, spans * l));
    auto t = Berechnet(b);
    const auto w = VonLinks(t->Biegelinie());
    // One piece per span, as only supports divide this beam; w[i] below can therefore stand for
    // span i.
    ASSERT_EQ(w.size(), static_cast<size_t>(spans));

    double groesste = 0;
    // Sampled at starts and middles only, so it can't exceed the true maximum, and the bound below
    // is no looser than stated.
    for (const auto& s : w) groesste = std::max({groesste, std::fabs(s.Wert(0)), std::fabs(s.Wert(s.Stuecklaenge / 2))});
    double schlechteste = 0;
    for (const auto& s : w) {
        // Both ends of each piece, so an inner support is tested from the left and from the right.
        schlechteste = std::max({schlechteste, std::fabs(s.Wert(0)), std::fabs(s.Wert(s.Stuecklaenge))});
    }
    EXPECT_LE(schlechteste, 1e-12 * groesste);
    const double eingespannt = l * l * l * l / (384 * ei);
    // The influence of the beam's ends shrinks to roughly a quarter with each span, so 100 spans
    // in, nothing measurable is left of it.
    for (int i : {100, spans / 2, spans - 100}) {
        EXPECT_NEAR(w[i].Wert(l / 2), eingespannt, 1e-9 * eingespannt) << "span " << i;
    }
}

}  // namespace
}  // namespace stavon

namespace stavon {
namespace {

// The walk's memory is kept from one analysis to the next on a thread: what a longer beam
// left in it must not reach the next one, whose curves are those of a thread of its own.
TEST(Verlauf, AnAnalysisAfterALongerOneGivesWhatAFreshThreadGives)
{
    // Joins the three curves into one list that outlives the beam, so a single loop can compare
    // them.
    const auto stuecke = [](const Balken& b) {
        auto t = Berechnet(b);
        std::vector<CVerlaufsstueck> alle = VonLinks(t->Querkraftverlauf());
        for (const auto* k : {&t->Momentenverlauf(), &t->Biegelinie()}) {
            const std::vector<CVerlaufsstueck> v = VonLinks(*k);
            alle.insert(alle.end(), v.begin(), v.end());
        }
        return alle;
    };
    // A load inside each of 12 spans gives 24 pieces per curve, against 4 for the short beam, so
    // there is more left behind than the short beam overwrites.
    Balken lang{60, 21000, {}};
    for (int i = 0; i <= 12; ++i) lang.elemente.push_back(Lager(5.0 * i));
    for (int i = 0; i < 12; ++i) lang.elemente.push_back(Punkt(5.0 * i + 1.5, 10));
    const Balken kurz{10, 21000, {Einsp(0), Lager(10), Gleich(2, 3, 5), Punkt(8, 4)}};
    std::vector<CVerlaufsstueck> frisch;
    // A new thread starts without any kept memory; join must come before frisch is read.
    std::thread([&] { frisch = stuecke(kurz); }).join();
    // Run only for what it leaves behind, so it must stay on the same thread as the next call and
    // directly before it.
    stuecke(lang);
    const std::vector<CVerlaufsstueck> danach = stuecke(kurz);
    ASSERT_EQ(danach.size(), frisch.size());
    for (std::size_t i = 0; i < frisch.size(); ++i) {
        for (auto feld : {&CVerlaufsstueck::Anfang, &CVerlaufsstueck::Stuecklaenge, &CVerlaufsstueck::K0,
                          &CVerlaufsstueck::K1, &CVerlaufsstueck::K2, &CVerlaufsstueck::K3, &CVerlaufsstueck::K4}) {
            // Exact equality on purpose: the same input through the same steps gives the same
            // doubles, and a tolerance could hide a small leftover.
            EXPECT_EQ(danach[i].*feld, frisch[i].*feld) << "piece " << i;
        }
    }
}

}  // namespace
}  // namespace stavon
