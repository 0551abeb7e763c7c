#pragma once

#include "document/supportcast.h"

namespace stavon {

// Roller support anywhere on the beam.
class RollerSupport : public SupportCast {
    DECLARE_SERIAL(RollerSupport)

public:
    RollerSupport() = default;
    explicit RollerSupport(double position) : SupportCast(position) {}
    STAVON_CLONE(RollerSupport)

    void Serialize(CArchive& ar) override;
    // The hinged support's triangle on a roller line.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    RollerSupport(const RollerSupport&) = default;
};

}  // namespace stavon
