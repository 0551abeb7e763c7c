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
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    HingedSupport(const HingedSupport&) = default;
};

}  // namespace stavon
