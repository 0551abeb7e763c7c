/*
 * Holds what the supports share: archiving the position and outlining a triangle.
 */
#include "document/supportcast.h"

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(SupportCast, ObjectCast, 2)

void SupportCast::SerializePosition(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position;
    else ar >> m_position;
}

void SupportCast::DrawTriangle(CDC* dc, int xs, int y)
{
    dc->MoveTo(xs, y);
    dc->LineTo(AddDevice(xs, 8), AddDevice(y, 8));
    dc->LineTo(AddDevice(xs, -8), AddDevice(y, 8));
    // Returning to the tip closes the outline, which is made of separate strokes.
    dc->LineTo(xs, y);
}

}  // namespace stavon
