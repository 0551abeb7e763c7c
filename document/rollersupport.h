#pragma once

#include "document/supportcast.h"

namespace stavon {

// Roller support anywhere on the beam.
class RollerSupport : public SupportCast {
    DECLARE_SERIAL(RollerSupport)

public:
    void Serialize(CArchive& ar) override;
    // The hinged support's triangle on a roller line.
    void Draw(CDC* dc, int x, int y, double scale) override;
};

}  // namespace stavon
