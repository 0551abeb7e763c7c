#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "document/shownunits.h"
#include "document/unitsystem.h"
#include "tests/view/beamfixtures.h"
#include "tests/view/pdfcontent.h"
#include "tests/view/picturetesting.h"
#include "view/picturerenderer.h"
#include "view/view.h"

namespace stavon {
namespace {

using namespace stavon::testing;

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

// The client area's pixels as the window shows them: what the window's back buffer holds
// after the pending paints, not a fresh rendering of the widget. At one device pixel per
// pixel only: the headless screen's grab crops a denser window wrongly.
QImage ShownPixels(View& view)
{
    QApplication::processEvents();
    const QImage window = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(QRect(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size()));
}

// The picture the window would show if it were painted whole now.
QImage WholePicture(View& view)
{
    return RenderPictureArea(view.GetDocument(), view.Modes(), view.ClientSize(), QRect(QPoint(0, 0), view.ClientSize()),
                             view.devicePixelRatioF(), WindowColor());
}

// Moves the mouse over the client area, one pixel column at a time, from left to right at
// height y, letting the window repaint after every step.
void SweepMouse(View& view, int y)
{
    for (int x = 0; x < view.viewport()->width(); ++x) {
        const QPointF at(x, y);
        QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QApplication::processEvents();
    }
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { MakeSimplySupportedUniform(document); }
    Document document;
};

// The window shows the same picture as the renderer for its client size, starts with beam
// and moment shown, and repaints when the document updates its views.
TEST_F(ViewTest, ShowsThePictureAndRepaintsOnUpdate)
{
    View view(&document);
    EXPECT_TRUE(view.Modes().m_showBeam && view.Modes().m_showBendingMoment);
    EXPECT_FALSE(view.Modes().m_showShearForce || view.Modes().m_showDisplacement || view.Modes().m_showValues);
    DisplayModes modes = view.Modes();
    modes.m_showValues = true;
    view.SetModes(modes);
    view.resize(800, 600);
    view.show();
    ASSERT_EQ(view.ClientSize(), QSize(800, 600));

    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, RenderPicture(document, view.Modes(), QSize(800, 600)));

    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;
    document.UpdateAllViews();
    QApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    view.viewport()->removeEventFilter(&counter);
}

// A repaint of part of the window composes only its clip box, at the right place.
TEST_F(ViewTest, PartialRepaintMatchesTheWholePicture)
{
    View view(&document);
    view.resize(800, 600);
    const QImage whole = RenderPicture(document, view.Modes(), QSize(800, 600));
    QImage part(800, 600, QImage::Format_RGB32);
    part.fill(Qt::red);
    const QRect clip(250, 300, 300, 250);
    view.viewport()->render(&part, clip.topLeft(), QRegion(clip));
    for (int y = clip.top(); y <= clip.bottom(); ++y)
        for (int x = clip.left(); x <= clip.right(); ++x) ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
}

// The window draws at its screen's pixel ratio: what it shows is the picture drawn at that
// ratio, not a scaled-up one. ctest runs this once more with QT_SCALE_FACTOR=2.
TEST_F(ViewTest, PaintsAtTheScreensPixelRatio)
{
    View view(&document);
    DisplayModes modes = view.Modes();
    modes.m_showValues = true;
    view.SetModes(modes);
    view.resize(800, 600);
    view.show();
    const qreal ratio = view.devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
        EXPECT_EQ(ratio, 2.0);
    }

    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(800, 600) * ratio);
    const QImage expected =
        RenderPictureArea(&document, view.Modes(), view.ClientSize(), QRect(0, 0, 800, 600), ratio, WindowColor());
    ASSERT_EQ(expected.size(), shown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The probe's line follows the mouse with narrow repaints; wherever it has been, the
// window then shows what a whole repaint shows: every value label with all its digits.
TEST_F(ViewTest, TheProbeLeavesThePictureAsAWholeRepaintDrawsIt)
{
    AddLoad<PointLoad>(document, 3.0, -20.0);
    View view(&document);
    view.SetModes(DisplayModes{true, true, true, true, true});
    view.resize(800, 600);
    view.show();
    if (view.devicePixelRatioF() != 1.0) GTEST_SKIP() << "the window's pixels are read at one device pixel per pixel";
    ASSERT_EQ(DifferingPixels(ShownPixels(view), WholePicture(view)), 0);

    // Across the diagrams: each label is crossed by the line.
    int probeMoves = 0;
    QObject::connect(&view, &View::ProbeChanged, [&probeMoves] { ++probeMoves; });
    SweepMouse(view, 300);
    EXPECT_GT(probeMoves, 400);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view.viewport(), &leave);
    EXPECT_FALSE(view.ProbeX().has_value());
    EXPECT_EQ(DifferingPixels(ShownPixels(view), WholePicture(view)), 0);
}

// An update that leaves the beam as it is still repaints what it changes: other units give
// other labels, and the window shows them, not its last picture.
TEST_F(ViewTest, AnUpdateWithoutAChangeOfTheBeamShowsWhatItChanged)
{
    View view(&document);
    view.SetModes(DisplayModes{true, true, true, true, true});
    view.resize(800, 600);
    view.show();
    if (view.devicePixelRatioF() != 1.0) GTEST_SKIP() << "the window's pixels are read at one device pixel per pixel";
    const QImage before = ShownPixels(view);
    const std::uint64_t revision = document.Revision();

    SetShownUnits(UnitSystem::OfPreset(UnitPreset::NewtonMillimetre));
    document.UpdateAllViews();
    const QImage after = ShownPixels(view);
    const QImage expected = WholePicture(view);
    SetShownUnits(UnitSystem());

    EXPECT_EQ(document.Revision(), revision);
    EXPECT_GT(DifferingPixels(before, after), 0);
    EXPECT_EQ(DifferingPixels(after, expected), 0);
}

// One layout for each state of the beam and the window: paints, mouse moves, hit tests and
// the scale all read it; a change of the beam lays it out once more.
TEST_F(ViewTest, LaysThePictureOutOnceForEachStateOfTheBeam)
{
    View view(&document);
    view.SetModes(DisplayModes{true, true, true, true, true});
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    const std::size_t first = view.LayoutCount();
    EXPECT_GE(first, 1u);
    SweepMouse(view, 100);
    int x0 = 0;
    double scale = 0.0;
    EXPECT_TRUE(view.BeamScale(&x0, &scale));
    view.ObjectAt(QPoint(x0, 100));
    view.viewport()->repaint();
    EXPECT_EQ(view.LayoutCount(), first);

    AddLoad<PointLoad>(document, 4.0, 5.0);
    QApplication::processEvents();
    SweepMouse(view, 100);
    EXPECT_EQ(view.LayoutCount(), first + 1);
    // The rectangles the hit test uses are those the paint framed.
    const ObjectCast* load = document.Objects().back().get();
    const CRect rect = view.RectangleOf(load);
    EXPECT_FALSE(rect.IsRectEmpty());
    EXPECT_EQ(view.ObjectAt(QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2)), load);
}

// The picture fits the window; where its layout needs more room than the window has, the
// scroll bars reach all of it.
TEST_F(ViewTest, ScrollsWhereThePictureExceedsTheWindow)
{
    View view(&document);
    view.SetModes(DisplayModes{true, true, true, true, false});
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    // Narrower than the 400 pixels of the narrowest layout, and lower than three bands of 80.
    view.resize(300, 200);
    QApplication::processEvents();
    const QSize client = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 400 - client.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 102 + 3 * 80 + 24 - client.height());
    // Scrolled to the end, the window shows the picture's right and bottom edges.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    EXPECT_EQ(view.ToPicture(QPoint(client.width() - 1, 0)).x, 399);
}

// Zoomed, the picture is laid out as a wider window would lay it out, the scroll bar reaches
// all of it, and the beam's place under the anchor stays under it; Ctrl with the wheel zooms
// about the mouse, the wheel alone scrolls; the fit comes back whole.
TEST_F(ViewTest, ZoomLaysThePictureOutWiderAboutTheAnchor)
{
    View view(&document);
    view.SetModes(DisplayModes{true, false, true, false, true, true});
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(view.ClientSize(), QSize(800, 600));
    ASSERT_EQ(view.horizontalScrollBar()->maximum(), 0);

    // At the fit, column 400 is 5 m (beam from 100 to 700); zoomed twice about it, it stays.
    view.SetZoom(2.0, 400);
    EXPECT_EQ(view.Layout().width, 1600);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 800);
    EXPECT_EQ(view.ClientColumnOf(5.0), 400);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    if (view.devicePixelRatioF() == 1.0) {
        // The scroll bar now takes its height off the client area.
        const QImage shown = ShownPixels(view);
        const QSize client = view.ClientSize();
        ASSERT_EQ(shown.size(), client);
        const int scroll = view.horizontalScrollBar()->value();
        const QImage wide = RenderPicture(document, view.Modes(), QSize(2 * client.width(), client.height()));
        EXPECT_EQ(DifferingPixels(shown, wide.copy(scroll, 0, client.width(), client.height())), 0);
    }

    auto wheel = [&view](int x, Qt::KeyboardModifiers modifiers) {
        const QPointF at(x, 300);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    const std::optional<double> under = view.PlaceAt(100);
    ASSERT_TRUE(under.has_value());
    wheel(100, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.Zoom(), 2.0 * View::kZoomStep);
    EXPECT_NEAR(*view.PlaceAt(100), *under, 1.0 / view.Layout().scale);
    wheel(100, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(view.Zoom(), 2.0 * View::kZoomStep);

    view.SetZoom(100.0);
    EXPECT_EQ(view.Zoom(), View::kMaximumZoom);
    view.ZoomOut();
    EXPECT_DOUBLE_EQ(view.Zoom(), View::kMaximumZoom / View::kZoomStep);
    view.ZoomToFit();
    EXPECT_EQ(view.Zoom(), 1.0);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    view.ZoomOut();
    EXPECT_EQ(view.Zoom(), 1.0);
    if (view.devicePixelRatioF() == 1.0) {
        EXPECT_EQ(DifferingPixels(ShownPixels(view), RenderPicture(document, view.Modes(), QSize(800, 600))), 0);
    }
}

// Printing makes one page with vector lines and text: the picture spread over the
// printable width, the product name on top.
TEST_F(ViewTest, PrintsOnePageOfVectorLinesAndText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    View view(&document);
    DisplayModes modes = view.Modes();
    modes.m_showValues = true;
    view.SetModes(modes);
    view.resize(800, 600);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        view.Print(&printer);
    }
    const PdfContent pdf = ReadPdf(path);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_GT(pdf.lineOperators, 100);
    EXPECT_EQ(pdf.texts.count("Stavon"), 1u);
    EXPECT_EQ(pdf.texts.count("12.50"), 1u);
    EXPECT_EQ(pdf.texts.count("MY"), 1u);
}

// The printed page speaks the units the window shows: the largest moment of 12.5 kNm as
// 9.22 kip·ft beside "[kip·ft]", the 1 kN/m load as 0.07 kip/ft.
TEST_F(ViewTest, PrintsInTheUnitsShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("imperial.pdf");
    View view(&document);
    DisplayModes modes = view.Modes();
    modes.m_showValues = true;
    view.SetModes(modes);
    view.resize(800, 600);
    SetShownUnits(UnitSystem::OfPreset(UnitPreset::KipFoot));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        view.Print(&printer);
    }
    SetShownUnits(UnitSystem());
    const PdfContent pdf = ReadPdf(path);
    EXPECT_EQ(pdf.texts.count("[kip·ft]"), 1u);
    EXPECT_EQ(pdf.texts.count("9.22"), 1u);
    EXPECT_EQ(pdf.texts.count("0.07"), 1u);
    EXPECT_EQ(pdf.texts.count("12.50"), 0u);
    EXPECT_EQ(pdf.texts.count("[kNm]"), 0u);
}

}  // namespace
}  // namespace stavon
