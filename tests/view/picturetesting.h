#pragma once

#include <string>

#include <QImage>
#include <QRect>

#include "platform/cdc.h"

namespace stavon::testing {

// A pixel that is not white.
inline bool Ink(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
}

// Bounding box of the non-white pixels within area (null when there are none).
QRect InkBox(const QImage& image, const QRect& area);
inline QRect InkBox(const QImage& image) { return InkBox(image, image.rect()); }

// The image of text alone, drawn in color (black unless given) in the picture's 9-pixel font
// with the given alignment at (x, y) on a white picture of the given size.
QImage TextAlone(QSize size, const std::string& text, int x, int y, unsigned align, ColorRef color = kBlack);

// True when image shows text at (x, y) with the given alignment: within the box of the
// text's own ink every pixel equals that of the text drawn alone.
bool HasTextAt(const QImage& image, const std::string& text, int x, int y, unsigned align, ColorRef color = kBlack);

}  // namespace stavon::testing
