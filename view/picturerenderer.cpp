/*
 * Renders a beam's picture to its different targets: raster images, PDF and SVG files, and a
 * printer. The raster paths choose a drawing context by pixel ratio, while the three vector
 * targets each set up a QPainter and share RenderPictureVector. Drawing is laid out in client
 * pixels throughout; the target's resolution, view box or painter scale maps these to the output.
 * The contexts that are flushed must be flushed while their image or painter is still alive.
 */
#include "view/picturerenderer.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "platform/qt/qtdenserasterdc.h"
#include "platform/qt/qtdualdc.h"
#include "platform/qt/qtrasterdc.h"
#include "view/beampicture.h"

namespace stavon {

namespace {

CSize ToCSize(QSize size)
{
    return CSize{size.width(), size.height()};
}

CRect ClientRect(QSize client)
{
    return CRect{0, 0, client.width(), client.height()};
}

}  // namespace

ColorRef WindowColor()
{
    // QRgb carries alpha in its top byte; the mask leaves the 0xRRGGBB form, so opaque white
    // 0xFFFFFFFF becomes 0xFFFFFF.
    return QGuiApplication::palette().color(QPalette::Base).rgb() & 0xFFFFFFu;
}

QImage RenderPicture(const Document& document, const DisplayModes& modes, QSize client)
{
    const ColorRef background = WindowColor();
    QtRasterDC dc(client, QPoint(0, 0), background);
    DrawBeam(&dc, document, modes, ToCSize(client));
    return dc.TakeImage();
}

QImage RenderPictureArea(const Document* document, const DisplayModes& modes, QSize client, QRect area, qreal ratio,
                         ColorRef background)
{
    // Without a document there is nothing to lay out, so an empty layout is passed on and the
    // result is plain background.
    if (document == nullptr) return RenderPictureArea(nullptr, modes, PictureLayout{}, area, ratio, background);
    return RenderPictureArea(document, modes, LayOutPicture(*document, modes, ToCSize(client)), area, ratio, background);
}

QImage RenderPictureArea(const Document* document, const DisplayModes& modes, const PictureLayout& layout, QRect area,
                         qreal ratio, ColorRef background, QImage buffer)
{
    // QRect's right() and bottom() name the last pixel inside, while this rectangle excludes its
    // right and bottom edges: left 10 and width 5 give right() 14, hence 15.
    const CRect fill{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    if (ratio == 1.0) {
        // buffer is handed over only at a ratio of exactly 1; the dense path below makes its own
        // image.
        QtRasterDC dc(std::move(buffer), area.size(), area.topLeft(), background);
        if (document) DrawPicture(&dc, *document, modes, layout);
        return dc.TakeImage();
    }
    auto dense = std::make_unique<QtDenseRasterDC>(area, ratio, background);
    // Ownership moves into dc on the next line, so this plain pointer is kept to reach the image
    // afterwards. It must not be used once dc is gone.
    QtDenseRasterDC* image = dense.get();
    QtDualDC dc(std::move(dense), area.size(), area.topLeft(), background);
    dc.FillSolidRect(fill, background);
    if (document) DrawPicture(&dc, *document, modes, layout);
    // The flush has to come before Finish, so that the drawing has reached the image when it is
    // taken.
    dc.Flush();
    return image->Finish();
}

void RenderPictureVector(QPainter* painter, const Document& document, const DisplayModes& modes, QSize client,
                         bool printing, ColorRef background)
{
    QtDualDC dc(painter, client, printing, background);
    dc.FillSolidRect(ClientRect(client), background);
    DrawBeam(&dc, document, modes, ToCSize(client));
    // The painter belongs to the caller and must still be active here; each caller in this file
    // ends it only after this function returns.
    dc.Flush();
}

namespace {

// Opens the file at path, lets paint draw a vector picture into it, and reports what failed:
// the file's own error, or cannotDraw when paint could not start drawing.
template <typename Paint>
bool WriteVectorFile(const QString& path, QString* error, const QString& cannotDraw, Paint paint)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // The painter and its device are locals of paint, so both are destroyed, and the output
    // completed, before the file's error is looked at below. The result of paint only tells
    // whether drawing could start; write failures show in the file's error.
    if (!paint(file)) {
        if (error) *error = cannotDraw;
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool WritePicturePdf(const QString& path, const Document& document, const DisplayModes& modes, QSize client,
                     QString* error)
{
    return WriteVectorFile(path, error, QStringLiteral("cannot draw the PDF page"), [&](QFile& file) {
        // 72 dots per inch: one picture pixel is one point of the page.
        QPdfWriter writer(&file);
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Stavon"));
        // The page is exactly the client size with no margins, so picture pixel (0, 0) falls on
        // the page's corner.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(client), QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        // Declared after writer and therefore destroyed first, which ends the painting while its
        // device still exists.
        QPainter painter(&writer);
        if (!painter.isActive()) return false;
        RenderPictureVector(&painter, document, modes, client, false, WindowColor());
        return true;
    });
}

bool WritePictureSvg(const QString& path, const Document& document, const DisplayModes& modes, QSize client,
                     QString* error)
{
    return WriteVectorFile(path, error, QStringLiteral("cannot draw the SVG picture"), [&](QFile& file) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(client);
        // A view box equal to the size makes one SVG user unit one picture pixel.
        generator.setViewBox(QRect(QPoint(0, 0), client));
        generator.setTitle(QStringLiteral("Stavon"));
        QPainter painter(&generator);
        if (!painter.isActive()) return false;
        RenderPictureVector(&painter, document, modes, client, false, WindowColor());
        return true;
    });
}

void PrintPicture(QPrinter* printer, const Document& document, const DisplayModes& modes, QSize client)
{
    // An empty client area would divide by zero in the proportions below.
    if (client.width() <= 0 || client.height() <= 0) return;
    QPainter painter(printer);
    if (!painter.isActive()) return;
    // The client area goes onto the full printable width (device pixels); the height keeps
    // the client's proportions.
    const long long horizontal = printer->width();
    // The long long product cannot overflow as an int might. An 800 x 400 client on 4800 device
    // pixels gives a height of 2400, so both scale factors are 6.
    const long long vertical = horizontal * client.height() / client.width();
    painter.scale(double(horizontal) / client.width(), double(vertical) / client.height());
    // White replaces the window colour, so a dark palette is not printed as the page's background.
    RenderPictureVector(&painter, document, modes, client, true, kWhite);
}

}  // namespace stavon
