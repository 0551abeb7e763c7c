#pragma once

#include <cmath>
#include <string>

#include "document/objectcast.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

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
    // The arrow of a load: shaft from top to top + 29, head ending at top + 27 (pointing
    // down, the way a positive load acts), or for an upward load ending at top + 2.
    static void DrawArrow(CDC* dc, int x, int top, bool upward = false);
    // How much further right a label beside an arrow starts when the arrow points up: its
    // head then stands at the label's height and reaches 4 device units right of the shaft,
    // where it would cover the label's minus sign.
    static int LabelShift(bool upward) { return upward ? 4 : 0; }
    // The ticks of a distributed load drawn w device units wide from xs, length m long:
    // n = w / 9 ticks, w / (n + 1) device units apart, none at the right arrow; tick(xi)
    // draws the one at device x xi. A load drawn far wider than the picture starts at the
    // first tick that can be seen and stops past the visible part, so the work is bounded by
    // the picture's width whatever the numbers.
    template <class DrawTick>
    static void ForEachTick(const CDC* dc, int xs, int w, double length, double scale, DrawTick tick);

    double m_position = 0.0;
    double m_value = 0.0;
    double m_length = 0.0;
};

template <class DrawTick>
void LoadCast::ForEachTick(const CDC* dc, int xs, int w, double length, double scale, DrawTick tick)
{
    // Up to this many ticks are placed one after another from the left arrow, exactly as
    // the symbol is defined; beyond it, drawing starts near the visible part.
    constexpr int kTicksDrawnOneByOne = 4096;
    const int n = w / 9;
    if (n <= 0) return;
    const double step = length / (n + 1);
    const CRect clip = dc->GetClipBox();
    double t = step;
    long long i = 0;
    if (n > kTicksDrawnOneByOne && step * scale > 0.0) {
        const double firstVisible = std::floor((clip.left - xs) / (step * scale)) - 1.0;
        if (firstVisible > 1.0) {
            i = static_cast<long long>(std::fmin(firstVisible, static_cast<double>(n))) - 1;
            t = step * static_cast<double>(i + 1);
        }
    }
    for (; i < n && (w - 1) > t * scale; ++i, t += step) {
        const int xi = AddDevice(xs, TruncToDevice(t * scale));
        if (xi > clip.right) break;
        tick(xi);
    }
}

}  // namespace stavon
