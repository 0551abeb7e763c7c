/*
 * Gives beam objects their defaults, no fields and an empty rectangle, and the shared conversion
 * from metres to device x.
 */
#include "document/objectcast.h"

#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(ObjectCast, CObject, 1)

void ObjectCast::Serialize(CArchive&) {}

CRect ObjectCast::Draw(CDC*, int, int, double, int) const
{
    return {};
}

std::unique_ptr<ObjectCast> ObjectCast::Clone() const
{
    return std::unique_ptr<ObjectCast>(new ObjectCast(*this));
}

int ObjectCast::AnchorX(int x, double position, double scale)
{
    // Truncation drops the fraction: 2.59 m at scale 10 lies 25 units from x.
    return AddDevice(x, TruncToDevice(position * scale));
}

}  // namespace stavon
