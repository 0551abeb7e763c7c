#pragma once

#include "document/loadcast.h"

namespace stavon {

// A single force at one point, m_value in kN.
class PointLoad : public LoadCast {
    DECLARE_SERIAL(PointLoad)

public:
    // File fields: position, value.
    void Serialize(CArchive& ar) override;
    // An arrow pointing down onto the beam in row m_level, labelled with the value.
    void Draw(CDC* dc, int x, int y, double scale) override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) override;
};

}  // namespace stavon
