#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "modell.h"
#include "referenzloesung.h"

namespace stavon {
namespace {

using namespace test;

// The beam as text, for the message of a failed comparison.
std::string Beschreibung(const Balken& b)
{
    static const char* const namen[] = {"clamp", "bearing", "point", "uniform", "varying", "couple", "hinge", "spring"};
    std::ostringstream text;
    text.precision(17);
    text << "length " << b.laenge << " EI " << b.ei;
    for (const Element& e : b.elemente) {
        text << "\n  " << namen[e.art] << " x " << e.x << " value " << e.wert << " length " << e.laenge << " value2 " << e.wert2;
    }
    return text.str();
}

// Whether every part of the beam between its hinges is held, by a rule that suffices: a part
// is held by a clamp in it, by two vertical restraints at different places (supports or
// springs with k > 0), by a vertical and a rotational one, by one restraint away from the
// hinge it shares with a held neighbour, or by held neighbours on both sides.
bool Gehalten(const Balken& b)
{
    std::vector<double> gelenke;
    for (const Element& e : b.elemente)
        if (e.art == Element::Gelenk) gelenke.push_back(e.x);
    std::sort(gelenke.begin(), gelenke.end());
    std::vector<double> grenzen{0.0};
    grenzen.insert(grenzen.end(), gelenke.begin(), gelenke.end());
    grenzen.push_back(b.laenge);
    const size_t teile = grenzen.size() - 1;
    auto gleich = [](double a, double c) { return std::fabs(a - c) < 1e-9; };
    // One restraint held by the part away from the place x (NaN: anywhere), and whether the
    // part holds itself.
    auto haelt = [&](size_t t, double weg) {
        for (const Element& e : b.elemente) {
            if (e.x < grenzen[t] - 1e-9 || e.x > grenzen[t + 1] + 1e-9) continue;
            if (e.art == Element::Einspannung) return true;
            if (e.art == Element::Feder && e.wert2 > 0) return true;
            const bool senkrecht = e.art == Element::Auflager || (e.art == Element::Feder && e.wert > 0);
            if (senkrecht && !gleich(e.x, weg)) return true;
        }
        return false;
    };
    auto alleinGehalten = [&](size_t t) {
        std::vector<double> senkrecht;
        bool drehung = false;
        for (const Element& e : b.elemente) {
            if (e.x < grenzen[t] - 1e-9 || e.x > grenzen[t + 1] + 1e-9) continue;
            if (e.art == Element::Einspannung) return true;
            if (e.art == Element::Feder && e.wert2 > 0) drehung = true;
            if (e.art == Element::Auflager || (e.art == Element::Feder && e.wert > 0)) senkrecht.push_back(e.x);
        }
        std::sort(senkrecht.begin(), senkrecht.end());
        const bool zwei = !senkrecht.empty() && !gleich(senkrecht.front(), senkrecht.back());
        return zwei || (drehung && !senkrecht.empty());
    };
    std::vector<bool> gehalten(teile);
    for (size_t t = 0; t < teile; ++t) gehalten[t] = alleinGehalten(t);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (size_t t = 0; t < teile; ++t) {
            if (gehalten[t]) continue;
            const bool links = t > 0 && gehalten[t - 1], rechts = t + 1 < teile && gehalten[t + 1];
            if ((links && rechts) || (links && haelt(t, grenzen[t])) || (rechts && haelt(t, grenzen[t + 1]))) {
                gehalten[t] = weiter = true;
            }
        }
    }
    return std::all_of(gehalten.begin(), gehalten.end(), [](bool g) { return g; });
}

// Random beams of up to 50 spans with hinged and roller supports, clamps at the ends,
// overhangs, point loads and partial uniform loads (the kind of clamp by fall % 3).
Balken EinfacherBalken(std::mt19937& zufall, int fall)
{
    std::uniform_int_distribution<int> spannen(1, 50);
    const int n = spannen(zufall);
    const double laenge = n * std::uniform_real_distribution<double>(1.0, 8.0)(zufall);
    Balken b{laenge, std::uniform_real_distribution<double>(1e3, 1e6)(zufall), {}};
    std::uniform_real_distribution<double> ort(0.0, laenge);
    std::uniform_real_distribution<double> last(-20.0, 20.0);

    // Supports on a grid so that no two are closer than laenge / (4n).
    std::vector<int> plaetze(4 * n + 1);
    for (int i = 0; i <= 4 * n; ++i) plaetze[i] = i;
    std::shuffle(plaetze.begin(), plaetze.end(), zufall);
    const int art = fall % 3;  // 0: hinged only, 1: clamp left, 2: clamp right
    if (art == 1) b.elemente.push_back(Einsp(0));
    if (art == 2) b.elemente.push_back(Einsp(laenge));
    const int lager = std::max(art == 0 ? 2 : 1, n);
    for (int i = 0, gesetzt = 0; gesetzt < lager && i < static_cast<int>(plaetze.size()); ++i) {
        const double x = laenge * plaetze[i] / (4 * n);
        if ((art == 1 && plaetze[i] == 0) || (art == 2 && plaetze[i] == 4 * n)) continue;
        b.elemente.push_back(Lager(x));
        ++gesetzt;
    }
    for (int i = 0; i < n; ++i) {
        b.elemente.push_back(Punkt(ort(zufall), last(zufall)));
        const double x = ort(zufall);
        b.elemente.push_back(Gleich(x, last(zufall), std::uniform_real_distribution<double>(0.0, laenge - x)(zufall)));
    }
    std::shuffle(b.elemente.begin(), b.elemente.end(), zufall);
    return b;
}

// Random beams of up to 50 spans with every kind of object: hinged and roller supports,
// clamps at the ends, springs (some with rotational stiffness, some with it alone, and beams
// held by springs only), hinges (on their own and on supports and springs), point loads,
// uniform, triangular and trapezoidal loads and couples (the kind of holding by fall % 4).
Balken BalkenAllerArten(std::mt19937& zufall, int fall)
{
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    const int n = std::uniform_int_distribution<int>(1, 50)(zufall);
    const double spanne = std::uniform_real_distribution<double>(1.0, 8.0)(zufall);
    const double laenge = n * spanne;
    Balken b{laenge, std::uniform_real_distribution<double>(1e3, 1e6)(zufall), {}};
    std::uniform_real_distribution<double> ort(0.0, laenge);
    std::uniform_real_distribution<double> last(-20.0, 20.0);
    // Spring stiffnesses around those of the beam over one span.
    const double k = b.ei / (spanne * spanne * spanne), kphi = b.ei / spanne;
    auto feder = [&](double x, bool nurSenkrecht) {
        const double kf = k * std::pow(10.0, std::uniform_real_distribution<double>(-1.0, 2.0)(zufall));
        const double kd = kphi * std::pow(10.0, std::uniform_real_distribution<double>(-1.0, 2.0)(zufall));
        const double wahl = eins(zufall);
        if (nurSenkrecht || wahl < 0.5) return Feder(x, kf, 0.0);
        if (wahl < 0.85) return Feder(x, kf, kd);
        return Feder(x, 0.0, kd);
    };

    std::vector<int> plaetze(4 * n + 1);
    for (int i = 0; i <= 4 * n; ++i) plaetze[i] = i;
    std::shuffle(plaetze.begin(), plaetze.end(), zufall);
    auto platz = [&](int i) { return laenge * plaetze[i] / (4 * n); };
    const int art = fall % 4;  // 0: supports and springs, 1: clamp left, 2: clamp right, 3: springs only
    size_t naechster = 0;
    if (art == 1) b.elemente.push_back(Einsp(0));
    if (art == 2) b.elemente.push_back(Einsp(laenge));
    const int stuetzen = std::max(art == 1 || art == 2 ? 1 : 2, n);
    for (int gesetzt = 0; gesetzt < stuetzen && naechster < plaetze.size(); ++naechster) {
        if ((art == 1 && plaetze[naechster] == 0) || (art == 2 && plaetze[naechster] == 4 * n)) continue;
        const double x = platz(static_cast<int>(naechster));
        // The first two springs of a beam on springs only push up (so that it is held).
        if (art == 3) b.elemente.push_back(feder(x, gesetzt < 2));
        else b.elemente.push_back(eins(zufall) < 0.7 ? Lager(x) : feder(x, false));
        ++gesetzt;
    }
    // Hinges at places left, and on supports and springs that allow one; dropped again
    // from the last while the beam would not be held.
    const int gelenke = std::uniform_int_distribution<int>(0, n / 2 + 1)(zufall);
    std::vector<size_t> gelenkElemente;
    for (int g = 0; g < gelenke; ++g) {
        double x;
        if (eins(zufall) < 0.3 && !b.elemente.empty()) {
            const Element& e = b.elemente[std::uniform_int_distribution<size_t>(0, b.elemente.size() - 1)(zufall)];
            const bool erlaubt = e.art == Element::Auflager || (e.art == Element::Feder && e.wert2 == 0.0);
            if (!erlaubt) continue;
            x = e.x;
        } else if (naechster < plaetze.size()) {
            x = platz(static_cast<int>(naechster++));
        } else {
            continue;
        }
        if (x < 1e-3 || x > laenge - 1e-3) continue;
        if (std::any_of(b.elemente.begin(), b.elemente.end(), [x](const Element& e) { return e.art == Element::Gelenk && e.x == x; })) continue;
        gelenkElemente.push_back(b.elemente.size());
        b.elemente.push_back(Gelenk(x));
    }
    while (!Gehalten(b) && !gelenkElemente.empty()) {
        b.elemente.erase(b.elemente.begin() + static_cast<long>(gelenkElemente.back()));
        gelenkElemente.pop_back();
    }
    EXPECT_TRUE(Gehalten(b));

    for (int i = 0; i < n; ++i) {
        b.elemente.push_back(Punkt(ort(zufall), last(zufall)));
        double x = ort(zufall);
        b.elemente.push_back(Gleich(x, last(zufall), std::uniform_real_distribution<double>(0.0, laenge - x)(zufall)));
        x = ort(zufall);
        const double q1 = last(zufall), q2 = last(zufall), wahl = eins(zufall);
        const double l = std::uniform_real_distribution<double>(0.0, laenge - x)(zufall);
        b.elemente.push_back(Veraenderlich(x, wahl < 0.25 ? 0.0 : q1, wahl > 0.75 ? 0.0 : q2, l));
        b.elemente.push_back(Moment(ort(zufall), 3 * last(zufall)));
    }
    std::shuffle(b.elemente.begin(), b.elemente.end(), zufall);
    return b;
}

struct ZufallsReihe {
    const char* name;
    unsigned saat;
    int faelle;
    Balken (*balken)(std::mt19937& zufall, int fall);
};

class ReferenzZufall : public ::testing::TestWithParam<ZufallsReihe> {};

// Every curve of every beam of the series agrees with the independent stiffness-method
// solution to 1e-9 of its largest value, sampled inside every piece away from its ends.
TEST_P(ReferenzZufall, RandomBeamsAgreeWithAnIndependentExactSolution)
{
    std::mt19937 zufall(GetParam().saat);
    for (int fall = 0; fall < GetParam().faelle; ++fall) {
        SCOPED_TRACE("beam " + std::to_string(fall));
        const Balken b = GetParam().balken(zufall, fall);
        SCOPED_TRACE(Beschreibung(b));
        auto t = Berechnet(b);
        ASSERT_FALSE(t->IsSingular());
        const Referenzloesung ref(b);
        const auto q = VonLinks(t->Querkraftverlauf());
        const auto m = VonLinks(t->Momentenverlauf());
        const auto w = VonLinks(t->Biegelinie());

        std::vector<double> stellen;
        for (const auto& s : q)
            for (double f : {0.01, 0.3, 0.5, 0.77, 0.99}) stellen.push_back(s.Anfang + f * s.Stuecklaenge);
        double qMax = 0, mMax = 0, wMax = 0;
        for (double x : stellen) {
            qMax = std::max(qMax, std::fabs(ref.Querkraft(x)));
            mMax = std::max(mMax, std::fabs(ref.Moment(x)));
            wMax = std::max(wMax, std::fabs(ref.Durchbiegung(x)));
        }
        for (double x : stellen) {
            ASSERT_NEAR(WertBei(q, x), ref.Querkraft(x), 1e-9 * qMax) << "x = " << x;
            ASSERT_NEAR(WertBei(m, x), ref.Moment(x), 1e-9 * mMax) << "x = " << x;
            ASSERT_NEAR(WertBei(w, x), ref.Durchbiegung(x), 1e-9 * wMax) << "x = " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reihen, ReferenzZufall,
                         ::testing::Values(ZufallsReihe{"SupportsAndLoads", 20261216, 60, &EinfacherBalken},
                                           ZufallsReihe{"AllKinds", 20261217, 80, &BalkenAllerArten}),
                         [](const ::testing::TestParamInfo<ZufallsReihe>& info) { return std::string(info.param.name); });

// The first sample where a curve of the engine's solution of a beam differs from the exact
// solution of the beam `wahr` by more than `relativ` times the curve's largest value, as text;
// empty when all agree. The largest values count as at least the sum F of the magnitudes of
// all loads (in kN, a couple m counting as m / L; F kN for the shear, F kNm for the moment,
// 1 mm for the deflection), so that curves that nearly vanish are judged on the scale of the
// loads.
// Samples lie every 0.25 m from 0.05 m on, leaving out those within 1e-5 m of a place where a
// curve of either beam may jump or kink.
std::string ErsteAbweichung(const Balken& b, const Balken& wahr, double relativ)
{
    auto t = Berechnet(b);
    const Referenzloesung ref(wahr);
    const auto q = VonLinks(t->Querkraftverlauf());
    const auto m = VonLinks(t->Momentenverlauf());
    const auto w = VonLinks(t->Biegelinie());
    std::vector<double> orte;
    for (const Balken* balken : {&b, &wahr}) {
        for (const Element& e : balken->elemente) orte.insert(orte.end(), {e.x, e.x + e.laenge});
    }
    std::vector<double> stellen;
    for (double s = 0.05; s < b.laenge; s += 0.25) {
        if (std::none_of(orte.begin(), orte.end(), [s](double x) { return std::fabs(s - x) < 1e-5; })) stellen.push_back(s);
    }
    double f = 0.0;
    for (const Element& e : wahr.elemente) {
        if (e.art == Element::Punkt) f += std::fabs(e.wert);
        if (e.art == Element::Gleich) f += std::fabs(e.wert * e.laenge);
        if (e.art == Element::Veraenderlich) f += std::fabs((e.wert + e.wert2) / 2 * e.laenge);
        if (e.art == Element::Moment) f += std::fabs(e.wert) / b.laenge;  // its pair of forces
    }
    double qMax = f, mMax = f, wMax = 1e-3;
    for (double s : stellen) {
        qMax = std::max(qMax, std::fabs(ref.Querkraft(s)));
        mMax = std::max(mMax, std::fabs(ref.Moment(s)));
        wMax = std::max(wMax, std::fabs(ref.Durchbiegung(s)));
    }
    for (double s : stellen) {
        const struct {
            const char* kurve;
            double ist, soll, groesste;
        } werte[] = {{"shear", WertBei(q, s), ref.Querkraft(s), qMax},
                     {"moment", WertBei(m, s), ref.Moment(s), mMax},
                     {"deflection", WertBei(w, s), ref.Durchbiegung(s), wMax}};
        for (const auto& v : werte) {
            if (!(std::fabs(v.ist - v.soll) <= relativ * v.groesste)) {
                std::ostringstream text;
                text << v.kurve << " at " << s << ": " << v.ist << " instead of " << v.soll;
                return text.str();
            }
        }
    }
    return "";
}

// A point load acts exactly once wherever it stands. Each place below is approached from both
// sides by distances from 1e-6 m down to 1e-12 m: a free end, a bearing inside the beam and
// at its end, another point load (also one standing at a free end, and one of a pair less
// than the tolerance apart), the start and end of a uniform load, and the left end. The
// curves agree with the exact solution for the load at its true position to 1e-6 of each curve's largest value: far
// tighter than any load applied twice or lost, far looser than the shift of a load by at most
// the tolerance.
TEST(Referenz, PointLoadActsOnceWhereverItStands)
{
    struct Ort {
        const char* name;
        Balken balken;  // without the approaching load
        double stelle;
    };
    const Ort orte[] = {
        {"free right end", {10, 21000, {Einsp(0)}}, 10},
        {"free right end with a load on it", {10, 21000, {Einsp(0), Punkt(10, 2)}}, 10},
        {"free left end", {10, 21000, {Einsp(10)}}, 0},
        {"free ends of an overhanging beam, left", {10, 21000, {Lager(2), Lager(8), Gleich(0, 1, 10)}}, 0},
        {"free ends of an overhanging beam, right", {10, 21000, {Lager(2), Lager(8), Gleich(0, 1, 10)}}, 10},
        {"bearing inside the beam", {10, 21000, {Lager(0), Lager(4), Lager(10)}}, 4},
        {"bearing at the right end", {10, 21000, {Lager(0), Lager(10)}}, 10},
        {"bearing at the left end", {10, 21000, {Lager(0), Lager(10)}}, 0},
        {"another point load", {10, 21000, {Lager(0), Lager(10), Punkt(6, 3)}}, 6},
        {"a pair of point loads 0.7 um apart", {10, 21000, {Lager(0), Lager(10), Punkt(6, 3), Punkt(6 + 7e-7, 2)}}, 6 + 7e-7},
        {"start of a uniform load", {10, 21000, {Lager(0), Lager(10), Gleich(3, 2, 4)}}, 3},
        {"end of a uniform load", {10, 21000, {Lager(0), Lager(10), Gleich(3, 2, 4)}}, 7},
        {"end of a uniform load at a free end", {10, 21000, {Einsp(0), Gleich(6, 2, 4)}}, 10},
    };
    for (const Ort& ort : orte) {
        for (double seite : {-1.0, 1.0}) {
            for (double abstand : {1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12}) {
                const double x = ort.stelle + seite * abstand;
                std::ostringstream fall;
                fall << ort.name << ", load at " << ort.stelle << (seite < 0 ? " - " : " + ") << abstand;
                SCOPED_TRACE(fall.str());
                Balken b = ort.balken;
                b.elemente.push_back(Punkt(x, 1.0));
                // Beyond an end the load acts at that end when it stands closer to it than the
                // position tolerance, and not at all when it stands farther out.
                Balken wahr = ort.balken;
                const double ende = std::clamp(x, 0.0, b.laenge);
                if (std::fabs(x - ende) < 1e-6) wahr.elemente.push_back(Punkt(ende, 1.0));

                EXPECT_EQ(ErsteAbweichung(b, wahr, 1e-6), "");
            }
        }
    }
}

// Random beams whose point loads (1 to 20 kN, either sign) crowd each other, the supports, the
// ends and the ends of the uniform loads, closer than the position tolerance or just beyond it:
// each load acts once. The curves agree to 1e-5 of their largest value: dozens of loads, each
// moved by up to the tolerance, stay well inside it, and a load applied twice or lost does not.
TEST(Referenz, CrowdedPointLoadsActOnce)
{
    std::mt19937 zufall(20260708);
    const double versaetze[] = {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 3e-7, -3e-7, 7e-7, -7e-7, 1e-6, -1e-6, 1.5e-6, -1.5e-6};
    for (int fall = 0; fall < 300; ++fall) {
        SCOPED_TRACE("beam " + std::to_string(fall));
        const int n = std::uniform_int_distribution<int>(1, 6)(zufall);
        const double laenge = n * std::uniform_real_distribution<double>(2.0, 8.0)(zufall);
        Balken b{laenge, std::uniform_real_distribution<double>(1e3, 1e6)(zufall), {}};
        std::uniform_real_distribution<double> ort(0.0, laenge);
        std::uniform_real_distribution<double> last(-20.0, 20.0);
        // Supports: a clamp at an end or none, and hinged supports spread over the beam (none
        // at the ends, which leaves free ends), enough for the beam to stand.
        const int art = fall % 3;
        if (art == 1) b.elemente.push_back(Einsp(0));
        if (art == 2) b.elemente.push_back(Einsp(laenge));
        const int lager = (art == 0 ? 2 : 0) + n - 1;
        for (int i = 0; i < lager; ++i) b.elemente.push_back(Lager(laenge * (i + 0.5) / lager));
        for (int i = 0; i < n; ++i) {
            // One draw after the other, so that every compiler builds the same beams.
            const double x = ort(zufall);
            const double q = last(zufall);
            b.elemente.push_back(Gleich(x, q, std::uniform_real_distribution<double>(0.0, laenge - x)(zufall)));
        }
        // Point loads next to every kind of place, one after another, so that they crowd each
        // other too.
        std::vector<double> plaetze{0.0, laenge};
        for (const Element& e : b.elemente) plaetze.insert(plaetze.end(), {e.x, e.x + e.laenge});
        for (int i = 0; i < 4 * n; ++i) {
            const double platz = plaetze[std::uniform_int_distribution<std::size_t>(0, plaetze.size() - 1)(zufall)];
            const double x = platz + versaetze[std::uniform_int_distribution<int>(0, 12)(zufall)];
            const double p = std::uniform_real_distribution<double>(1.0, 20.0)(zufall);
            b.elemente.push_back(Punkt(x, zufall() % 2 ? p : -p));
            plaetze.push_back(x);
        }

        // The true beam: a point load beyond an end acts at that end when it is closer to it
        // than the tolerance, and not at all when farther out.
        Balken wahr = b;
        wahr.elemente.clear();
        for (const Element& e : b.elemente) {
            if (e.art != Element::Punkt || (e.x >= 0 && e.x <= laenge)) {
                wahr.elemente.push_back(e);
                continue;
            }
            const double ende = std::clamp(e.x, 0.0, laenge);
            if (std::fabs(e.x - ende) < 1e-6) wahr.elemente.push_back(Punkt(ende, e.wert));
        }
        EXPECT_EQ(ErsteAbweichung(b, wahr, 1e-5), "");
    }
}

// A couple acts exactly once wherever it stands, as a point load does: approached from both
// sides by 1e-6 m down to 1e-12 m at a bearing at either end and inside (at the left end the
// walk stops for it although a bearing stands there), a clamp at the left end (which takes
// it), free ends, a spring at the left end and inside, a point load and the start of a
// varying load. Agreement to 1e-5 of each curve's largest value: a couple moved by the
// tolerance next to a clamp moves the moments by some 5e-6 of their largest value (the
// tolerance is the same as for point loads), and one applied twice or lost by far more.
TEST(Referenz, CoupleActsOnceWhereverItStands)
{
    struct Ort {
        const char* name;
        Balken balken;  // without the approaching couple
        double stelle;
    };
    const Ort orte[] = {
        {"bearing at the left end", {10, 21000, {Lager(0), Lager(10), Gleich(0, 1, 10)}}, 0},
        {"bearing at the right end", {10, 21000, {Lager(0), Lager(10)}}, 10},
        {"bearing inside the beam", {10, 21000, {Lager(0), Lager(4), Lager(10)}}, 4},
        {"clamp at the left end", {10, 21000, {Einsp(0), Lager(10), Punkt(5, 1)}}, 0},
        {"free right end", {10, 21000, {Einsp(0)}}, 10},
        {"free left end", {10, 21000, {Einsp(10)}}, 0},
        {"spring at the left end", {10, 21000, {Feder(0, 1000, 300), Lager(10)}}, 0},
        {"spring inside the beam", {10, 21000, {Lager(0), Feder(5, 1000, 300), Lager(10)}}, 5},
        {"a point load", {10, 21000, {Lager(0), Lager(10), Punkt(6, 3)}}, 6},
        {"start of a varying load", {10, 21000, {Lager(0), Lager(10), Veraenderlich(3, 1, 4, 4)}}, 3},
    };
    for (const Ort& ort : orte) {
        for (double seite : {-1.0, 1.0}) {
            for (double abstand : {1e-6, 1e-7, 1e-9, 1e-12}) {
                const double x = ort.stelle + seite * abstand;
                std::ostringstream fall;
                fall << ort.name << ", couple at " << ort.stelle << (seite < 0 ? " - " : " + ") << abstand;
                SCOPED_TRACE(fall.str());
                Balken b = ort.balken;
                b.elemente.push_back(Moment(x, 5.0));
                Balken wahr = ort.balken;
                const double ende = std::clamp(x, 0.0, b.laenge);
                if (std::fabs(x - ende) < 1e-6) wahr.elemente.push_back(Moment(ende, 5.0));
                EXPECT_EQ(ErsteAbweichung(b, wahr, 1e-5), "");
            }
        }
    }
}

}  // namespace
}  // namespace stavon
