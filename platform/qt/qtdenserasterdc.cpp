/*
 * Draws one part of the picture into an image with its own pixel density. The surface base opens
 * the painter, the drawing context draws through it, and Finish flushes before ending the painter,
 * because pending output needs it active.
 */
#include "platform/qt/qtdenserasterdc.h"

#include <algorithm>
#include <cmath>

namespace stavon {

namespace detail {

// Rounded up so that a fractional ratio cuts nothing off: 101 picture pixels at 1.5 need 152
// device pixels.
DenseSurface::DenseSurface(QRect area, qreal ratio)
    : m_denseImage(std::max(1, int(std::ceil(area.width() * ratio))), std::max(1, int(std::ceil(area.height() * ratio))),
                   QImage::Format_RGB32)
{
    m_denseImage.setDevicePixelRatio(ratio);
    m_denseImage.fill(Qt::white);
    // The painter works in picture pixels; the image's ratio maps them onto device pixels.
    m_densePainter.begin(&m_denseImage);
    m_densePainter.translate(-area.left(), -area.top());
}

}  // namespace detail

QtDenseRasterDC::QtDenseRasterDC(QRect area, qreal ratio, ColorRef background)
    : DenseSurface(area, ratio), QtPainterDC(&m_densePainter, Output::Raster, background)
{
    SetRasterBounds(area);
}

QtDenseRasterDC::~QtDenseRasterDC() = default;

const QImage& QtDenseRasterDC::Finish()
{
    Flush();
    if (m_densePainter.isActive()) m_densePainter.end();
    return m_denseImage;
}

}  // namespace stavon
