#pragma once

#include "document/supportcast.h"

namespace stavon {

// Clamped support at the left end (position 0) or the right end (the beam length).
class FixedSupport : public SupportCast {
    DECLARE_SERIAL(FixedSupport)

public:
    FixedSupport() = default;
    explicit FixedSupport(double position) : SupportCast(position) {}
    STAVON_CLONE(FixedSupport)

    void Serialize(CArchive& ar) override;
    // A wall seen edge-on, hatched on the side away from the beam.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    FixedSupport(const FixedSupport&) = default;
};

}  // namespace stavon
