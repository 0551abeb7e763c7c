#include "platform/qt/qtdualdc.h"

namespace stavon {

QtDualDC::QtDualDC(QPainter* vectorPainter, QSize pictureSize, bool printing, ColorRef background)
    : m_vector(vectorPainter, QtPainterDC::Output::Vector, background),
      m_raster(pictureSize, QPoint(0, 0), background),
      m_printing(printing)
{
}

void QtDualDC::MoveTo(int x, int y)
{
    m_vector.MoveTo(x, y);
    m_raster.MoveTo(x, y);
}

void QtDualDC::LineTo(int x, int y)
{
    m_vector.LineTo(x, y);
    m_raster.LineTo(x, y);
}

void QtDualDC::TextOut(int x, int y, const std::string& text)
{
    m_vector.TextOut(x, y, text);
    m_raster.TextOut(x, y, text);
}

unsigned QtDualDC::SetTextAlign(unsigned flags)
{
    m_vector.SetTextAlign(flags);
    return m_raster.SetTextAlign(flags);
}

void QtDualDC::SetBkMode(BkMode mode)
{
    m_vector.SetBkMode(mode);
    m_raster.SetBkMode(mode);
}

void QtDualDC::SelectPen(int width, ColorRef color)
{
    m_vector.SelectPen(width, color);
    m_raster.SelectPen(width, color);
}

void QtDualDC::SelectSansFont(int characterHeight)
{
    m_vector.SelectSansFont(characterHeight);
    m_raster.SelectSansFont(characterHeight);
}

void QtDualDC::FillSolidRect(const CRect& rect, ColorRef color)
{
    m_vector.FillSolidRect(rect, color);
    m_raster.FillSolidRect(rect, color);
}

void QtDualDC::DrawDottedFrame(const CRect& rect)
{
    m_vector.DrawDottedFrame(rect);
    m_raster.DrawDottedFrame(rect);
}

}  // namespace stavon
