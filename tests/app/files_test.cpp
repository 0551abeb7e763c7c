/*
 * Drives opening, saving, closing and leaving the program through its window, and checks the
 * titles, the messages and the files on disk. A test first sets a handler for the message box or
 * file dialog it expects and then gives the command, since the dialog runs inside that command.
 * MessageSeen carries the text, caption, icon and detail of the box back to the test. What must
 * outlast the program is checked by calling TearDown and Start within one test, and the files
 * written lie in temporary folders.
 */
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "view/commandids.h"
#include "app/documenttemplate.h"
#include "app/opendocument.h"
#include "app/recentfilelist.h"
#include "document/pointload.h"
#include "tests/app/apptesting.h"

namespace stavon {
namespace {

using testing::AnswerMessageBox;
using testing::AppTest;
using testing::ExamplePath;
using testing::MenuItems;
using testing::MessageSeen;
using testing::WhenModal;
using testing::WriteFile;

// Must be called before the command that opens the dialog. The path is captured by value, because
// the handler runs after this function has returned.
void AnswerFileDialog(const QString& path)
{
    WhenModal<QFileDialog>([path](QFileDialog* dialog) {
        testing::ChooseFileAndAccept(dialog, path);
    });
}

// Starts the program with the arguments each test chooses.
class Startup : public AppTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already off when
    // SetUp looks at it.
    Startup() { m_startInSetUp = false; }
};

// Runs the program once for each row: without a file, with a good one, with one that does not
// exist and with one that is no beam. It has to come up in all four cases.
TEST_F(Startup, OpensTheFileOnTheCommandLineOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString garbage = WriteFile(folder.filePath(QStringLiteral("garbage.stv")), QByteArray("not a beam at all"));
    const struct {
        QStringList arguments;
        const char* message;  // null: none
        const char* title;    // of the beam window, null: none
    } cases[] = {
        {{}, nullptr, nullptr},
        {{ExamplePath()}, nullptr, "example.stv"},
        {{folder.filePath(QStringLiteral("missing.stv"))}, "Failed to open document.", nullptr},
        {{garbage}, "Unexpected file format.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        MessageSeen seen;
        // Set before Start, because the message appears while the program is starting. Without an
        // expected message nothing is set, and the empty text of seen is compared with "".
        if (c.message != nullptr) AnswerMessageBox(&seen);
        Start(c.arguments);
        Settle();
        EXPECT_TRUE(Window()->isVisible());
        EXPECT_EQ(seen.text.toStdString(), c.message != nullptr ? c.message : "");
        if (c.message != nullptr) {
            EXPECT_EQ(seen.caption, QStringLiteral("Stavon"));
            EXPECT_EQ(seen.icon, QMessageBox::Warning);
        }
        const std::vector<BeamWindow*> windows = Window()->BeamWindows();
        // Without a beam window the program shows its short menu bar of three menus.
        if (c.title == nullptr) {
            EXPECT_TRUE(windows.empty());
            EXPECT_EQ(Window()->Menus().size(), 3);
        } else {
            ASSERT_EQ(windows.size(), 1u);
            EXPECT_EQ(testing::ShownTitle(windows[0]).toStdString(), c.title);
            EXPECT_EQ(windows[0]->GetDocument()->Objects().size(), 3u);
            EXPECT_FALSE(windows[0]->GetDocument()->IsModified());
        }
        // Ends this round's program so that the next round can start its own. GoogleTest calls
        // TearDown once more after the test, so it has to cope with a program that has already
        // ended.
        TearDown();
    }
}

using Files = AppTest;

// The same file is opened by the dialog and then dropped, together with one that cannot be read.
TEST_F(Files, OpenDialogAndDropsOpenFilesOnceEach)
{
    QTemporaryDir folder;
    const QString garbage = WriteFile(folder.filePath(QStringLiteral("bad.stv")), QByteArray(3, '\xff'));

    AnswerFileDialog(ExamplePath());
    Command(ID_FILE_OPEN);
    ASSERT_EQ(Window()->BeamWindows().size(), 1u);
    EXPECT_EQ(testing::ShownTitle(Active()), QStringLiteral("example.stv"));

    // Dropped: the file already open is only activated; the bad one is reported.
    QMimeData data;
    // The bad file comes first, so its failure must not keep the second one from being handled.
    data.setUrls({QUrl::fromLocalFile(garbage), QUrl::fromLocalFile(ExamplePath())});
    // A drop follows an accepted enter, so that answer is checked too. The events only point to
    // the mime data, which must live until both have been sent.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    MessageSeen seen;
    AnswerMessageBox(&seen);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &drop);
    EXPECT_EQ(seen.text, QStringLiteral("Unexpected file format."));
    EXPECT_EQ(Window()->BeamWindows().size(), 1u);
    // Neither a second document for the open file nor an empty one for the bad file may remain.
    EXPECT_EQ(m_app->Template().Documents().size(), 1u);
}

TEST_F(Files, RecentFileListKeepsTheLastFourAndForgetsFilesThatFail)
{
    QTemporaryDir folder;
    QFile example(ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = example.readAll();
    QStringList paths;
    // The five files have the same contents and differ only in their path, which is what the list
    // goes by.
    for (const char* name : {"a.stv", "b.stv", "c.stv", "d.stv", "e.stv"}) {
        paths << WriteFile(folder.filePath(QString::fromLatin1(name)), bytes);
        ASSERT_NE(Window()->OpenDocumentFile(paths.last()), nullptr);
    }
    // Five files were opened and four are kept: e, d, c, b. The first one, a.stv, has dropped out.
    const QStringList newestFirst{paths[4], paths[3], paths[2], paths[1]};
    EXPECT_EQ(Window()->RecentFiles().Entries(), newestFirst);
    const QStringList items = MenuItems(Window()->Menus().at(0));
    // MenuText counts from 0, while the label shown counts from 1: entry 0 begins with "&1 ".
    const qsizetype first = items.indexOf(RecentFileList::MenuText(0, paths[4]));
    ASSERT_GE(first, 0) << items.join(u'|').toStdString();
    EXPECT_EQ(items.mid(first, 4), QStringList({RecentFileList::MenuText(0, paths[4]),
                                                RecentFileList::MenuText(1, paths[3]),
                                                RecentFileList::MenuText(2, paths[2]),
                                                RecentFileList::MenuText(3, paths[1])}));
    EXPECT_TRUE(items.at(first).startsWith(QStringLiteral("&1 ")));

    // Kept in the settings for the next start.
    for (BeamWindow* window : Window()->BeamWindows()) window->close();
    // Ending and starting within the test shows that the list is read back from the settings and
    // not merely kept in memory.
    TearDown();
    Start();
    EXPECT_EQ(Window()->RecentFiles().Entries(), newestFirst);

    // Choosing an entry opens it; one whose file has gone is reported and dropped.
    Command(ID_FILE_MRU_FILE1 + 1);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(testing::ShownTitle(Active()), QStringLiteral("d.stv"));
    // Opening the second entry, d.stv, moves it to the front: the list is now d, e, c, b.
    EXPECT_EQ(Window()->RecentFiles().Entries().first(), paths[3]);
    ASSERT_TRUE(QFile::remove(paths[2]));
    MessageSeen seen;
    AnswerMessageBox(&seen);
    // Entry 2 is c.stv, whose file has just been deleted.
    Command(ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(seen.text, QStringLiteral("Failed to open document."));
    EXPECT_FALSE(Window()->RecentFiles().Entries().contains(paths[2]));
    // With c.stv gone the list is d, e, b, so b.stv moves up to the third place. The keys in the
    // settings count from 1.
    EXPECT_EQ(QSettings().value(QStringLiteral("Recent File List/File3")).toString(), paths[1]);
}

// One round for each answer to the question; closes and saved say what must have happened to the
// window and to the file.
TEST_F(Files, ClosingAChangedBeamAsksToSave)
{
    const struct {
        QMessageBox::StandardButton answer;
        bool closes;
        bool saved;
    } cases[] = {
        {QMessageBox::Cancel, false, false},
        {QMessageBox::Discard, true, false},
        {QMessageBox::Save, true, true},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        BeamWindow* window = NewBeam();
        Document* document = window->GetDocument();
        // Opening a second view and closing it again asks nothing.
        Command(ID_WINDOW_NEW);
        // The beam is changed while two windows show it. Closing one of them must ask nothing,
        // because the other still holds the beam; no handler is set for a question here.
        document->AddObject(std::make_unique<PointLoad>());
        ASSERT_TRUE(document->IsModified());
        Active()->close();
        Settle();
        ASSERT_EQ(Window()->BeamWindows().size(), 1u);

        // The number of the answer is part of the name, so a file saved in one round cannot
        // satisfy the check in another.
        const QString path = folder.filePath(QStringLiteral("saved%1.stv").arg(c.answer));
        const QString title = m_app->Template().Documents().back()->Title();
        MessageSeen seen;
        AnswerMessageBox(&seen, c.answer);
        // The beam has no file yet, so answering Save brings up the file dialog as well. Both
        // handlers are set before close, since both dialogs come from it.
        if (c.answer == QMessageBox::Save) AnswerFileDialog(path);
        window->close();
        Settle();
        EXPECT_EQ(seen.text, QStringLiteral("Save changes to %1?").arg(title));
        EXPECT_EQ(seen.caption, QStringLiteral("Stavon"));
        EXPECT_EQ(Window()->BeamWindows().empty(), c.closes);
        EXPECT_EQ(QFile::exists(path), c.saved);
        if (!c.closes) {
            // After Cancel the window is still there. Clearing the mark lets it close without a
            // question, and the next round again starts with no beam window.
            document->SetModified(false);
            window->close();
            Settle();
        }
    }
}

// Each kind of failure has its own short message and a detail made of the path, a line break and
// the reason.
TEST_F(Files, MessagesTellTheFileAndTheReason)
{
    QTemporaryDir folder;
    QFile example(ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QByteArray renamed = example.readAll();
    // Makes sure that the byte changed next really is the first letter of a class name in the
    // example file.
    ASSERT_EQ(renamed.mid(0x20, 12), QByteArray("FixedSupport"));
    // The changed letter is at 0x20, which is byte 32, but the message names byte 26, where the
    // contents after the header begin.
    renamed[0x20] = 'f';  // a class name the reader does not know, right after the 26 bytes of the header
    // Eight zero bytes are enough for the length and nothing else, so reading stops at byte 8.
    QByteArray onlyTheLength(8, '\0');
    // The folder has the extension of a beam file, so its name alone does not give it away.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder.stv")));
    const struct {
        const char* what;
        QString path;
        const char* message;
        const char* reason;
    } cases[] = {
        {"missing", folder.filePath(QStringLiteral("missing.stv")), "Failed to open document.",
         "The file does not exist."},
        {"a folder", folder.filePath(QStringLiteral("a folder.stv")), "Failed to open document.",
         "This is a folder, not a file."},
        {"an unknown class", WriteFile(folder.filePath(QStringLiteral("renamed.stv")), renamed),
         "Unexpected file format.", "This is not a beam file: unexpected contents at byte 26."},
        {"only the length", WriteFile(folder.filePath(QStringLiteral("short.stv")), onlyTheLength),
         "Unexpected file format.", "This is not a beam file: unexpected contents at byte 8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageSeen seen;
        AnswerMessageBox(&seen);
        EXPECT_EQ(Window()->OpenDocumentFile(c.path), nullptr);
        EXPECT_EQ(seen.text.toStdString(), c.message);
        // The path is shown with the separators of the platform, so the expected text is converted
        // in the same way.
        EXPECT_EQ(seen.detail.toStdString(), (QDir::toNativeSeparators(c.path) + QLatin1Char('\n')).toStdString() + c.reason);
    }

    // A file the user may not read, where the user is not the super-user who reads all.
    const QString locked = WriteFile(folder.filePath(QStringLiteral("locked.stv")), renamed);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Tries the file directly: where it can be read in spite of the permissions, the message
    // cannot be provoked and the check is left out.
    QFile probe(locked);
    if (!probe.open(QIODevice::ReadOnly)) {
        MessageSeen seen;
        AnswerMessageBox(&seen);
        EXPECT_EQ(Window()->OpenDocumentFile(locked), nullptr);
        EXPECT_EQ(seen.text, QStringLiteral("Failed to open document."));
        EXPECT_TRUE(seen.detail.endsWith(QStringLiteral("There is no permission to read the file.")))
            << seen.detail.toStdString();
    }
}

// Follows the remembered folder through opening a file, saving to another folder and a restart.
TEST_F(Files, OpenAndSaveAsStartInTheFolderLastUsed)
{
    QTemporaryDir first;
    QTemporaryDir second;
    QFile example(ExamplePath());
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QString opened = WriteFile(first.filePath(QStringLiteral("beam.stv")), example.readAll());

    // What each file dialog starts in: its folder, and the file it proposes.
    auto nextDialog = [](QString* folder, QString* proposed = nullptr) {
        // The pointers are captured by value, so the strings they point to must live until the
        // dialog has appeared.
        WhenModal<QFileDialog>([folder, proposed](QFileDialog* dialog) {
            *folder = QDir(dialog->directory()).canonicalPath();
            // Without a proposed file, value(0) gives an empty string.
            if (proposed != nullptr) *proposed = dialog->selectedFiles().value(0);
            // The dialog is rejected, so looking at its folder neither opens nor saves a file.
            dialog->reject();
        });
    };
    // The file is opened by its path, without a dialog, and its folder must be remembered all the
    // same.
    ASSERT_NE(Window()->OpenDocumentFile(opened), nullptr);
    QString folder;
    nextDialog(&folder);
    Command(ID_FILE_OPEN);
    // Both paths are canonical, because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(folder, QDir(first.path()).canonicalPath());

    // A new beam's Save As proposes its title in that folder; saving elsewhere moves it on.
    NewBeam();
    QString proposed;
    nextDialog(&folder, &proposed);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(folder, QDir(first.path()).canonicalPath());
    EXPECT_EQ(QFileInfo(proposed).fileName().toStdString(), "BEAM1.stv");
    AnswerFileDialog(second.filePath(QStringLiteral("saved.stv")));
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(QFile::exists(second.filePath(QStringLiteral("saved.stv"))));

    // Kept in the settings for the next start.
    DiscardChanges();
    TearDown();
    Start();
    nextDialog(&folder);
    Command(ID_FILE_OPEN);
    // The folder of the last save counts, not that of the first opening.
    EXPECT_EQ(folder, QDir(second.path()).canonicalPath());
}

// Closes the two windows of one document one after the other and watches when the document goes.
TEST_F(Files, AnOpenDocumentGoesWithItsLastWindowAndNotBefore)
{
    NewBeam();
    Command(ID_WINDOW_NEW);
    ASSERT_EQ(m_app->Template().Documents().size(), 1u);
    // A QPointer becomes null when its object is destroyed, so the test can ask whether the
    // document still exists without touching freed memory.
    QPointer<OpenDocument> document = m_app->Template().Documents().front();
    ASSERT_EQ(document->Windows().size(), 2u);

    Active()->close();
    Settle();
    ASSERT_FALSE(document.isNull());
    EXPECT_EQ(document->Windows().size(), 1u);
    EXPECT_EQ(m_app->Template().Documents().size(), 1u);

    Active()->close();
    // The order of the checks matters: the document leaves the list within close, but it is
    // destroyed only once events have run in Settle.
    EXPECT_TRUE(m_app->Template().Documents().empty());  // closed at once
    Settle();
    EXPECT_TRUE(document.isNull());  // and gone with its window
}

TEST_F(Files, ExitAsksForEveryChangedBeamAndCancelKeepsTheProgram)
{
    NewBeam();
    NewBeam();
    // Only the first beam is marked as changed, so the one question expected names BEAM1.
    m_app->Template().Documents().front()->GetDocument()->SetModified(true);
    MessageSeen seen;
    AnswerMessageBox(&seen, QMessageBox::Cancel);
    Command(ID_APP_EXIT);
    EXPECT_EQ(seen.text, QStringLiteral("Save changes to BEAM1?"));
    EXPECT_TRUE(Window()->isVisible());
    // Cancel stops the whole exit: the unchanged beam must still be open as well.
    EXPECT_EQ(Window()->BeamWindows().size(), 2u);

    // A handler answers one box, so the second exit needs a new one.
    AnswerMessageBox(&seen, QMessageBox::Discard);
    Command(ID_APP_EXIT);
    Settle();
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(m_app->Template().Documents().empty());
}

// Saves an untitled beam, then takes its folder away and checks that the failed save leaves the
// beam, its mark and its title alone.
TEST_F(Files, SaveNamesTheBeamAndAFailedSaveChangesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QString path = folder.filePath(QStringLiteral("sub/beam.stv"));
    BeamWindow* window = NewBeam(QStringLiteral("8"));
    Document* document = window->GetDocument();
    document->AddObject(std::make_unique<PointLoad>());

    // An untitled beam is saved through Save As, with the extension added.
    AnswerFileDialog(folder.filePath(QStringLiteral("sub/beam")));
    // The key goes to the view, so this also checks that the shortcut reaches the save command
    // from there.
    QTest::keyClick(window->GetView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(testing::ShownTitle(window), QStringLiteral("beam.stv"));
    // The list keeps paths in normalized form, so the expected path goes through the same
    // function.
    EXPECT_EQ(Window()->RecentFiles().Entries().value(0), RecentFileList::Normalize(path));

    // The folder goes away: the next save fails and leaves the beam as it was.
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("sub"), QStringLiteral("gone")));
    // A new change after the successful save, so that the mark checked below can only have
    // survived the failed one.
    document->AddObject(std::make_unique<PointLoad>());
    MessageSeen seen;
    AnswerMessageBox(&seen);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(seen.text, QStringLiteral("Failed to save document."));
    EXPECT_EQ(seen.detail, QDir::toNativeSeparators(path) + QStringLiteral("\nThe folder does not exist."));
    EXPECT_EQ(seen.caption, QStringLiteral("Stavon"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(document->IsModified());
    // Both loads are still there, the saved one and the one added since.
    EXPECT_EQ(document->Objects().size(), 2u);
    // Still changed: the title keeps its marker.
    EXPECT_EQ(testing::ShownTitle(window), QStringLiteral("beam.stv*"));
}


// The first bytes of a file, as text.
QByteArray FileStart(const QString& path, int count = 64)
{
    // A file that cannot be opened gives an empty array. A check that something is not at the
    // start would then pass, so such a check needs to know first that the file exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
}

TEST_F(Files, JsonBeamFilesOpenSaveInTheirTypeAndTellWhereReadingStopped)
{
    QTemporaryDir folder;
    // The line breaks and blanks matter, since the last part of the test expects an error at an
    // exact line and column of this text.
    const QByteArray json =
        "{\n  \"format\": \"stavon-beam\", \"version\": 1,\n"
        "  \"length\": 10, \"elasticity\": 2.1e+08, \"inertia\": 8.36e-05, \"area\": 0.002,\n"
        "  \"objects\": [\n    {\"kind\": \"FixedSupport\", \"position\": 0},\n"
        "    {\"kind\": \"PointLoad\", \"position\": 5, \"value\": 10}\n  ]\n}\n";
    const QString path = WriteFile(folder.filePath(QStringLiteral("beam.json")), json);
    OpenDocument* open = Window()->OpenDocumentFile(path);
    ASSERT_NE(open, nullptr);
    Document* document = open->GetDocument();
    EXPECT_EQ(document->Area(), 0.002);
    ASSERT_EQ(document->Objects().size(), 2u);

    // Save keeps JSON.
    document->AddObject(std::make_unique<PointLoad>(2.0, 1.0));
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(FileStart(path).startsWith("{\n  \"format\": \"stavon-beam\""));
    // Reads up to 4096 bytes, because the added load comes last and lies beyond the 64 bytes read
    // by default.
    EXPECT_TRUE(FileStart(path, 4096).contains("{\"kind\": \"PointLoad\", \"position\": 2, \"value\": 1}"));

    // Save As: the name's extension says the type.
    const QString stv = folder.filePath(QStringLiteral("copy.stv"));
    AnswerFileDialog(stv);
    Command(ID_FILE_SAVE_AS);
    // Has to come before the next check, which an absent file would pass as well.
    ASSERT_TRUE(QFile::exists(stv));
    EXPECT_FALSE(FileStart(stv).startsWith("{"));
    EXPECT_EQ(document->FileType(), BeamFileType::Stv);
    // The name has two dots; its last part, json, decides the type.
    const QString again = folder.filePath(QStringLiteral("again.stavon.json"));
    AnswerFileDialog(again);
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(FileStart(again).startsWith("{\n  \"format\""));

    // A broken JSON file: the message says the line and the column.
    QByteArray broken = json;
    // The misspelt key is as long as the right one. In the sixth line come four blanks, and the
    // kind and position entries take up columns 5 to 41, so the key starts at column 42. The load
    // is the second object, hence objects[1].
    broken.replace("\"value\": 10", "\"valeu\": 10");
    const QString bad = WriteFile(folder.filePath(QStringLiteral("bad.json")), broken);
    MessageSeen seen;
    AnswerMessageBox(&seen);
    EXPECT_EQ(Window()->OpenDocumentFile(bad), nullptr);
    EXPECT_EQ(seen.text, QStringLiteral("Unexpected file format."));
    EXPECT_EQ(seen.detail.toStdString(), (QDir::toNativeSeparators(bad) +
                                          QStringLiteral("\nLine 6, column 42 (objects[1]): unknown key \"valeu\" in an object."))
                                             .toStdString());
}

// The beam is taken from the script element of an HTML page. Save must not write over the page, so
// it asks for a name instead.
TEST_F(Files, ABeamFromAReportIsSavedThroughSaveAsAndTheReportStays)
{
    QTemporaryDir folder;
    const QByteArray report =
        "<!DOCTYPE html>\n<html><body><script type=\"application/json\" id=\"stavon-beam\">"
        "{\"format\": \"stavon-beam\", \"version\": 1, \"length\": 8, \"elasticity\": 2.1e8, \"inertia\": 1e-4,"
        " \"objects\": [{\"kind\": \"HingedSupport\", \"position\": 0}]}</script></body></html>\n";
    const QString path = WriteFile(folder.filePath(QStringLiteral("report.html")), report);
    OpenDocument* open = Window()->OpenDocumentFile(path);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetDocument()->BeamLength(), 8.0);
    QString proposed;
    WhenModal<QFileDialog>([&proposed](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        // Rejecting the dialog ends the save, so no file is written under the proposed name
        // either.
        dialog->reject();
    });
    Command(ID_FILE_SAVE);
    // The name of the report is kept and its extension changes to that of a JSON beam file.
    EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("report.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The report must be the same byte for byte.
    EXPECT_EQ(file.readAll(), report);
}

}  // namespace
}  // namespace stavon
