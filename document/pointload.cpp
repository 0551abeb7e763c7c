/*
 * Stores, draws and measures a point load. Draw and GetLabelExtent both measure the text from
 * LabelText, so the reported extent follows the drawn label.
 */
#include "document/pointload.h"

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(PointLoad, LoadCast, 3)

void PointLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position << m_value;
    else ar >> m_position >> m_value;
}

CRect PointLoad::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    DrawArrow(dc, xs, top);

    const std::string label = LabelText();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(AddDevice(xs, 3), top, label);
    const int textWidth = dc->GetTextExtent(label).cx;

    return CRect{AddDevice(xs, -9), AddDevice(top, -4), AddDevice(AddDevice(xs, 7), textWidth),
                      AddDevice(top, 34)};
}

void PointLoad::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    // start leaves out the x that Draw is given. A label 30 wide gives a width of 37 from 9 left
    // of the anchor, ending 28 right of it, where Draw's rectangle ends at 37.
    const int textWidth = dc->GetTextExtent(LabelText()).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - 9.0;
    *width = static_cast<double>(textWidth) + 7.0;
}

}  // namespace stavon
