#include <QImage>
#include <gtest/gtest.h>

#include "tests/view/beamfixtures.h"
#include "tests/view/picturetesting.h"
#include "view/picturerenderer.h"

namespace stavon {
namespace {

using namespace stavon::testing;

constexpr QSize kClient(800, 600);

// The worked window (800 by 600, 10 m simply supported under 1 kN/m): beam from x 100 to
// 700 at y 70, the value 12.50 centred under mid-span at y 511, the load's 1.00 at (702, 40).
class HighDensity : public ::testing::Test {
protected:
    void SetUp() override { MakeSimplySupportedUniform(document); }
    QImage Dense(qreal ratio, QRect area = QRect(QPoint(0, 0), kClient))
    {
        return RenderPictureArea(&document, modes, kClient, area, ratio, kWhite);
    }
    Document document;
    const DisplayModes modes{true, false, true, false, true};
};

// Dark device pixels of a column between two rows (both included).
int InkInColumn(const QImage& image, int x, int fromY, int toY)
{
    int count = 0;
    for (int y = fromY; y <= toY; ++y) count += Ink(image, x, y);
    return count;
}

TEST_F(HighDensity, AtRatioOneItIsTheRasterPicture)
{
    const QImage plain = RenderPicture(document, modes, kClient);
    EXPECT_EQ(Dense(1.0), plain);
    // A part of it is that part of the picture.
    const QRect part(250, 300, 300, 250);
    EXPECT_EQ(Dense(1.0, part), plain.copy(part));
}

TEST_F(HighDensity, ABeamLineIsOneDevicePixelWideAtRatioTwo)
{
    const QImage image = Dense(2.0);
    ASSERT_EQ(image.size(), kClient * 2);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    const QImage plain = RenderPicture(document, modes, kClient);
    // Columns along the beam where the picture has the axis alone: one device pixel of the
    // two rows of picture row 70, nothing else near it.
    int columns = 0;
    for (int x = 110; x < 690; ++x) {
        if (!Ink(plain, x, 70) || InkInColumn(plain, x, 60, 80) != 1) continue;
        ++columns;
        for (int dx : {0, 1}) {
            SCOPED_TRACE(2 * x + dx);
            EXPECT_EQ(InkInColumn(image, 2 * x + dx, 120, 161), 1);
            EXPECT_EQ(InkInColumn(image, 2 * x + dx, 140, 141), 1);
        }
    }
    EXPECT_GT(columns, 300);
    // The beam runs from device column 200 up to 1399, as the picture's from 100 to 699.
    EXPECT_TRUE(Ink(image, 200, 140));
    EXPECT_TRUE(Ink(image, 1399, 140));
}

TEST_F(HighDensity, LabelsAreTwiceAsTallInDevicePixelsAndStandWhereTheyStand)
{
    const QImage plain = RenderPicture(document, modes, kClient);
    const QImage image = Dense(2.0);
    const struct {
        const char* text;
        QRect around;  // picture pixels
    } labels[] = {
        {"12.50", QRect(370, 509, 60, 14)},
        {"1.00", QRect(701, 38, 30, 14)},
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.text);
        const QRect small = InkBox(plain, label.around);
        const QRect big = InkBox(image, QRect(label.around.topLeft() * 2, label.around.size() * 2));
        ASSERT_FALSE(small.isNull());
        ASSERT_FALSE(big.isNull());
        // Drawn at device resolution: twice the height, to a pixel of hinting.
        EXPECT_NEAR(big.height(), 2 * small.height(), 1) << small.height() << " -> " << big.height();
        EXPECT_NEAR(big.width(), 2 * small.width(), 3) << small.width() << " -> " << big.width();
        // At the same place of the picture.
        EXPECT_NEAR(big.center().x() / 2.0, small.center().x(), 1.0);
        EXPECT_NEAR(big.center().y() / 2.0, small.center().y(), 1.0);
    }
}

TEST_F(HighDensity, APartAtRatioTwoIsThatPartOfTheWholeImage)
{
    const QImage whole = Dense(2.0);
    const QRect part(250, 300, 300, 250);
    const QImage image = Dense(2.0, part);
    ASSERT_EQ(image.size(), part.size() * 2);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) differing += image.pixel(x, y) != whole.pixel(2 * part.left() + x, 2 * part.top() + y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace stavon
