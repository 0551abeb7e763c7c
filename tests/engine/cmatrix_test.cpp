#include <gtest/gtest.h>

#include "engine/cmatrix.h"

namespace stavon {
namespace {

CMatrix Aus(int zeilen, int spalten, std::initializer_list<double> werte)
{
    CMatrix m(zeilen, spalten);
    int i = 0;
    for (double w : werte) {
        m(i / spalten, i % spalten) = w;
        ++i;
    }
    return m;
}

void ErwarteGleich(const CMatrix& m, int zeilen, int spalten, std::initializer_list<double> werte)
{
    ASSERT_EQ(m.Zeilen(), zeilen);
    ASSERT_EQ(m.Spalten(), spalten);
    int i = 0;
    for (double w : werte) {
        EXPECT_DOUBLE_EQ(m(i / spalten, i % spalten), w) << "element " << i;
        ++i;
    }
}

TEST(CMatrix, NewMatrixHoldsZerosAndCopiesAreDeep)
{
    CMatrix a(4, 1);
    ErwarteGleich(a, 4, 1, {0, 0, 0, 0});
    CMatrix b = a;
    b(2, 0) = 7.0;
    EXPECT_EQ(a(2, 0), 0.0);
    a = b;
    b(2, 0) = 1.0;
    EXPECT_EQ(a(2, 0), 7.0);
}

TEST(CMatrix, ShapeMismatchLeavesTargetUnchanged)
{
    CMatrix z = Aus(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
    z += CMatrix(4, 1);
    z -= CMatrix(2, 2);
    ErwarteGleich(z, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8});

    CMatrix ziel = Aus(2, 1, {9, 9});
    ziel.Produkt(CMatrix(4, 1), CMatrix(4, 4));
    ErwarteGleich(ziel, 2, 1, {9, 9});
    ziel *= CMatrix(3, 3);
    ErwarteGleich(ziel, 2, 1, {9, 9});
}

TEST(CMatrix, ProductsAddAndScale)
{
    const CMatrix a = Aus(2, 2, {1, 2, 3, 4});
    const CMatrix b = Aus(2, 2, {5, 6, 7, 8});
    CMatrix p;
    p.Produkt(a, Aus(2, 1, {1, 1}));
    ErwarteGleich(p, 2, 1, {3, 7});

    CMatrix t = a;
    t *= b;  // old target is the left operand
    ErwarteGleich(t, 2, 2, {19, 22, 43, 50});

    t += a;
    t -= b;
    ErwarteGleich(t, 2, 2, {15, 18, 39, 46});
    t.Skaliere(-0.5);
    ErwarteGleich(t, 2, 2, {-7.5, -9, -19.5, -23});
}

TEST(CMatrix, SolvesAndInvertsTwoByTwo)
{
    CMatrix x(2, 1);
    x.Loese2x2(Aus(2, 2, {2, 0, 0, 4}), Aus(2, 1, {2, 4}));
    ErwarteGleich(x, 2, 1, {1, 1});

    CMatrix inv = Aus(2, 2, {1, 2, 3, 4});
    inv.Invertiere2x2();
    ErwarteGleich(inv, 2, 2, {-2, 1, 1.5, -0.5});

    CMatrix singulaer = Aus(2, 2, {1, 2, 2, 4});
    singulaer.Invertiere2x2();
    ErwarteGleich(singulaer, 2, 2, {0, 0, 0, 0});
}

// Singularity is judged relative to the entries: a well-conditioned system with tiny
// entries (a short span of a stiff beam) is solved, a nearly dependent one is refused and
// leaves earlier values in the target.
TEST(CMatrix, SingularityIsRelativeToTheEntries)
{
    CMatrix klein(2, 1);
    klein.Loese2x2(Aus(2, 2, {1e-9, 0, 0, 1e-9}), Aus(2, 1, {1e-9, 2e-9}));
    ErwarteGleich(klein, 2, 1, {1, 2});

    CMatrix ziel = Aus(2, 1, {5, 6});
    ziel.Loese2x2(Aus(2, 2, {1, 1, 1, 1 + 1e-15}), Aus(2, 1, {1, 2}));
    ErwarteGleich(ziel, 2, 1, {5, 6});
    ziel.Loese2x2(Aus(2, 2, {0, 0, 0, 0}), Aus(2, 1, {1, 2}));
    ErwarteGleich(ziel, 2, 1, {5, 6});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ziel.Loese2x2(Aus(2, 2, {nan, 0, 0, 1}), Aus(2, 1, {1, 2}));
    ErwarteGleich(ziel, 2, 1, {5, 6});

    // Kinematic rows of a 1 mm span with EI = 1e6: its determinant (about -3.3e-16) lies
    // far below any fixed threshold, yet the system is perfectly regular; so is the same
    // span in millimetres (rows and columns rescaled).
    const double e = 1e-3, ei = 1e6;
    EXPECT_FALSE(CMatrix::IstSingulaer2x2(e, -e * e * e / (6 * ei), 1.0, -e * e / (2 * ei)));
    const double mm = 1e3;
    EXPECT_FALSE(CMatrix::IstSingulaer2x2(e * mm, -e * e * e / (6 * ei) * mm * mm * mm, 1.0, -e * e / (2 * ei) * mm * mm));
}

}  // namespace
}  // namespace stavon
