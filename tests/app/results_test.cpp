#include <cmath>
#include <functional>
#include <limits>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QAction>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QSettings>
#include <QStyle>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/deflectiontable.h"
#include "app/picturesizedialog.h"
#include "app/resultspane.h"
#include "document/pointload.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"
#include "view/commandids.h"

namespace stavon::testing {
namespace {

class Results : public AppTest {
protected:
    // 0 and 8 m supports, 10 kN at 3 m, 5 kN/m from 2 to 6 m: the moment peaks at
    // 46.41 kNm at 3.25 m.
    BeamWindow* OpenKnownBeam()
    {
        // The band weighs 5 * 4 = 20 kN and acts at 4 m. Moments about 0 give the roller (10 * 3 +
        // 20 * 4) / 8 = 13.75 kN, leaving 30 - 13.75 = 16.25 kN for the hinge. Right of the point
        // load the shear is 16.25 - 10 - 5 * (x - 2), which is zero at x = 3.25, where the moment
        // peaks. Changing any figure here changes the expected values in nearly all the tests
        // below.
        const auto bytes = test::BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(8.0).Point(3.0, 10.0)
                               .Distributed(2.0, 5.0, 4.0).Bytes();
        const QString path = WriteFile(m_dir.filePath(QStringLiteral("known.stv")),
                                       QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // An EXPECT, as the ASSERT macros can't be used in a function that returns a value. If
        // opening fails, the test goes on with whatever window is active.
        EXPECT_NE(Window()->OpenDocumentFile(path), nullptr);
        Activate();
        return Active();
    }

    // The shown text of each row, cells joined by " / ".
    std::vector<std::string> ShownRows() const
    {
        std::vector<std::string> rows;
        QTableWidget* table = Window()->Results()->Table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            // QTableWidget gives null for a cell that was never set, so the pane has to fill blank
            // cells too. An empty one shows as two separators in a row, as in "Sum of moments at x
            // = 0 /  / 0.0 / kNm".
            for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
            rows.push_back(cells.join(QStringLiteral(" / ")).toStdString());
        }
        return rows;
    }

    QTemporaryDir m_dir;
};

TEST_F(Results, ThePaneShowsReactionsExtremesAndEquilibriumOfTheActiveWindow)
{
    EXPECT_TRUE(Window()->Results()->isVisible());
    EXPECT_TRUE(ShownRows().empty());
    OpenKnownBeam();
    const std::vector<std::string> rows = ShownRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 8), (std::vector<std::string>{
                                  "Hinged support: force / 0 / 16.25 / kN",
                                  "Roller support: force / 8.000 / 13.75 / kN",
                                  "Shear force max / 0 / 16.25 / kN",
                                  // Constant from the load's end at 6 m on: the first place counts.
                                  "Shear force min / 6.000 / -13.75 / kN",
                                  "Bending moment max / 3.250 / 46.41 / kNm",
                                  "Bending moment min / 0 / 0 / kNm",
                                  rows[6],
                                  // 0 at both supports; the rounding noise at 8 m reads 0.
                                  "Displacement min / 8.000 / 0 / mm",
                              }));
    EXPECT_EQ(rows[6].rfind("Displacement max / ", 0), 0u);
    EXPECT_EQ(rows[6].substr(rows[6].size() - 5), " / mm");
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 8, rows.end()), (std::vector<std::string>{"Sum of vertical forces /  / 0.00 / kN",
                                        "Sum of moments at x = 0 /  / 0.00 / kNm"}));
    // Full precision in the tool tip.
    const QString tip = Window()->Results()->Table()->item(4, 2)->toolTip();
    EXPECT_NEAR(tip.toDouble(), 46.40625, 1e-9);
    EXPECT_GT(tip.size(), 5);
}

TEST_F(Results, ThePaneFollowsChangesAndTheActiveWindowAndSaysWhatWouldMakeTheBeamStand)
{
    BeamWindow* known = OpenKnownBeam();
    NewBeam();  // no supports
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{
        "To analyse it /  / Add supports: the supports score 0, and at least 3 are needed (a fixed support counts 3, a "
        "hinged support 2, a roller support 1). / "}));
    EXPECT_TRUE(Window()->Results()->Rows()[0].valueText.contains(QStringLiteral("score 0, and at least 3")));

    Window()->MdiArea()->setActiveSubWindow(known);
    EXPECT_EQ(ShownRows().at(4), std::string("Bending moment max / 3.250 / 46.41 / kNm"));
    // Without the point load the band alone bends the beam: 20 kN, 10 on each support.
    Document* document = known->GetDocument();
    document->SetSelection(document->Objects()[2].get());
    ASSERT_TRUE(document->DeleteSelection());
    EXPECT_EQ(ShownRows().at(0), std::string("Hinged support: force / 0 / 10.00 / kN"));

    // Closing the window (its changes not saved) hands the pane to the next active one.
    testing::MessageSeen asked;
    testing::AnswerMessageBox(&asked, QMessageBox::Discard);
    Command(ID_FILE_CLOSE);
    Settle();
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(asked.shown);
    EXPECT_EQ(Window()->Results()->ShownView(), Active()->GetView());
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{
        "To analyse it /  / Add supports: the supports score 0, and at least 3 are needed (a fixed support counts 3, a "
        "hinged support 2, a roller support 1). / "}));
}

// A file whose load holds a number that is not finite opens, and the pane says why it has
// no results instead of leaving the load out.
TEST_F(Results, AFileWithALoadThatIsNotFiniteOpensWithTheNotice)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        test::BeamBuilder beam;
    } cases[] = {
        {"value", test::BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Point(3.0, inf)},
        {"place", test::BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Point(nan, 1.0)},
        {"length", test::BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Distributed(2.0, 1.0, nan)},
        {"start", test::BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Varying(2.0, 3.0, -inf, 1.0)},
        {"end", test::BeamBuilder(8.0).Hinged(0.0).Roller(8.0).Varying(2.0, 3.0, 1.0, nan)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = c.beam.Bytes();
        const QString path = WriteFile(m_dir.filePath(QStringLiteral("%1.stv").arg(QString::fromLatin1(c.what))),
                                       QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        NoModalGuard noMessage;
        ASSERT_NE(Window()->OpenDocumentFile(path), nullptr);
        Activate();
        EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Notice /  / A load's value or place is not a finite number. / ",
                                                         "To analyse it /  / Give every load finite numbers. / "}));
        DiscardChanges();
        Command(ID_FILE_CLOSE);
        Settle();
    }
}

// A beam that cannot stand: the notice and the advice span the value and unit columns and
// wrap there, each row as high as its lines, nothing cut off; a hinge that makes the beam a
// mechanism is named by its place, as the window names it.
TEST_F(Results, TheWordsOfABeamThatCannotStandWrapAndNameTheHinge)
{
    const auto bytes = test::BeamBuilder(10.0).Hinged(0.0).Roller(5.0).InnerHinge(7.0).Point(3.0, 1.0).Bytes();
    const QString path = WriteFile(m_dir.filePath(QStringLiteral("mechanism.stv")),
                                   QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_NE(Window()->OpenDocumentFile(path), nullptr);
    Activate();
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{
                               std::string("Notice /  / ") + kBeamCannotStandNotice + " / ",
                               "To analyse it /  / The hinge at 7 m makes the beam a mechanism: add a support between "
                               "the hinge and the right end, or remove the hinge. / "}));

    Window()->resizeDocks({Window()->Results()}, {300}, Qt::Horizontal);
    Settle();
    QTableWidget* table = Window()->Results()->Table();
    const QFontMetrics metrics = table->fontMetrics();
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table->columnSpan(row, 2), 2);
        const QString text = table->item(row, 2)->text();
        const int width = table->columnWidth(2) + table->columnWidth(3) - 2 * margin;
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text);
        EXPECT_GE(table->rowHeight(row), needed.height());
        EXPECT_LE(needed.width(), width);
    }
    // The advice takes more than one line in a pane of this width.
    EXPECT_GT(metrics.horizontalAdvance(table->item(1, 2)->text()), table->columnWidth(2) + table->columnWidth(3));
    EXPECT_GE(table->rowHeight(1), 2 * metrics.lineSpacing());

    // Numbers never wrap ("0." over "00"), however narrow their column: in a narrow pane with a
    // large font each of their rows stays one line high.
    OpenKnownBeam();
    Window()->resizeDocks({Window()->Results()}, {150}, Qt::Horizontal);
    QFont large = table->font();
    large.setPixelSize(70);
    table->setFont(large);
    Settle();
    ASSERT_GT(table->rowCount(), 5);
    for (int row = 0; row < table->rowCount(); ++row) {
        EXPECT_LT(table->rowHeight(row), 2 * QFontMetrics(large).lineSpacing()) << table->item(row, 0)->text().toStdString();
    }
}

// A pane too narrow for all its columns (a small window, or QT_SCALE_FACTOR=2) cut every value
// to "6..." while the quantities kept their whole words: now the words give way.
TEST_F(Results, InANarrowPaneTheValuesStayWholeAndTheQuantitiesGiveWay)
{
    OpenKnownBeam();
    QTableWidget* table = Window()->Results()->Table();
    const QFontMetrics metrics = table->fontMetrics();
    for (int width : {600, 260, 200}) {
        SCOPED_TRACE(width);
        Window()->resizeDocks({Window()->Results()}, {width}, Qt::Horizontal);
        Settle();
        ASSERT_GT(table->rowCount(), 5);
        int quantities = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString value = table->item(row, 2)->text();
            EXPECT_GT(table->columnWidth(2), metrics.horizontalAdvance(value)) << value.toStdString();
            quantities = std::max(quantities, metrics.horizontalAdvance(table->item(row, 0)->text()));
        }
        // The columns fill the pane and no more; a wide pane shows the quantities whole.
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        if (width == 600) {
            EXPECT_GT(table->columnWidth(0), quantities);
        }
        // The deflection check's cells keep their texts whole too (the verdict was cut).
        const QTableWidget* deflections = Window()->Results()->Deflections();
        ASSERT_GT(deflections->rowCount(), 0);
        for (int row = 0; row < deflections->rowCount(); ++row) {
            for (int column = 0; column < deflections->columnCount(); ++column) {
                if (deflections->isColumnHidden(column)) continue;
                const QString text = deflections->item(row, column)->text();
                EXPECT_GT(deflections->columnWidth(column), deflections->fontMetrics().horizontalAdvance(text)) << text.toStdString();
            }
        }
    }
}

TEST_F(Results, ClickingARowMarksItsPlaceInThePictureWithoutChangingTheDocument)
{
    BeamWindow* window = OpenKnownBeam();
    const std::uint64_t revision = window->GetDocument()->Revision();
    QTableWidget* table = Window()->Results()->Table();
    // The item's rectangle is in the coordinates of the table's viewport, so the click has to go
    // to the viewport too. Row 4 is the largest moment, at 3.25 m.
    const QRect cell = table->visualItemRect(table->item(4, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_TRUE(window->GetView()->MarkedX().has_value());
    EXPECT_NEAR(*window->GetView()->MarkedX(), 3.25, 1e-12);
    EXPECT_EQ(window->GetDocument()->Revision(), revision);
    EXPECT_FALSE(window->GetDocument()->IsModified());

    // The line is drawn where the picture puts 3.25 m, over the beam and the diagrams.
    View* view = window->GetView();
    const int column = *view->ClientColumnOf(3.25);
    // The viewport is grabbed, not the whole view, so a client column is also an image column as
    // long as the device pixel ratio is 1.
    const QImage shot = view->viewport()->grab().toImage();
    int marked = 0;
    // Only exact matches of the marker's colour count. More than half the height is enough, so
    // other things painted over the line do not fail the test.
    for (int y = 0; y < shot.height(); ++y) marked += shot.pixelColor(column, y) == QColor(0, 96, 224) ? 1 : 0;
    EXPECT_GT(marked, shot.height() / 2);
}

// The marker of a clicked row goes where the row's value goes: after an edit, its undo
// and its redo.
TEST_F(Results, TheMarkerFollowsTheRowsValueThroughChangesUndoAndRedo)
{
    BeamWindow* window = OpenKnownBeam();
    View* view = window->GetView();
    QTableWidget* table = Window()->Results()->Table();
    ASSERT_EQ(table->item(4, 0)->text(), QStringLiteral("Bending moment max"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(4, 0)).center());
    ASSERT_EQ(view->MarkedX(), std::optional<double>(3.25));

    // The point load moved from 3 to 5 m: the largest moment moves with it.
    Document* document = window->GetDocument();
    ASSERT_EQ(document->ReplaceObject(document->Objects()[2].get(), std::make_unique<PointLoad>(5.0, 10.0), "Move Point Load"),
              PlacementProblem::None);
    const double moved = *Window()->Results()->Rows()[4].position;
    EXPECT_NE(moved, 3.25);
    EXPECT_EQ(view->MarkedX(), std::optional<double>(moved));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(view->MarkedX(), std::optional<double>(3.25));
    Command(ID_EDIT_REDO);
    EXPECT_EQ(view->MarkedX(), std::optional<double>(moved));
}

// An extreme on a jump names the side that holds it; both sides are in the tool tip.
// Rounding noise in a reaction reads 0.
TEST_F(Results, AnExtremeOnAJumpNamesItsSideAndNoiseReadsZero)
{
    // Two spans of 4 m under 5 kN/m: the shear jumps at the middle support from -12.5 to
    // 12.5 (3/8 and 5/8 of q L on each span).
    const auto bytes = test::BeamBuilder(8.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(4.0).Roller(8.0)
                           .Distributed(0.0, 5.0, 8.0).Bytes();
    const QString path = WriteFile(m_dir.filePath(QStringLiteral("two.stv")),
                                   QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_NE(Window()->OpenDocumentFile(path), nullptr);
    Activate();
    const std::vector<std::string> rows = ShownRows();
    EXPECT_EQ(rows.at(3), "Shear force max / 4.000 / 12.50 (right) / kN");
    EXPECT_EQ(rows.at(4), "Shear force min / 4.000 / -12.50 (left) / kN");
    const QString tip = Window()->Results()->Table()->item(3, 2)->toolTip();
    EXPECT_TRUE(tip.startsWith(QStringLiteral("-12.5")) && tip.contains(QStringLiteral("just right"))) << tip.toStdString();
    EXPECT_NE(ShownRows().at(0).find("/ 7.500 / kN"), std::string::npos) << rows.at(0);

    // A rotational spring under a symmetric load: its moment is 0 but for rounding.
    const auto spring = test::BeamBuilder(10.0).Section(2.1e8, 1e-4).Hinged(0.0).Roller(10.0).Spring(5.0, 0.0, 1000.0)
                            .Point(2.0, 10.0).Point(8.0, 10.0).Bytes();
    const QString springPath = WriteFile(m_dir.filePath(QStringLiteral("spring.stv")),
                                         QByteArray(reinterpret_cast<const char*>(spring.data()), spring.size()));
    ASSERT_NE(Window()->OpenDocumentFile(springPath), nullptr);
    Activate();
    for (const ResultsPane::Row& row : Window()->Results()->Rows()) {
        if (!row.quantity.startsWith(QStringLiteral("Spring support: moment"))) continue;
        EXPECT_EQ(row.valueText, QStringLiteral("0")) << row.value.value_or(-1.0);
    }
}

// 37.5 kN/m over a single span of 7.8 m: both reactions are 146.25 kN in exact arithmetic,
// computed as 146.25000000000003 and 146.24999999999997. They read the same, as the exact
// tie reads, and so do the shear force's extremes at the two ends.
TEST_F(Results, EqualReactionsReadTheSameAlsoAtATieOfTheShownDigits)
{
    const auto bytes = test::BeamBuilder(7.8).Section(2.1e8, 8.36e-5).Hinged(0.0).Roller(7.8)
                           .Distributed(0.0, 37.5, 7.8).Bytes();
    const QString path = WriteFile(m_dir.filePath(QStringLiteral("tie.stv")),
                                   QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_NE(Window()->OpenDocumentFile(path), nullptr);
    Activate();
    const std::vector<ResultsPane::Row>& rows = Window()->Results()->Rows();
    ASSERT_GE(rows.size(), 4u);
    // The fixture shows the noise: the two values are not the same double.
    ASSERT_TRUE(rows[0].value && rows[1].value);
    EXPECT_NE(*rows[0].value, *rows[1].value);
    EXPECT_NEAR(*rows[0].value, 146.25, 1e-9);
    EXPECT_NEAR(*rows[1].value, 146.25, 1e-9);
    EXPECT_EQ(ShownRows().at(0), "Hinged support: force / 0 / 146.3 / kN");
    EXPECT_EQ(ShownRows().at(1), "Roller support: force / 7.800 / 146.3 / kN");
    EXPECT_EQ(ShownRows().at(2), "Shear force max / 0 / 146.3 / kN");
    EXPECT_EQ(ShownRows().at(3), "Shear force min / 7.800 / -146.3 / kN");
}

// A displacement beyond a tenth of the length is flagged in the pane.
TEST_F(Results, ALargeDisplacementIsFlagged)
{
    const auto bytes = test::BeamBuilder(10.0).Section(2.1e8, 5e-6).Hinged(0.0).Roller(10.0).Distributed(0.0, 10.0, 10.0)
                           .Bytes();
    const QString path = WriteFile(m_dir.filePath(QStringLiteral("soft.stv")),
                                   QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_NE(Window()->OpenDocumentFile(path), nullptr);
    Activate();
    EXPECT_EQ(ShownRows().back(), std::string("Warning /  / ") + kLargeDisplacementWarning + " / ");
    OpenKnownBeam();
    EXPECT_EQ(ShownRows().back().find("Warning"), std::string::npos);
}

TEST_F(Results, ViewResultsHidesAndShowsThePaneAndTheSettingsKeepIt)
{
    QAction* toggle = Window()->Action(ID_VIEW_RESULTS);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(Window()->Results()->isVisible());
    // The setting is already written when the action runs, before the window closes.
    EXPECT_FALSE(QSettings().value(QStringLiteral("Results/Visible")).toBool());
    Window()->close();
    Settle();
    // Destroys the application object, so the restarted one can know the hidden pane only from the
    // settings. The toggle pointer belongs to the old window, which is why the action is asked for
    // again below.
    m_app.reset();
    Start();
    EXPECT_FALSE(Window()->Results()->isVisible());
    EXPECT_FALSE(Window()->Action(ID_VIEW_RESULTS)->isChecked());
    Command(ID_VIEW_RESULTS);
    EXPECT_TRUE(Window()->Results()->isVisible());
    EXPECT_TRUE(QSettings().value(QStringLiteral("Results/Visible")).toBool());
}

TEST_F(Results, TheProbeShowsTheValuesUnderTheMouseWithBothSidesOfAJump)
{
    BeamWindow* window = OpenKnownBeam();
    View* view = window->GetView();
    const std::uint64_t revision = window->GetDocument()->Revision();
    const int y = view->viewport()->height() / 2;
    // A column is a whole pixel and seldom falls exactly on 3 m, yet the exact comparison below
    // holds because the probe snaps to the load.
    QTest::mouseMove(view->viewport(), QPoint(*view->ClientColumnOf(3.0), y));
    ASSERT_TRUE(view->ProbeX().has_value());
    EXPECT_EQ(*view->ProbeX(), 3.0);  // onto the load within half a pixel
    const QString text = Window()->statusBar()->currentMessage();
    // Just left of the load the shear is 16.25 - 5 * 1 = 11.25 kN, just right of it 10 less, 1.25.
    // The moment has no jump: 16.25 * 3 - 5 * 1 * 1 / 2 = 46.25 kNm. Slope and displacement are
    // checked only for their place in the text and the unit.
    EXPECT_TRUE(text.startsWith(QStringLiteral("x = 3.000 m   shear 11.25 | 1.250 kN   moment 46.25 kNm   slope ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" mm"))) << text.toStdString();

    // Left of the beam nothing is probed; leaving the window clears the text.
    QTest::mouseMove(view->viewport(), QPoint(*view->ClientColumnOf(0.0) - 5, y));
    EXPECT_FALSE(view->ProbeX().has_value());
    EXPECT_TRUE(Window()->statusBar()->currentMessage().isEmpty());
    // Brings the probe back, so that the leave event has something to clear. The far end of the
    // beam still counts as on it.
    QTest::mouseMove(view->viewport(), QPoint(*view->ClientColumnOf(8.0), y));
    EXPECT_EQ(*view->ProbeX(), 8.0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    EXPECT_FALSE(view->ProbeX().has_value());
    EXPECT_TRUE(Window()->statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(window->GetDocument()->Revision(), revision);
    EXPECT_FALSE(window->GetDocument()->IsModified());
}

TEST_F(Results, CopyPutsTheResultsAsATableAndThePictureOnTheClipboard)
{
    BeamWindow* window = OpenKnownBeam();
    // Cleared first, so that nothing left on the clipboard can pass for the copy.
    QApplication::clipboard()->clear();
    Command(ID_EDIT_COPY);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QStringList lines = data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and the ten rows of the pane. A row's line is one further down than in the table,
    // so the largest moment, row 4, is lines[5].
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Quantity\tx [m]\tValue\tUnit"));
    const QStringList moment = lines[5].split(QLatin1Char('\t'));
    ASSERT_EQ(moment.size(), 4);
    EXPECT_EQ(moment[0], QStringLiteral("Bending moment max"));
    EXPECT_NEAR(moment[1].toDouble(), 3.25, 1e-12);
    // The copy carries the full value, not the 46.41 the table shows.
    EXPECT_NEAR(moment[2].toDouble(), 46.40625, 1e-9);
    EXPECT_EQ(moment[3], QStringLiteral("kNm"));
    EXPECT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), window->GetView()->ClientSize());

    // With an object selected there is nothing of the results to copy.
    Document* document = window->GetDocument();
    document->SetSelection(document->Objects()[0].get());
    // Refreshes the enabled state of the commands after the change of selection, before it is
    // read.
    Window()->UpdateCommandUI();
    EXPECT_FALSE(Window()->Action(ID_EDIT_COPY)->isEnabled());
}

// File > Export to a PNG asks for the width, proposing the last one given (1600 pixels at
// first); a refused width keeps the dialog open, Cancel writes nothing.
TEST_F(Results, ThePngExportAsksForItsWidthAndRemembersIt)
{
    BeamWindow* window = OpenKnownBeam();
    const QSize client = window->GetView()->ClientSize();
    // Exports to file, answering the size dialog with answer; returns the width it proposed.
    auto exportAnswering = [&](const QString& file, const std::function<void(PictureSizeDialog*)>& answer) {
        const QString path = m_dir.filePath(file);
        QString proposed;
        WhenModal<QFileDialog>([path](QFileDialog* dialog) {
            // Typed into the name field: selectFile leaves a focused field as it is.
            dialog->setDirectory(QFileInfo(path).absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(QFileInfo(path).fileName());
            }
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        WhenModal<PictureSizeDialog>([&](PictureSizeDialog* shown) {
            proposed = Field(shown, 1000)->text();
            answer(shown);
        });
        Window()->OnFileExport();
        return proposed;
    };

    EXPECT_EQ(exportAnswering(QStringLiteral("cancelled.png"), [](PictureSizeDialog* shown) { shown->reject(); }),
              QStringLiteral("1600"));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("cancelled.png"))));

    // 0 first: refused, the dialog stays; then 800.
    MessageSeen seen;
    bool stayedOpen = false;
    EXPECT_EQ(exportAnswering(QStringLiteral("narrow.png"),
                              [&](PictureSizeDialog* shown) {
                                  AnswerMessageBox(&seen);
                                  FillAndPressOk(shown, {{1000, QStringLiteral("0")}});
                                  stayedOpen = shown->isVisible();
                                  FillAndPressOk(shown, {{1000, QStringLiteral("800")}});
                              }),
              QStringLiteral("1600"));
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(stayedOpen);
    const QImage png(m_dir.filePath(QStringLiteral("narrow.png")));
    EXPECT_EQ(png.width(), 800);
    EXPECT_NEAR(png.height(), client.height() * 800.0 / client.width(), 1.0);

    // The next export proposes 800.
    EXPECT_EQ(exportAnswering(QStringLiteral("again.png"),
                              [](PictureSizeDialog* shown) { FillAndPressOk(shown, {{1000, QStringLiteral("640")}}); }),
              QStringLiteral("800"));
    EXPECT_EQ(QImage(m_dir.filePath(QStringLiteral("again.png"))).width(), 640);
    EXPECT_EQ(RememberedPictureWidth(), 640);

    // Exactly the width asked for, whatever the window's width divides into, and the height
    // the dialog showed.
    const PictureSizeDialog shown(client);
    // A width whose plain ratio to the window's width rounds up to one pixel more.
    int awkward = 0;
    for (int width = 2; width <= PictureSizeDialog::kMaxSide && awkward == 0; ++width) {
        if (std::ceil(client.width() * (static_cast<double>(width) / client.width())) > width) awkward = width;
    }
    ASSERT_NE(awkward, 0);
    for (const int width : {1, 333, 1600, 4096, awkward}) {
        SCOPED_TRACE(width);
        const QString path = m_dir.filePath(QStringLiteral("w%1.png").arg(width));
        QString error;
        ASSERT_TRUE(Window()->ExportActive(path, 0.5, &error, nullptr, width)) << error.toStdString();
        const QImage image(path);
        EXPECT_EQ(image.width(), width);
        EXPECT_EQ(image.height(), shown.HeightFor(width));
    }
}

TEST_F(Results, ExportWritesThePictureAndTheCurves)
{
    BeamWindow* window = OpenKnownBeam();
    struct Case {
        const char* file;
        QByteArray start;
    };
    const Case cases[] = {{"beam.png", "\x89PNG"}, {"beam.svg", "<?xml"}, {"beam.pdf", "%PDF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = m_dir.filePath(QString::fromLatin1(c.file));
        QString error;
        ASSERT_TRUE(Window()->ExportActive(path, 0.5, &error)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start));
    }
    // The PNG is the window's picture 1600 pixels wide, its proportions kept.
    const QSize client = window->GetView()->ClientSize();
    const QImage png(m_dir.filePath(QStringLiteral("beam.png")));
    EXPECT_EQ(png.width(), ApplicationWindow::kPngWidth);
    EXPECT_NEAR(png.height(), client.height() * 1600.0 / client.width(), 1.0);

    // A selected object's frame is not exported: the pictures with and without a selection
    // are the same.
    Document* document = window->GetDocument();
    document->SetSelection(document->Objects()[2].get());
    const QString selectedPath = m_dir.filePath(QStringLiteral("selected.png"));
    QString failure;
    ASSERT_TRUE(Window()->ExportActive(selectedPath, 0.5, &failure)) << failure.toStdString();
    EXPECT_EQ(QImage(selectedPath), png);
    EXPECT_EQ(document->Selection(), document->Objects()[2].get());  // and the selection stays
    document->SetSelection(nullptr);

    // A PDF on an A4 page in landscape.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    const QString pagePath = m_dir.filePath(QStringLiteral("a4.pdf"));
    ASSERT_TRUE(Window()->ExportActive(pagePath, 0.5, &failure, &a4)) << failure.toStdString();
    QFile page(pagePath);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray pdf = page.readAll();
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842.000000 595.000000]")) << pdf.left(2000).toStdString();

    // The CSV read back: every half metre, 2, 3 and 6 m twice, the jump at the point load.
    const QString csvPath = m_dir.filePath(QStringLiteral("curves.csv"));
    QString error;
    ASSERT_TRUE(Window()->ExportActive(csvPath, 0.5, &error)) << error.toStdString();
    QFile file(csvPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 17 + 3);
    QList<double> xs;
    for (const QString& line : lines.mid(1)) xs << line.section(QLatin1Char(','), 0, 0).toDouble();
    EXPECT_EQ(xs.count(3.0), 2);
    const int at3 = static_cast<int>(xs.indexOf(3.0)) + 1;
    EXPECT_NEAR(lines[at3].section(QLatin1Char(','), 1, 1).toDouble(), 11.25, 1e-9);
    EXPECT_NEAR(lines[at3 + 1].section(QLatin1Char(','), 1, 1).toDouble(), 1.25, 1e-9);
    EXPECT_FALSE(Window()->ExportActive(csvPath, 0.0, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace stavon::testing
