#pragma once

#include "document/loadcast.h"

namespace stavon {

// A couple at one point, value in kNm: the bending moment jumps by +value from left to
// right there (a clockwise couple as the picture shows the beam).
class PointMoment : public LoadCast {
    DECLARE_SERIAL(PointMoment)

public:
    PointMoment() = default;
    PointMoment(double position, double value) : LoadCast(position, value) {}
    STAVON_CLONE(PointMoment)

    // File fields: position, value.
    void Serialize(CArchive& ar) override;
    // A curved arrow in row level, turning clockwise for a positive value and
    // counter-clockwise for a negative one, on a stem down to the row's foot, labelled with
    // the value to the right.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    PointMoment(const PointMoment&) = default;
};

}  // namespace stavon
