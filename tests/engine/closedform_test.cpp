// The new kinds of objects against closed-form solutions of the textbook cases: triangular and
// trapezoidal loads, couples, a Gerber beam, beams on springs and a rotational spring between
// a hinge and a clamp. Beams of 10 m, EI = 21000 kNm^2 unless said otherwise.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modell.h"

namespace stavon {
namespace {

using namespace test;

constexpr double L = 10.0;
constexpr double EI = 21000.0;

using Kurve = std::function<double(double)>;

struct GeschlossenerFall {
    std::string name;
    Balken balken;
    Kurve querkraft, moment, durchbiegung;  // kN, kNm, m (down +) at x
};

// Simply supported span [0, L] under a uniform load q.
double GleichQ(double q, double x) { return q * (L / 2 - x); }
double GleichM(double q, double x) { return q * x * (L - x) / 2; }
double GleichW(double q, double x) { return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); }
// Simply supported span [0, L] under q * x / L.
double DreieckQ(double q, double x) { return q * L / 6 - q * x * x / (2 * L); }
double DreieckM(double q, double x) { return q * L * x / 6 - q * x * x * x / (6 * L); }
double DreieckW(double q, double x) { return q * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * EI * L); }
// Cantilever clamped at 0 under a uniform load q, and under q (1 - x / L) (falling to the tip).
double KragGleichQ(double q, double x) { return q * (L - x); }
double KragGleichM(double q, double x) { return -q * (L - x) * (L - x) / 2; }
double KragGleichW(double q, double x) { return q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * EI); }
double KragFallendQ(double q, double x) { return q * (L - x) * (L - x) / (2 * L); }
double KragFallendM(double q, double x) { return -q * (L - x) * (L - x) * (L - x) / (6 * L); }
double KragFallendW(double q, double x)
{
    const double u = L - x;
    return q / (24 * L * EI) * (L * L * L * L * x - (L * L * L * L * L - u * u * u * u * u) / 5);
}

// Simply supported span with a couple m at a (the moment jumps by +m there).
GeschlossenerFall MomentImFeld(std::string name, double a, double m)
{
    return {std::move(name),
            {L, EI, {Lager(0), Lager(L), Moment(a, m)}},
            [m](double) { return -m / L; },
            [a, m](double x) { return x < a ? -m * x / L : m * (1 - x / L); },
            [a, m](double x) {
                if (x < a) return m * x * (2 * L * L - 6 * L * a + 3 * a * a + x * x) / (6 * EI * L);
                return m * (x - L) * (x * x - 2 * L * x + 3 * a * a) / (6 * EI * L);
            }};
}

// Simple beam on two vertical springs k1 at 0 and k2 at L with a point load P at a.
GeschlossenerFall AufFedern(double k1, double k2, double a, double p)
{
    const double r1 = p * (L - a) / L, r2 = p * a / L, w1 = r1 / k1, w2 = r2 / k2;
    return {"SimpleBeamOnTwoSprings",
            {L, EI, {Feder(0, k1, 0), Feder(L, k2, 0), Punkt(a, p)}},
            [=](double x) { return x < a ? r1 : r1 - p; },
            [=](double x) { return x < a ? r1 * x : r2 * (L - x); },
            [=](double x) {
                // The chord between the spring deflections, plus the simple span's bending.
                const double b = L - a;
                const double biegung = x <= a ? p * b * x * (L * L - b * b - x * x) / (6 * EI * L)
                                              : p * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * EI * L);
                return w1 + (w2 - w1) * x / L + biegung;
            }};
}

// Span on a spring with stiffness k and rotational stiffness kphi at 0 and a roller at L,
// under a uniform load q. The end couple M0 follows from the rotation at 0: that of the
// simple span under q and M0, less the chord's rotation w0 / L, with M0 = -kphi * rotation
// and w0 = R0 / k.
GeschlossenerFall Drehfeder(double k, double kphi, double q)
{
    const double m0 = -kphi * (q * L * L * L / (24 * EI) - q / (2 * k)) / (1 + kphi * L / (3 * EI) + kphi / (k * L * L));
    const double r0 = q * L / 2 - m0 / L, w0 = r0 / k;
    return {"RotationalSpring" + std::to_string(static_cast<int>(std::round(std::log10(kphi)) + 20)),
            {L, EI, {Feder(0, k, kphi), Lager(L), Gleich(0, q, L)}},
            [=](double x) { return r0 - q * x; },
            [=](double x) { return m0 + r0 * x - q * x * x / 2; },
            [=](double x) { return w0 * (1 - x / L) + GleichW(q, x) - m0 * (x * x / 2 - x * x * x / (6 * L) - L * x / 3) / EI; }};
}

std::vector<GeschlossenerFall> Faelle()
{
    const double q = 6.0, q1 = 2.0, q2 = 5.0, p = 12.0, m = 7.0;
    std::vector<GeschlossenerFall> f;
    f.push_back({"TriangularLoadOnSimplySupportedBeam",
                 {L, EI, {Lager(0), Lager(L), Veraenderlich(0, 0, q, L)}},
                 [=](double x) { return DreieckQ(q, x); },
                 [=](double x) { return DreieckM(q, x); },
                 [=](double x) { return DreieckW(q, x); }});
    const GeschlossenerFall trapez{"TrapezoidalLoadOnSimplySupportedBeam",
                                   {L, EI, {Lager(0), Lager(L), Veraenderlich(0, q1, q2, L)}},
                                   [=](double x) { return GleichQ(q1, x) + DreieckQ(q2 - q1, x); },
                                   [=](double x) { return GleichM(q1, x) + DreieckM(q2 - q1, x); },
                                   [=](double x) { return GleichW(q1, x) + DreieckW(q2 - q1, x); }};
    f.push_back(trapez);
    // Load points of no value cut the load into steps that each cover a part of it.
    GeschlossenerFall geteilt = trapez;
    geteilt.name = "TrapezoidalLoadCutIntoSteps";
    geteilt.balken.elemente.insert(geteilt.balken.elemente.end(), {Punkt(3.7, 0.0), Gleich(2.2, 0.0, 1.1), Punkt(6.05, 0.0)});
    f.push_back(geteilt);
    // The same load as two adjoining varying loads meeting at 4 m, given in reverse order.
    const double q4 = q1 + (q2 - q1) * 0.4;
    GeschlossenerFall zweiTeile = trapez;
    zweiTeile.name = "TrapezoidalLoadInTwoParts";
    zweiTeile.balken.elemente = {Veraenderlich(4, q4, q2, 6), Lager(L), Lager(0), Veraenderlich(0, q1, q4, 4)};
    f.push_back(zweiTeile);
    f.push_back({"TriangularLoadOnCantileverFallingToTheTip",
                 {L, EI, {Einsp(0), Veraenderlich(0, q, 0, L)}},
                 [=](double x) { return KragFallendQ(q, x); },
                 [=](double x) { return KragFallendM(q, x); },
                 [=](double x) { return KragFallendW(q, x); }});
    f.push_back({"TriangularLoadOnCantileverRisingToTheTip",
                 {L, EI, {Einsp(0), Veraenderlich(0, 0, q, L)}},
                 [=](double x) { return KragGleichQ(q, x) - KragFallendQ(q, x); },
                 [=](double x) { return KragGleichM(q, x) - KragFallendM(q, x); },
                 [=](double x) { return KragGleichW(q, x) - KragFallendW(q, x); }});
    f.push_back({"TrapezoidalLoadOnCantilever",
                 {L, EI, {Einsp(0), Veraenderlich(0, q1, q2, L)}},
                 [=](double x) { return KragGleichQ(q2, x) + KragFallendQ(q1 - q2, x); },
                 [=](double x) { return KragGleichM(q2, x) + KragFallendM(q1 - q2, x); },
                 [=](double x) { return KragGleichW(q2, x) + KragFallendW(q1 - q2, x); }});
    f.push_back(MomentImFeld("CoupleOnSimplySupportedBeam", 3.3, m));
    f.push_back(MomentImFeld("CoupleOnTheLeftBearing", 0.0, m));
    f.push_back({"CoupleAtCantileverTip",
                 {L, EI, {Einsp(0), Moment(L, m)}},
                 [](double) { return 0.0; },
                 [=](double) { return -m; },
                 [=](double x) { return m * x * x / (2 * EI); }});
    // Clamp at 0, hinge at 4 m, roller at 10 m, uniform q: the span from the hinge to the
    // roller hangs on the cantilever with 3 q at its tip.
    f.push_back({"GerberBeam",
                 {L, EI, {Einsp(0), Gelenk(4), Lager(L), Gleich(0, q, L)}},
                 [=](double x) { return q * (7 - x); },
                 [=](double x) { return x < 4 ? -(3 * q * (4 - x) + q * (4 - x) * (4 - x) / 2) : q * (x - 4) * (L - x) / 2; },
                 [=](double x) {
                     if (x < 4) return q * (x * x * x * x / 24 - 7 * x * x * x / 6 + 10 * x * x) / EI;
                     const double s = x - 4, l = 6;
                     return 96 * q / EI * (L - x) / 6 + q * s * (l * l * l - 2 * l * s * s + s * s * s) / (24 * EI);
                 }});
    f.push_back(AufFedern(500.0, 2000.0, 3.0, p));
    for (double kphi : {1e-3, 1.0, 1e3, 1e5, 1e8, 1e12}) f.push_back(Drehfeder(1e4, kphi, q));
    return f;
}

class Geschlossen : public ::testing::TestWithParam<GeschlossenerFall> {};

// Every curve agrees with the closed form to 1e-9 of its largest value at 40 places (none on
// a jump).
TEST_P(Geschlossen, CurvesAgreeWithTheClosedForm)
{
    const GeschlossenerFall& fall = GetParam();
    auto t = Berechnet(fall.balken);
    ASSERT_FALSE(t->IsSingular());
    const auto q = VonLinks(t->Querkraftverlauf());
    const auto m = VonLinks(t->Momentenverlauf());
    const auto w = VonLinks(t->Biegelinie());
    const struct {
        const char* name;
        const std::vector<CVerlaufsstueck>& stuecke;
        const Kurve& soll;
    } kurven[] = {{"shear", q, fall.querkraft}, {"moment", m, fall.moment}, {"deflection", w, fall.durchbiegung}};
    for (const auto& kurve : kurven) {
        std::vector<double> stellen;
        double groesste = 0.0;
        for (int i = 0; i < 40; ++i) {
            stellen.push_back(L * (i + 0.5) / 40);
            groesste = std::max(groesste, std::fabs(kurve.soll(stellen.back())));
        }
        for (double x : stellen) {
            EXPECT_NEAR(WertBei(kurve.stuecke, x), kurve.soll(x), 1e-9 * groesste) << kurve.name << " at " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NewObjects, Geschlossen, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return info.param.name; });

// The bending moment at x of a solved beam.
double MomentBei(const Balken& b, double x)
{
    auto t = Berechnet(b);
    EXPECT_FALSE(t->IsSingular());
    return WertBei(VonLinks(t->Momentenverlauf()), x);
}

// A spring at the left end that is stiff vertically: as its rotational stiffness grows the
// span behaves as one clamped there (-q L^2 / 8 at the clamp, 9 q L^2 / 128 in the field), as
// it vanishes as a simply supported one.
TEST(Drehfeder, TendsToAClampAndToAHinge)
{
    const double q = 6.0, k = 1e13;
    const Balken eingespannt{L, EI, {Einsp(0), Lager(L), Gleich(0, q, L)}};
    const Balken gelenkig{L, EI, {Lager(0), Lager(L), Gleich(0, q, L)}};
    for (double x : {1e-3, 3.75, 5.0}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        double vorher = 1e300;
        for (double kphi : {1e6, 1e8, 1e10, 1e12}) {
            const double abstand = std::fabs(MomentBei({L, EI, {Feder(0, k, kphi), Lager(L), Gleich(0, q, L)}}, x) - MomentBei(eingespannt, x));
            EXPECT_LT(abstand, vorher);  // closer with every step
            vorher = abstand;
        }
        EXPECT_LT(vorher, 1e-6 * q * L * L);
        vorher = 1e300;
        for (double kphi : {1e2, 1.0, 1e-2, 1e-4}) {
            const double abstand = std::fabs(MomentBei({L, EI, {Feder(0, k, kphi), Lager(L), Gleich(0, q, L)}}, x) - MomentBei(gelenkig, x));
            EXPECT_LT(abstand, vorher);
            vorher = abstand;
        }
        EXPECT_LT(vorher, 1e-6 * q * L * L);
    }
    EXPECT_NEAR(MomentBei(eingespannt, 0.0), -q * L * L / 8, 1e-9);
}

}  // namespace
}  // namespace stavon
