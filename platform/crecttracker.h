#pragma once

#include "cdc.h"
#include "geometry.h"

namespace stavon {

// A rectangle with the style of frame that shows it selected.
class CRectTracker {
public:
    enum StyleFlags : unsigned { solidLine = 1, dottedLine = 2 };

    CRectTracker() = default;
    CRectTracker(const CRect& rect, unsigned style) : m_rect(rect), m_nStyle(style) {}

    void Draw(CDC* dc) const
    {
        if (m_nStyle & dottedLine) dc->DrawDottedFrame(m_rect);
    }

    CRect m_rect;
    unsigned m_nStyle = 0;
};

}  // namespace stavon
