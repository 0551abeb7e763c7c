/*
 * Keeps a part of the picture in an RGB32 image that can be drawn on and read back. Lines of a
 * one-pixel pen are written straight into the image's memory, while wider lines, text and fills go
 * through the painter. Both routes share the origin: the painter is translated by it, and the
 * direct code subtracts it by hand. Finish ends the painter before the image is handed over.
 */
#include "platform/qt/qtrasterdc.h"

#include <algorithm>
#include <cstdlib>

namespace stavon {

namespace detail {

RasterSurface::RasterSurface(QImage buffer, QSize size, QPoint origin, ColorRef fill)
{
    const QSize wanted(std::max(1, size.width()), std::max(1, size.height()));
    // A buffer is reused only when size and format match; its old pixels are filled over below.
    if (buffer.size() == wanted && buffer.format() == QImage::Format_RGB32) m_rasterImage = std::move(buffer);
    else m_rasterImage = QImage(wanted, QImage::Format_RGB32);
    m_rasterImage.fill(static_cast<uint>(0xFF000000u | (fill & 0xFFFFFFu)));
    m_rasterPainter.begin(&m_rasterImage);
    m_rasterPainter.translate(-origin.x(), -origin.y());
}

}  // namespace detail

QtRasterDC::QtRasterDC(QSize size, QPoint origin, ColorRef background)
    : QtRasterDC(QImage(), size, origin, background)
{
}

QtRasterDC::QtRasterDC(QImage buffer, QSize size, QPoint origin, ColorRef background)
    : RasterSurface(std::move(buffer), size, origin, background), QtPainterDC(&m_rasterPainter, Output::Raster, background), m_origin(origin)
{
    SetRasterBounds(QRect(origin, m_rasterImage.size()));
}

QtRasterDC::~QtRasterDC() = default;

namespace {

// p / n rounded to the nearest whole number, halves away from zero; n > 0.
long long RoundDiv(long long p, long long n)
{
    // Half of n is added before a division that truncates, and negatives are mirrored: 5 / 2 gives
    // 12 / 4 = 3, and -5 / 2 gives -3.
    return p >= 0 ? (2 * p + n) / (2 * n) : -((-2 * p + n) / (2 * n));
}

}  // namespace

void QtRasterDC::LineTo(int x, int y)
{
    const QPoint from = CurrentPosition();
    if (PenWidth() > 1) {
        QtPainterDC::LineTo(x, y);
        return;
    }
    SetCurrentPosition(QPoint(x, y));

    // Image coordinates; picture coordinates are bounded far below 2^31, so products of two
    // differences fit in 64 bits.
    const long long ax = static_cast<long long>(from.x()) - m_origin.x();
    const long long ay = static_cast<long long>(from.y()) - m_origin.y();
    const long long dx = static_cast<long long>(x) - from.x();
    const long long dy = static_cast<long long>(y) - from.y();
    if (dx == 0 && dy == 0) return;
    const long long width = m_rasterImage.width(), height = m_rasterImage.height();
    const QRgb color = 0xFF000000u | (PenColor() & 0xFFFFFFu);

    // One pixel is set per step along the longer axis, and n is above 0 here, as RoundDiv needs.
    // From (0, 0) to (4, 2) this sets (0, 0), (1, 1), (2, 1) and (3, 2).
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);        // pixels set, end left out
    const long long major0 = xMajor ? ax : ay, minor0 = xMajor ? ay : ax;
    const long long majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const long long minorDelta = xMajor ? dy : dx;
    const long long majorSize = xMajor ? width : height, minorSize = xMajor ? height : width;

    // Steps i in [0, n) whose major coordinate major0 + i * majorStep lies in the image.
    long long first = 0, last = n - 1;
    if (majorStep > 0) {
        // With major0 = -30, a size of 100 and n = 200, steps 30 to 129 remain. A line wholly
        // outside leaves first above last, so the loop does not run.
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    for (long long i = first; i <= last; ++i) {
        const long long major = major0 + i * majorStep;
        const long long minor = minor0 + RoundDiv(i * minorDelta, n);
        if (minor < 0 || minor >= minorSize) continue;
        const long long px = xMajor ? major : minor, py = xMajor ? minor : major;
        reinterpret_cast<QRgb*>(m_rasterImage.scanLine(int(py)))[px] = color;
    }
}

ColorRef QtRasterDC::GetPixel(int x, int y) const
{
    const long long ix = static_cast<long long>(x) - m_origin.x();
    const long long iy = static_cast<long long>(y) - m_origin.y();
    if (ix < 0 || iy < 0 || ix >= m_rasterImage.width() || iy >= m_rasterImage.height()) return ~GetBkColor() & 0xFFFFFFu;
    return reinterpret_cast<const QRgb*>(m_rasterImage.constScanLine(int(iy)))[ix] & 0xFFFFFFu;
}

const QImage& QtRasterDC::Finish()
{
    Flush();
    // The check lets Finish be called again, as TakeImage does after an earlier Finish.
    if (m_rasterPainter.isActive()) m_rasterPainter.end();
    return m_rasterImage;
}

QImage QtRasterDC::TakeImage()
{
    Finish();
    return std::move(m_rasterImage);
}

}  // namespace stavon
