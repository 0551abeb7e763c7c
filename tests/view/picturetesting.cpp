/*
 * Checks text in a picture by drawing it alone on a raster of the same size, boxing that drawing's
 * ink and comparing the box pixel by pixel.
 */
#include "tests/view/picturetesting.h"

#include "platform/qt/qtrasterdc.h"

namespace stavon::testing {

QRect InkBox(const QImage& image, const QRect& area)
{
    // A null rectangle united with a pixel becomes that pixel, so the box stays null without ink.
    QRect box;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Ink(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QImage TextAlone(QSize size, const std::string& text, int x, int y, unsigned align, ColorRef color)
{
    QtRasterDC dc(size);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectPen(1, color);
    dc.SelectSansFont(9);
    dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
    return dc.Finish();
}

bool HasTextAt(const QImage& image, const std::string& text, int x, int y, unsigned align, ColorRef color)
{
    const QImage alone = TextAlone(image.size(), text, x, y, align, color);
    const QRect box = InkBox(alone);
    // With no ink the loops below would compare nothing and report a match.
    if (box.isNull()) return false;
    for (int yy = box.top(); yy <= box.bottom(); ++yy)
        for (int xx = box.left(); xx <= box.right(); ++xx)
            if (image.pixel(xx, yy) != alone.pixel(xx, yy)) return false;
    return true;
}

}  // namespace stavon::testing
