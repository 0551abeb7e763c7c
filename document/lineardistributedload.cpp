#include "document/lineardistributedload.h"

#include <cmath>

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

namespace {
// Up to this many ticks are placed one after another from the left arrow, exactly as the
// symbol is defined; beyond it, drawing starts near the visible part of the picture.
constexpr int kTicksDrawnOneByOne = 4096;
}  // namespace

IMPLEMENT_SERIAL(LinearDistributedLoad, LoadCast, 3)

void LinearDistributedLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position << m_length << m_value;
    else ar >> m_position >> m_length >> m_value;
}

CRect LinearDistributedLoad::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    // Drawn width; saturated, so the tick loop below is bounded by 2^24 / 9 steps.
    const int w = TruncToDevice(scale * m_length);
    const int x2 = AddDevice(xs, w);

    dc->MoveTo(xs, top);
    dc->LineTo(x2, top);
    DrawArrow(dc, xs, top);
    DrawArrow(dc, x2, top);

    // n ticks, w / (n + 1) device units apart, none at the right arrow. A load drawn far
    // wider than the picture starts at the first tick that can be seen and stops past the
    // visible part, so the work is bounded by the picture's width whatever the numbers.
    const int n = w / 9;
    if (n > 0) {
        const double step = m_length / (n + 1);
        const CRect clip = dc->GetClipBox();
        double t = step;
        long long i = 0;
        if (n > kTicksDrawnOneByOne && step * scale > 0.0) {
            const double ersterSichtbarer = std::floor((clip.left - xs) / (step * scale)) - 1.0;
            if (ersterSichtbarer > 1.0) {
                i = static_cast<long long>(std::fmin(ersterSichtbarer, static_cast<double>(n))) - 1;
                t = step * static_cast<double>(i + 1);
            }
        }
        for (; i < n && (w - 1) > t * scale; ++i, t += step) {
            const int xi = AddDevice(xs, TruncToDevice(t * scale));
            if (xi > clip.right) break;
            dc->MoveTo(xi, AddDevice(top, 3));
            dc->LineTo(xi, AddDevice(top, 26));
        }
    }

    const std::string label = LabelText();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(AddDevice(x2, 2), top, label);
    const int textWidth = dc->GetTextExtent(label).cx;

    return CRect{AddDevice(xs, -9), AddDevice(top, -4), AddDevice(AddDevice(AddDevice(xs, w), 7), textWidth),
                      AddDevice(top, 34)};
}

void LinearDistributedLoad::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    const int textWidth = dc->GetTextExtent(LabelText()).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - 9.0;
    *width = static_cast<double>(textWidth) + 7.0 + static_cast<double>(TruncToDevice(m_length * scale));
}

}  // namespace stavon
