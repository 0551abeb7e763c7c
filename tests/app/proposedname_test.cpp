// The file dialogs that write a beam's results (File > Report..., File > Export...) propose
// the beam's own name with the type's extension: beside the beam's file, or for a new beam
// its title in the folder Save As starts in.
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/lastfolder.h"
#include "app/reportdialog.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::WhenModal;

// What a file dialog showed when it opened: its folder and the file it proposed.
struct Proposal {
    bool shown = false;
    QString folder;
    QString file;
};

class ProposedName : public testing::AppTest {
protected:
    // Runs the command, notes what its file dialog proposes, then does what answer says
    // with the dialog (cancel it when there is none).
    Proposal Propose(int command, const std::function<void(QFileDialog*)>& answer = {})
    {
        Proposal seen;
        auto onFiles = [&seen, answer](QFileDialog* files) {
            seen.shown = true;
            seen.folder = QDir(files->directory()).canonicalPath();
            seen.file = files->selectedFiles().value(0);
            if (answer) {
                answer(files);
            } else {
                files->reject();
            }
        };
        if (command == ID_FILE_REPORT) {
            WhenModal<ReportDialog>([onFiles](ReportDialog* dialog) {
                WhenModal<QFileDialog>(onFiles);
                dialog->accept();
            });
        } else {
            WhenModal<QFileDialog>(onFiles);
        }
        Command(command);
        Settle();
        EXPECT_TRUE(seen.shown);
        return seen;
    }

    QString Canonical(const QTemporaryDir& folder) const { return QDir(folder.path()).canonicalPath(); }
};

TEST_F(ProposedName, TheBeamsNameWithTheTypesExtensionBesideItsFileOrInTheSaveAsFolder)
{
    QTemporaryDir beamFolder;
    QTemporaryDir lastFolder;
    QFile example(testing::ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QString beam = testing::WriteFile(beamFolder.filePath(QStringLiteral("example.stv")), example.readAll());
    ASSERT_NE(Window()->OpenDocumentFile(beam), nullptr);
    // The folder last used is another one: a saved beam's results still go beside it.
    RememberFolderOf(lastFolder.filePath(QStringLiteral("other.stv")));
    Activate();

    const struct {
        int command;
        const char* name;
    } commands[] = {{ID_FILE_REPORT, "example.pdf"}, {ID_FILE_EXPORT, "example.png"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        const Proposal seen = Propose(c.command);
        EXPECT_EQ(seen.folder, Canonical(beamFolder));
        EXPECT_EQ(QFileInfo(seen.file).fileName().toStdString(), c.name);
    }

    // A new beam: its title, in the folder Save As proposes for it.
    NewBeam();
    const Proposal saveAs = Propose(ID_FILE_SAVE_AS);
    EXPECT_EQ(saveAs.folder, Canonical(lastFolder));
    const struct {
        int command;
        const char* name;
    } untitled[] = {{ID_FILE_REPORT, "BEAM1.pdf"}, {ID_FILE_EXPORT, "BEAM1.png"}};
    for (const auto& c : untitled) {
        SCOPED_TRACE(c.name);
        const Proposal seen = Propose(c.command);
        EXPECT_EQ(seen.folder, saveAs.folder);
        EXPECT_EQ(QFileInfo(seen.file).fileName().toStdString(), c.name);
    }
}

TEST_F(ProposedName, ChoosingAnotherTypeChangesTheExtensionAndAcceptingWritesTheProposedFile)
{
    QTemporaryDir folder;
    QFile example(testing::ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QString beam = testing::WriteFile(folder.filePath(QStringLiteral("example.stv")), example.readAll());
    ASSERT_NE(Window()->OpenDocumentFile(beam), nullptr);
    Activate();

    // Another type in the list: the proposed name takes its extension, so that the type
    // chosen is the type written.
    QString afterChoice;
    Propose(ID_FILE_EXPORT, [&afterChoice](QFileDialog* files) {
        files->selectNameFilter(QStringLiteral("Curves as CSV (*.csv)"));
        afterChoice = files->selectedFiles().value(0);
        files->reject();
    });
    EXPECT_EQ(QFileInfo(afterChoice).fileName().toStdString(), "example.csv");

    // Accepted as proposed: the report is written beside the beam.
    Propose(ID_FILE_REPORT, [](QFileDialog* files) {
        QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        if (!files->isVisible()) return;
        ADD_FAILURE() << "the file dialog did not take its proposed name";
        files->reject();
    });
    QFile report(folder.filePath(QStringLiteral("example.pdf")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.read(5) == "%PDF-");
}

}  // namespace
}  // namespace stavon
