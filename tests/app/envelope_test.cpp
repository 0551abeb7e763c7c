/*
 * Opens beams with load combinations, chooses their envelope and compares what the window shows
 * with bounds worked out separately. The first fixture analyses four load choices as plain beams,
 * and its tests hold the smallest and largest values against the results pane, the drawing, the
 * status bar, the clipboard and a CSV file. The second makes long beams and changes two
 * process-wide settings, so that the building of the envelope and its cancelling can be watched.
 * Handlers for modal dialogs are set before the action that leads to the dialog, because that
 * action may not return until the dialog has gone.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include <QProgressDialog>
#include <QPushButton>

#include "app/envelopeprogress.h"
#include "app/resultsetbox.h"
#include "app/resultspane.h"
#include "app/resulttexts.h"
#include "document/beamanalysis.h"
#include "document/beamfiletype.h"
#include "document/envelope.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "tests/app/apptesting.h"
#include "tests/support/beambuilder.h"
#include "view/commandids.h"
#include "view/view.h"

namespace stavon::testing {
namespace {

// Three spans of 4 m: a uniform 5 kN/m in the permanent case G, a point load of 20 kN at
// 6 m in the variable patterned case Q (one unit), and two ULS combinations, the second
// with Q lifting. Each combination's bounds are then its two choices (Q on or off), which
// the test analyses on their own as plain beams.
class EnvelopeWindow : public AppTest {
protected:
    // The factors multiply the 5 kN/m and the 20 kN: {"ULS 1", 1.35, 1.5} is 6.75 kN/m with 30 kN
    // down, {"Uplift", 1.0, -1.5} is 5 kN/m with 30 kN up.
    struct Choice {
        const char* combination;
        double g;
        double q;  // 0: the unit off
    };
    // These factors repeat those given to AddCombination in OpenEnvelope and must change together
    // with them. One patterned unit makes two choices a combination; a second unit would make
    // four, each needing its own entry here.
    static constexpr std::array<Choice, 4> kChoices{{{"ULS 1", 1.35, 0.0}, {"ULS 1", 1.35, 1.5}, {"Uplift", 1.0, 0.0}, {"Uplift", 1.0, -1.5}}};

    // Leaves the envelope shown and returns its document. The checks are EXPECT and not ASSERT,
    // since a GoogleTest ASSERT cannot be used in a function that returns a value.
    Document* OpenEnvelope()
    {
        const auto bytes = test::BeamBuilder(12.0).Hinged(0.0).Roller(4.0).Roller(8.0).Roller(12.0)
                               .Distributed(0.0, 5.0, 12.0).Point(6.0, 20.0).Bytes();
        Document* doc = OpenBeam(bytes);
        EXPECT_NE(doc, nullptr);
        EXPECT_TRUE(doc->EditCase(0, {0, "G", CaseAction::Permanent, false}));
        // AddCase writes the id of the new case here; the point load and both combinations refer
        // to the case by it.
        int q = -1;
        EXPECT_TRUE(doc->AddCase({0, "Q", CaseAction::Variable, true}, &q));
        // The index follows the order of building: four supports are 0 to 3, the distributed load
        // is 4 and the point load 5. The other objects stay in the permanent case.
        EXPECT_TRUE(doc->SetObjectCase(doc->Objects()[5].get(), q));
        EXPECT_TRUE(doc->AddCombination({"ULS 1", LimitState::ULS, {{0, 1.35}, {q, 1.5}}}));
        EXPECT_TRUE(doc->AddCombination({"Uplift", LimitState::ULS, {{0, 1.0}, {q, -1.5}}}));
        ResultSetBox* box = Window()->ResultSets();
        const int envelope = box->findText(QStringLiteral("Envelope ULS"));
        EXPECT_GE(envelope, 0);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand.
        box->setCurrentIndex(envelope);
        emit box->activated(envelope);
        EXPECT_NE(doc->ShownEnvelope(), nullptr);
        return doc;
    }

    // The plain beam of one choice.
    AnalysisResult Analyse(const Choice& c) const
    {
        // The supports go in from left to right, which makes index 1 of the reactions the roller
        // at 4 m.
        std::vector<std::unique_ptr<ObjectCast>> objects;
        objects.push_back(std::make_unique<HingedSupport>(0.0));
        for (double x : {4.0, 8.0, 12.0}) objects.push_back(std::make_unique<RollerSupport>(x));
        objects.push_back(std::make_unique<LinearDistributedLoad>(0.0, 5.0 * c.g, 12.0));
        // With Q off the load is left out of the beam altogether instead of being added with 0 kN.
        if (c.q != 0.0) objects.push_back(std::make_unique<PointLoad>(6.0, 20.0 * c.q));
        // The stiffness comes from the open document, because the displacements depend on it. A
        // beam therefore has to be active before this is called.
        const Document* doc = ActiveDocument();
        return BeamAnalysis::Run(12.0, doc->Elasticity(), doc->Inertia(), objects);
    }

    // The smallest and largest of value(result) over the choices, with the combination of each.
    template <class Value>
    void Bounds(Value value, double* min, QString* minBy, double* max, QString* maxBy) const
    {
        *min = 1e300;
        *max = -1e300;
        // The first finite value replaces both starting figures. One call runs four analyses, one
        // for each choice.
        for (const Choice& c : kChoices) {
            const double v = value(Analyse(c));
            // The comparison is strict, so of two equal values the earlier choice keeps its name:
            // on a tie between the combinations, "ULS 1" stays.
            if (v < *min) *min = v, *minBy = QString::fromLatin1(c.combination);
            if (v > *max) *max = v, *maxBy = QString::fromLatin1(c.combination);
        }
    }

    // Holds the exported CSV file and is deleted along with the fixture.
    QTemporaryDir m_dir;
};

// Returns the first match as a pointer into the vector passed in, or null if there is none. The
// pointer is good only while that vector lives and is not changed.
const ResultsPane::Row* RowNamed(const std::vector<ResultsPane::Row>& rows, const QString& quantity)
{
    for (const ResultsPane::Row& row : rows) {
        if (row.quantity == quantity) return &row;
    }
    return nullptr;
}

// Checks the six rows of curve extremes, then the two rows of one support's force, and last that
// the pane returns to its form for a single case.
TEST_F(EnvelopeWindow, ThePaneShowsSmallestAndLargestWithTheirPlaceAndGoverningCombination)
{
    OpenEnvelope();
    ResultsPane* pane = Window()->Results();
    QTableWidget* table = pane->Table();
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->horizontalHeaderItem(4)->text(), QStringLiteral("Governed by"));

    struct Expected {
        const char* row;
        Curve curve;
        bool largest;
    };
    const Expected curves[] = {{"Bending moment max", Curve::BendingMoment, true}, {"Bending moment min", Curve::BendingMoment, false},
                               {"Shear force max", Curve::ShearForce, true},       {"Shear force min", Curve::ShearForce, false},
                               {"Displacement max", Curve::Displacement, true},    {"Displacement min", Curve::Displacement, false}};
    for (const Expected& e : curves) {
        SCOPED_TRACE(e.row);
        double min = 0, max = 0;
        QString minBy, maxBy;
        // Each choice gives the extreme along the whole beam, and Bounds then takes the extreme
        // over the choices. For a "max" row only max and maxBy count, for a "min" row only min and
        // minBy.
        Bounds([&](const AnalysisResult& r) { return e.largest ? r.Extremes(e.curve).max : r.Extremes(e.curve).min; }, &min, &minBy,
               &max, &maxBy);
        const ResultsPane::Row* row = RowNamed(pane->Rows(), QString::fromLatin1(e.row));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->value && row->position);
        const double expected = e.largest ? max : min;
        // The tolerance is relative for large values and absolute near zero: a value of 50 may be
        // off by 5.1e-8, one close to 0 by 1e-9.
        EXPECT_NEAR(ShownValue(expected, e.curve == Curve::ShearForce ? Quantity::Force
                                             : e.curve == Curve::BendingMoment ? Quantity::Moment
                                                                                : Quantity::Displacement),
                    *row->value, 1e-9 * (1.0 + std::fabs(*row->value)));
        EXPECT_EQ(row->by, e.largest ? maxBy : minBy);
        // The table shows the name in its own column.
        const int index = static_cast<int>(row - pane->Rows().data());
        EXPECT_EQ(table->item(index, 4)->text(), row->by);
    }
    // The interior support at 4 m: its force between the uplift and the full load.
    double min = 0, max = 0;
    QString minBy, maxBy;
    // For three equal spans the uniform load gives 1.1wL here and the point load 0.575P. ULS 1
    // with Q reaches 1.1 * 6.75 * 4 + 17.25 = 46.95 kN, and Uplift with Q falls to 22 - 17.25 =
    // 4.75 kN; the two choices without Q, 29.7 and 22 kN, lie between.
    Bounds([](const AnalysisResult& r) { return r.Reactions()[1].force; }, &min, &minBy, &max, &maxBy);
    std::vector<const ResultsPane::Row*> forces;
    for (const ResultsPane::Row& row : pane->Rows()) {
        // The exact comparison with 4.0 works because 4 has an exact binary form. The row of the
        // largest force is expected before that of the smallest.
        if (row.position && *row.position == 4.0 && row.quantity.startsWith(QStringLiteral("Roller support: force"))) forces.push_back(&row);
    }
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_TRUE(forces[0]->quantity.endsWith(QStringLiteral("force max")));
    EXPECT_NEAR(*forces[0]->value, max, 1e-9 * std::fabs(max));
    EXPECT_EQ(forces[0]->by, maxBy);
    // The tolerance is scaled by the largest force here too, since the smallest could lie near
    // zero and leave almost no room for rounding.
    EXPECT_NEAR(*forces[1]->value, min, 1e-9 * std::fabs(max));
    EXPECT_EQ(forces[1]->by, minBy);
    EXPECT_EQ(maxBy, QStringLiteral("ULS 1"));
    EXPECT_EQ(minBy, QStringLiteral("Uplift"));

    // Back to a case: four columns again, the sums of forces with them.
    ResultSetBox* box = Window()->ResultSets();
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_NE(RowNamed(pane->Rows(), QStringLiteral("Sum of vertical forces")), nullptr);
}

// Whether the picture holds a pixel of the envelope band's tint (neither grey nor white).
bool HasTint(const QImage& image)
{
    // Stops at the first coloured pixel, whatever drew it. The test can tell the sets apart only
    // because the drawing of a single case is purely grey.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() != c.green() || c.green() != c.blue()) return true;
        }
    }
    return false;
}

// Choosing a set changes no revision of the beam; the window still draws the new set, and
// the pane's column of governing combinations is in view or reached by its scroll bar.
TEST_F(EnvelopeWindow, TheWindowDrawsTheChosenSetAndThePaneReachesEveryColumn)
{
    ResultSetBox* box = Window()->ResultSets();
    // The size is set before the beam is opened, so the width the columns have to share does not
    // depend on the window's default.
    Window()->resize(1400, 800);
    OpenEnvelope();
    View* view = Active()->GetView();
    Settle();
    EXPECT_TRUE(HasTint(view->viewport()->grab().toImage()));
    QTableWidget* table = Window()->Results()->Table();
    ASSERT_TRUE(table->isVisible());
    QTest::qWait(20);  // the table lays its columns out from a timer
    table->scrollToItem(table->item(0, 4));
    Settle();
    const QRect governed = table->visualItemRect(table->item(0, 4));
    EXPECT_GE(governed.left(), 0);
    EXPECT_LE(governed.right(), table->viewport()->width() + 1);
    // Being inside the viewport is not enough: a column squeezed to a few pixels would pass the
    // two checks above, so it must also have room for a combination's name.
    EXPECT_GE(governed.width(), table->fontMetrics().horizontalAdvance(QStringLiteral("Uplift")));
    box->setCurrentIndex(0);
    emit box->activated(0);
    Settle();
    // This fails if the view reuses the picture painted for the envelope, which is still valid
    // judged by the beam's revision alone.
    EXPECT_FALSE(HasTint(view->viewport()->grab().toImage()));
}

// Moves the mouse over the middle span and looks for both bounds of the moment, with their
// combinations, in the status bar.
TEST_F(EnvelopeWindow, TheProbeShowsBothBoundsWithTheirCombinations)
{
    OpenEnvelope();
    View* view = Active()->GetView();
    QTest::mouseMove(view->viewport(), QPoint(*view->ClientColumnOf(6.0), view->viewport()->height() / 2));
    ASSERT_TRUE(view->ProbeX().has_value());
    // The place is read back from the view, because a whole pixel column need not fall exactly on
    // 6 m. The bounds are then taken at the same x as the probe's.
    const double x = *view->ProbeX();
    double min = 0, max = 0;
    QString minBy, maxBy;
    Bounds([x](const AnalysisResult& r) { return *r.SampleAt(Curve::BendingMoment, x); }, &min, &minBy, &max, &maxBy);
    const QString text = Window()->statusBar()->currentMessage();
    // Both sides go through SignificantText, so the comparison is of the rounded text and needs no
    // tolerance.
    const QString moment = QStringLiteral("moment %1 (%2) to %3 (%4) kNm")
                               .arg(SignificantText(min), minBy, SignificantText(max), maxBy);
    EXPECT_TRUE(text.contains(moment)) << text.toStdString() << "\nwanted " << moment.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("   displacement "))) << text.toStdString();
}

TEST_F(EnvelopeWindow, CopyAndExportWriteTheBoundsOfEveryCurve)
{
    OpenEnvelope();
    // Emptied first, so that text left by an earlier copy cannot pass for the result of this one.
    QApplication::clipboard()->clear();
    Command(ID_EDIT_COPY);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // A blank line parts the table of results from the table of curves.
    const QStringList blocks = data->text().split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_TRUE(blocks[0].startsWith(QStringLiteral("Quantity\tx [m]\tValue\tUnit\tGoverned by\n")));
    // The text after the last line break is empty and would otherwise count as a line.
    const QStringList curveLines = blocks[1].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and every 0.1 m of 12 m, with both sides of each boundary of the curves.
    ASSERT_GE(curveLines.size(), 1 + 121);
    // The order fixes the indexes used below: x is 0, shear force 1 and 2, bending moment 3 and 4,
    // which makes nine columns with slope and displacement.
    EXPECT_EQ(curveLines[0], QStringLiteral("x [m]\tshear force min [kN]\tshear force max [kN]\tbending moment min [kNm]\t"
                                            "bending moment max [kNm]\tslope min [m/m]\tslope max [m/m]\tdisplacement min [m]\t"
                                            "displacement max [m]"));
    // At 2 m (in the first span): the moment's bounds over the choices.
    const auto line2 = std::find_if(curveLines.begin(), curveLines.end(), [](const QString& line) { return line.startsWith(QStringLiteral("2\t")); });
    ASSERT_NE(line2, curveLines.end());
    const QStringList at2 = line2->split(QLatin1Char('\t'));
    ASSERT_EQ(at2.size(), 9);
    double min = 0, max = 0;
    QString minBy, maxBy;
    // With sagging positive, the uniform load gives 0.075wL² at 2 m and the 30 kN changes that by
    // 4.5 kNm. The four choices are 8.1, 3.6, 6 and 10.5 kNm, so the bounds are 3.6 and 10.5, and
    // the largest comes from the lifting load.
    Bounds([](const AnalysisResult& r) { return *r.SampleAt(Curve::BendingMoment, 2.0); }, &min, &minBy, &max, &maxBy);
    EXPECT_NEAR(at2[3].toDouble(), min, 1e-9 * std::fabs(max));
    EXPECT_NEAR(at2[4].toDouble(), max, 1e-9 * std::fabs(max));
    // Were the bounds equal, the two checks above could not notice swapped columns.
    EXPECT_LT(min, max);

    // The CSV export: the same columns with commas, at the step asked.
    const QString path = m_dir.filePath(QStringLiteral("envelope.csv"));
    QString error;
    ASSERT_TRUE(Window()->ExportActive(path, 0.5, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 12 m at a step of 0.5 m has 24 steps, so 25 points, and the header makes 26 lines.
    ASSERT_GE(lines.size(), 26);
    EXPECT_TRUE(lines[0].startsWith("x [m],shear force min [kN],shear force max [kN],"));
    // The comma in the prefix keeps 2.5 from matching.
    const auto csv2 = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.startsWith("2,"); });
    ASSERT_NE(csv2, lines.end());
    // A line with too few columns gives an empty value here, which reads as 0 and fails the check
    // instead of ending the program.
    EXPECT_NEAR(csv2->split(',').value(4).toDouble(), max, 1e-9 * std::fabs(max));
}

// A beam whose envelope is built on the worker thread with the dialog shown at once: spans
// of 5 m on hinged supports, G and the patterned Q each a uniform load over the whole beam.
class LongEnvelope : public AppTest {
protected:
    // Both settings are static and outlive the fixture, so TearDown has to set them again for the
    // tests that follow in the same process.
    void SetUp() override
    {
        AppTest::SetUp();
        EnvelopeProgress::SetWorkThreshold(0.0);
        EnvelopeProgress::SetDialogDelay(0);
    }
    void TearDown() override
    {
        EnvelopeProgress::SetWorkThreshold(2e5);
        EnvelopeProgress::SetDialogDelay(500);
        AppTest::TearDown();
    }

    // Builds the beam apart from the window, saves it and opens the file. The document returned is
    // thus the window's own and starts unmodified, which the cancelling test relies on.
    Document* OpenSpans(int spans)
    {
        Document beam(spans * 5.0);
        // One support more than spans, hence the <=.
        for (int i = 0; i <= spans; ++i) beam.AddObject(std::make_unique<HingedSupport>(i * 5.0));
        beam.EditCase(0, {0, "G", CaseAction::Permanent, false});
        int q = -1;
        beam.AddCase({0, "Q", CaseAction::Variable, true}, &q);
        beam.AddObject(std::make_unique<LinearDistributedLoad>(0.0, 5.0, spans * 5.0), beam.Cases()[0].id);
        beam.AddObject(std::make_unique<LinearDistributedLoad>(0.0, 3.0, spans * 5.0), q);
        // One load in the middle of each span: at 2.5 m, 7.5 m and so on. With 400 spans the beam
        // has 401 supports, 2 uniform loads and 400 point loads, 803 objects.
        for (int i = 0; i < spans; ++i) beam.AddObject(std::make_unique<PointLoad>(i * 5.0 + 2.5, 10.0), q);
        beam.AddCombination({"ULS 1", LimitState::ULS, {{beam.Cases()[0].id, 1.35}, {q, 1.5}}});
        const QString path = m_dir.filePath(QStringLiteral("long.stv"));
        std::string error;
        EXPECT_TRUE(beam.Save(path.toStdString(), BeamFileType::Stv, &error)) << error;
        EXPECT_NE(Window()->OpenDocumentFile(path), nullptr);
        Activate();
        return ActiveDocument();
    }

    // A failed ASSERT leaves only this function; the calling test goes on and has to check the
    // shown result itself.
    void ChooseEnvelope()
    {
        ResultSetBox* box = Window()->ResultSets();
        const int index = box->findText(QStringLiteral("Envelope ULS"));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    QTemporaryDir m_dir;
};

// Has the signature of a WhenModal handler and is passed as one. The first button found is taken,
// and its text is checked to be sure that it is the one that cancels.
void PressCancel(QProgressDialog* dialog)
{
    auto* button = dialog->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(LongEnvelope, ItIsBuiltOnTheWorkerWithProgressAndThenShown)
{
    Document* doc = OpenSpans(60);
    // Read after the opening, so that what was solved to show the first case is not counted.
    const std::size_t solved = doc->SolveCount();
    bool dialogSeen = false;
    // The handler leaves the dialog alone, so the building runs to its end. It writes to a local
    // variable and may run as late as Settle, which is why dialogSeen is checked after that.
    WhenModal<QProgressDialog>([&](QProgressDialog* dialog) {
        dialogSeen = true;
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Building the envelope..."));
    });
    ChooseEnvelope();
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Envelope);
    ASSERT_NE(doc->ShownEnvelope(), nullptr);
    EXPECT_TRUE(doc->ShownEnvelope()->HasCurves());
    // The analysis the worker built is the one shown: the document solved nothing more.
    EXPECT_EQ(doc->SolveCount(), solved);
    EXPECT_EQ(Window()->Results()->Table()->columnCount(), 5);
    Settle();
    EXPECT_TRUE(dialogSeen);
    // Drops a handler still waiting, since it refers to variables of this test.
    CancelPendingAnswers();
}

TEST_F(LongEnvelope, CancellingTheChoiceKeepsTheSetShownAndTheBeam)
{
    // 400 spans, against 60 above, give the building enough work for the button to be pressed
    // before it ends.
    Document* doc = OpenSpans(400);
    const std::uint64_t revision = doc->Revision();
    const std::vector<ResultsPane::Row> before = Window()->Results()->Rows();
    WhenModal<QProgressDialog>(PressCancel);
    ChooseEnvelope();
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Case);
    EXPECT_EQ(Window()->ResultSets()->currentText(), QStringLiteral("G"));
    // A cancelled building must not leave a result behind that a later choice would take as ready.
    EXPECT_FALSE(doc->EnvelopeReady({ResultChoice::Kind::Envelope, 0, LimitState::ULS}));
    EXPECT_EQ(doc->Revision(), revision);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(Window()->Results()->Rows().size(), before.size());
    EXPECT_EQ(Window()->Results()->Table()->columnCount(), 4);
}

TEST_F(LongEnvelope, CancellingAfterAnEditShowsTheCaseWithANotice)
{
    Document* doc = OpenSpans(400);
    // No handler is set here, so this first envelope is built to its end.
    ChooseEnvelope();
    ASSERT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Envelope);
    // A change of the beam: the case is shown at once, the envelope is built again.
    WhenModal<QProgressDialog>(PressCancel);
    ASSERT_TRUE(doc->AddObject(std::make_unique<PointLoad>(12.0, 4.0)));
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Case);
    // The building starts after AddObject has returned, so the events have to run. The loop waits
    // at most 400 * 10 ms = 4 s and ends as soon as a message appears.
    for (int i = 0; i < 400 && Window()->statusBar()->currentMessage().isEmpty(); ++i) QTest::qWait(10);
    EXPECT_EQ(Window()->statusBar()->currentMessage(), QStringLiteral("The envelope was not built: G is shown."));
    EXPECT_EQ(doc->ShownResult().kind, ResultChoice::Kind::Case);
    EXPECT_EQ(doc->Objects().size(), 804u);  // the edit stays
    EXPECT_TRUE(doc->ShownEnvelope() == nullptr);
}

}  // namespace
}  // namespace stavon::testing
