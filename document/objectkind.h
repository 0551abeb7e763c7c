#pragma once

namespace stavon {

// What a beam object is. The one answer to "which kind is this object" outside the file
// code, which goes by the registered class name.
enum class ObjectKind {
    Other,  // ObjectCast itself and the abstract bases, when a file brings them in
    FixedSupport,
    HingedSupport,
    RollerSupport,
    PointLoad,
    LinearDistributedLoad,
    VaryingDistributedLoad,
    PointMoment,
    Hinge,
    SpringSupport,
};

constexpr bool IsSupport(ObjectKind kind)
{
    return kind == ObjectKind::FixedSupport || kind == ObjectKind::HingedSupport || kind == ObjectKind::RollerSupport ||
           kind == ObjectKind::SpringSupport;
}

constexpr bool IsLoad(ObjectKind kind)
{
    return kind == ObjectKind::PointLoad || kind == ObjectKind::LinearDistributedLoad ||
           kind == ObjectKind::VaryingDistributedLoad || kind == ObjectKind::PointMoment;
}

// The registered class name of a kind, e.g. "PointLoad"; "ObjectCast" for Other.
const char* KindName(ObjectKind kind);

}  // namespace stavon
