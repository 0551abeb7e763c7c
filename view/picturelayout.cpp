#include "view/picturelayout.h"

#include <algorithm>
#include <cmath>

#include "document/analysisresult.h"
#include "document/document.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/qt/qtmeasuringdc.h"
#include "view/wrappedlines.h"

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
// The dimension line lies this far below the band it is added to, under the deepest symbol.
constexpr int kDimensionLineDrop = 4;
// The warnings' first line starts this far below the last diagram band.
constexpr int kWarningGap = 4;
// The layout is never narrower than this, whatever the client width.
constexpr int kMinimumWidth = 400;
// The picture's font: characters of this height in pixels.
constexpr int kCharacterHeight = 9;

}  // namespace

PictureLayout LayOutPicture(const Document& document, const DisplayModes& modes, CSize client)
{
    PictureLayout layout;
    layout.covered.assign(document.Objects().size(), CRect{});
    layout.diagramCount = int(modes.m_showShearForce) + int(modes.m_showBendingMoment) + int(modes.m_showDisplacement);
    layout.width = std::max(client.cx, kMinimumWidth);

    // Scale in pixels per metre: the beam takes three quarters of the width and an eighth
    // stays free on either side for the diagrams' names and units.
    const double length = document.BeamLength();
    const double s = layout.width / (length / 6 + length / 6 + length);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(s) || !(s > 0.0)) return layout;
    layout.hasScale = true;
    layout.scale = s;
    layout.x0 = TruncToDevice((length / 6) * s);
    layout.beamPixels = TruncToDevice(length * s);

    QtMeasuringDC measure;
    if (modes.m_showBeam) {
        measure.SelectSansFont(kCharacterHeight);
        const long long rows = std::max(1, document.ArrangeLoadLevels(&measure, s, &layout.levels));
        layout.beamBand = int(std::min<long long>(kLoadRowHeight * rows + kBeamBandExtra, kDeviceCoordLimit));
    } else {
        layout.levels.assign(document.Objects().size(), 0);
    }
    layout.yBeam = layout.beamBand - kAxisFromBandBottom;
    if (modes.m_showBeam && modes.m_showDimensions) {
        layout.yDimension = AddDevice(layout.beamBand, kDimensionLineDrop);
        layout.beamBand = AddDevice(layout.beamBand, kDimensionBand);
    }

    if (modes.m_showBeam) {
        // Each symbol's own geometry on the measuring context: the rectangle its drawing
        // returns, with nothing drawn.
        const auto& objects = document.Objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]) layout.covered[i] = objects[i]->Draw(&measure, layout.x0, layout.yBeam, s, layout.levels[i]);
        }
    }

    const int n = layout.diagramCount;
    // Diagrams of the case or combination shown (not of an envelope) carry its warnings.
    if (n > 0 && !document.ShowsEnvelope()) {
        measure.SelectSansFont(kCharacterHeight);
        for (const char* warning : document.Analysis().Warnings()) {
            for (std::string& line : WrappedLines(&measure, std::string("Warning: ") + warning, layout.width * 3 / 4)) {
                layout.warningLines.push_back(std::move(line));
            }
        }
        if (!layout.warningLines.empty()) {
            layout.warningBand = kWarningGap + kWarningLineHeight * int(layout.warningLines.size());
        }
    }
    if (n > 0) {
        const long long available =
            std::max<long long>(static_cast<long long>(client.cy) - kBottomMargin - layout.warningBand,
                                static_cast<long long>(kMinimumBandHeight) * n + layout.beamBand);
        layout.diagramBand = int(std::min<long long>((available - layout.beamBand) / n, kDeviceCoordLimit));
        const long long bands = static_cast<long long>(layout.diagramBand) * n;
        layout.yWarnings = int(std::min<long long>(layout.beamBand + bands + kWarningGap, kDeviceCoordLimit));
    }
    return layout;
}

}  // namespace stavon
