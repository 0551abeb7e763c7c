#pragma once

#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetrics>

#include "platform/cdc.h"

namespace stavon {

// A context that measures and draws nothing: it answers text extents exactly as the painter
// contexts do for the same font, so a layout computed on it (label rows, the rectangles the
// symbols cover) is the layout a paint of the same picture uses. Lines, texts and fills
// are dropped; its clip box is empty, so drawing that steps along pixels stops at once.
class QtMeasuringDC : public CDC {
public:
    QtMeasuringDC();

    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_align; }
    CSize GetTextExtent(const std::string& text) const override;
    void SetBkMode(BkMode) override {}
    ColorRef GetBkColor() const override { return kWhite; }
    // Nothing is drawn, so nothing is free to place on: never the background colour.
    ColorRef GetPixel(int, int) const override { return kBlack; }
    void SelectPen(int, ColorRef) override {}
    void SelectSansFont(int characterHeight) override;
    void FillSolidRect(const CRect&, ColorRef) override {}
    void DrawDottedFrame(const CRect&) override {}
    CRect GetClipBox() const override { return {0, 0, 0, 0}; }

private:
    unsigned m_align = TA_LEFT | TA_TOP;
    QFont m_font;
    QFontMetrics m_metrics;
    mutable std::unordered_map<std::string, CSize> m_extents;
};

}  // namespace stavon
