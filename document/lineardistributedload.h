#pragma once

#include "document/loadcast.h"

namespace stavon {

// A load of constant intensity (kN/m) over the stretch from position to position + length.
class LinearDistributedLoad : public LoadCast {
    DECLARE_SERIAL(LinearDistributedLoad)

public:
    LinearDistributedLoad() = default;
    LinearDistributedLoad(double position, double value, double length) : LoadCast(position, value, length) {}
    STAVON_CLONE(LinearDistributedLoad)

    // File fields: position, length, value.
    void Serialize(CArchive& ar) override;
    // A line with an arrow at either end and ticks between, in row level, labelled with the
    // value to the right.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    LinearDistributedLoad(const LinearDistributedLoad&) = default;
};

}  // namespace stavon
