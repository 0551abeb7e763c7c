#include <memory>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "document/caseanalysis.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/rollersupport.h"
#include "document/shownunits.h"
#include "platform/qt/qtrasterdc.h"
#include "tests/view/picturetesting.h"
#include "view/diagrams.h"
#include "view/envelopediagrams.h"

namespace stavon {
namespace {

using testing::HasTextAt;

// Simply supported beam of 10 m under 1 kN/m; the displacement a made-up parabola of 12.3 mm
// at mid-span.
const CVerlaufsstueck kShear{0, 10, 5, -1, 0, 0, 0};
const CVerlaufsstueck kMoment{0, 10, 0, 5, -0.5, 0, 0};
const CVerlaufsstueck kDisplacement{0, 10, 0, 0.00492, -0.000492, 0, 0};

class UnitsShown {
public:
    explicit UnitsShown(const UnitSystem& units) { SetShownUnits(units); }
    ~UnitsShown() { SetShownUnits(UnitSystem()); }
};

QtRasterDC* Prepared(QtRasterDC* dc)
{
    dc->SetBkMode(BkMode::Transparent);
    dc->SelectPen(1, kBlack);
    dc->SelectSansFont(9);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    return dc;
}

// The three diagrams of the 800 by 600 example (beam from x 100 to 700), bands of 158.
QImage Diagrams()
{
    QtRasterDC dc(QSize(800, 600));
    const CVerlauf shear{kShear}, moment{kMoment}, displacement{kDisplacement};
    const DiagramCurves curves{10.0, &shear, &moment, &displacement};
    DrawDiagrams(Prepared(&dc), 100, 79, 60.0, 158, curves, true, true, true, true);
    return dc.Finish();
}

// With the Default units the diagrams are what they always were: "[kN]", "[kNm]" and "[mm]"
// with the factors 1, 1 and 1000, pixel for pixel.
TEST(DiagramUnits, DefaultUnitsDrawTheDiagramsAsTheyWere)
{
    QtRasterDC dc(QSize(800, 600));
    Prepared(&dc);
    DrawDiagram(&dc, 100, 79, 158, true, true, "[kN]", "FZ", {kShear}, 60.0, 1.0, 10.0);
    DrawDiagram(&dc, 100, 79 + 158, 158, false, true, "[kNm]", "MY", {kMoment}, 60.0, 1.0, 10.0);
    DrawDiagram(&dc, 100, 79 + 316, 158, false, true, "[mm]", "UZ", {kDisplacement}, 60.0, 1000.0, 10.0);
    EXPECT_TRUE(Diagrams() == dc.Finish());
}

TEST(DiagramUnits, TheAxesNameTheChosenUnitsAndTheLabelsAreInThem)
{
    const int yMoment = 79 + 158;
    const int yMomentCurve = yMoment + int(12.5 * (158 / 12.5 * 0.36));
    const int yDisplacement = 79 + 316;
    const int yDisplacementCurve = yDisplacement + int(0.0123 * (158 / 0.0123 * 0.36));
    const struct {
        UnitPreset preset;
        const char* force;
        const char* moment;
        const char* displacement;
        const char* shearAtStart;  // 5 kN
        const char* momentMax;     // 12.5 kNm; null: not checked
        const char* displacementMax;  // 12.3 mm
    } cases[] = {
        {UnitPreset::Default, "[kN]", "[kNm]", "[mm]", "5.00", "12.50", "12.30"},
        {UnitPreset::NewtonMillimetre, "[N]", "[N\u00b7mm]", "[mm]", "5000.00", nullptr, "12.30"},
        {UnitPreset::KipFoot, "[kip]", "[kip\u00b7ft]", "[in]", "1.12", "9.22", "0.48"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        const UnitsShown shown(UnitSystem::OfPreset(c.preset));
        const QImage image = Diagrams();
        // Each unit 12 pixels right of its axis's end, centred on the axis (its text height
        // at 9 pixels is 11: half of it above).
        EXPECT_TRUE(HasTextAt(image, c.force, 712, 79 - 5, TA_LEFT | TA_TOP)) << c.force;
        EXPECT_TRUE(HasTextAt(image, c.moment, 712, yMoment - 5, TA_LEFT | TA_TOP)) << c.moment;
        EXPECT_TRUE(HasTextAt(image, c.displacement, 712, yDisplacement - 5, TA_LEFT | TA_TOP)) << c.displacement;
        // (12500000 N·mm is written in the labels' long-number form; the picture's tests check that form.)
        if (c.momentMax != nullptr) {
            EXPECT_TRUE(HasTextAt(image, c.momentMax, 400, yMomentCurve + 2, TA_TOP | TA_CENTER)) << c.momentMax;
        }
        EXPECT_TRUE(HasTextAt(image, c.displacementMax, 400, yDisplacementCurve + 2, TA_TOP | TA_CENTER))
            << c.displacementMax;
    }
}

// The band of an envelope names the chosen units beside its axes and writes its extremes in
// them, as a single result's diagrams do: 10 m simply supported under 1 kN/m, 12.5 kNm at
// mid-span, in one combination.
TEST(DiagramUnits, AnEnvelopesAxesNameTheChosenUnitsAndItsLabelsAreInThem)
{
    std::vector<std::unique_ptr<ObjectCast>> objects;
    objects.push_back(std::make_unique<HingedSupport>(0.0));
    objects.push_back(std::make_unique<RollerSupport>(10.0));
    objects.push_back(std::make_unique<LinearDistributedLoad>(0.0, 1.0, 10.0));
    const CaseAnalysis analysis(10.0, 2.1e8, 8.36e-5, objects, {-1, -1, 0}, {{0, "Q", CaseAction::Variable, true}},
                                {{"Q", LimitState::ULS, {{0, 1.0}}}});
    const Envelope& envelope = analysis.CombinationEnvelope(0);
    const int yMoment = 79 + 158;
    const int yMomentCurve = yMoment + int(12.5 * (158 / 12.5 * 0.36));
    const struct {
        UnitPreset preset;
        const char* force;
        const char* moment;
        const char* displacement;
        const char* momentMax;
    } cases[] = {
        {UnitPreset::Default, "[kN]", "[kNm]", "[mm]", "12.50"},
        {UnitPreset::KipFoot, "[kip]", "[kip\u00b7ft]", "[in]", "9.22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        const UnitsShown shown(UnitSystem::OfPreset(c.preset));
        QtRasterDC dc(QSize(800, 600));
        DrawEnvelopeDiagrams(Prepared(&dc), 100, 79, 60.0, 158, 10.0, envelope, {}, true, true, true, true);
        const QImage image = dc.Finish();
        EXPECT_TRUE(HasTextAt(image, c.force, 712, 79 - 5, TA_LEFT | TA_TOP)) << c.force;
        EXPECT_TRUE(HasTextAt(image, c.moment, 712, yMoment - 5, TA_LEFT | TA_TOP)) << c.moment;
        EXPECT_TRUE(HasTextAt(image, c.displacement, 712, 79 + 316 - 5, TA_LEFT | TA_TOP)) << c.displacement;
        EXPECT_TRUE(HasTextAt(image, c.momentMax, 402, yMomentCurve + 2, TA_LEFT | TA_TOP)) << c.momentMax;
    }
}

}  // namespace
}  // namespace stavon
