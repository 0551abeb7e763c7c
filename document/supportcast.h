#pragma once

#include "document/objectcast.h"

namespace stavon {

// Common base of the supports.
class SupportCast : public ObjectCast {
    DECLARE_SERIAL(SupportCast)

public:
    // Distance from the left end of the beam, m.
    double m_position = 0.0;

protected:
    void SerializePosition(CArchive& ar);
    // The triangle of the hinged and the roller support, tip on the axis at (xs, y).
    static void DrawTriangle(CDC* dc, int xs, int y);
};

}  // namespace stavon
