#pragma once

#include <string_view>

#include "platform/cobject.h"
#include "platform/crecttracker.h"

namespace stavon {

class CArchive;
class CDC;

// Common base of the beam objects. An object draws its symbol on a drawing context and
// keeps the rectangle it covered (device units) for hit-testing and the selection frame.
// The kinds are told apart by the registered class name (ClassName()). Objects of this
// class itself occur only when a file brings them in: they have no fields and draw nothing.
class ObjectCast : public CObject {
    DECLARE_SERIAL(ObjectCast)

public:
    ObjectCast();

    void Serialize(CArchive& ar) override;
    // Draws the symbol for a beam whose left end is at device x and whose axis is at device
    // y, with scale device units per metre, and stores the covered rectangle in m_tracker.
    virtual void Draw(CDC* dc, int x, int y, double scale);
    virtual CRectTracker* GetTracker();

    // The registered class name, e.g. "PointLoad".
    std::string_view ClassName() const { return GetRuntimeClass()->m_lpszClassName; }

    // Rectangle covered by the symbol when it was last drawn; empty until then.
    CRectTracker m_tracker;

protected:
    // Device x of a symbol's anchor: x + trunc(position x scale), saturated.
    static int AnchorX(int x, double position, double scale);
    void StoreHitRectangle(int left, int top, int right, int bottom);
};

}  // namespace stavon
