#include "document/rollersupport.h"

#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(RollerSupport, SupportCast, 3)

void RollerSupport::Serialize(CArchive& ar)
{
    SerializePosition(ar);
}

CRect RollerSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    DrawTriangle(dc, xs, y);
    dc->MoveTo(AddDevice(xs, 8), AddDevice(y, 10));
    dc->LineTo(AddDevice(xs, -8), AddDevice(y, 10));
    // Keeps 4 units clear around strokes spanning -8 to 8 across and 0 to 10 down.
    return CRect{AddDevice(xs, -12), AddDevice(y, -4), AddDevice(xs, 12), AddDevice(y, 14)};
}

}  // namespace stavon
