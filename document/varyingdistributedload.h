#pragma once

#include "document/loadcast.h"

namespace stavon {

// A load per metre (kN/m) rising or falling linearly from the start value at position to
// the end value at position + length; a length of zero or less acts nowhere.
class VaryingDistributedLoad : public LoadCast {
    DECLARE_SERIAL(VaryingDistributedLoad)

public:
    VaryingDistributedLoad() = default;
    VaryingDistributedLoad(double position, double length, double startValue, double endValue)
        : LoadCast(position, startValue, length), m_endValue(endValue)
    {
    }
    STAVON_CLONE(VaryingDistributedLoad)

    double StartValue() const { return m_value; }  // kN/m at Position()
    double EndValue() const { return m_endValue; }  // kN/m at Position() + Length()

    // File fields: position, length, start value, end value.
    void Serialize(CArchive& ar) override;
    // Arrows at both ends and ticks between them in row level, each as high as the load
    // there (the larger end value fills the row), under a line from tip to tip; the start
    // value labelled left of the left arrow, the end value right of the right one.
    CRect Draw(CDC* dc, int x, int y, double scale, int level) const override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) const override;
    const KindDescription* Description() const override { return &kDescription; }
    // What the kind is: its names, its numbers, how it feeds the analysis.
    static const KindDescription kDescription;

private:
    VaryingDistributedLoad(const VaryingDistributedLoad&) = default;

    double m_endValue = 0.0;
};

}  // namespace stavon
