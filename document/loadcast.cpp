/*
 * Supplies what the concrete loads share: the label text, the height of a row and the arrow.
 */
#include "document/loadcast.h"

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/valuetext.h"

namespace stavon {

IMPLEMENT_SERIAL(LoadCast, ObjectCast, 2)

void LoadCast::GetLabelExtent(CDC*, double*, double*, double) const {}

std::string LoadCast::LabelText() const
{
    return ValueText(m_value);
}

int LoadCast::SymbolTop(int y, int level)
{
    // Rows are 30 units apart: with y = 100, level 1 gives 70, so the 29 unit shaft ends at 99,
    // just above the axis.
    return AddDevice(y, TruncToDevice(-30.0 * level));
}

void LoadCast::DrawArrow(CDC* dc, int x, int top)
{
    dc->MoveTo(x, top);
    dc->LineTo(x, AddDevice(top, 29));
    dc->MoveTo(AddDevice(x, -4), AddDevice(top, 21));
    dc->LineTo(x, AddDevice(top, 27));
    dc->MoveTo(AddDevice(x, 4), AddDevice(top, 21));
    dc->LineTo(x, AddDevice(top, 27));
}

}  // namespace stavon
