#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "document/polynomialroots.h"

namespace stavon {
namespace {

double Horner(const std::vector<double>& c, double t)
{
    double v = 0.0;
    for (std::size_t i = c.size(); i-- > 0;) v = v * t + c[i];
    return v;
}

// Each root of a polynomial of degree 2 or more must be a place where the evaluated sign
// changes between it and the next double above it (0 counts as positive), which is what
// halving down to neighbouring doubles finds. A line's root is -c0 / c1.
TEST(RealRootsIn, FindsEachRootToNeighbouringDoubles)
{
    struct Case {
        const char* name;
        std::vector<double> c;  // c[0] + c[1] t + ...
        double lo, hi;
        std::vector<double> roots;  // exact roots, to compare within 1e-12
    } cases[] = {
        {"line", {-1.0, 2.0}, 0.0, 1.0, {0.5}},
        {"line outside", {-3.0, 2.0}, 0.0, 1.0, {}},
        {"quadratic", {2.0, -3.0, 1.0}, 0.0, 5.0, {1.0, 2.0}},
        {"cubic", {-6.0, 11.0, -6.0, 1.0}, 0.0, 5.0, {1.0, 2.0, 3.0}},
        {"cubic, one root in range", {-6.0, 11.0, -6.0, 1.0}, 1.5, 2.5, {2.0}},
        {"quartic", {24.0, -50.0, 35.0, -10.0, 1.0}, 0.5, 4.5, {1.0, 2.0, 3.0, 4.0}},
        // The slope of a span's deflection: a root a rounding error away from the start.
        {"root next to the start", {-4.3368086899420177e-19, 2 * 2.3733576365155283e-4, 3 * -9.4934305460621216e-05,
                                    4 * 9.493430546062124e-06}, 0.0, 5.0, {9.1e-16, 2.5}},
        {"root at a range of 1e-7", {-1.0, 1e7}, 0.0, 1.0, {1e-7}},
        {"wide range", {-1e6, 1.0}, 0.0, 1e9, {1e6}},
        {"no sign change", {1.0, 0.0, 1.0}, -2.0, 2.0, {}},
        {"leading zeros", {-2.0, 1.0, 0.0, 0.0, 0.0}, 0.0, 5.0, {2.0}},
        {"constant", {3.0}, 0.0, 5.0, {}},
    };
    for (const Case& k : cases) {
        int degree = static_cast<int>(k.c.size()) - 1;
        while (degree > 0 && k.c[degree] == 0.0) --degree;
        const RootList found = RealRootsIn(k.c.data(), static_cast<int>(k.c.size()) - 1, k.lo, k.hi);
        ASSERT_EQ(found.count, static_cast<int>(k.roots.size())) << k.name;
        for (int i = 0; i < found.count; ++i) {
            const double t = found.values[i];
            EXPECT_GT(t, k.lo) << k.name;
            EXPECT_LT(t, k.hi) << k.name;
            if (i > 0) {
                EXPECT_GT(t, found.values[i - 1]) << k.name;
            }
            EXPECT_NEAR(t, k.roots[i], 1e-12 * std::max(1.0, std::fabs(k.roots[i])) + 1e-16) << k.name;
            if (degree < 2) continue;
            const double next = std::nextafter(t, std::numeric_limits<double>::infinity());
            EXPECT_NE(Horner(k.c, t) < 0.0, Horner(k.c, next) < 0.0) << k.name << " at " << t;
        }
    }
}

// A root where the polynomial touches 0 between two stretches (an exact zero at a turning
// point) is reported once, at that point.
TEST(RealRootsIn, ReportsAZeroAtATurningPointOnce)
{
    const double c[] = {-1.0, 0.0, 1.0};  // t^2 - 1 on (-2, 2): turning point at 0, roots at -1 and 1
    const RootList r = RealRootsIn(c, 2, -2.0, 2.0);
    ASSERT_EQ(r.count, 2);
    EXPECT_DOUBLE_EQ(r.values[0], -1.0);
    EXPECT_DOUBLE_EQ(r.values[1], 1.0);

    // t^2 - t^3: a double root at 0 (found where the slope changes sign, within the smallest
    // double of 0) and a root at 1.
    const double touch[] = {0.0, 0.0, 1.0, -1.0};
    const RootList t = RealRootsIn(touch, 3, -1.0, 2.0);
    ASSERT_EQ(t.count, 2);
    EXPECT_NEAR(t.values[0], 0.0, 1e-300);
    EXPECT_DOUBLE_EQ(t.values[1], 1.0);
}

}  // namespace
}  // namespace stavon
