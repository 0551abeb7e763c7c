/*
 * Repeats each drawing call on two contexts, first the finer target and then the raster twin, so
 * that both go through the same positions, pens, fonts and alignments. Questions about the picture
 * are answered by the twin alone. A new drawing or state call must reach both sides, or their
 * later output drifts apart.
 */
#include "platform/qt/qtdualdc.h"

namespace stavon {

QtDualDC::QtDualDC(QPainter* vectorPainter, QSize pictureSize, bool printing, ColorRef background)
    : m_drawing(std::make_unique<QtPainterDC>(vectorPainter, QtPainterDC::Output::Vector, background)),
      m_raster(pictureSize, QPoint(0, 0), background),
      m_printing(printing)
{
}

// Takes over a finished context and reports that it is not printing.
QtDualDC::QtDualDC(std::unique_ptr<QtPainterDC> drawing, QSize twinSize, QPoint twinOrigin, ColorRef background)
    : m_drawing(std::move(drawing)), m_raster(twinSize, twinOrigin, background), m_printing(false)
{
}

void QtDualDC::MoveTo(int x, int y)
{
    m_drawing->MoveTo(x, y);
    m_raster.MoveTo(x, y);
}

void QtDualDC::LineTo(int x, int y)
{
    m_drawing->LineTo(x, y);
    m_raster.LineTo(x, y);
}

void QtDualDC::TextOut(int x, int y, const std::string& text)
{
    m_drawing->TextOut(x, y, text);
    m_raster.TextOut(x, y, text);
}

unsigned QtDualDC::SetTextAlign(unsigned flags)
{
    // The finer side's previous flags are dropped; the twin's are returned, which agrees with
    // GetTextAlign.
    m_drawing->SetTextAlign(flags);
    return m_raster.SetTextAlign(flags);
}

void QtDualDC::SetBkMode(BkMode mode)
{
    m_drawing->SetBkMode(mode);
    m_raster.SetBkMode(mode);
}

void QtDualDC::SelectPen(int width, ColorRef color)
{
    m_drawing->SelectPen(width, color);
    m_raster.SelectPen(width, color);
}

void QtDualDC::SelectSansFont(int characterHeight)
{
    m_drawing->SelectSansFont(characterHeight);
    m_raster.SelectSansFont(characterHeight);
}

void QtDualDC::FillSolidRect(const CRect& rect, ColorRef color)
{
    m_drawing->FillSolidRect(rect, color);
    m_raster.FillSolidRect(rect, color);
}

void QtDualDC::DrawDottedFrame(const CRect& rect)
{
    m_drawing->DrawDottedFrame(rect);
    m_raster.DrawDottedFrame(rect);
}

}  // namespace stavon
