#include "document/objectcast.h"

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(ObjectCast, CObject, 1)

ObjectCast::ObjectCast() : m_tracker(CRect{}, CRectTracker::dottedLine) {}

void ObjectCast::Serialize(CArchive&) {}

void ObjectCast::Draw(CDC*, int, int, double) {}

CRectTracker* ObjectCast::GetTracker()
{
    return &m_tracker;
}

int ObjectCast::AnchorX(int x, double position, double scale)
{
    return AddDevice(x, TruncToDevice(position * scale));
}

void ObjectCast::StoreHitRectangle(int left, int top, int right, int bottom)
{
    m_tracker = CRectTracker(CRect{left, top, right, bottom}, CRectTracker::dottedLine);
}

}  // namespace stavon
