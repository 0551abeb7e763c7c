#include "document/loadcast.h"

#include "document/kinddescription.h"
#include "document/shownunits.h"
#include "document/unit.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/valuetext.h"

namespace stavon {

IMPLEMENT_SERIAL(LoadCast, ObjectCast, 2)

void LoadCast::GetLabelExtent(CDC*, double*, double*, double) const {}

std::string LoadCast::LabelText() const
{
    // In the unit the window shows the kind's value in (kN, kN/m, kNm by default).
    const KindDescription* description = Description();
    const int value = description != nullptr ? description->FieldIndex("value") : -1;
    if (value < 0) return ValueText(m_value);
    const Quantity quantity = description->fields[static_cast<std::size_t>(value)].quantity;
    return ValueText(FromModel(m_value, ShownUnits().Of(quantity)));
}

int LoadCast::SymbolTop(int y, int level)
{
    // Rows are 30 units apart: with y = 100, level 1 gives 70, so the 29 unit shaft ends at 99,
    // just above the axis.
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
