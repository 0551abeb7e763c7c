#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/cdc.h"
#include "view/displaymodes.h"
#include "view/picturelayout.h"

class QPainter;
class QPrinter;

namespace stavon {

class Document;

// The colour a beam window is filled with before the picture is drawn (the palette's base
// colour; white by default).
ColorRef WindowColor();

// The picture a beam window of the given client size shows, as a raster image.
QImage RenderPicture(const Document& document, const DisplayModes& modes, QSize client);

// The part area (picture pixels) of the picture a beam window of the given client size
// shows, on a screen of ratio device pixels per picture pixel; the image's devicePixelRatio
// is ratio. At ratio 1 it is the raster picture of that part. Above, lines and text are
// drawn at device resolution, while a raster twin of the part at picture pixels answers
// text extents and pixel read-back, so that the layout and the labels stand where they
// stand at ratio 1. A null document gives the window colour alone.
QImage RenderPictureArea(const Document* document, const DisplayModes& modes, QSize client, QRect area, qreal ratio,
                         ColorRef background);
// The same from a layout made for the document and modes (LayOutPicture), as a window that
// keeps its layout paints. At ratio 1 the picture is drawn into buffer's pixels when buffer
// has the area's size, so that a window can hand back the image of its last paint.
QImage RenderPictureArea(const Document* document, const DisplayModes& modes, const PictureLayout& layout, QRect area,
                         qreal ratio, ColorRef background, QImage buffer = QImage());

// The same picture drawn as vector paths and text into painter, whose coordinates are the
// picture's pixels (the caller maps them onto the page). Labels are placed from a raster
// twin of the picture, so they are the same as on screen. printing adds the product name.
void RenderPictureVector(QPainter* painter, const Document& document, const DisplayModes& modes, QSize client,
                         bool printing, ColorRef background);

// Writes the picture as a PDF page or an SVG drawing of the client size (one picture pixel
// per point or SVG unit). False with *error set when the file cannot be written.
bool WritePicturePdf(const QString& path, const Document& document, const DisplayModes& modes, QSize client,
                     QString* error);
bool WritePictureSvg(const QString& path, const Document& document, const DisplayModes& modes, QSize client,
                     QString* error);

// Prints one page: the client area mapped onto the printer's printable width with its
// proportions kept, crisp vector lines and text, the product name at the top left.
void PrintPicture(QPrinter* printer, const Document& document, const DisplayModes& modes, QSize client);

}  // namespace stavon
