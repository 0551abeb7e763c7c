#pragma once

#include "document/objectcast.h"

namespace stavon {

// Common base of the supports.
class SupportCast : public ObjectCast {
    DECLARE_SERIAL(SupportCast)

public:
    SupportCast() = default;
    explicit SupportCast(double position) : m_position(position) {}
    STAVON_CLONE(SupportCast)

    // Distance from the left end of the beam, m.
    double Position() const { return m_position; }

protected:
    SupportCast(const SupportCast&) = default;
    void SerializePosition(CArchive& ar);
    // The triangle of the hinged and the roller support, tip on the axis at (xs, y).
    static void DrawTriangle(CDC* dc, int xs, int y);

    double m_position = 0.0;
};

}  // namespace stavon
