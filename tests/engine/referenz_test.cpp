#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "modell.h"
#include "referenzloesung.h"

namespace stavon {
namespace {

using namespace test;

// Random beams of up to 50 spans with hinged and roller supports, clamps at the ends,
// overhangs, point loads and partial uniform loads: every curve agrees with the independent
// stiffness-method solution to 1e-9 of its largest value.
TEST(Referenz, RandomBeamsAgreeWithAnIndependentExactSolution)
{
    std::mt19937 zufall(20261216);
    for (int fall = 0; fall < 60; ++fall) {
        SCOPED_TRACE("beam " + std::to_string(fall));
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

        auto t = Berechnet(b);
        const Referenzloesung ref(b);
        const auto q = VonLinks(t->Querkraftverlauf);
        const auto m = VonLinks(t->Momentenverlauf);
        const auto w = VonLinks(t->Biegelinie);

        // Sample inside every piece (away from jumps at its ends).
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

}  // namespace
}  // namespace stavon
