#include "view/beampicture.h"

#include "document/document.h"
#include "document/envelope.h"
#include "platform/cdc.h"
#include "platform/crecttracker.h"
#include "platform/devicecoord.h"
#include "view/diagrams.h"
#include "view/dimensionline.h"
#include "view/envelopediagrams.h"
#include "view/standadvice.h"
#include "view/wrappedlines.h"

namespace stavon {

namespace {

// The picture's font: characters of this height in pixels.
constexpr int kCharacterHeight = 9;
// Distance of a notice below the top of the area it stands in, and from line to line.
constexpr int kNoticeTop = 20;
constexpr int kNoticeLineHeight = 14;

// The colour of the loads of the cases not shown.
constexpr ColorRef kFaintLoad = 0xB4B4B4;

}  // namespace

void DrawPicture(CDC* dc, const Document& document, const DisplayModes& modes, const PictureLayout& layout)
{
    dc->SetBkMode(BkMode::Transparent);
    const int n = layout.diagramCount;
    if (n == 0 && !modes.m_showBeam) return;

    dc->SelectPen(1, kBlack);
    dc->SelectSansFont(kCharacterHeight);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    if (dc->IsPrinting()) dc->TextOut(0, 0, "Stavon");
    if (!layout.hasScale) {
        dc->TextOut(layout.width / 8, kNoticeTop, kBeamLengthNotice);
        return;
    }

    const int x0 = layout.x0;
    const double s = layout.scale;
    if (modes.m_showBeam) {
        dc->MoveTo(x0, layout.yBeam);
        dc->LineTo(AddDevice(x0, layout.beamPixels), layout.yBeam);
        const auto& objects = document.Objects();
        // Loads of the other cases are drawn faint while a case is shown.
        const ResultChoice shown = document.ShownResult();
        const bool caseShown = document.Cases().size() > 1 && shown.kind == ResultChoice::Kind::Case;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i]) continue;
            const bool faint = caseShown && document.CaseIndexOfObject(i) >= 0 &&
                               static_cast<std::size_t>(document.CaseIndexOfObject(i)) != shown.index;
            if (faint) dc->SelectPen(1, kFaintLoad);
            objects[i]->Draw(dc, x0, layout.yBeam, s, layout.levels[i]);
            if (faint) dc->SelectPen(1, kBlack);
        }
        if (layout.yDimension != 0) DrawDimensionLine(dc, document, x0, layout.yDimension, s);
        const long selected = document.IndexOf(document.Selection());
        if (selected >= 0 && static_cast<std::size_t>(selected) < layout.covered.size()) {
            CRectTracker(layout.covered[selected], CRectTracker::dottedLine).Draw(dc);
        }
    }

    // A beam that cannot be analysed shows why, and what would let it stand, in place of
    // the diagrams.
    const AnalysisResult* result = n >= 1 ? &document.Analysis() : nullptr;
    if (result != nullptr) {
        const Envelope* envelope = document.ShownEnvelope();
        if (envelope != nullptr && envelope->HasCurves() && result->HasCurves()) {
            std::vector<std::string> names;
            for (const Combination& c : document.Combinations()) names.push_back(c.name);
            DrawEnvelopeDiagrams(dc, x0, AddDevice(layout.beamBand, layout.diagramBand / 2), s, layout.diagramBand,
                                 document.BeamLength(), *envelope, names, modes.m_showShearForce,
                                 modes.m_showBendingMoment, modes.m_showDisplacement, modes.m_showValues);
        } else if (envelope != nullptr && result->HasCurves()) {
            // The structure stands; a load of a case in the envelope is not finite.
            dc->TextOut(layout.width / 8, AddDevice(layout.beamBand, kNoticeTop), kLoadNotFiniteNotice);
        } else if (result->HasCurves()) {
            const DiagramCurves curves{document.BeamLength(), &result->ShearForce(), &result->BendingMoment(),
                                       &result->Displacement()};
            DrawDiagrams(dc, x0, AddDevice(layout.beamBand, layout.diagramBand / 2), s, layout.diagramBand, curves,
                         modes.m_showShearForce, modes.m_showBendingMoment, modes.m_showDisplacement,
                         modes.m_showValues);
            // The warnings below the last diagram, in the colour of a caution.
            dc->SelectPen(1, kWarningColor);
            int y = layout.yWarnings;
            for (const std::string& line : layout.warningLines) {
                dc->TextOut(layout.width / 8, y, line);
                y = AddDevice(y, kWarningLineHeight);
            }
            dc->SelectPen(1, kBlack);
        } else {
            const char* notice = result->Status() == AnalysisStatus::TooFewSupports ? kBeamCannotStandNotice
                                                                                   : result->Notice();
            int y = AddDevice(layout.beamBand, kNoticeTop);
            if (notice != nullptr) {
                dc->TextOut(layout.width / 8, y, notice);
                y = AddDevice(y, kNoticeLineHeight * 3 / 2);
            }
            for (const std::string& line : WrappedLines(dc, StandAdvice(document), layout.width * 3 / 4)) {
                dc->TextOut(layout.width / 8, y, line);
                y = AddDevice(y, kNoticeLineHeight);
            }
        }
    }
}

void DrawBeam(CDC* dc, const Document& document, const DisplayModes& modes, CSize client)
{
    DrawPicture(dc, document, modes, LayOutPicture(document, modes, client));
}

}  // namespace stavon
