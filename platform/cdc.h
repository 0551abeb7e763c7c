#pragma once

#include <cstdint>
#include <string>

#include "devicecoord.h"
#include "geometry.h"

namespace stavon {

// Colour as 0x00RRGGBB.
using ColorRef = std::uint32_t;
inline constexpr ColorRef kBlack = 0x000000;
inline constexpr ColorRef kWhite = 0xFFFFFF;

// Text alignment flags; horizontal and vertical flags are combined with |.
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_TOP = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};

enum class BkMode { Opaque, Transparent };

// The drawing context the beam objects, the beam picture and the diagrams draw on.
// Coordinates are device units (pixels of the picture). A line runs from the current
// position to the given point and, like the classic device-context line, leaves out its
// end point; the end point becomes the new current position.
class CDC {
public:
    virtual ~CDC() = default;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // Writes text at (x, y) with the current alignment and font.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Sets the alignment for later TextOut calls; returns the alignment it replaces.
    virtual unsigned SetTextAlign(unsigned flags) = 0;
    virtual unsigned GetTextAlign() const = 0;
    // Width and height of the text in the current font.
    virtual CSize GetTextExtent(const std::string& text) const = 0;

    virtual void SetBkMode(BkMode mode) = 0;
    virtual ColorRef GetBkColor() const = 0;
    // Colour of one pixel of what has been drawn so far; outside the picture it answers a
    // colour that is not the background, so that nothing is placed there.
    virtual ColorRef GetPixel(int x, int y) const = 0;

    // Selects a solid pen of the given width and colour for later lines.
    virtual void SelectPen(int width, ColorRef color) = 0;
    // Selects a sans-serif font whose characters are the given height in device units.
    virtual void SelectSansFont(int characterHeight) = 0;

    virtual void FillSolidRect(const CRect& rect, ColorRef color) = 0;
    // A one-pixel dotted frame just inside the rectangle (the selection frame).
    virtual void DrawDottedFrame(const CRect& rect) = 0;

    // True when the context draws onto a printed page.
    virtual bool IsPrinting() const { return false; }

    // The part of the picture that can show anything, in device units. Drawing that steps
    // along pixels may leave out what lies outside it. Unbounded unless the context knows.
    virtual CRect GetClipBox() const
    {
        return {-kDeviceCoordLimit, -kDeviceCoordLimit, kDeviceCoordLimit, kDeviceCoordLimit};
    }
};

}  // namespace stavon
