#pragma once

#include <memory>

#include <QImage>
#include <QPoint>
#include <QSize>

#include "platform/qt/qtpainterdc.h"
#include "platform/qt/qtrasterdc.h"

class QPainter;

namespace stavon {

// A drawing context that draws every call twice: into a finer target and into a raster
// twin of the same picture pixels. The finer target is a vector target (printer, PDF, SVG),
// drawn as crisp paths, or the image of a high-density screen. Text extents and pixel
// read-back come from the twin, so whatever is placed by reading pixels (the value labels)
// lands exactly where it lands on an ordinary screen.
class QtDualDC : public CDC {
public:
    // vectorPainter is not owned; its coordinates are picture pixels (the caller sets any
    // mapping onto the page). pictureSize is the part of the picture the twin keeps, from
    // (0, 0). printing tells the picture that it goes onto a printed page.
    QtDualDC(QPainter* vectorPainter, QSize pictureSize, bool printing, ColorRef background = kWhite);
    // drawing draws the picture (it is owned); the twin keeps the part of the picture of
    // twinSize from twinOrigin, as a raster picture of that part would.
    QtDualDC(std::unique_ptr<QtPainterDC> drawing, QSize twinSize, QPoint twinOrigin, ColorRef background = kWhite);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_raster.GetTextAlign(); }
    CSize GetTextExtent(const std::string& text) const override { return m_raster.GetTextExtent(text); }
    void SetBkMode(BkMode mode) override;
    ColorRef GetBkColor() const override { return m_raster.GetBkColor(); }
    ColorRef GetPixel(int x, int y) const override { return m_raster.GetPixel(x, y); }
    CRect GetClipBox() const override { return m_raster.GetClipBox(); }
    void SelectPen(int width, ColorRef color) override;
    void SelectSansFont(int characterHeight) override;
    void FillSolidRect(const CRect& rect, ColorRef color) override;
    void DrawDottedFrame(const CRect& rect) override;
    bool IsPrinting() const override { return m_printing; }

    // Draws what the vector side still holds back; call before ending the vector painter.
    void Flush() { m_drawing->Flush(); }
    // The raster twin as drawn so far.
    const QImage& RasterImage() const { return m_raster.Image(); }

private:
    std::unique_ptr<QtPainterDC> m_drawing;
    QtRasterDC m_raster;
    bool m_printing;
};

}  // namespace stavon
