/*
 * Checks supports and loads on their own, without a beam: which state rows a support leaves open,
 * and how a load announces its points, decides whether it acts on a step and gives its terms.
 * Places closer than 1e-6 count as the same.
 */
#include <gtest/gtest.h>

#include "engine/cbelastung.h"
#include "engine/cstuetzung.h"

namespace stavon {
namespace {

struct StuetzungsFall {
    const char* name;
    CStuetzung (*bauen)(double);
    int typ;
    // Rows of the four-row state that the support leaves open, one for each column of Unbekannte.
    int freieZeile0;
    int freieZeile1;
    int istLager;
};

TEST(Stuetzungen, SelectTheirFreeQuantities)
{
    // A bearing leaves rotation and shear open (rows 1 and 3), a clamp moment and shear (2 and 3),
    // a free end deflection and rotation (0 and 1).
    const StuetzungsFall faelle[] = {
        {"Auflager", [](double x) -> CStuetzung { return CAuflager(x); }, 1, 1, 3, 1},
        {"Einspannung", [](double x) -> CStuetzung { return CEinspannung(x); }, 2, 2, 3, 1},
        {"FreiesEnde", [](double x) -> CStuetzung { return CFreiesEnde(x); }, 3, 0, 1, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const CStuetzung stuetzung = fall.bauen(2.5);
        const CStuetzung* s = &stuetzung;
        EXPECT_EQ(s->Typ, fall.typ);
        EXPECT_EQ(s->Position, 2.5);
        EXPECT_EQ(s->IstLager(), fall.istLager);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s->Unbekannte(i, 0), i == fall.freieZeile0 ? 1.0 : 0.0);
            EXPECT_EQ(s->Unbekannte(i, 1), i == fall.freieZeile1 ? 1.0 : 0.0);
            EXPECT_EQ(s->Sprung(i, 0), 0.0);
        }
    }
}

TEST(PunktLast, AnnouncesItsPointAndActsOnAZeroStepOnly)
{
    CPunktLast p(3.0, 10.0);
    EXPECT_DOUBLE_EQ(p.AbstandZumNaechstenPunkt(1.0), 2.0);
    EXPECT_EQ(p.AbstandZumNaechstenPunkt(3.0), 0.0);
    EXPECT_EQ(p.AbstandZumNaechstenPunkt(3.0000005), 0.0);
    // -1 means that no point lies ahead, whereas 0 is a point at the place asked about.
    EXPECT_EQ(p.AbstandZumNaechstenPunkt(4.0), -1.0);
    EXPECT_EQ(p.WirktImSchritt(3.0, 0.0), 1);
    EXPECT_EQ(p.WirktImSchritt(3.0, 0.5), 0);
    EXPECT_EQ(p.WirktImSchritt(2.9999995, 0.0), 1);
    const CMatrix& v = p.Lastvektor(0.0);
    EXPECT_EQ(v(3, 0), -10.0);
    EXPECT_EQ(v(0, 0) + v(1, 0) + v(2, 0), 0.0);

    CPunktLast aufLager(3.0, 10.0);
    // Marked as standing on a bearing, the load drops out: it announces no point, does not act on
    // a zero step and has a zero shear term.
    aufLager.AufLager = 1;
    EXPECT_EQ(aufLager.AbstandZumNaechstenPunkt(1.0), -1.0);
    EXPECT_EQ(aufLager.WirktImSchritt(3.0, 0.0), 0);
    EXPECT_EQ(aufLager.Lastvektor(0.0)(3, 0), 0.0);
}

TEST(GleichLast, AnnouncesStartAndEndAndGivesItsLoadTerms)
{
    CGleichLast q(2.0, 4.0, 3.0);
    EXPECT_EQ(q.AbstandZumNaechstenPunkt(0.0), 2.0);
    EXPECT_EQ(q.AbstandZumNaechstenPunkt(2.0), 3.0);
    EXPECT_EQ(q.AbstandZumNaechstenPunkt(3.0), 2.0);
    // The load ends at 2 + 3 = 5 and has no further point there, unlike a point load, which
    // answers 0 at its own place.
    EXPECT_EQ(q.AbstandZumNaechstenPunkt(5.0), -1.0);
    EXPECT_EQ(q.AbstandZumNaechstenPunkt(6.0), -1.0);
    EXPECT_EQ(q.WirktImSchritt(2.0, 1.0), 1);
    EXPECT_EQ(q.WirktImSchritt(4.5, 0.5), 1);
    EXPECT_EQ(q.WirktImSchritt(1.9999995, 1.0), 1);
    // 4.9999995 already counts as the end at 5, so the load does not act; below, a step of 1e-7 is
    // too short for it.
    EXPECT_EQ(q.WirktImSchritt(4.9999995, 1.0), 0);
    EXPECT_EQ(q.WirktImSchritt(2.0, 1e-7), 0);
    // For q = 4 and s = 2 the first two terms come without EI, and -q s^2 / 2 and -q s both give
    // -8.
    const CMatrix& v = q.Lastvektor(2.0);
    EXPECT_DOUBLE_EQ(v(0, 0), 4.0 * 16 / 24);
    EXPECT_DOUBLE_EQ(v(1, 0), 4.0 * 8 / 6);
    EXPECT_DOUBLE_EQ(v(2, 0), -8.0);
    EXPECT_DOUBLE_EQ(v(3, 0), -8.0);
}

}  // namespace
}  // namespace stavon
