#pragma once

// Device-space geometry: whole picture units (pixels on screen), x to the right, y downward.

namespace stavon {

struct CPoint {
    int x = 0;
    int y = 0;
};

struct CSize {
    int cx = 0;
    int cy = 0;
};

// A rectangle whose left and top edges are inside and whose right and bottom edges are
// outside, as the hit test of the beam objects expects.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

}  // namespace stavon
