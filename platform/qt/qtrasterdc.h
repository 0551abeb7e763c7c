#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

#include "platform/qt/qtpainterdc.h"

namespace stavon {

namespace detail {
// Holds the image and its painter so that both exist before the drawing context that uses
// them is built, and outlive it.
struct RasterSurface {
    // Draws into buffer when it has the size and the format, else into a new image; either
    // is filled with fill first.
    RasterSurface(QImage buffer, QSize size, QPoint origin, ColorRef fill);
    QImage m_rasterImage;
    QPainter m_rasterPainter;
};
}  // namespace detail

// A drawing context over an RGB image that shows the part of the picture starting at
// origin (picture pixels), filled with the background colour to begin with. GetPixel reads
// the image back; a point outside it answers a colour that is not the background.
class QtRasterDC : private detail::RasterSurface, public QtPainterDC {
public:
    explicit QtRasterDC(QSize size, QPoint origin = QPoint(0, 0), ColorRef background = kWhite);
    // The same, drawing into buffer's pixels when it has the size (and is not shared), so a
    // window that paints often keeps one image instead of making one for every paint.
    QtRasterDC(QImage buffer, QSize size, QPoint origin, ColorRef background);
    ~QtRasterDC() override;

    // A one-pixel line sets the pixels nearest to the exact line, one per step along its
    // longer axis, from the start up to but not including the end, in either direction.
    // Only the steps that fall inside the image are visited.
    void LineTo(int x, int y) override;
    ColorRef GetPixel(int x, int y) const override;

    // Ends drawing and gives the finished image; the context draws nothing afterwards.
    const QImage& Finish();
    // Ends drawing and hands the finished image over; the context keeps none.
    QImage TakeImage();
    // The image as drawn so far.
    const QImage& Image() const { return m_rasterImage; }
    QPoint Origin() const { return m_origin; }

private:
    QPoint m_origin;
};

}  // namespace stavon
