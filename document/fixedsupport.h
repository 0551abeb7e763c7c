#pragma once

#include "document/supportcast.h"

namespace stavon {

// Clamped support at the left end (m_position 0) or the right end (the beam length).
class FixedSupport : public SupportCast {
    DECLARE_SERIAL(FixedSupport)

public:
    void Serialize(CArchive& ar) override;
    // A wall seen edge-on, hatched on the side away from the beam.
    void Draw(CDC* dc, int x, int y, double scale) override;
};

}  // namespace stavon
