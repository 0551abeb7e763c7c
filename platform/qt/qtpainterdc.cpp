/*
 * Turns device-context calls in picture pixels into QPainter calls, in one of two ways fixed at
 * construction. Raster output paints a segment at once; vector output gathers consecutive segments
 * in a pending polyline, which Flush strokes with the current pen. A move, text, fill, frame or
 * change of pen or font flushes first, so drawing keeps its call order and a polyline its own pen.
 * Vector items are checked against a page rectangle, and text is placed by the font's metrics and
 * cached extents.
 */
#include "platform/qt/qtpainterdc.h"

#include <algorithm>

#include <QColor>
#include <QPainter>
#include <QString>
#include <QTransform>

namespace stavon {

namespace {

// Picture pixels kept around a vector target's page: more than a pen's width.
constexpr double kPageMargin = 4.0;

}  // namespace

QFont PictureFont(int characterHeight)
{
    // A pixel size is the em height, which is the character height without the internal
    // leading, as the picture's layout expects of its 9-pixel font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Qt refuses a pixel size of zero or less, so 1 is the floor.
    font.setPixelSize(std::max(1, characterHeight));
    return font;
}

QColor ToQColor(ColorRef color)
{
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | (color & 0xFFFFFFu)));
}

QtPainterDC::QtPainterDC(QPainter* painter, Output output, ColorRef background)
    : m_painter(painter), m_output(output), m_bkColor(background & 0xFFFFFFu),
      m_font(PictureFont(9)), m_metrics(m_font)
{
    m_painter->setRenderHint(QPainter::Antialiasing, m_output == Output::Vector);
    m_painter->setFont(m_font);
    ApplyPen();
    // The page is found once, by mapping the device rectangle back through the painter's
    // transform, so the caller sets its mapping before building the context. A transform that
    // cannot be inverted leaves a null page, and then nothing is left out or clipped.
    if (m_output == Output::Vector && m_painter->device()) {
        const QRectF device(0, 0, m_painter->device()->width(), m_painter->device()->height());
        bool invertible = false;
        const QTransform toPicture = m_painter->combinedTransform().inverted(&invertible);
        m_page = invertible ? toPicture.mapRect(device).adjusted(-kPageMargin, -kPageMargin, kPageMargin, kPageMargin)
                            : QRectF();
    }
}

bool QtPainterDC::OutsidePage(QPointF a, QPointF b) const
{
    if (m_page.isNull()) return false;
    // Both ends must lie beyond the same edge. A segment that passes a page corner diagonally is
    // therefore kept, though it may not show.
    return (a.x() < m_page.left() && b.x() < m_page.left()) || (a.x() > m_page.right() && b.x() > m_page.right()) ||
           (a.y() < m_page.top() && b.y() < m_page.top()) || (a.y() > m_page.bottom() && b.y() > m_page.bottom());
}

QtPainterDC::~QtPainterDC()
{
    Flush();
}

void QtPainterDC::ApplyPen()
{
    QPen pen(ToQColor(m_penColor));
    if (m_output == Output::Raster) {
        // Aliased cosmetic pen with flat caps: the end pixel of a line is left out.
        pen.setWidth(m_penWidth <= 1 ? 1 : m_penWidth);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidthF(std::max(1, m_penWidth));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    m_painter->setPen(pen);
}

void QtPainterDC::Flush()
{
    if (m_pending.size() >= 2) {
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawPolyline(m_pending);
    }
    m_pending.clear();
}

void QtPainterDC::MoveTo(int x, int y)
{
    Flush();
    m_current = QPoint(x, y);
}

void QtPainterDC::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != m_current) {
        if (m_output == Output::Raster) {
            m_painter->drawLine(m_current, to);
        } else {
            // Through the pixel centres, so the path lies on the pixels the raster sets.
            const QPointF a = QPointF(m_current) + QPointF(0.5, 0.5), b = QPointF(to) + QPointF(0.5, 0.5);
            if (OutsidePage(a, b)) {
                // The polyline ends before the hidden segment. The next visible one starts from
                // its own first point, so no stroke bridges the gap.
                Flush();
            } else {
                if (m_pending.isEmpty()) m_pending << a;
                m_pending << b;
            }
        }
    }
    m_current = to;
}

CSize CachedTextExtent(const QFontMetrics& metrics, std::unordered_map<std::string, CSize>& extents,
                       const std::string& text)
{
    // The key is the text alone, so the owner of extents must clear it when metrics change.
    auto it = extents.find(text);
    if (it != extents.end()) return it->second;
    const CSize size{metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))),
                     metrics.height()};
    extents.emplace(text, size);
    return size;
}

unsigned QtPainterDC::SetTextAlign(unsigned flags)
{
    const unsigned previous = m_align;
    m_align = flags;
    return previous;
}

CSize QtPainterDC::GetTextExtent(const std::string& text) const
{
    return CachedTextExtent(m_metrics, m_extents, text);
}

void QtPainterDC::TextOut(int x, int y, const std::string& text)
{
    Flush();
    const CSize extent = GetTextExtent(text);
    long long left = x;
    // Centre and baseline are compared on all their bits and tested first, so a flag that shares
    // bits with right or bottom is not taken for it. A centred text 41 wide at x = 100 starts at
    // 100 - 20 = 80.
    if ((m_align & TA_CENTER) == TA_CENTER)
        left -= extent.cx / 2;
    else if (m_align & TA_RIGHT)
        left -= extent.cx;
    long long top = y;
    if ((m_align & TA_BASELINE) == TA_BASELINE)
        top -= m_metrics.ascent();
    else if (m_align & TA_BOTTOM)
        top -= extent.cy;
    // Bounded by 2^25 so that adding the extent or the ascent below stays within int.
    const int l = int(std::clamp(left, -(1LL << 25), 1LL << 25));
    const int t = int(std::clamp(top, -(1LL << 25), 1LL << 25));
    if (m_output == Output::Vector && OutsidePage(QPointF(l, t), QPointF(l + extent.cx, t + extent.cy))) return;
    if (m_bkMode == BkMode::Opaque) m_painter->fillRect(QRect(l, t, extent.cx, extent.cy), ToQColor(m_bkColor));
    m_painter->drawText(QPoint(l, t + m_metrics.ascent()), QString::fromUtf8(text.data(), qsizetype(text.size())));
}

ColorRef QtPainterDC::GetPixel(int, int) const
{
    // The complement differs from the background in each of the 24 bits: white 0xFFFFFF gives
    // 0x000000.
    return ~m_bkColor & 0xFFFFFFu;
}

void QtPainterDC::SelectPen(int width, ColorRef color)
{
    Flush();
    m_penWidth = width;
    m_penColor = color;
    ApplyPen();
}

void QtPainterDC::SelectSansFont(int characterHeight)
{
    Flush();
    m_font = PictureFont(characterHeight);
    m_metrics = QFontMetrics(m_font);
    m_extents.clear();
    m_painter->setFont(m_font);
}

void QtPainterDC::FillSolidRect(const CRect& rect, ColorRef color)
{
    Flush();
    if (rect.IsRectEmpty()) return;
    // QRect counts its second corner as inside, hence the - 1: left 2 and right 5 fill columns 2
    // to 4.
    const QRect r = QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    if (m_output == Output::Vector && !m_page.isNull()) {
        m_painter->fillRect(QRectF(r).intersected(m_page), ToQColor(color));
        return;
    }
    m_painter->fillRect(r, ToQColor(color));
}

void QtPainterDC::DrawDottedFrame(const CRect& rect)
{
    Flush();
    if (rect.IsRectEmpty()) return;
    const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    if (m_output == Output::Vector) {
        QPen pen(ToQColor(kBlack));
        pen.setWidthF(1.0);
        pen.setDashPattern({1.0, 1.0});
        pen.setCapStyle(Qt::FlatCap);
        m_painter->save();
        m_painter->setPen(pen);
        m_painter->setBrush(Qt::NoBrush);
        // Runs through the centres of the outermost pixels: left 0 and right 10 give 0.5 to 9.5.
        m_painter->drawRect(QRectF(l + 0.5, t + 0.5, r - l, b - t));
        m_painter->restore();
        return;
    }
    // Every other pixel of the frame's outermost ring inside the rectangle, by the parity of
    // x + y so the dots line up at the corners. Only the part inside the drawable area is
    // visited, whatever the rectangle's size.
    const int cl = std::max(l, m_bounds.left()), cr = std::min(r, m_bounds.right());
    const int ct = std::max(t, m_bounds.top()), cb = std::min(b, m_bounds.bottom());
    if (cl > cr || ct > cb) return;
    QPolygon dots;
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) dots << QPoint(x, y);
    };
    // An edge outside the bounds is skipped. The rows take the corners and the columns start one
    // pixel inside, so no dot is set twice: a 4 by 3 rectangle at (0, 0) gets (0, 0), (2, 0), (0,
    // 2), (2, 2) and (3, 1).
    for (int x = cl; x <= cr; ++x) {
        if (t >= ct) dot(x, t);
        if (b <= cb && b != t) dot(x, b);
    }
    for (int y = std::max(ct, t + 1); y <= std::min(cb, b - 1); ++y) {
        if (l >= cl) dot(l, y);
        if (r <= cr && r != l) dot(r, y);
    }
    if (!dots.isEmpty()) {
        QPen pen(ToQColor(kBlack));
        pen.setWidth(1);
        pen.setCosmetic(true);
        m_painter->save();
        m_painter->setPen(pen);
        m_painter->drawPoints(dots);
        m_painter->restore();
    }
}

}  // namespace stavon
