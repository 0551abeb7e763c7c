/*
 * Checks how a beam orders its supports and loads, how far each step along it may reach and what a
 * step adds to the four-row state. Expected orders come from literal lists or from a plain linear
 * search over vectors, which is fed the same random insertions as the beam. A walk depends on its
 * caller: the flag passed to each step length comes from the step before. The field matrix is
 * first compared with known numbers and later serves as the reference for the in-place transfer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/ctraeger.h"

namespace stavon {
namespace {

// Pointers into the list, not copies, so they hold only while the list exists and is not changed.
template <typename T>
std::vector<const T*> Elemente(const std::vector<T>& liste)
{
    std::vector<const T*> v;
    for (const T& e : liste) v.push_back(&e);
    return v;
}

std::vector<double> Positionen(const std::vector<CStuetzung>& liste)
{
    std::vector<double> v;
    for (auto* s : Elemente(liste)) v.push_back(s->Position);
    return v;
}

TEST(CTraeger, KeepsSupportsSortedAndDropsOnesAtAnOccupiedPlace)
{
    CTraeger t;
    EXPECT_EQ(t.AuflagerEinfuegen(5), 0);
    EXPECT_EQ(t.AuflagerEinfuegen(2), 0);
    EXPECT_EQ(t.AuflagerEinfuegen(8), 0);
    EXPECT_EQ(t.EinspannungEinfuegen(3.0), 0);
    EXPECT_EQ(t.AuflagerEinfuegen(3.0000005), 0);  // within 1e-6 of the clamp: dropped
    EXPECT_EQ(t.AuflagerEinfuegen(1.9999995), 0);  // within 1e-6 of 2 from below: dropped
    EXPECT_EQ(Positionen(t.Stuetzungen()), (std::vector<double>{2, 3, 5, 8}));
    // The first to take a place keeps it: index 1 is the place 3, still a clamp although a bearing
    // was offered there afterwards.
    EXPECT_EQ(Elemente(t.Stuetzungen())[1]->Typ, CEinspannung::kTyp);
}

// Multiples of 0.5 are exact in binary and lie far more than 1e-6 apart, so the places can be
// compared with == and all 1001 supports must survive.
TEST(CTraeger, SupportOrderDoesNotDependOnInsertionOrder)
{
    CTraeger aufsteigend, absteigend;
    for (int i = 0; i <= 1000; ++i) aufsteigend.AuflagerEinfuegen(i * 0.5);
    for (int i = 1000; i >= 0; --i) absteigend.AuflagerEinfuegen(i * 0.5);
    EXPECT_EQ(Positionen(aufsteigend.Stuetzungen()), Positionen(absteigend.Stuetzungen()));
    EXPECT_EQ(aufsteigend.Stuetzungen().size(), 1001u);
}

TEST(CTraeger, LoadsAtOnePlaceKeepTheirOrderAndLeftEndLoadsStay)
{
    CTraeger t;
    t.PunktLastEinfuegen(4.0, 1.0);  // A
    t.PunktLastEinfuegen(4.0, 2.0);  // B
    t.GleichLastEinfuegen(4.0, 3.0, 1.0);
    t.PunktLastEinfuegen(1.0, 4.0);
    EXPECT_EQ(t.PunktLastEinfuegen(0.0, 5.0), 0);
    // The values serve as labels: 5 stands at 0, 4 at 1, and the three loads at 4 follow as 1, 2,
    // 3, in order of insertion whether point or uniform.
    std::vector<double> werte;
    for (auto* l : Elemente(t.Lasten())) werte.push_back(l->Wert);
    EXPECT_EQ(werte, (std::vector<double>{5, 4, 1, 2, 3}));
}

// The order the model keeps matches the rules walked from the first node, whatever the
// order of insertion: elements beyond either end and in between, places taken twice, loads
// at one place and loads without a position (NaN), in ascending, descending and mixed runs.
TEST(CTraeger, SortedInsertionFollowsTheWalkFromTheFirstNodeInAnyOrder)
{
    struct Eintrag {
        double x;
        // Number of the insertion, also given to the beam as the load's value so that the load can
        // be recognised in the result.
        int id;
    };
    // The rules, walked over a plain vector.
    auto stuetzungEinordnen = [](std::vector<Eintrag>& v, Eintrag e) {
        if (std::isnan(e.x)) return;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The tolerance is tested before the order: with 2 in the list, 1.9999995 has to be
            // dropped here, or the next test would insert it in front of 2.
            if (std::fabs(v[i].x - e.x) < 1e-6) return;
            if (v[i].x > e.x) {
                v.insert(v.begin() + static_cast<long>(i), e);
                return;
            }
        }
        v.push_back(e);
    };
    auto lastEinordnen = [](std::vector<Eintrag>& v, Eintrag e) {
        if (!std::isnan(e.x)) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                // Only a strictly greater position ends the search, so equal ones keep their
                // insertion order, and entries without a position are passed over: 2 put into 1,
                // NaN, 3 gives 1, NaN, 2, 3.
                if (!std::isnan(v[i].x) && v[i].x > e.x) {
                    v.insert(v.begin() + static_cast<long>(i), e);
                    return;
                }
            }
        }
        v.push_back(e);
    };

    std::mt19937 zufall(17);
    for (int fall = 0; fall < 40; ++fall) {
        SCOPED_TRACE("case " + std::to_string(fall));
        std::vector<double> orte;
        // From 1 to 274 elements on 41 grid places, so the longer runs are bound to take places
        // twice.
        const int n = 1 + fall * 7;
        for (int i = 0; i < n; ++i) orte.push_back(std::uniform_int_distribution<int>(0, 40)(zufall) * 0.25);
        // Sorting has to come before the NaNs are mixed in, since std::sort needs a consistent
        // order.
        if (fall % 4 == 0) std::sort(orte.begin(), orte.end());
        if (fall % 4 == 1) std::sort(orte.rbegin(), orte.rend());
        for (double& x : orte) {
            const int art = std::uniform_int_distribution<int>(0, 9)(zufall);
            if (art == 0) x += 4e-7;  // within the tolerance of its grid place
            if (art == 1) x = std::numeric_limits<double>::quiet_NaN();
        }

        CTraeger t;
        std::vector<Eintrag> stuetzungen, lasten;
        for (int i = 0; i < n; ++i) {
            t.AuflagerEinfuegen(orte[static_cast<std::size_t>(i)]);
            stuetzungEinordnen(stuetzungen, {orte[static_cast<std::size_t>(i)], i});
            // The loads take the places from the back, so a run that ascends for the supports
            // descends for the loads.
            t.PunktLastEinfuegen(orte[static_cast<std::size_t>(n - 1 - i)], i);
            lastEinordnen(lasten, {orte[static_cast<std::size_t>(n - 1 - i)], i});
        }
        std::vector<double> erwartet;
        for (const Eintrag& e : stuetzungen) erwartet.push_back(e.x);
        EXPECT_EQ(Positionen(t.Stuetzungen()), erwartet);
        // Loads are compared by value because a NaN position is unequal even to itself; the
        // expected supports hold no NaN.
        std::vector<double> werte, erwarteteWerte;
        for (auto* l : Elemente(t.Lasten())) werte.push_back(l->Wert);
        for (const Eintrag& e : lasten) erwarteteWerte.push_back(e.id);
        EXPECT_EQ(werte, erwarteteWerte);
    }
}

TEST(CTraeger, FieldMatrixAndFactorial)
{
    CTraeger t;
    t.EI = 1.0;
    CMatrix f(4, 4);
    t.Feldmatrix(2.0, f);
    // With x = 2 and EI = 1 the entries are x = 2, -x^2 / 2 = -2 and -x^3 / 6 = -4/3.
    const double erwartet[4][4] = {{1, 2, -2, -4.0 / 3}, {0, 1, -2, -2}, {0, 0, 1, 2}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(f(i, j), erwartet[i][j]) << i << "," << j;
    EXPECT_EQ(CTraeger::Fakultaet(0), 1.0);
    EXPECT_EQ(CTraeger::Fakultaet(1), 1.0);
    EXPECT_EQ(CTraeger::Fakultaet(3), 6.0);
}

TEST(CTraeger, StepsStopAtEveryLoadPointAndOnceAtAPointLoad)
{
    CTraeger t;
    t.GleichLastEinfuegen(1.0, 2.0, 1.0);
    t.PunktLastEinfuegen(3.0, 5.0);
    double a = 0.0;
    int flag = 0;
    std::vector<double> schritte;
    while (a < 10.0) {
        const double e = t.Schrittweite(a, 10.0, flag);
        // After a step with length, the flag lets a point load at the new place answer with a zero
        // step. That zero step clears the flag, so the same load cannot stop the walk again and
        // the loop reaches 10.
        flag = e >= 1e-6 ? 1 : 0;
        schritte.push_back(e);
        a += e;
    }
    EXPECT_EQ(schritte, (std::vector<double>{1, 1, 1, 0, 7}));
    // Asking again from an earlier place gives the same answers.
    EXPECT_EQ(t.Schrittweite(0.0, 10.0, 0), 1.0);
    EXPECT_EQ(t.Schrittweite(3.0, 10.0, 1), 0.0);
}

TEST(CTraeger, LoadTermsOfAStep)
{
    CTraeger t;
    t.EI = 1000.0;
    t.GleichLastEinfuegen(0.0, 10.0, 5.0);
    t.PunktLastEinfuegen(2.0, 5.0);
    CMatrix acc(4, 1);
    // The point load at 2 adds nothing, as this step has length. Only the first two rows are
    // divided by EI; the others, -q s^2 / 2 and -q s, are both -20 just because s = 2.
    t.Lastglieder(0.0, 2.0, acc);
    EXPECT_NEAR(acc(0, 0), 10.0 * 16 / 24 / 1000, 1e-15);
    EXPECT_NEAR(acc(1, 0), 10.0 * 8 / 6 / 1000, 1e-15);
    EXPECT_DOUBLE_EQ(acc(2, 0), -20.0);
    EXPECT_DOUBLE_EQ(acc(3, 0), -20.0);

    CMatrix punkt(4, 1);
    t.Lastglieder(2.0, 0.0, punkt);  // the point load only; the uniform load needs length
    EXPECT_EQ(punkt(3, 0), -5.0);
    EXPECT_EQ(punkt(2, 0), 0.0);
}

}  // namespace
}  // namespace stavon

namespace stavon {
namespace {

TEST(CTraeger, FieldTransferInPlaceEqualsTheProductWithTheFieldMatrix)
{
    CTraeger t;
    t.EI = 17613.3;
    CMatrix z(4, 2);
    const double werte[8] = {0.3, -1.7, 2.25, 1e-3, -41.5, 7.0, 13.0, -0.125};
    for (int i = 0; i < 8; ++i) z(i / 2, i % 2) = werte[i];
    for (double x : {1e-6, 0.37, 2.5, 1234.5}) {
        CMatrix f(4, 4);
        t.Feldmatrix(x, f);
        CMatrix produkt;
        produkt.Produkt(f, z);
        CMatrix inPlace = z;
        t.FeldUebertragen(x, inPlace);
        // Compared without a tolerance: the in-place transfer has to round exactly as the matrix
        // product does.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) EXPECT_EQ(inPlace(i, j), produkt(i, j)) << x << ": " << i << "," << j;
    }
}

}  // namespace
}  // namespace stavon
