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
    return AddDevice(y, TruncToDevice(-30.0 * level));
}

void LoadCast::DrawArrow(CDC* dc, int x, int top, bool upward)
{
    dc->MoveTo(x, top);
    dc->LineTo(x, AddDevice(top, 29));
    // The head mirrors about the shaft's middle for an upward load.
    const int tip = AddDevice(top, upward ? 2 : 27);
    const int back = AddDevice(top, upward ? 8 : 21);
    dc->MoveTo(AddDevice(x, -4), back);
    dc->LineTo(x, tip);
    dc->MoveTo(AddDevice(x, 4), back);
    dc->LineTo(x, tip);
}

}  // namespace stavon
