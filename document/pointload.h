#pragma once

#include "document/loadcast.h"

namespace stavon {

// A single force at one point, value in kN.
class PointLoad : public LoadCast {
    DECLARE_SERIAL(PointLoad)

public:
    PointLoad() = default;
    PointLoad(double position, double value) : LoadCast(position, value) {}
    STAVON_CLONE(PointLoad)

    // File fields: position, value.
    void Serialize(CArchive& ar) override;
    // An arrow pointing down onto the beam in row level, labelled with the value.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    PointLoad(const PointLoad&) = default;
};

}  // namespace stavon
