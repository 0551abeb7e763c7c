// File > Report...: the dialog's words and sets go into the report and are remembered; the file
// type chosen decides PDF or HTML; the title block tells a saved beam's hash from "not saved".
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/deflectionlimitsettings.h"
#include "app/deflectionlimitsfields.h"
#include "app/opendocument.h"
#include "app/reportaction.h"
#include "app/reportdialog.h"
#include "app/reportsettings.h"
#include "document/pointload.h"
#include "document/shownunits.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::WhenModal;

// Two cases and one combination make the dialog list four sets, in the order G, Q, ULS 1, Envelope
// ULS. The tests pick a set by its row, so reordering or adding cases here shifts what row 1
// means. The hinged and roller supports at the two ends let the beam stand, so the report has
// results to show.
constexpr const char* kCasesBeam = R"({
  "format": "stavon-beam", "version": 1,
  "length": 8, "elasticity": 2.1e+08, "inertia": 8.36e-05,
  "cases": [{"name": "G", "action": "permanent"}, {"name": "Q", "action": "variable"}],
  "combinations": [{"name": "ULS 1", "state": "ULS", "factors": {"G": 1.35, "Q": 1.5}}],
  "objects": [
    {"kind": "HingedSupport", "position": 0},
    {"kind": "RollerSupport", "position": 8},
    {"kind": "LinearDistributedLoad", "position": 0, "value": 5, "length": 8, "case": "G"},
    {"kind": "PointLoad", "position": 3, "value": 12, "case": "Q"}
  ]
}
)";

// Gives an empty string when the file cannot be opened, so a report that was not written shows up
// as a failed check on its text. For a PDF the bytes that are not UTF-8 are replaced, which leaves
// only plain ASCII parts such as the header fit to compare.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

class Report : public testing::AppTest {
protected:
    // File > Report... answered with the words given, the set at row leftOut unticked (-1:
    // none), and path in the file dialog with the type filter given.
    void MakeReport(const QString& title, const QString& project, int leftOut, const QString& path, const QString& filter)
    {
        // Stays false if the dialog never opens. Without it a second call could pass on the
        // m_shown values left by the first.
        bool asked = false;
        // Set up before the command runs, because the modal dialog is answered while the command
        // is still in progress. The lambda holds references to this method's locals, so it must
        // have run before the method returns.
        WhenModal<ReportDialog>([&](ReportDialog* dialog) {
            asked = true;
            // What the dialog proposes is noted before any field is overwritten; the tests compare
            // these values with the defaults or with what the previous report left in the
            // settings.
            m_shownTitle = dialog->TitleField()->text();
            m_shownProject = dialog->ProjectField()->text();
            m_shownSets.clear();
            for (int row = 0; row < dialog->SetList()->count(); ++row) {
                m_shownSets << dialog->SetList()->item(row)->text() +
                                   (dialog->SetList()->item(row)->checkState() == Qt::Checked ? "" : " (off)");
            }
            dialog->TitleField()->setText(title);
            dialog->ProjectField()->setText(project);
            dialog->EngineerField()->setText(QStringLiteral("R. Roe"));
            dialog->LimitsFields()->SpanField()->setText(m_spanLimit);
            // This only unticks. With -1 the ticks stay as the dialog opened, so a set remembered
            // as left out stays out.
            if (leftOut >= 0) dialog->SetList()->item(leftOut)->setCheckState(Qt::Unchecked);
            // The file dialog opens from within accept, so its answer has to be waiting before
            // accept is called.
            WhenModal<QFileDialog>([path, filter](QFileDialog* files) {
                // The type is chosen before the name is given, since a name without an extension
                // takes that of the type: "first" with the HTML filter becomes first.html.
                files->selectNameFilter(filter);
                testing::ChooseFileAndAccept(files, path);
            });
            dialog->accept();
        });
        Command(ID_FILE_REPORT);
        Settle();
        EXPECT_TRUE(asked);
    }

    QTemporaryDir m_folder;
    // Typed into the span field on each call, so a test that wants another limit sets this before
    // MakeReport.
    QString m_spanLimit = QStringLiteral("300");
    QString m_shownTitle;
    QString m_shownProject;
    QStringList m_shownSets;
};

TEST_F(Report, TheDialogsWordsAndSetsGoIntoTheReportAndAreRemembered)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString beam = testing::WriteFile(m_folder.filePath(QStringLiteral("hall.json")), kCasesBeam);
    ASSERT_NE(Window()->OpenDocumentFile(beam), nullptr);
    Settle();

    // Written as HTML by the type chosen, though the name has no extension; the span limit
    // typed is the window's too.
    m_spanLimit = QStringLiteral("250");
    MakeReport(QStringLiteral("Beam B7"), QStringLiteral("Hall 3"), 1, m_folder.filePath(QStringLiteral("first")),
               QStringLiteral("HTML page (*.html)"));
    EXPECT_EQ(m_shownTitle, QStringLiteral("Beam calculation"));
    // Q has no "(off)" here although row 1 was unticked: the list was noted before the untick.
    EXPECT_EQ(m_shownSets, QStringList({"G", "Q", "ULS 1", "Envelope ULS"}));
    const QString html = ReadText(m_folder.filePath(QStringLiteral("first.html")));
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Beam B7</h1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Hall 3")));
    EXPECT_TRUE(html.contains(QStringLiteral("R. Roe")));
    EXPECT_TRUE(html.contains(QStringLiteral("Load case G")));
    EXPECT_FALSE(html.contains(QStringLiteral("Load case Q")));
    EXPECT_TRUE(html.contains(QStringLiteral("Envelope ULS")));
    // Only the 250 was typed; the 150 for overhangs is what the dialog already held.
    EXPECT_TRUE(html.contains(QStringLiteral("against L/250 for spans and L/150 for overhangs")));
    EXPECT_EQ(LoadDeflectionLimits().span, 250.0);
    // The beam was read and not changed: its file's hash.
    QFile file(beam);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The report must print the hash as lowercase hex, which is what toHex gives.
    EXPECT_TRUE(html.contains(QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())));

    const QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Report/Title")).toString(), QStringLiteral("Beam B7"));
    EXPECT_EQ(settings.value(QStringLiteral("Report/Project")).toString(), QStringLiteral("Hall 3"));
    EXPECT_EQ(settings.value(QStringLiteral("Report/Engineer")).toString(), QStringLiteral("R. Roe"));
    // The setting holds the names of the unticked sets, not of the ticked ones.
    EXPECT_EQ(settings.value(QStringLiteral("Report/LeftOutSets")).toStringList(), QStringList({"Q"}));

    // The second time the dialog opens with what was chosen; a PDF by the other type.
    MakeReport(QStringLiteral("Beam B7"), QStringLiteral("Hall 3"), -1, m_folder.filePath(QStringLiteral("second")),
               QStringLiteral("PDF document (*.pdf)"));
    EXPECT_EQ(m_shownTitle, QStringLiteral("Beam B7"));
    EXPECT_EQ(m_shownProject, QStringLiteral("Hall 3"));
    // The "(off)" comes from the remembered list, read back when the dialog opened.
    EXPECT_EQ(m_shownSets, QStringList({"G", "Q (off)", "ULS 1", "Envelope ULS"}));
    const QString pdf = ReadText(m_folder.filePath(QStringLiteral("second.pdf")));
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("%PDF-")));
    DiscardChanges();
}

TEST_F(Report, ABeamWithChangesNotSavedHasNoHashAndTheUnitsAreTheWindows)
{
    ASSERT_TRUE(m_folder.isValid());
    const QString beam = testing::WriteFile(m_folder.filePath(QStringLiteral("hall.json")), kCasesBeam);
    OpenDocument* open = Window()->OpenDocumentFile(beam);
    ASSERT_NE(open, nullptr);
    Settle();
    // The added load makes the beam differ from its file, so a hash of the file would no longer
    // identify what was calculated.
    ASSERT_TRUE(open->GetDocument()->AddObject(std::make_unique<PointLoad>(5.0, 3.0)));
    ASSERT_TRUE(open->GetDocument()->IsModified());

    SetShownUnits(UnitSystem::OfPreset(UnitPreset::KipFoot));
    QString error;
    const QString path = m_folder.filePath(QStringLiteral("changed.html"));
    const bool written = WriteOpenReport(*open, ReportSettings(), {}, path, &error);
    // The shown units are shared by the whole program. They are put back before the assertion
    // below, which leaves the test at once on failure and would otherwise pass kips and feet on to
    // later tests.
    SetShownUnits(UnitSystem());
    ASSERT_TRUE(written) << error.toStdString();
    const QString html = ReadText(path);
    EXPECT_TRUE(html.contains(QStringLiteral("<td>hall.json</td>")));
    // The file's name is still given, as the beam has one; only the hash gives way to "not saved".
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"title\">SHA-256 of the file</td><td>not saved</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("kip")));
    EXPECT_TRUE(html.contains(QStringLiteral(" ft</td>")));

    // A name that is no report's: the reason, and no file.
    EXPECT_FALSE(WriteOpenReport(*open, ReportSettings(), {}, m_folder.filePath(QStringLiteral("report.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral(".pdf or .html")));
    DiscardChanges();
}

TEST_F(Report, ANewBeamIsNotSavedAndTickingNoSetOrNoLimitIsRefused)
{
    NewBeam();
    bool limitRefused = false;
    WhenModal<ReportDialog>([&](ReportDialog* dialog) {
        dialog->LimitsFields()->SpanField()->setText(QStringLiteral("0"));
        testing::MessageSeen seen;
        // The answer to the message box must be waiting before accept, which shows the box and
        // returns only once it is closed.
        testing::AnswerMessageBox(&seen);
        dialog->accept();
        // Refusal means both: a message appeared and the dialog is still open for correction.
        limitRefused = seen.shown && dialog->isVisible();
        // The refused dialog is still modal, so it has to be cancelled for the command to return.
        dialog->reject();
    });
    Command(ID_FILE_REPORT);
    Settle();
    EXPECT_TRUE(limitRefused);

    bool refused = false;
    WhenModal<ReportDialog>([&](ReportDialog* dialog) {
        // A new beam lists a single set, so unticking row 0 leaves none.
        dialog->SetList()->item(0)->setCheckState(Qt::Unchecked);
        testing::MessageSeen seen;
        testing::AnswerMessageBox(&seen);
        dialog->accept();
        refused = seen.shown && dialog->isVisible();
        EXPECT_TRUE(seen.text.contains(QStringLiteral("at least one result set")));
        dialog->reject();
    });
    Command(ID_FILE_REPORT);
    Settle();
    EXPECT_TRUE(refused);
    // Cancelled: nothing remembered.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Report/Title")));

    QString error;
    const QString path = m_folder.filePath(QStringLiteral("new.html"));
    OpenDocument* open = Window()->ActiveDocument();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(WriteOpenReport(*open, ReportSettings(), {}, path, &error)) << error.toStdString();
    const QString html = ReadText(path);
    // Here the file row itself reads "not saved", unlike the changed beam above, which still had a
    // file name.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"title\">Beam file</td><td>not saved</td>")));
    // A new beam has no supports. The report is written all the same and states this in place of
    // results, so the call above succeeds.
    EXPECT_TRUE(html.contains(QStringLiteral("The beam cannot stand")));
}

}  // namespace
}  // namespace stavon
