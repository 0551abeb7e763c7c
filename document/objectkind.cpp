#include "document/objectkind.h"

namespace stavon {

const char* KindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::FixedSupport: return "FixedSupport";
    case ObjectKind::HingedSupport: return "HingedSupport";
    case ObjectKind::RollerSupport: return "RollerSupport";
    case ObjectKind::PointLoad: return "PointLoad";
    case ObjectKind::LinearDistributedLoad: return "LinearDistributedLoad";
    case ObjectKind::Other: break;
    }
    return "ObjectCast";
}

}  // namespace stavon
