// The compact curve: what goes in comes back bit for bit, places shared between curves stay
// each curve's own, and the derivative is the piece-by-piece one.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/cverlauf.h"

namespace stavon {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

CVerlaufsstueck Stueck(double anfang, double laenge, std::vector<double> k)
{
    k.resize(6, 0.0);
    return {anfang, laenge, k[0], k[1], k[2], k[3], k[4], k[5]};
}

std::vector<std::uint64_t> Bits(const CVerlaufsstueck& s)
{
    std::vector<std::uint64_t> bits;
    for (double v : {s.Anfang, s.Stuecklaenge, s.K0, s.K1, s.K2, s.K3, s.K4, s.K5}) bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

void ErwarteGleich(const CVerlauf& verlauf, const std::vector<CVerlaufsstueck>& stuecke)
{
    ASSERT_EQ(verlauf.size(), stuecke.size());
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        EXPECT_EQ(Bits(verlauf[i]), Bits(stuecke[i])) << "piece " << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(verlauf.Anfang(i)), std::bit_cast<std::uint64_t>(stuecke[i].Anfang));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(verlauf.Stuecklaenge(i)), std::bit_cast<std::uint64_t>(stuecke[i].Stuecklaenge));
    }
}

// Pieces of rising and falling degree: each one that needs more coefficients than the curve
// kept so far widens it, and the pieces before keep their values.
const std::vector<CVerlaufsstueck> kGemischt = {
    Stueck(0.0, 1.0, {2.5}),
    Stueck(1.0, 0.5, {-0.0}),
    Stueck(1.5, 2.0, {1.0, -3.0}),
    Stueck(3.5, 1.0, {0.0, 0.0, 0.0, -0.0}),  // a negative zero is a coefficient to keep
    Stueck(4.5, 1e-3, {1e300, -1e-300, 4.0, 5.0, 6.0}),
    Stueck(4.501, 2.0, {kNaN, kInf, -kInf, 0.0, 0.0, 7.0}),
    Stueck(6.501, 3.0, {1.0}),
    Stueck(9.501, 0.499, {std::nextafter(0.0, 1.0), 0.0, 0.0, 0.0, 0.0, -0.0}),
};

TEST(VerlaufSpeicher, ReadsBackEveryPieceBitForBitWhileItWidens)
{
    CVerlauf angehaengt;
    for (const CVerlaufsstueck& s : kGemischt) angehaengt.push_back(s);
    ErwarteGleich(angehaengt, kGemischt);
    EXPECT_EQ(angehaengt.Koeffizienten(), 6);
    ErwarteGleich(CVerlauf(kGemischt), kGemischt);
    // Read through the iterator too, by the standard algorithms.
    const std::vector<CVerlaufsstueck> kopie(angehaengt.begin(), angehaengt.end());
    ErwarteGleich(angehaengt, kopie);
    const auto nach = std::partition_point(angehaengt.begin(), angehaengt.end(), [](const CVerlaufsstueck& s) { return s.Anfang <= 4.5; });
    EXPECT_EQ(nach - angehaengt.begin(), 5);
    EXPECT_EQ(nach->Anfang, 4.501);
}

TEST(VerlaufSpeicher, KeepsOnlyTheCoefficientsItsPiecesUse)
{
    const CVerlauf gerade = {Stueck(0, 1, {1.0, 2.0}), Stueck(1, 1, {3.0})};
    EXPECT_EQ(gerade.Koeffizienten(), 2);
    EXPECT_EQ(CVerlauf({Stueck(0, 1, {0.0})}).Koeffizienten(), 1);
    EXPECT_EQ(CVerlauf().size(), 0u);
    EXPECT_TRUE(CVerlauf().empty());
}

TEST(VerlaufSpeicher, CurvesBuiltTogetherShareTheirPlacesUntilOneChanges)
{
    CVerlaufsbau bau(2, {2, 2, 5});
    bau.Anhaengen(Stueck(0, 2, {1.0}), Stueck(99, 99, {2.0, 3.0}), Stueck(99, 99, {4.0, 0.0, 0.0, 0.0, 5.0}));
    bau.Anhaengen(Stueck(2, 3, {-1.0, 0.5}), Stueck(99, 99, {6.0}), Stueck(99, 99, {7.0}));
    CVerlauf q, m, w;
    bau.Uebergeben(q, m, w);
    // Every curve has the places of the first curve's pieces.
    ErwarteGleich(q, {Stueck(0, 2, {1.0}), Stueck(2, 3, {-1.0, 0.5})});
    ErwarteGleich(m, {Stueck(0, 2, {2.0, 3.0}), Stueck(2, 3, {6.0})});
    ErwarteGleich(w, {Stueck(0, 2, {4.0, 0.0, 0.0, 0.0, 5.0}), Stueck(2, 3, {7.0})});
    // A piece added to one curve, or a copy changed, leaves the others as they were.
    CVerlauf kopie = m;
    m.push_back(Stueck(5, 1, {8.0}));
    kopie.clear();
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(q.size(), 2u);
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].Stuecklaenge, 3.0);
}

TEST(VerlaufSpeicher, TheDerivativeIsEachPiecesOwnOnTheSamePlaces)
{
    const CVerlauf w(kGemischt);
    const CVerlauf d = w.Ableitung();
    std::vector<CVerlaufsstueck> erwartet;
    for (const CVerlaufsstueck& p : kGemischt) {
        CVerlaufsstueck s = p;
        s.K0 = p.K1;
        s.K1 = 2.0 * p.K2;
        s.K2 = 3.0 * p.K3;
        s.K3 = 4.0 * p.K4;
        s.K4 = 5.0 * p.K5;
        s.K5 = 0.0;
        erwartet.push_back(s);
    }
    ErwarteGleich(d, erwartet);
    EXPECT_EQ(d.Koeffizienten(), 5);
    EXPECT_EQ(CVerlauf({Stueck(0, 1, {3.0})}).Ableitung()[0].K0, 0.0);
}

}  // namespace
}  // namespace stavon
