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

// Whether a kind is a support (fixed, hinged, roller, spring) or a load (point, uniform,
// varying, couple), as the kind describes itself.
bool IsSupport(ObjectKind kind);
bool IsLoad(ObjectKind kind);

// The registered class name of a kind, e.g. "PointLoad"; "ObjectCast" for Other.
const char* KindName(ObjectKind kind);

}  // namespace stavon
