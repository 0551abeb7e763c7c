#include "document/loadcast.h"

#include <charconv>

#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(LoadCast, ObjectCast, 2)

void LoadCast::GetLabelExtent(CDC*, double*, double*, double) {}

std::string LoadCast::LabelText() const
{
    // Enough for every double in fixed notation with two decimals (at most 309 digits).
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, m_value, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

int LoadCast::SymbolTop(int y) const
{
    return AddDevice(y, TruncToDevice(-30.0 * m_level));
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
