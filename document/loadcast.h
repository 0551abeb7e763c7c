#pragma once

#include <string>

#include "document/objectcast.h"

namespace stavon {

// Common base of the loads.
class LoadCast : public ObjectCast {
    DECLARE_SERIAL(LoadCast)

public:
    LoadCast() = default;
    LoadCast(double position, double value, double length = 0.0)
        : m_position(position), m_value(value), m_length(length)
    {
    }
    STAVON_CLONE(LoadCast)

    // Horizontal extent of symbol and label in device units, relative to the beam's left
    // end, for the row arrangement: start and width, whole numbers. Nothing here.
    virtual void GetLabelExtent(CDC* dc, double* start, double* width, double scale) const;

    // The label: the value with two decimals ("2.50", "-3.00"), independent of any locale.
    std::string LabelText() const;

    // Point of application (point load) or left end (distributed load), m.
    double Position() const { return m_position; }
    // kN for a point load, kN/m for a distributed load; positive acts downward.
    double Value() const { return m_value; }
    // Loaded length, m; meaningful for the distributed load only.
    double Length() const { return m_length; }

protected:
    LoadCast(const LoadCast&) = default;
    // Device y of the top of the symbol in row level for a beam axis at y.
    static int SymbolTop(int y, int level);
    // The arrow of a load: shaft from top to top + 29, head ending at top + 27.
    static void DrawArrow(CDC* dc, int x, int top);

    double m_position = 0.0;
    double m_value = 0.0;
    double m_length = 0.0;
};

}  // namespace stavon
