#pragma once

#include "document/supportcast.h"

namespace stavon {

// Hinged support anywhere on the beam.
class HingedSupport : public SupportCast {
    DECLARE_SERIAL(HingedSupport)

public:
    HingedSupport() = default;
    explicit HingedSupport(double position) : SupportCast(position) {}
    STAVON_CLONE(HingedSupport)

    void Serialize(CArchive& ar) override;
    // A triangle under the beam with its tip on the axis.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    ObjectKind Kind() const override { return ObjectKind::HingedSupport; }

private:
    HingedSupport(const HingedSupport&) = default;
};

}  // namespace stavon
