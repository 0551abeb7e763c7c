#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/applicationwindow.h"
#include "app/beamwindow.h"
#include "app/cdialog.h"
#include "view/vieweditor.h"
#include "document/document.h"
#include "view/view.h"

namespace stavon::testing {

// Runs answer on the next modal widget of type T once it is the active modal widget (dialogs
// and message boxes run their own event loops, so this must be armed before the call that
// opens them). Gives up after a few seconds with a failure and closes whatever is modal, so
// that a missing dialog fails the test instead of hanging it.
void WhenModalWidget(const std::function<bool(QWidget*)>& matches, std::function<void(QWidget*)> answer,
                     const std::string& what);

// Stops every armed answer that has not run yet; returns how many there were.
int CancelPendingAnswers();

template <class T>
void WhenModal(std::function<void(T*)> answer)
{
    WhenModalWidget([](QWidget* widget) { return qobject_cast<T*>(widget) != nullptr; },
                    [answer = std::move(answer)](QWidget* widget) { answer(qobject_cast<T*>(widget)); },
                    T::staticMetaObject.className());
}

// Types path into a file dialog and presses its accept button, as a user would. Fails the
// test when the dialog does not close with it, and then closes it, so that nothing hangs.
void ChooseFileAndAccept(QFileDialog* dialog, const QString& path);

// What a message box showed.
struct MessageSeen {
    bool shown = false;
    QString caption;
    QString text;
    QString detail;  // the informative text under the text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with button and records it.
void AnswerMessageBox(MessageSeen* seen, QMessageBox::StandardButton button = QMessageBox::Ok);

// Fails the test if a modal widget appears while the guard lives (checked from the event
// loop), and closes it.
class NoModalGuard {
public:
    NoModalGuard();
    ~NoModalGuard();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// The edit field with the given control id of a dialog.
QLineEdit* Field(CDialog* dialog, int id);
// Sets the fields (id, text) and presses OK; a refused dialog stays open.
void FillAndPressOk(CDialog* dialog, const std::vector<std::pair<int, QString>>& fields);
// What a dialog showed when OK was refused: the focused field (its control id, 0 for none)
// with its selected text, and the texts of every field, as typed.
struct RefusedOk {
    bool refused = false;
    int focused = 0;
    QString selected;
    std::vector<std::pair<int, QString>> texts;
};
// Sets the fields (id, text) and presses OK. A dialog that stays open (its values refused)
// is then cancelled, after what it showed was noted in *refused.
void FillAndAccept(CDialog* dialog, const std::vector<std::pair<int, QString>>& fields, RefusedOk* refused = nullptr);

// A dialog a person can read and use: the title; every control inside the dialog, none
// covering another, the dialog no more than a small margin larger than its controls; each
// field (control id) with its label to its left on its line; OK the default button; and the
// fields following one another in the tab chain in the order given.
void ExpectDialogLayout(CDialog& dialog, const std::string& title, const std::vector<int>& fields);

// The title a window shows: Qt's "[*]" placeholder becomes "*" while the window is marked
// modified and disappears otherwise.
QString ShownTitle(const QWidget* window);

// Texts of a menu's items in order, "-" for a separator, with "(off)" appended to disabled
// items and "(x)" to checked ones; a submenu shows as "<title> >".
QStringList MenuItems(const QMenu* menu);

// The program started without arguments: main window shown, no document. Every test gets a
// fresh program with an empty recent-file list; at the end unsaved changes are dropped.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with arguments (SetUp starts it without any unless told otherwise).
    void Start(const QStringList& arguments = {});
    // File > New with the given length text, OK.
    BeamWindow* NewBeam(const QString& length = QStringLiteral("10"));
    // Triggers the command through its action.
    void Command(int id);
    ApplicationWindow* Window() const { return m_app->MainWindow(); }
    BeamWindow* Active() const { return Window()->ActiveBeamWindow(); }
    Document* ActiveDocument() const { return Active()->GetDocument(); }
    // Lets posted events, deferred deletions included, run.
    static void Settle();
    // Makes the main window the active window again, as a window manager does when a
    // dialog closes, so that its keys work.
    void Activate();
    // Picture point (client pixels) at the middle of an object's hit rectangle, as the
    // active window lays it out.
    QPoint CenterOf(const ObjectCast* object);
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint point);
    // Drops the program's unsaved changes so that closing asks nothing.
    void DiscardChanges();
    // Writes a beam file of these bytes into a folder of the test, opens it in a window of its
    // own and makes the main window active; the window's document, or null when it did not open.
    Document* OpenBeam(const std::vector<std::uint8_t>& bytes);

    std::unique_ptr<Application> m_app;
    bool m_startInSetUp = true;

private:
    QTemporaryDir m_beamFolder;
    int m_beamFiles = 0;
};

// Writes bytes to a file; returns its path.
QString WriteFile(const QString& path, const QByteArray& bytes);
QString ExamplePath();

}  // namespace stavon::testing
