#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/qt/qtpainterdc.h"

namespace stavon {

namespace detail {
// Holds the image and its painter so that both exist before the drawing context that uses
// them is built, and outlive it.
struct DenseSurface {
    DenseSurface(QRect area, qreal ratio);
    QImage m_denseImage;
    QPainter m_densePainter;
};
}  // namespace detail

// A drawing context for a high-density screen: it shows the part area of the picture (picture
// pixels) in an image of ratio device pixels per picture pixel, whose devicePixelRatio is
// ratio. Coordinates stay picture pixels, so the layout is that of the picture; lines are
// one device pixel wide and text is drawn at device resolution, so nothing is scaled up
// from a coarse image. Pixel read-back is not possible here: pair it with a raster twin of
// the picture's pixels (QtDualDC).
class QtDenseRasterDC : private detail::DenseSurface, public QtPainterDC {
public:
    QtDenseRasterDC(QRect area, qreal ratio, ColorRef background = kWhite);
    ~QtDenseRasterDC() override;

    // Ends drawing and gives the finished image; the context draws nothing afterwards.
    const QImage& Finish();
};

}  // namespace stavon
