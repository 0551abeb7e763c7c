#pragma once

#include <memory>
#include <string_view>

#include "document/kinddescription.h"
#include "document/objectkind.h"
#include "platform/cobject.h"
#include "platform/geometry.h"

namespace stavon {

class CArchive;
class CDC;

// Common base of the beam objects: a value (kind and numbers) that draws its symbol on a
// drawing context. Objects do not change once made, except by being read from a file:
// the document replaces an object by an edited copy, so a change is one value that can be
// applied and reverted. Objects of this class itself occur only when a file brings them
// in: they have no fields and draw nothing.
class ObjectCast : public CObject {
    DECLARE_SERIAL(ObjectCast)

public:
    ObjectCast() = default;

    void Serialize(CArchive& ar) override;
    // Draws the symbol for a beam whose left end is at device x and whose axis is at device
    // y, with scale device units per metre; a load stands in row level above the beam (1
    // next to it). Returns the rectangle the symbol covers (device units), for hit-testing
    // and the selection frame.
    virtual CRect Draw(CDC* dc, int x, int y, double scale, int level) const;
    // What kind of object this is; null for ObjectCast itself and the abstract bases.
    virtual const KindDescription* Description() const { return nullptr; }
    ObjectKind Kind() const
    {
        const KindDescription* description = Description();
        return description != nullptr ? description->kind : ObjectKind::Other;
    }
    // An equal object of the same class.
    virtual std::unique_ptr<ObjectCast> Clone() const;

    // The registered class name, e.g. "PointLoad", for the file code.
    std::string_view ClassName() const { return GetRuntimeClass()->m_lpszClassName; }

protected:
    ObjectCast(const ObjectCast&) = default;
    ObjectCast& operator=(const ObjectCast&) = default;
    // Device x of a symbol's anchor: x + trunc(position x scale), saturated.
    static int AnchorX(int x, double position, double scale);
};

// Clone() for a concrete class with a copy constructor.
#define STAVON_CLONE(class_name)                                            \
    std::unique_ptr<ObjectCast> Clone() const override                      \
    {                                                                       \
        return std::unique_ptr<ObjectCast>(new class_name(*this));          \
    }

}  // namespace stavon
