/*
 * Makes the tool bar pictures and a 32 by 32 icon in code, without reading an image file. The
 * small pictures are tables of text rows with one letter per pixel: PaletteColor turns a letter
 * into a colour, and ToolBarImage or UndoImage sets the pixels one by one. ApplicationImage uses
 * no table and paints with QPainter. The pixel loops index the rows without testing their length,
 * so a check at compile time guards the widths in kImages. Nothing is cached: each call builds a
 * new image.
 */
#include "app/pixelart.h"

#include <string_view>

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace stavon {

namespace {

// Shared by the tables, the width check and the images, so another size means redrawing the rows
// by hand.
constexpr int kWidth = 16;
constexpr int kHeight = 15;

using Picture = const char* const[kHeight];

// One character per pixel: '.' transparent, k black, w white, G light grey, n navy,
// y yellow, o olive, r red, b blue, t teal, p purple.
constexpr Picture kImages[kToolBarImageCount] = {
    // blank page
    {
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkwk....",
        "..kwwwwwwkkkk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kkkkkkkkkkk...",
        "................",
    },
    // opening folder
    {
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kyyyk...........",
        "kyyyykkkkkkk....",
        "kyyyyyyyyyyk....",
        "kyyykkkkkkkkkkk.",
        "kyykoooooooooook",
        "kyykooooooooook.",
        "kykoooooooooook.",
        "kykooooooooook..",
        "kkooooooooooook.",
        "kkkkkkkkkkkkk...",
    },
    // diskette
    {
        "................",
        ".kkkkkkkkkkkkkk.",
        ".knnwwwwwwwwnnk.",
        ".knnwwwwwwwwnnk.",
        ".knnwwwwwwwwnnk.",
        ".knnwwwwwwwwnnk.",
        ".knnnnnnnnnnnnk.",
        ".knnnnnnnnnnnnk.",
        ".knnGGGGGGGGnnk.",
        ".knnGGnnGGGGnnk.",
        ".knnGGnnGGGGnnk.",
        ".knnGGnnGGGGnnk.",
        ".kknGGGGGGGGnnk.",
        "..kkkkkkkkkkkkk.",
        "................",
    },
    // I-shaped cross-section
    {
        "................",
        "..kkkkkkkkkkkk..",
        "..kGGGGGGGGGGk..",
        "..kkkkkGGkkkkk..",
        "......kGGk......",
        "......kGGk......",
        "......kGGk......",
        "......kGGk......",
        "......kGGk......",
        "......kGGk......",
        "......kGGk......",
        "..kkkkkGGkkkkk..",
        "..kGGGGGGGGGGk..",
        "..kkkkkkkkkkkk..",
        "................",
    },
    // hatched wall with a beam end
    {
        "................",
        "....kk..........",
        "...k.k..........",
        "..k..k..........",
        ".k..kk..........",
        "...k.k..........",
        "..k..k..........",
        ".k..kkkkkkkkkkkk",
        "...k.kkkkkkkkkkk",
        "..k..k..........",
        ".k..kk..........",
        "...k.k..........",
        "..k..k..........",
        ".k...k..........",
        "................",
    },
    // triangle on hatched ground
    {
        "................",
        "kkkkkkkkkkkkkkkk",
        ".......kk.......",
        ".......kk.......",
        "......k..k......",
        "......k..k......",
        ".....k....k.....",
        ".....k....k.....",
        "....k......k....",
        "....k......k....",
        "...kkkkkkkkkk...",
        "................",
        ".kkkkkkkkkkkkkk.",
        ".k..k..k..k..k..",
        "k..k..k..k..k...",
    },
    // triangle above a line
    {
        "................",
        "kkkkkkkkkkkkkkkk",
        ".......kk.......",
        ".......kk.......",
        "......k..k......",
        "......k..k......",
        ".....k....k.....",
        ".....k....k.....",
        "....k......k....",
        "....k......k....",
        "...kkkkkkkkkk...",
        "................",
        "..kkkkkkkkkkkk..",
        "................",
        "................",
    },
    // arrow pointing down
    {
        "................",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        "...kkkkkkkkkk...",
        "....kkkkkkkk....",
        ".....kkkkkk.....",
        "......kkkk......",
        ".......kk.......",
        "kkkkkkkkkkkkkkkk",
        "................",
    },
    // band with vertical lines
    {
        "................",
        "................",
        "kkkkkkkkkkkkkkkk",
        "k....k....k....k",
        "k....k....k....k",
        "k....k....k....k",
        "k....k....k....k",
        "k....k....k....k",
        "k....k....k....k",
        "k....k....k....k",
        "kkkkkkkkkkkkkkkk",
        "................",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
    },
    // red cross
    {
        "................",
        ".rr..........rr.",
        "..rr........rr..",
        "...rr......rr...",
        "....rr....rr....",
        ".....rr..rr.....",
        "......rrrr......",
        ".......rr.......",
        "......rrrr......",
        ".....rr..rr.....",
        "....rr....rr....",
        "...rr......rr...",
        "..rr........rr..",
        ".rr..........rr.",
        "................",
    },
    // beam on two supports under an arrow
    {
        "................",
        "................",
        ".......k........",
        ".......k........",
        ".......k........",
        ".....kkkkk......",
        "......kkk.......",
        ".......k........",
        "kkkkkkkkkkkkkkkk",
        "..k.........k...",
        ".k.k.......k.k..",
        "kkkkk.....kkkkk.",
        "................",
        "................",
        "................",
    },
    // letter Q
    {
        "................",
        ".....bbbbbb.....",
        "....bbbbbbbb....",
        "...bb......bb...",
        "...bb......bb...",
        "...bb......bb...",
        "...bb......bb...",
        "...bb......bb...",
        "...bb...b..bb...",
        "...bb...bb.bb...",
        "....bb...bbb....",
        "....bbbbbbbb....",
        ".....bbbbbbbb...",
        "...........bb...",
        "................",
    },
    // letter M
    {
        "................",
        "................",
        "..tt.......tt...",
        "..ttt.....ttt...",
        "..tttt...tttt...",
        "..tt.tt.tt.tt...",
        "..tt..ttt..tt...",
        "..tt...t...tt...",
        "..tt.......tt...",
        "..tt.......tt...",
        "..tt.......tt...",
        "..tt.......tt...",
        "..tt.......tt...",
        "................",
        "................",
    },
    // letter W
    {
        "................",
        "................",
        ".pp.........pp..",
        ".pp.........pp..",
        ".pp.........pp..",
        "..pp...p...pp...",
        "..pp..ppp..pp...",
        "..pp..ppp..pp...",
        "..pp.pp.pp.pp...",
        "...ppp...ppp....",
        "...ppp...ppp....",
        "...pp.....pp....",
        "...pp.....pp....",
        "................",
        "................",
    },
    // the text 0.15
    {
        "................",
        "................",
        "................",
        "................",
        ".kk.....k..kkkk.",
        "k..k...kk..k....",
        "k..k..k.k..k....",
        "k..k....k..kkk..",
        "k..k....k.....k.",
        "k..k....k.....k.",
        ".kk..k..k..kkk..",
        "................",
        "................",
        "................",
        "................",
    },
    // zigzag spring under a beam, on hatched ground
    {
        "................",
        "kkkkkkkkkkkkkkkk",
        ".......kk.......",
        "......kk........",
        "....kkk.........",
        "......kkk.......",
        "........kkk.....",
        "..........kk....",
        "........kkk.....",
        "......kkk.......",
        "....kkk.........",
        "......kk........",
        "..kkkkkkkkkkkk..",
        ".k..k..k..k..k..",
        "k..k..k..k..k...",
    },
    // open circle in a beam
    {
        "................",
        "................",
        "................",
        "......kkkk......",
        ".....k....k.....",
        "....k......k....",
        "kkkkk......kkkkk",
        "kkkkk......kkkkk",
        "....k......k....",
        ".....k....k.....",
        "......kkkk......",
        "................",
        "................",
        "................",
        "................",
    },
    // band whose lines rise to the right
    {
        "................",
        "..............kk",
        "............kkkk",
        "..........kkk..k",
        "........kkk....k",
        "......kk..k....k",
        "...kkk....k....k",
        ".kkk.k....k....k",
        "kk...k....k....k",
        "k....k....k....k",
        "kkkkkkkkkkkkkkkk",
        "................",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
    },
    // clockwise curved arrow on a stem over a beam
    {
        "................",
        ".....kkkkkk.....",
        "....kk....kk....",
        "...kk......kk...",
        "...k........k...",
        "...k........k...",
        "...k...kk.kkkkk.",
        "...k...kk..kkk..",
        ".......kk...k...",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        ".......kk.......",
        "kkkkkkkkkkkkkkkk",
        "................",
    },
};

// Walks the rows of kImages at compile time. A missing comma joins two strings into a row of 32
// characters and gives false. A row or picture left out becomes null pointers, and a string_view
// of null is no constant expression, so that stops the build too.
constexpr bool AllRowsFit()
{
    for (const auto& picture : kImages) {
        for (const char* row : picture) {
            // The size counts up to the terminating null, so 16 means that indexes 0 to 15 are all
            // letters of the picture.
            if (std::string_view(row).size() != kWidth) return false;
        }
    }
    return true;
}
// Covers kImages only; the table inside UndoImage must keep its rows at 16 characters by hand.
static_assert(AllRowsFit(), "every tool bar image row is 16 pixels wide");

// Case matters: 'G' is grey, while 'g' has no entry. qRgb sets alpha to 255, so the listed letters
// give opaque pixels. A new colour needs a case here and a place in the key above the tables.
QRgb PaletteColor(char c)
{
    switch (c) {
    case 'k': return qRgb(0, 0, 0);
    case 'w': return qRgb(255, 255, 255);
    case 'G': return qRgb(192, 192, 192);
    case 'n': return qRgb(0, 0, 128);
    case 'y': return qRgb(255, 255, 0);
    case 'o': return qRgb(128, 128, 0);
    case 'r': return qRgb(255, 0, 0);
    case 'b': return qRgb(0, 0, 255);
    case 't': return qRgb(0, 128, 128);
    case 'p': return qRgb(128, 0, 128);
    // Takes '.' and also any mistyped letter, which therefore leaves a hole in the picture and no
    // error.
    default: return qRgba(0, 0, 0, 0);
    }
}

}  // namespace

// The position in kImages is the number callers use: DocumentIcon asks for 10, the beam on two
// supports under an arrow. Inserting a picture in the middle would shift the later ones, so new
// pictures go at the end and kToolBarImageCount grows with them.
QImage ToolBarImage(int index)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    // A new QImage has uninitialized pixels; the early return below relies on this fill.
    image.fill(Qt::transparent);
    // An index out of range gives a transparent picture of the normal size, not a null image. The
    // test has to come before the table is read.
    if (index < 0 || index >= kToolBarImageCount) return image;
    for (int y = 0; y < kHeight; ++y) {
        // The table takes the row first, setPixel the column: kImages[0][1][2] is a 'k' and makes
        // pixel (2, 1) black.
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, PaletteColor(kImages[index][y][x]));
    }
    return image;
}

// Both pictures come from one table, so an edit to the arrow changes Undo and Redo together.
QImage UndoImage(bool redo)
{
    // A navy arrow bending back to the left; redo is its mirror image.
    constexpr Picture kUndo = {
        "................",
        "................",
        "....n...........",
        "...nn...........",
        "..nnnnnnnnn.....",
        ".nnnnnnnnnnn....",
        "..nnnnnnnnnnn...",
        "...nn......nnn..",
        "....n.......nn..",
        "............nn..",
        "............nn..",
        "...........nnn..",
        "..........nnn...",
        "................",
        "................",
    };
    // Needs no fill, because the loops set all 240 pixels, the transparent ones included.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) image.setPixel(x, y, PaletteColor(kUndo[y][x]));
    }
    // Flips left and right only, moving column x to 15 - x: the arrow's tip goes from column 1 to
    // column 14.
    return redo ? image.mirrored(true, false) : image;
}

// Paints in layers, later calls over earlier ones, so the frame with its white ground must come
// first. The coordinates are fixed for 32 by 32 pixels and do not scale.
QImage ApplicationImage()
{
    // A beam on a hinged and a roller support under a red load, with its bending-moment
    // curve below, in a light window frame.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without antialiasing, lines fill whole pixels in the pure pen colour and get no blended
    // edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(QColor(255, 255, 255));
    // The one-pixel outline reaches one pixel beyond the given size: 31 by 30 from (0, 1) covers
    // columns 0 to 31 and rows 1 to 31, and row 0 stays transparent.
    painter.drawRect(0, 1, 31, 30);
    // fillRect draws no outline, so its size is exact: columns 1 to 30 and rows 2 to 4, just
    // inside the frame.
    painter.fillRect(1, 2, 30, 3, QColor(0, 0, 128));
    // load arrow
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(15, 6, 15, 12);
    painter.drawLine(16, 6, 16, 12);
    // The head narrows from six pixels in row 11 to four in row 12. Row 13 stays white and keeps
    // the arrow apart from the beam.
    painter.drawLine(13, 11, 18, 11);
    painter.drawLine(14, 12, 17, 12);
    // beam
    painter.setPen(QColor(0, 0, 0));
    painter.drawLine(3, 14, 28, 14);
    painter.drawLine(3, 15, 28, 15);
    // supports
    for (int x : {5, 26}) {
        // The tip touches the beam's underside at x and the base reaches three pixels to either
        // side: 2 to 8 for the left support, 23 to 29 for the right.
        painter.drawLine(x, 16, x - 3, 19);
        painter.drawLine(x, 16, x + 3, 19);
        painter.drawLine(x - 3, 19, x + 3, 19);
    }
    // This second line, under the right triangle alone, marks it as the roller.
    painter.drawLine(23, 21, 29, 21);
    // moment curve
    painter.setPen(QColor(0, 128, 128));
    painter.drawLine(5, 23, 26, 23);
    QPoint previous(5, 23);
    for (int x = 6; x <= 26; ++x) {
        // The share of the span between the supports, from 1/21 at x = 6 to 1 at x = 26; 21.0
        // avoids an integer division.
        const double t = (x - 5) / 21.0;
        // The parabola 4t(1 - t) is 0 at the supports and nearly 1 in the middle; it is scaled to
        // 6 pixels, and adding 0.5 before the cast rounds to the nearest one. At x = 15, t is
        // 0.476 and the product 5.99, so y is 29; at x = 26 it is back at 23. As y grows downward,
        // the curve hangs below its base line.
        const QPoint point(x, 23 + static_cast<int>(6.0 * 4.0 * t * (1.0 - t) + 0.5));
        painter.drawLine(previous, point);
        previous = point;
    }
    // The painter refers to the local image and would otherwise be destroyed only after the return
    // value is formed, so painting is ended first.
    painter.end();
    return image;
}

}  // namespace stavon
