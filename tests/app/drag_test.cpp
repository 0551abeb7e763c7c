#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "tests/support/beambuilder.h"

#include "app/opendocument.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"
#include "view/dragmove.h"

namespace stavon {
namespace {

using testing::AppTest;

// A 10 m beam window with the objects of a builder, each put on through the document, and
// an empty history.
class Dragging : public AppTest {
protected:
    // The base SetUp comes first, because NewBeam works in the main window of the started program.
    // The document pointer is borrowed from the window and is good only while that window lives.
    void SetUp() override
    {
        AppTest::SetUp();
        window = NewBeam(QStringLiteral("10"));
        document = window->GetDocument();
    }

    // Adds to whatever the document already holds, so a test that calls it repeatedly must empty
    // the document first.
    void Put(const test::BeamBuilder& beam)
    {
        // The builder fills a scratch document, which keeps its own objects; the tested document
        // receives clones and so shares nothing with it.
        Document scratch;
        beam.LoadInto(scratch);
        for (const auto& object : scratch.Objects()) ASSERT_TRUE(document->AddObject(object->Clone()));
        // Clearing the stack also returns it to its clean state, so undoing back to this point
        // must leave the document unmodified.
        History()->clear();
        ASSERT_FALSE(document->IsModified());
    }

    // Goes through the active document, not through the window member, so it fits only while the
    // window from SetUp is the active one.
    QUndoStack* History() const { return Window()->ActiveDocument()->UndoStack(); }
    View* GetView() const { return window->GetView(); }
    QWidget* Viewport() const { return GetView()->viewport(); }
    const ObjectCast* At(std::size_t index) const { return document->Objects()[index].get(); }
    double PositionOf(std::size_t index, DragPart part = DragPart::Body) const
    {
        return PartPosition(*At(index), part);
    }

    // The client point of a beam position (m), at the height of an object.
    QPoint PointAt(double position, const ObjectCast* object)
    {
        // x0 is the pixel of position 0 and scale the pixels per metre. Rounding to a whole pixel
        // shifts the point by up to half a pixel, which snapping to the grid absorbs; that is why
        // tests can expect exact positions such as 6.0.
        int x0 = 0;
        double scale = 0.0;
        EXPECT_TRUE(GetView()->BeamScale(&x0, &scale));
        const QPoint center = CenterOf(object);
        return QPoint(static_cast<int>(std::lround(x0 + position * scale)), center.y());
    }
    double PixelsPerMetre() const
    {
        int x0 = 0;
        double scale = 0.0;
        EXPECT_TRUE(GetView()->BeamScale(&x0, &scale));
        return scale;
    }

    void Select(std::size_t index) { Click(CenterOf(At(index))); }

    // A press at from, moves in steps to to, and the release; shift held on the moves.
    void Drag(QPoint from, QPoint to, bool shift = false, int steps = 4, bool release = true)
    {
        // Multiplying before dividing rounds once per move and makes the last move land exactly on
        // the end point: 70 pixels in 4 steps give 18, 35, 53 and 70. With zero steps there is a
        // press and a release but no move.
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * i / steps, shift);
        // Without the release the drag stays in progress, so a test can interrupt it.
        if (release) QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }
    void MoveTo(QPoint point, bool shift)
    {
        if (!shift) {
            QTest::mouseMove(Viewport(), point);
            return;
        }
        // QTest::mouseMove takes no modifiers: the event the window system would send.
        QMouseEvent move(QEvent::MouseMove, point, Viewport()->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        // sendEvent delivers before it returns, so an event on the stack is enough. The left
        // button is given as held, not as the cause of the event, as in a real drag.
        QApplication::sendEvent(Viewport(), &move);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        // The event goes straight to the view, so keyboard focus plays no part. The repeat flag
        // marks it as auto-repeat from a held key; no key release is sent.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QApplication::sendEvent(GetView(), &press);
    }

    // The saved form serves as a snapshot: two equal results mean that everything the file stores
    // is the same.
    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(document->SaveToBytes(&bytes, &error));
        return bytes;
    }

    BeamWindow* window = nullptr;
    Document* document = nullptr;
};

// The bending moment at x of a beam solved on its own.
double MomentOf(const test::BeamBuilder& beam, double x)
{
    // A separate document gives a reference that the dragged document's cached results cannot
    // influence.
    Document expected;
    beam.LoadInto(expected);
    return expected.Analysis().ValueAt(Curve::BendingMoment, x).left;
}

TEST_F(Dragging, APointLoadFollowsTheMouseTheCurvesFollowAndTheReleaseMakesOneStep)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10));
    const std::vector<std::uint8_t> before = Bytes();
    Select(2);
    const QPoint from = PointAt(3, At(2));
    const QPoint to = PointAt(6, At(2));

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, from);
    double last = PositionOf(2);
    for (int i = 1; i <= 5; ++i) {
        // Read before the move, so an increase afterwards can only come from this move. Each move
        // covers 0.6 m, six grid steps, so the snapped position must grow every time.
        const std::size_t solves = document->SolveCount();
        MoveTo(from + (to - from) * i / 5, false);
        // Every move moves the load and re-solves the beam for the repaint.
        EXPECT_GT(PositionOf(2), last) << i;
        EXPECT_GT(document->SolveCount(), solves) << i;
        last = PositionOf(2);
        EXPECT_FALSE(window->GetEditor()->DragText().isEmpty());
    }
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_DOUBLE_EQ(PositionOf(2), 6.0);
    EXPECT_EQ(At(2), document->Selection());
    EXPECT_NEAR(document->Analysis().ValueAt(Curve::BendingMoment, 6.0).left,
                MomentOf(test::BeamBuilder().Hinged(0).Roller(10).Point(6, -10), 6.0), 1e-9);
    // Shows that the curve is not left over from the start: at 6 m a load of 10 gives a moment of
    // magnitude 24 when it stands at 6 m, but 12 when it stands at 3 m.
    EXPECT_NE(document->Analysis().ValueAt(Curve::BendingMoment, 6.0).left,
              MomentOf(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10), 6.0));
    EXPECT_TRUE(window->GetEditor()->DragText().isEmpty());

    ASSERT_EQ(History()->count(), 1);
    EXPECT_EQ(History()->undoText(), QStringLiteral("Move Point Load"));
    EXPECT_TRUE(document->IsModified());
    // Five moves were merged into one step, so a single undo must restore the saved bytes and the
    // unmodified state.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(document->IsModified());
    Command(ID_EDIT_REDO);
    EXPECT_DOUBLE_EQ(PositionOf(2), 6.0);
}

TEST_F(Dragging, PositionsSnapToTheGridAndShiftDragsFreely)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10));
    Select(2);
    const double s = PixelsPerMetre();
    // Not a whole number of grid steps (0.1 m) away.
    const QPoint from = PointAt(3, At(2));
    // The mouse ends near 5.037 m, which snaps to 5.0. The tolerance below is half a grid step
    // plus one pixel.
    const QPoint to = from + QPoint(static_cast<int>(std::lround(2.037 * s)), 0);
    Drag(from, to);
    const double snapped = PositionOf(2);
    EXPECT_NEAR(snapped, std::round(snapped * 10) / 10, 1e-12);
    EXPECT_NEAR(snapped, 5.0, 0.05 + 1.0 / s);

    const QPoint start = PointAt(snapped, At(2));
    Drag(start, start + QPoint(static_cast<int>(std::lround(1.013 * s)), 0), true);
    const double unsnapped = PositionOf(2);
    // Near 6.013 m the position times ten is about 60.13, clearly not a whole number, so a snapped
    // result would fail here.
    EXPECT_GT(std::abs(unsnapped * 10 - std::round(unsnapped * 10)), 1e-6);
    EXPECT_NEAR(unsnapped, snapped + 1.013, 2.0 / s);
    EXPECT_EQ(History()->count(), 2);

    // The grid: a hundredth of the length rounded to 1, 2 or 5 times a power of ten.
    const struct {
        double length;
        double step;
    } grids[] = {{10, 0.1}, {17, 0.2}, {40, 0.5}, {0.8, 0.01}, {1e4, 100}, {74, 0.5}, {76, 1}};
    // The pair 74 and 76 pins the switch from 0.5 to 1: their hundredths, 0.74 and 0.76, lie on
    // either side of the midpoint 0.75.
    for (const auto& grid : grids) EXPECT_DOUBLE_EQ(GridStep(grid.length), grid.step) << grid.length;
}

TEST_F(Dragging, EscPutsTheObjectBackAndLeavesNoStep)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10));
    const std::vector<std::uint8_t> before = Bytes();
    Select(2);
    // The button stays down, so Esc arrives in the middle of the drag.
    Drag(PointAt(3, At(2)), PointAt(7, At(2)), false, 4, false);
    EXPECT_DOUBLE_EQ(PositionOf(2), 7.0);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(window->GetEditor()->IsDragging());
    EXPECT_EQ(History()->count(), 0);
    EXPECT_FALSE(document->IsModified());
    // The rest of the drag moves nothing.
    MoveTo(PointAt(8, At(2)), false);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, PointAt(8, At(2)));
    EXPECT_EQ(Bytes(), before);
}

TEST_F(Dragging, TheRulesHoldTheObjectAtTheLastAllowedPlace)
{
    // Supports keep one grid step apart: a roller pushed to a hinged support at 0 stops at 0.1,
    // and a hinged support pushed to a roller at 10 stops at 9.9. A fixed support changes ends
    // once the mouse is past the middle, 5 m. A distributed load of length 2 stops with its start
    // at 8, because 8 + 2 = 10.
    const struct {
        const char* what;
        test::BeamBuilder beam;
        std::size_t index;
        double target;  // m, where the mouse goes
        double expected;
    } cases[] = {
        {"roller onto the hinged support stops before it", test::BeamBuilder().Hinged(0).Roller(5).Point(8, -1), 1, -1.0,
         0.1},
        {"roller past the right end stops at the end", test::BeamBuilder().Hinged(0).Roller(5).Point(8, -1), 1, 12.0, 10.0},
        {"hinged support onto the roller at the end", test::BeamBuilder().Hinged(5).Roller(10).Point(8, -1), 0, 11.0, 9.9},
        {"fixed support goes to the nearer end", test::BeamBuilder().Fixed(0).Point(5, -1), 0, 7.0, 10.0},
        {"fixed support stays at its end", test::BeamBuilder().Fixed(0).Point(5, -1), 0, 4.0, 0.0},
        {"point load past the left end", test::BeamBuilder().Hinged(0).Roller(10).Point(5, -1), 2, -3.0, 0.0},
        {"distributed load past the right end", test::BeamBuilder().Hinged(0).Roller(10).Distributed(4, -1, 2), 2, 11.0,
         8.0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        testing::NoModalGuard noMessageBox;
        // The cases share one window, so the objects of the previous case are removed before the
        // next ones go in.
        while (!document->Objects().empty()) {
            document->SetSelection(At(0));
            document->DeleteSelection();
        }
        Put(each.beam);
        Select(each.index);
        const QPoint from = CenterOf(At(each.index));
        // The grabbed pixel need not be the pixel of the object's position. Adding this offset to
        // the target keeps the mouse equally far from the object, so the object itself heads for
        // the target.
        const int grab = from.x() - PointAt(PositionOf(each.index), At(each.index)).x();
        const QPoint to = PointAt(each.target, At(each.index)) + QPoint(grab, 0);
        // A pixel at a time, as a hand moves the mouse: no grid step is skipped.
        Drag(from, to, false, std::abs(to.x() - from.x()));
        EXPECT_NEAR(PositionOf(each.index), each.expected, 1e-9);
        // At most one, because a support that ends where it began need not leave a step.
        EXPECT_LE(History()->count(), 1);
    }
}

TEST_F(Dragging, ADistributedLoadMovesByItsBodyAndResizesByItsEnds)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Distributed(2, -4, 4));
    Select(2);
    // Looks the load up again at each call, so no pointer is kept across a drag. The cast relies
    // on index 2 being the distributed load.
    const auto load = [&] { return static_cast<const LoadCast*>(At(2)); };
    // The left end from 2 to 1: start 1, length 5.
    Drag(PointAt(2, At(2)), PointAt(1, At(2)));
    // The opposite end stays fixed at 6 m: 1 + 5 = 6.
    EXPECT_DOUBLE_EQ(load()->Position(), 1.0);
    EXPECT_DOUBLE_EQ(load()->Length(), 5.0);
    EXPECT_EQ(History()->undoText(), QStringLiteral("Resize Linear Distributed Load"));
    // The right end from 6 to 9.
    Drag(PointAt(6, At(2)), PointAt(9, At(2)));
    EXPECT_DOUBLE_EQ(load()->Position(), 1.0);
    EXPECT_DOUBLE_EQ(load()->Length(), 8.0);
    // The body by 1 m to the right: length kept.
    Drag(PointAt(4, At(2)), PointAt(5, At(2)));
    EXPECT_DOUBLE_EQ(load()->Position(), 2.0);
    EXPECT_DOUBLE_EQ(load()->Length(), 8.0);
    EXPECT_EQ(History()->undoText(), QStringLiteral("Move Linear Distributed Load"));
    EXPECT_NEAR(document->Analysis().ValueAt(Curve::BendingMoment, 5.0).left,
                MomentOf(test::BeamBuilder().Hinged(0).Roller(10).Distributed(2, -4, 8), 5.0), 1e-9);
    // Three drags, three steps: the two resizes in a row are not merged.
    EXPECT_EQ(History()->count(), 3);
    // The cursor tells body from end.
    QTest::mouseMove(Viewport(), PointAt(5, At(2)));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(Viewport(), PointAt(10, At(2)));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(Dragging, AClickOnTheSelectionAndAPressOnAnotherObjectMoveNothing)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10).Point(7, -5));
    Select(2);
    Click(CenterOf(At(2)));
    // Pressing on an object not yet selected selects it; the drag moves nothing.
    Drag(CenterOf(At(3)), PointAt(9, At(3)));
    // Selecting is not an undoable step, so the history stays empty although the selection has
    // changed.
    EXPECT_EQ(document->Selection(), At(3));
    EXPECT_DOUBLE_EQ(PositionOf(2), 3.0);
    EXPECT_DOUBLE_EQ(PositionOf(3), 7.0);
    EXPECT_EQ(History()->count(), 0);
}

TEST_F(Dragging, AMoveTheDocumentRefusesLeavesTheObjectAndSaysWhy)
{
    Put(test::BeamBuilder().Hinged(0).Roller(5).InnerHinge(7).Point(8, -1));
    const ObjectCast* roller = At(1);
    Select(1);
    // Held over the hinged support's place: the roller stops a grid step before it, and
    // the tip gives the document's reason.
    const QPoint from = CenterOf(roller);
    const QPoint to = from - QPoint(static_cast<int>(std::lround(5.0 * PixelsPerMetre())), 0);
    Drag(from, to, false, std::abs(to.x() - from.x()), false);
    EXPECT_NEAR(PositionOf(1), 0.1, 1e-9);
    EXPECT_EQ(window->GetEditor()->RefusalText(), QStringLiteral("There is a support at this place already."));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(window->GetEditor()->RefusalText().isEmpty());

    // The same for a key: the roller stays at 0.1 m.
    Key(Qt::Key_Left);
    EXPECT_NEAR(PositionOf(1), 0.1, 1e-9);
    EXPECT_EQ(window->GetEditor()->RefusalText(), QStringLiteral("There is a support at this place already."));
    Key(Qt::Key_Right);
    EXPECT_NEAR(PositionOf(1), 0.2, 1e-9);
    EXPECT_TRUE(window->GetEditor()->RefusalText().isEmpty());

    // A point moment pushed onto the hinge by a key: the hinge rule, in its words.
    ASSERT_TRUE(document->AddObject(std::make_unique<PointMoment>(6.9, 1.0)));
    document->SetSelection(At(4));
    Key(Qt::Key_Right);
    EXPECT_NEAR(PositionOf(4), 6.9, 1e-9);
    EXPECT_EQ(window->GetEditor()->RefusalText(), QStringLiteral("A point moment cannot stand on a hinge."));
}

TEST_F(Dragging, ArrowKeysMoveTheSelectionAndTabWalksTheList)
{
    Put(test::BeamBuilder().Hinged(0).Roller(10).Point(3, -10));
    Select(2);
    Key(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(PositionOf(2), 3.1);
    // A held key: one step for all repeats.
    Key(Qt::Key_Right, Qt::NoModifier, true);
    Key(Qt::Key_Right, Qt::NoModifier, true);
    // Repeated adding of 0.1 is not exact in floating point, hence a tolerance.
    EXPECT_NEAR(PositionOf(2), 3.3, 1e-12);
    EXPECT_EQ(History()->count(), 1);
    // Shift makes the step a tenth of the grid, 0.01 m. A fresh press, not a repeat, starts a new
    // undo step.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(PositionOf(2), 3.29, 1e-12);
    EXPECT_EQ(History()->count(), 2);
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_DOUBLE_EQ(PositionOf(2), 3.0);
    EXPECT_FALSE(document->IsModified());

    // Tab: the next object in list order, round to the first; Shift+Tab back.
    for (std::size_t expected : {0u, 1u, 2u, 0u}) {
        // The load at index 2 is still selected, so the first Tab already wraps round to 0.
        Key(Qt::Key_Tab);
        EXPECT_EQ(document->Selection(), At(expected));
    }
    // Qt reports Shift+Tab as its own key, Backtab. From index 0 it wraps to the last object.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(document->Selection(), At(2));
}

}  // namespace
}  // namespace stavon
