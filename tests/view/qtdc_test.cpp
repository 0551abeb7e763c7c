#include <cstdlib>
#include <ostream>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/qt/qtdualdc.h"
#include "platform/qt/qtrasterdc.h"
#include "tests/view/picturetesting.h"

namespace stavon {
namespace {

using testing::Ink;
using testing::InkBox;

struct LineCase {
    int x1, y1, x2, y2;
};
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

class RasterLine : public ::testing::TestWithParam<LineCase> {};

// Horizontal, vertical and 45-degree lines set exactly the pixels from the start up to but
// not including the end; a line to the current position sets none.
TEST_P(RasterLine, SetsItsPixelsButLeavesOutTheEndPoint)
{
    const LineCase c = GetParam();
    QtRasterDC dc(QSize(40, 40));
    dc.MoveTo(c.x1, c.y1);
    dc.LineTo(c.x2, c.y2);
    const QImage& image = dc.Finish();

    const int dx = (c.x2 > c.x1) - (c.x2 < c.x1), dy = (c.y2 > c.y1) - (c.y2 < c.y1);
    const int count = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += Ink(image, x, y);
    EXPECT_EQ(ink, count);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(Ink(image, c.x1 + i * dx, c.y1 + i * dy)) << i;
    EXPECT_FALSE(Ink(image, c.x2, c.y2));
}

INSTANTIATE_TEST_SUITE_P(QtRasterDC, RasterLine,
                         ::testing::Values(LineCase{2, 2, 30, 2}, LineCase{30, 4, 2, 4}, LineCase{5, 5, 5, 30},
                                           LineCase{7, 30, 7, 6}, LineCase{2, 10, 20, 28}, LineCase{30, 10, 12, 28},
                                           LineCase{3, 3, 3, 3}));

TEST(QtRasterDC, ImageShowsThePictureFromItsOrigin)
{
    QtRasterDC dc(QSize(50, 50), QPoint(100, 200));
    dc.MoveTo(100, 200);
    dc.LineTo(110, 200);
    EXPECT_EQ(dc.GetPixel(105, 200), kBlack);
    EXPECT_EQ(dc.GetPixel(120, 210), kWhite);
    // Outside the image the answer is never the background, so nothing is placed there.
    EXPECT_NE(dc.GetPixel(99, 200), dc.GetBkColor());
    EXPECT_NE(dc.GetPixel(100, 250), dc.GetBkColor());
    const QImage& image = dc.Finish();
    EXPECT_TRUE(Ink(image, 0, 0));
    EXPECT_TRUE(Ink(image, 9, 0));
    EXPECT_FALSE(Ink(image, 10, 0));
}

struct AlignCase {
    unsigned align;
    enum { Left, Centre, Right } horizontal;
    bool bottom;
};
void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << "align " << c.align;
}

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

// The text's ink lies within the text box the alignment puts at the reference point, and
// starts near the box's left edge.
TEST_P(TextAlignment, PlacesTheTextBoxAroundTheReferencePoint)
{
    const AlignCase c = GetParam();
    QtRasterDC dc(QSize(120, 60));
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectSansFont(9);
    dc.SetTextAlign(c.align);
    const CSize extent = dc.GetTextExtent("H8.5");
    const int x = 60, y = 30;
    dc.TextOut(x, y, "H8.5");
    const QRect ink = InkBox(dc.Finish());

    const int left = c.horizontal == AlignCase::Left    ? x
                     : c.horizontal == AlignCase::Right ? x - extent.cx
                                                        : x - extent.cx / 2;
    const int top = c.bottom ? y - extent.cy : y;
    const QRect box(left, top, extent.cx, extent.cy);
    EXPECT_TRUE(box.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    EXPECT_LE(ink.left() - box.left(), 2);
    EXPECT_LE(box.bottom() - ink.bottom(), 4);
}

INSTANTIATE_TEST_SUITE_P(QtRasterDC, TextAlignment,
                         ::testing::Values(AlignCase{TA_LEFT | TA_TOP, AlignCase::Left, false},
                                           AlignCase{TA_CENTER | TA_TOP, AlignCase::Centre, false},
                                           AlignCase{TA_CENTER | TA_BOTTOM, AlignCase::Centre, true},
                                           AlignCase{TA_RIGHT | TA_BOTTOM, AlignCase::Right, true}));

// The font is chosen by its character height: 9 pixels of em, so capitals are about 7
// pixels tall and a line of text about 10 to 12.
TEST(QtRasterDC, SansFontHasNinePixelCharacters)
{
    QtRasterDC dc(QSize(60, 40));
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectSansFont(9);
    const CSize extent = dc.GetTextExtent("HH");
    EXPECT_GE(extent.cy, 10);
    EXPECT_LE(extent.cy, 12);
    dc.TextOut(5, 5, "HH");
    const QRect ink = InkBox(dc.Finish());
    EXPECT_GE(ink.height(), 6);
    EXPECT_LE(ink.height(), 8);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
}

TEST(QtRasterDC, FillsAndFramesStayInsideTheirRectangle)
{
    QtRasterDC dc(QSize(60, 60));
    dc.FillSolidRect(CRect{10, 10, 20, 15}, kBlack);
    dc.DrawDottedFrame(CRect{30, 30, 41, 39});
    // A frame far larger than the picture visits only the picture's pixels.
    dc.DrawDottedFrame(CRect{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24});
    const QImage& image = dc.Finish();

    EXPECT_EQ(InkBox(image, QRect(0, 0, 25, 25)), QRect(10, 10, 10, 5));
    for (int y = 10; y < 15; ++y)
        for (int x = 10; x < 20; ++x) ASSERT_TRUE(Ink(image, x, y));

    // Every other pixel of the ring just inside (30, 30)-(41, 39); nothing else.
    for (int y = 26; y < 44; ++y) {
        for (int x = 26; x < 45; ++x) {
            const bool ring = x >= 30 && x <= 40 && y >= 30 && y <= 38 && (x == 30 || x == 40 || y == 30 || y == 38);
            EXPECT_EQ(Ink(image, x, y), ring && (x + y) % 2 == 0) << x << "," << y;
        }
    }
}

// The dual context draws the same geometry into the vector painter and answers read-back
// and text extents from its raster twin.
TEST(QtDualDC, DrawsBothAndReadsTheTwin)
{
    QImage target(300, 300, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.scale(3.0, 3.0);
    {
        QtDualDC dc(&painter, QSize(100, 100), false);
        dc.MoveTo(10, 20);
        dc.LineTo(50, 20);
        dc.LineTo(50, 60);
        EXPECT_EQ(dc.GetPixel(30, 20), kBlack);
        EXPECT_EQ(dc.GetPixel(50, 60), kWhite);
        EXPECT_EQ(dc.GetPixel(30, 21), kWhite);
        QtRasterDC alone(QSize(10, 10));
        EXPECT_EQ(dc.GetTextExtent("12.50").cx, alone.GetTextExtent("12.50").cx);
        EXPECT_FALSE(dc.IsPrinting());
    }
    painter.end();
    // Picture pixel (30, 20) is the 3x3 block at (90, 60); the path runs through its centre.
    EXPECT_TRUE(Ink(target, 91, 61));
    EXPECT_TRUE(Ink(target, 151, 121));
    EXPECT_FALSE(Ink(target, 91, 70));
}

}  // namespace
}  // namespace stavon
