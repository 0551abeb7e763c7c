/*
 * Saves and loads a hinged support through its base's position alone, and draws it at the anchor,
 * returning a rectangle whose size does not depend on scale.
 */
#include "document/hingedsupport.h"

#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(HingedSupport, SupportCast, 3)

void HingedSupport::Serialize(CArchive& ar)
{
    SerializePosition(ar);
}

CRect HingedSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    DrawTriangle(dc, xs, y);
    return CRect{AddDevice(xs, -12), AddDevice(y, -4), AddDevice(xs, 12), AddDevice(y, 12)};
}

}  // namespace stavon
