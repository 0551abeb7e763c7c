/*
 * Drives the program's windows from tests: it answers dialogs and message boxes, checks dialog
 * layouts, and starts and ends a program for each test. Because a modal dialog blocks the call
 * that opens it, answers are timers armed beforehand, which poll from the dialog's own event loop.
 * Armed timers are kept in one shared list, and TearDown fails the test if one of them is still
 * waiting. Settle is run around closing so that deferred deletions happen before the next test
 * begins.
 */
#include "tests/app/apptesting.h"

#include <algorithm>

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "document/shownunits.h"
#include "view/commandids.h"
#include "app/createbeamdialog.h"
#include "app/documenttemplate.h"
#include "app/opendocument.h"
#include "view/picturerenderer.h"

namespace stavon::testing {

namespace {

constexpr int kPollMs = 5;
constexpr int kGiveUpAfterPolls = 1000;  // 5 s

// Rejects a dialog and closes another kind of widget, such as a popup; null is accepted and does
// nothing, which the timeout path relies on when no modal widget is there.
void CloseModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else if (modal != nullptr) {
        modal->close();
    }
}

// QPointer entries turn null when their timer is deleted, so answered timers can stay in the list
// without dangling.
std::vector<QPointer<QTimer>>& PendingAnswers()
{
    static std::vector<QPointer<QTimer>> pending;
    return pending;
}

}  // namespace

int CancelPendingAnswers()
{
    int cancelled = 0;
    for (const QPointer<QTimer>& timer : PendingAnswers()) {
        // An answered timer may still exist while its deferred deletion is pending; it is stopped
        // by then, so it is not counted as cancelled.
        if (timer && timer->isActive()) {
            timer->stop();
            timer->deleteLater();
            ++cancelled;
        }
    }
    PendingAnswers().clear();
    return cancelled;
}

void WhenModalWidget(const std::function<bool(QWidget*)>& matches, std::function<void(QWidget*)> answer,
                     const std::string& what)
{
    auto* timer = new QTimer;
    // The count is shared because the callback is a copyable lambda that needs a counter outliving
    // this function.
    auto polls = std::make_shared<int>(0);
    timer->setInterval(kPollMs);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, matches, answer, what] {
        // An open popup, such as a menu, is looked at before the modal widget, so a popup that
        // does not match hides a matching dialog until it closes.
        QWidget* modal = QApplication::activePopupWidget();
        if (modal == nullptr) modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && matches(modal)) {
            // The timer stops before the answer runs: an answer may enter another event loop,
            // where a running timer would fire the same answer again.
            timer->stop();
            timer->deleteLater();
            answer(modal);
            return;
        }
        // The count goes up on each poll without a match, so the 1001st miss gives up: 1001 polls
        // of 5 ms, a little over 5 s. Closing what is modal lets the blocked call return.
        if (++*polls > kGiveUpAfterPolls) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no " << what << " appeared";
            CloseModal(modal);
        }
    });
    timer->start();
    PendingAnswers().emplace_back(timer);
}

void ChooseFileAndAccept(QFileDialog* dialog, const QString& path)
{
    // selectFile changes the folder, but leaves the name field alone while that field has the
    // keyboard focus, which it gets whenever the dialog's window is activated first; so the
    // name is also written into the field itself.
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->setText(QFileInfo(path).fileName());
    }
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    // An accepted dialog is hidden by now, so one that is still visible has refused the path.
    if (!dialog->isVisible()) return;
    ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
    dialog->reject();
}

void AnswerMessageBox(MessageSeen* seen, QMessageBox::StandardButton button)
{
    // The box is recorded before the button is clicked, since the click ends it. The answer runs
    // later, so seen must live until then.
    WhenModal<QMessageBox>([seen, button](QMessageBox* box) {
        seen->shown = true;
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->detail = box->informativeText();
        seen->icon = box->icon();
        if (QAbstractButton* pressed = box->button(button)) {
            pressed->click();
        } else {
            ADD_FAILURE() << "the message box has no such button: " << box->text().toStdString();
            box->reject();
        }
    });
}

// Held through a shared pointer, whose deleter is fixed at construction; the header therefore
// needs no definition of this type.
struct NoModalGuard::State {
    QTimer timer;
};

NoModalGuard::NoModalGuard() : m_state(std::make_shared<State>())
{
    m_state->timer.setInterval(kPollMs);
    // Looks at modal widgets and not at popups, so an open menu does not fail the test. An armed
    // answer for the same dialog would compete with this timer.
    QObject::connect(&m_state->timer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected modal window " << modal->metaObject()->className() << " \""
                          << modal->windowTitle().toStdString() << "\"";
            CloseModal(modal);
        }
    });
    m_state->timer.start();
}

NoModalGuard::~NoModalGuard()
{
    // One more look, for a dialog opened by the last call that has not been seen yet.
    QApplication::processEvents();
    m_state->timer.stop();
}

QLineEdit* Field(CDialog* dialog, int id)
{
    auto* field = qobject_cast<QLineEdit*>(dialog->GetDlgItem(id));
    EXPECT_NE(field, nullptr) << "no edit field " << id;
    return field;
}

void ExpectDialogLayout(CDialog& dialog, const std::string& title, const std::vector<int>& fields)
{
    EXPECT_EQ(dialog.windowTitle().toStdString(), title);
    const auto name = [](const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const QString text = label != nullptr ? label->text() : button != nullptr ? button->text() : QString();
        return std::string(widget->metaObject()->className()) + " \"" + text.toStdString() + "\"";
    };
    QList<QWidget*> controls;
    // Direct children that are windows themselves are left out, because their geometry is not
    // relative to this dialog.
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) controls.push_back(child);
    }
    ASSERT_FALSE(controls.isEmpty());
    QRect used;
    for (QWidget* control : controls) {
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << name(control);
        used = used.united(control->geometry());
        for (QWidget* other : controls) {
            // Both orders of a pair are visited, so one overlap is reported twice, once from each
            // control.
            if (other != control && other->geometry().intersects(control->geometry())) {
                ADD_FAILURE() << name(control) << " covers " << name(other);
            }
        }
    }
    // Room for a margin, not for an empty strip.
    const QSize margin = dialog.MapDialogRect(0, 0, 32, 32).size();
    // QRect::right() is the last pixel inside, so the difference is one more than the empty strip:
    // with a width of 300 and right() at 289 it gives 11 for 10 empty pixels.
    EXPECT_LE(dialog.width() - used.right(), margin.width());
    EXPECT_LE(dialog.height() - used.bottom(), margin.height());
    for (int id : fields) {
        QWidget* field = dialog.GetDlgItem(id);
        ASSERT_NE(field, nullptr) << "field " << id;
        // A label fits when it has text, ends left of the field and shares at least one pixel row
        // with it; its distance from the field is not checked.
        const bool labelled = std::any_of(controls.begin(), controls.end(), [field](const QWidget* control) {
            const QRect r = control->geometry();
            const QRect f = field->geometry();
            return qobject_cast<const QLabel*>(control) != nullptr && !qobject_cast<const QLabel*>(control)->text().isEmpty() &&
                   r.right() < f.left() && r.top() <= f.bottom() && r.bottom() >= f.top();
        });
        EXPECT_TRUE(labelled) << "field " << id << " has no label on its left";
    }
    auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping round.
    // Widgets that Tab skips, such as labels, are passed over between two fields.
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        QWidget* next = dialog.GetDlgItem(fields[i])->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, dialog.GetDlgItem(fields[i + 1]));
    }
}

void FillAndPressOk(CDialog* dialog, const std::vector<std::pair<int, QString>>& fields)
{
    for (const auto& [id, text] : fields) {
        if (QLineEdit* field = Field(dialog, id)) field->setText(text);
    }
    dialog->accept();
}

void FillAndAccept(CDialog* dialog, const std::vector<std::pair<int, QString>>& fields, RefusedOk* refused)
{
    FillAndPressOk(dialog, fields);
    // Visibility after accept tells refusal from success. The state is noted before reject, while
    // the focus and the selection are still as the refusal left them.
    if (!dialog->isVisible()) return;
    if (refused != nullptr) {
        refused->refused = true;
        if (auto* focused = qobject_cast<QLineEdit*>(dialog->focusWidget())) {
            // Control ids are read back from object names; a name that is not a number gives 0.
            refused->focused = focused->objectName().toInt();
            refused->selected = focused->selectedText();
        }
        for (const auto& [id, text] : fields) {
            if (QLineEdit* field = Field(dialog, id)) refused->texts.emplace_back(id, field->text());
        }
    }
    dialog->reject();
}

QString ShownTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

QStringList MenuItems(const QMenu* menu)
{
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        // The marks are appended in a fixed order, so a disabled, checked item "Grid" reads "Grid
        // (off) (x)".
        QString item = action->menu() != nullptr ? action->menu()->title() + QStringLiteral(" >") : action->text();
        if (!action->isEnabled()) item += QStringLiteral(" (off)");
        if (action->isChecked()) item += QStringLiteral(" (x)");
        items << item;
    }
    return items;
}

Document* AppTest::OpenBeam(const std::vector<std::uint8_t>& bytes)
{
    // The counter gives each call a new name, beam1.stv, then beam2.stv, so that a second beam is
    // not taken for one already open.
    const QString path = m_beamFolder.filePath(QStringLiteral("beam%1.stv").arg(++m_beamFiles));
    WriteFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    if (Window()->OpenDocumentFile(path) == nullptr) return nullptr;
    Activate();
    return ActiveDocument();
}

void AppTest::SetUp()
{
    // Cleared before Start, so the program cannot read settings left by an earlier test.
    QSettings().clear();
    if (m_startInSetUp) Start();
}

void AppTest::TearDown()
{
    // Cancelled first, so that a leftover answer cannot respond to a window that appears during
    // closing.
    EXPECT_EQ(CancelPendingAnswers(), 0) << "an expected dialog or message box never came";
    if (m_app) {
        // The modified marks must be gone before close, or a question about saving could block the
        // teardown with nothing left to answer it.
        DiscardChanges();
        if (Window() != nullptr) Window()->close();
        Settle();
        m_app.reset();
    }
    Settle();
    // The next test starts with the Default units, as a fresh program does.
    SetShownUnits(UnitSystem());
}

void AppTest::Start(const QStringList& arguments)
{
    m_app = std::make_unique<Application>();
    ASSERT_TRUE(m_app->InitInstance(arguments));
    // A start that leaves the window hidden has nothing to activate, and waiting for it would
    // fail.
    if (Window()->isVisible()) {
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    }
}

BeamWindow* AppTest::NewBeam(const QString& length)
{
    // Armed before the command, which does not return until the dialog is done. The length goes
    // into the field with id 1000.
    WhenModal<CreateBeamDialog>([length](CreateBeamDialog* dialog) { FillAndAccept(dialog, {{1000, length}}); });
    Command(ID_FILE_NEW);
    Activate();
    return Active();
}

void AppTest::Activate()
{
    Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
}

void AppTest::Command(int id)
{
    QAction* action = Window()->Action(id);
    ASSERT_NE(action, nullptr) << "no command " << id;
    action->trigger();
}

void AppTest::Settle()
{
    for (int i = 0; i < 3; ++i) {
        // processEvents alone leaves deferred deletions waiting, so they are sent explicitly;
        // three rounds catch events and deletions that earlier rounds cause.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

QPoint AppTest::CenterOf(const ObjectCast* object)
{
    View* view = Active()->GetView();
    const CRect rect = view->RectangleOf(object);
    // An empty rectangle records a failure but does not stop the test; a point is still returned.
    EXPECT_FALSE(rect.IsRectEmpty()) << "the object was not drawn";
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void AppTest::Click(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(Active()->GetView()->viewport(), button, Qt::NoModifier, point);
}

void AppTest::DoubleClick(QPoint point)
{
    QWidget* viewport = Active()->GetView()->viewport();
    // A single click goes first, so the view has handled a click at the point when the double
    // click arrives.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
}

void AppTest::DiscardChanges()
{
    for (OpenDocument* document : m_app->Template().Documents()) document->GetDocument()->SetModified(false);
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // The file is closed, and its data flushed, when it leaves scope, so callers can open the path
    // at once.
    file.write(bytes);
    return path;
}

QString ExamplePath()
{
    return QStringLiteral(STAVON_SOURCE_DIR "/examples/example.stv");
}

}  // namespace stavon::testing
