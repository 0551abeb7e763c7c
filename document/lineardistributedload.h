#pragma once

#include "document/loadcast.h"

namespace stavon {

// A load of constant intensity m_value (kN/m) from m_position over m_length (m).
class LinearDistributedLoad : public LoadCast {
    DECLARE_SERIAL(LinearDistributedLoad)

public:
    // File fields: position, length, value (the length before the value).
    void Serialize(CArchive& ar) override;
    // A band in row m_level with arrows at both ends, ticks between them (less than 9 device
    // units apart) and the value as label right of the band.
    void Draw(CDC* dc, int x, int y, double scale) override;
    void GetLabelExtent(CDC* dc, double* start, double* width, double scale) override;
};

}  // namespace stavon
