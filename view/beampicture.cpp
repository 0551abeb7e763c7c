#include "view/beampicture.h"

#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "view/diagrams.h"

namespace stavon {

namespace {

// Height in picture pixels of one row of load symbols above the beam.
constexpr int kLoadRowHeight = 30;
// The beam band is kLoadRowHeight per row plus this; the axis lies kAxisFromBandBottom
// above the band's lower edge.
constexpr int kBeamBandExtra = 72;
constexpr int kAxisFromBandBottom = 32;
// The diagrams share the client height less this margin, but get at least
// kMinimumBandHeight each.
constexpr int kBottomMargin = 24;
constexpr int kMinimumBandHeight = 80;
// The layout is never narrower than this, whatever the client width.
constexpr int kMinimumWidth = 400;
// The picture's font: characters of this height in pixels.
constexpr int kCharacterHeight = 9;
// A supported beam can be analysed from this score (fixed 3, hinged 2, roller 1).
constexpr int kScoreToAnalyse = 3;

}  // namespace

void DrawBeam(CDC* dc, Document& document, const DisplayModes& modes, CSize client)
{
    dc->SetBkMode(BkMode::Transparent);
    const int n = int(modes.m_showShearForce) + int(modes.m_showBendingMoment) + int(modes.m_showDisplacement);
    if (n == 0 && !modes.m_showBeam) return;

    const int width = std::max(client.cx, kMinimumWidth);
    dc->SelectPen(1, kBlack);
    dc->SelectSansFont(kCharacterHeight);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    if (dc->IsPrinting()) dc->TextOut(0, 0, "Stavon");

    // Scale in pixels per metre: the beam takes three quarters of the width and an eighth
    // stays free on either side for the diagrams' names and units.
    const double length = document.m_beamLength;
    const double s = width / (length / 6 + length / 6 + length);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(s) || !(s > 0.0)) {
        dc->TextOut(width / 8, 20, kBeamLengthNotice);
        return;
    }
    const int x0 = TruncToDevice((length / 6) * s);
    const int beamPixels = TruncToDevice(length * s);

    int bandHeight = 0;  // H: the beam band, 0 when the beam is hidden
    if (modes.m_showBeam) {
        const long long rows = std::max(1, document.ArrangeLoadLevels(dc, s));
        bandHeight = int(std::min<long long>(kLoadRowHeight * rows + kBeamBandExtra, kDeviceCoordLimit));
    }
    const int yBeam = bandHeight - kAxisFromBandBottom;

    int h = 0;  // height of one diagram band
    if (n > 0) {
        const long long available = std::max<long long>(static_cast<long long>(client.cy) - kBottomMargin,
                                                        static_cast<long long>(kMinimumBandHeight) * n + bandHeight);
        h = int(std::min<long long>((available - bandHeight) / n, kDeviceCoordLimit));
    }

    if (modes.m_showBeam) {
        dc->MoveTo(x0, yBeam);
        dc->LineTo(AddDevice(x0, beamPixels), yBeam);
        for (const auto& object : document.m_objects) {
            if (object) object->Draw(dc, x0, yBeam, s);
        }
        if (document.m_selection) document.m_selection->GetTracker()->Draw(dc);
    }

    if (n >= 1 && document.SupportScore() >= kScoreToAnalyse) {
        document.RunAnalysis();
        const DiagramCurves curves{length, &document.m_shearForce, &document.m_bendingMoment,
                                   &document.m_displacement};
        DrawDiagrams(dc, x0, AddDevice(bandHeight, h / 2), s, h, curves, modes.m_showShearForce,
                     modes.m_showBendingMoment, modes.m_showDisplacement, modes.m_showValues);
    }
}

}  // namespace stavon
