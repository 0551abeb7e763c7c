#include "document/hinge.h"

#include "document/symbolarc.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

namespace {
// Radius of the circle in device units.
constexpr int kRadius = 4;
}  // namespace

IMPLEMENT_SERIAL(Hinge, ObjectCast, 1)

void Hinge::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position;
    else ar >> m_position;
}

CRect Hinge::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    // The beam line is drawn first; the inside of the circle is cleared so that the hinge
    // reads as open, not as a line through a ring.
    dc->FillSolidRect(CRect{AddDevice(xs, 1 - kRadius), AddDevice(y, 1 - kRadius), AddDevice(xs, kRadius),
                            AddDevice(y, kRadius)},
                      dc->GetBkColor());
    DrawArc(dc, xs, y, kRadius, 0.0, 360.0, 16);
    return CRect{AddDevice(xs, -8), AddDevice(y, -8), AddDevice(xs, 8), AddDevice(y, 8)};
}

}  // namespace stavon
