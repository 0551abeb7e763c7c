#pragma once

#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include "platform/cdc.h"

class QPainter;

namespace stavon {

// A drawing context over a QPainter whose coordinates are picture pixels.
//
// Raster output draws with an aliased one-pixel pen on whole pixels, so the pixels are
// exactly those of a classic device-context line: the start pixel is set, the end pixel is
// left out, and a line to the current position draws nothing. Vector output (printer, PDF,
// SVG) draws the same geometry as crisp paths: a line through the centres of its pixels,
// one picture pixel wide, with consecutive LineTo calls joined into one polyline. Lines and
// texts wholly outside the target's page are left out of the vector output, so enormous
// coordinates cannot swell a file with invisible paths.
//
// Pixel read-back is not possible on a painter: GetPixel answers a colour that is not the
// background, so that nothing is placed on the strength of it. QtRasterDC reads its image.
class QtPainterDC : public CDC {
public:
    enum class Output { Raster, Vector };

    // painter is not owned and must stay active while the context draws. background is the
    // colour the picture is filled with; GetBkColor answers it.
    QtPainterDC(QPainter* painter, Output output, ColorRef background);
    ~QtPainterDC() override;
    QtPainterDC(const QtPainterDC&) = delete;
    QtPainterDC& operator=(const QtPainterDC&) = delete;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_align; }
    CSize GetTextExtent(const std::string& text) const override;
    void SetBkMode(BkMode mode) override { m_bkMode = mode; }
    ColorRef GetBkColor() const override { return m_bkColor; }
    ColorRef GetPixel(int x, int y) const override;
    void SelectPen(int width, ColorRef color) override;
    void SelectSansFont(int characterHeight) override;
    void FillSolidRect(const CRect& rect, ColorRef color) override;
    void DrawDottedFrame(const CRect& rect) override;
    CRect GetClipBox() const override
    {
        return {m_bounds.left(), m_bounds.top(), m_bounds.right() + 1, m_bounds.bottom() + 1};
    }

    // Draws the polyline that vector output collects from consecutive LineTo calls.
    void Flush();

protected:
    QPoint CurrentPosition() const { return m_current; }
    void SetCurrentPosition(QPoint p) { m_current = p; }
    int PenWidth() const { return m_penWidth; }
    ColorRef PenColor() const { return m_penColor; }
    // Limits raster drawing that steps pixel by pixel (the dotted frame) to this area of the
    // picture; lines, text and fills are clipped by the painter itself.
    void SetRasterBounds(const QRect& bounds) { m_bounds = bounds; }

private:
    void ApplyPen();
    // True when the vector target cannot show anything between a and b (picture pixels).
    bool OutsidePage(QPointF a, QPointF b) const;

    QPainter* m_painter;
    Output m_output;
    ColorRef m_bkColor;
    QRect m_bounds{-(1 << 25), -(1 << 25), 1 << 26, 1 << 26};
    QPoint m_current;
    unsigned m_align = TA_LEFT | TA_TOP;
    BkMode m_bkMode = BkMode::Opaque;
    int m_penWidth = 1;
    ColorRef m_penColor = kBlack;
    QFont m_font;
    QFontMetrics m_metrics;
    QPolygonF m_pending;
    QRectF m_page;  // the vector target's page in picture pixels, with a margin
    mutable std::unordered_map<std::string, CSize> m_extents;
};

// The sans-serif font of the picture whose characters are characterHeight pixels high.
QFont PictureFont(int characterHeight);
// The extent of text in the font of metrics, kept in extents for the next question: the
// picture asks the same few labels over and over.
CSize CachedTextExtent(const QFontMetrics& metrics, std::unordered_map<std::string, CSize>& extents,
                       const std::string& text);

// The picture's colours as Qt colours.
QColor ToQColor(ColorRef color);

}  // namespace stavon
