#pragma once

#include "document/supportcast.h"

namespace stavon {

// Hinged support anywhere on the beam.
class HingedSupport : public SupportCast {
    DECLARE_SERIAL(HingedSupport)

public:
    void Serialize(CArchive& ar) override;
    // A triangle under the beam with its tip on the axis.
    void Draw(CDC* dc, int x, int y, double scale) override;
};

}  // namespace stavon
