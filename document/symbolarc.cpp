/*
 * Builds round symbols and arrow heads from straight strokes, computing in doubles and rounding
 * each point to whole device units.
 */
#include "document/symbolarc.h"

#include <cmath>
#include <numbers>

#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

namespace {

int RoundToDevice(double v)
{
    return TruncToDevice(std::round(v));
}

}  // namespace

ArcPoint PointOnCircle(int cx, int cy, int r, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    // The minus turns the upward angle into downward y: radius 9 at 215 degrees gives (cx - 7, cy
    // + 5).
    return {AddDevice(cx, RoundToDevice(r * std::cos(a))), AddDevice(cy, RoundToDevice(-r * std::sin(a)))};
}

void DrawArc(CDC* dc, int cx, int cy, int r, double fromDegrees, double toDegrees, int segments)
{
    const ArcPoint first = PointOnCircle(cx, cy, r, fromDegrees);
    dc->MoveTo(first.x, first.y);
    for (int i = 1; i <= segments; ++i) {
        // A falling range gives negative steps: 225 to -45 in 12 segments moves by -22.5 degrees.
        const double a = fromDegrees + (toDegrees - fromDegrees) * i / segments;
        const ArcPoint p = PointOnCircle(cx, cy, r, a);
        dc->LineTo(p.x, p.y);
    }
}

void DrawArrowHead(CDC* dc, ArcPoint tip, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    for (const double side : {-1.0, 1.0}) {
        // (-uy, ux) is perpendicular to the direction; pointing down, the strokes start at (5, -5)
        // and (-5, -5) from the tip.
        const double bx = tip.x - 5.0 * ux + side * 5.0 * -uy;
        const double by = tip.y - 5.0 * uy + side * 5.0 * ux;
        dc->MoveTo(RoundToDevice(bx), RoundToDevice(by));
        dc->LineTo(tip.x, tip.y);
    }
}

}  // namespace stavon
