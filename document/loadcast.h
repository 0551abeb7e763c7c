#pragma once

#include <string>

#include "document/objectcast.h"

namespace stavon {

// Common base of the loads.
class LoadCast : public ObjectCast {
    DECLARE_SERIAL(LoadCast)

public:
    // Horizontal extent of symbol and label in device units, relative to the beam's left
    // end, for the row arrangement: start and width, whole numbers. Nothing here.
    virtual void GetLabelExtent(CDC* dc, double* start, double* width, double scale);

    // The label: the value with two decimals ("2.50", "-3.00"), independent of any locale.
    std::string LabelText() const;

    // Row above the beam in which the load is drawn: 1 next to the beam, 2 above it, ...;
    // 0 while not placed.
    int m_level = 0;
    // Point of application (point load) or left end (distributed load), m.
    double m_position = 0.0;
    // kN for a point load, kN/m for a distributed load; positive acts downward.
    double m_value = 0.0;
    // Loaded length, m; meaningful for the distributed load only.
    double m_length = 0.0;

protected:
    // Device y of the top of the symbol for a beam axis at y.
    int SymbolTop(int y) const;
    // The arrow of a load: shaft from top to top + 29, head ending at top + 27.
    static void DrawArrow(CDC* dc, int x, int top);
};

}  // namespace stavon
