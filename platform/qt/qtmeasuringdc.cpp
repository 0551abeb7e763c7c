/*
 * Measures text by font metrics alone, through the painter contexts' own font and cache helpers,
 * so both give equal extents.
 */
#include "platform/qt/qtmeasuringdc.h"

#include <QString>

#include "platform/qt/qtpainterdc.h"

namespace stavon {

QtMeasuringDC::QtMeasuringDC() : m_font(PictureFont(9)), m_metrics(m_font) {}

unsigned QtMeasuringDC::SetTextAlign(unsigned flags)
{
    const unsigned previous = m_align;
    m_align = flags;
    return previous;
}

CSize QtMeasuringDC::GetTextExtent(const std::string& text) const
{
    return CachedTextExtent(m_metrics, m_extents, text);
}

void QtMeasuringDC::SelectSansFont(int characterHeight)
{
    m_font = PictureFont(characterHeight);
    m_metrics = QFontMetrics(m_font);
    // The cache is keyed by text alone, so another font empties it.
    m_extents.clear();
}

}  // namespace stavon
