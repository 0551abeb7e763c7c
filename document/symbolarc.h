#pragma once

namespace stavon {

class CDC;

// A point of a circle of radius r (device units) around (cx, cy) at angle degrees, counted
// counter-clockwise from the right as the picture shows it (device y grows downward),
// rounded to whole device units.
struct ArcPoint {
    int x = 0;
    int y = 0;
};
ArcPoint PointOnCircle(int cx, int cy, int r, double degrees);

// A polyline through segments + 1 points of that circle from one angle to the other (either
// direction), for the round symbols drawn with lines only.
void DrawArc(CDC* dc, int cx, int cy, int r, double fromDegrees, double toDegrees, int segments);

// The head of an arrow ending at tip and pointing along (dx, dy) (device units, any length
// but not zero): two strokes from 5 device units back from the tip and 5 either side, a
// right angle wide, so that they stand clear of a curved shaft.
void DrawArrowHead(CDC* dc, ArcPoint tip, double dx, double dy);

}  // namespace stavon
