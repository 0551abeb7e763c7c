/*
 * Maps an object kind to a string literal, so the pointer stays valid for the whole run and the
 * caller frees nothing.
 */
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
    case ObjectKind::VaryingDistributedLoad: return "VaryingDistributedLoad";
    case ObjectKind::PointMoment: return "PointMoment";
    case ObjectKind::Hinge: return "Hinge";
    case ObjectKind::SpringSupport: return "SpringSupport";
    case ObjectKind::Other: break;
    }
    // Other ends up here, as does a value outside the enumeration, so the result is never null.
    return "ObjectCast";
}

}  // namespace stavon
