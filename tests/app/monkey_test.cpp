// A seeded random user: clicks, double clicks, right clicks, drags, commands (the create
// commands of all nine kinds, undo and redo among them), keys and dialog answers on a few
// beam windows; in a second run it also edits load cases and combinations in their dialogs
// (generators included), puts loads into other cases and switches the shown result set in
// the tool bar's box. The same seed gives the same run. After every step the beams obey their
// rules, checked here independently of the document's own guard; at the end each beam's
// file reads back to the same beam, and the default run has created, edited and moved
// objects of every kind and undone and redone steps.
//
//   STAVON_MONKEY_SEED    the seed (default 1)
//   STAVON_MONKEY_EVENTS  how many events (default 2000)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <QDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/combinationsdialog.h"
#include "app/createbeamdialog.h"
#include "app/generatecombinationsdialog.h"
#include "app/loadcasesdialog.h"
#include "app/resultsetbox.h"
#include "app/tablecells.h"
#include "app/opendocument.h"
#include "app/documenttemplate.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/kinddescription.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "tests/app/apptesting.h"
#include "view/commandids.h"

namespace stavon {
namespace {

using testing::AppTest;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 10);
}

// The rules a beam made through the window keeps, for each of the nine kinds by its own
// class: every number finite; every position inside the beam; loads of non-negative length
// ending inside it; no two supports (spring supports included) closer than 1e-6 m; hinges
// at least 1e-6 m from both ends and from one another, and not within 1e-6 m of a fixed
// support, a spring support with rotational stiffness or a point moment; spring supports
// with stiffnesses of 0 or more, not both 0. Empty when they hold, else what breaks them.
// A beam without a positive length has no inside: its positions are not held to one.
std::string BrokenRules(const Document& document)
{
    std::ostringstream problems;
    const double length = document.BeamLength();
    const bool hasInside = length > 0.0;
    const auto inside = [&](double from, double to) { return !hasInside || (from >= 0.0 && from <= to && to <= length); };
    std::vector<double> supports;
    std::vector<double> hinges;
    std::vector<double> noHinge;  // places a hinge may not share
    for (const auto& entry : document.Objects()) {
        if (!entry) continue;
        const std::string_view name = entry->ClassName();
        std::vector<double> numbers;
        double place = 0.0;
        double farEnd = 0.0;
        if (const auto* o = dynamic_cast<const SpringSupport*>(entry.get())) {
            numbers = {o->Position(), o->Stiffness(), o->RotationalStiffness()};
            place = farEnd = o->Position();
            supports.push_back(place);
            if (!(o->Stiffness() >= 0.0 && o->RotationalStiffness() >= 0.0 &&
                  (o->Stiffness() > 0.0 || o->RotationalStiffness() > 0.0))) {
                problems << "spring at " << place << " of stiffnesses " << o->Stiffness() << ", " << o->RotationalStiffness() << "; ";
            }
            if (o->RotationalStiffness() != 0.0) noHinge.push_back(place);
        } else if (name == "FixedSupport" || name == "HingedSupport" || name == "RollerSupport") {
            place = farEnd = static_cast<const SupportCast&>(*entry).Position();
            numbers = {place};
            supports.push_back(place);
            if (name == "FixedSupport") noHinge.push_back(place);
        } else if (const auto* o = dynamic_cast<const Hinge*>(entry.get())) {
            place = farEnd = o->Position();
            numbers = {place};
            if (hasInside && !(place >= 1e-6 && length - place >= 1e-6)) problems << "hinge at " << place << " at an end; ";
            hinges.push_back(place);
        } else if (const auto* o = dynamic_cast<const VaryingDistributedLoad*>(entry.get())) {
            numbers = {o->Position(), o->Length(), o->StartValue(), o->EndValue()};
            place = o->Position();
            farEnd = o->Position() + o->Length();
        } else if (const auto* o = dynamic_cast<const LinearDistributedLoad*>(entry.get())) {
            numbers = {o->Position(), o->Length(), o->Value()};
            place = o->Position();
            farEnd = o->Position() + o->Length();
        } else if (name == "PointLoad" || name == "PointMoment") {
            const auto& o = static_cast<const LoadCast&>(*entry);
            numbers = {o.Position(), o.Value()};
            place = farEnd = o.Position();
            if (name == "PointMoment") noHinge.push_back(place);
        } else {
            problems << "an object of an unknown kind " << name << "; ";
            continue;
        }
        if (!std::all_of(numbers.begin(), numbers.end(), [](double v) { return std::isfinite(v); })) {
            problems << name << " with a number that is not finite; ";
        }
        if (!inside(place, farEnd)) problems << name << " from " << place << " to " << farEnd << " outside; ";
    }
    const auto near = [](const std::vector<double>& places, double x, bool skipSelf) {
        int count = 0;
        for (double other : places) {
            if (std::fabs(other - x) < 1e-6) ++count;
        }
        return count > (skipSelf ? 1 : 0);
    };
    for (double x : supports) {
        if (near(supports, x, true)) problems << "two supports at " << x << "; ";
    }
    for (double x : hinges) {
        if (near(hinges, x, true)) problems << "two hinges at " << x << "; ";
        if (near(noHinge, x, false)) problems << "a hinge at " << x << " on what holds a moment; ";
    }
    return problems.str();
}

// The rules of the load cases and combinations, checked on their own: at least one case,
// every case name non-empty and once, no permanent case patterned; every combination name
// non-empty and once, every factor finite and of a case of the beam; every load in a case
// of the beam.
std::string BrokenCaseRules(const Document& document)
{
    std::ostringstream problems;
    const auto& cases = document.Cases();
    if (cases.empty()) problems << "no case; ";
    std::set<std::string> names;
    std::set<int> ids;
    for (const LoadCase& c : cases) {
        if (c.name.empty() || !names.insert(c.name).second) problems << "case name \"" << c.name << "\"; ";
        if (c.action == CaseAction::Permanent && c.pattern) problems << "patterned permanent " << c.name << "; ";
        ids.insert(c.id);
    }
    names.clear();
    for (const Combination& combination : document.Combinations()) {
        if (combination.name.empty() || !names.insert(combination.name).second) {
            problems << "combination name \"" << combination.name << "\"; ";
        }
        for (const auto& [id, factor] : combination.factors) {
            if (!std::isfinite(factor) || ids.count(id) == 0) problems << "factor of " << combination.name << "; ";
        }
    }
    for (std::size_t i = 0; i < document.Objects().size(); ++i) {
        const int id = document.CaseOfObject(i);
        if (id >= 0 && ids.count(id) == 0) problems << "a load in no case; ";
    }
    return problems.str();
}

class Monkey : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        seed = FromEnvironment("STAVON_MONKEY_SEED", 1);
        events = FromEnvironment("STAVON_MONKEY_EVENTS", 2000);
        random.seed(seed);
        answers.seed(seed * 7919 + 1);
        caseSteps.seed(seed * 104729 + 5);
        answerer.setInterval(1);
        QObject::connect(&answerer, &QTimer::timeout, [this] { AnswerWhatIsModal(); });
        answerer.start();
    }

    void TearDown() override
    {
        answerer.stop();
        AppTest::TearDown();
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    int Answer(int count) { return std::uniform_int_distribution<int>(0, count - 1)(answers); }
    // Every choice about load cases draws from its own sequence, so that the other steps and
    // answers keep theirs.
    int CaseAnswer(int count) { return std::uniform_int_distribution<int>(0, count - 1)(caseSteps); }

    // A field text as a user might type it: mostly numbers near the beam, sometimes
    // nonsense, an empty field or numbers far out.
    QString RandomText(double length) { return RandomText(length, answers); }
    QString RandomText(double length, std::mt19937_64& from)
    {
        const auto pick = [&from](int count) { return std::uniform_int_distribution<int>(0, count - 1)(from); };
        std::uniform_real_distribution<double> near(-0.1 * length, 1.1 * length);
        switch (pick(12)) {
        case 0: return QString();
        case 1: return QStringLiteral("abc");
        case 2: return QStringLiteral("1e400");
        case 3: return QStringLiteral("nan");
        case 4: return QStringLiteral("-0");
        case 5: return QString::number(length, 'g', 17);
        case 6: return QString::number(pick(int(length) + 1));
        case 7: return QString::number(std::uniform_real_distribution<double>(-1e6, 1e6)(from), 'g', 8);
        default: return QString::number(near(from), 'g', pick(2) == 0 ? 3 : 17);
        }
    }

    double ActiveLength() const
    {
        if (Window()->ActiveBeamWindow() == nullptr) return 10.0;
        return Window()->ActiveBeamWindow()->GetDocument()->BeamLength();
    }

    // Answers the widget that is modal now, later in the event loop (an answer may open
    // another modal widget, which this timer must see too).
    void AnswerWhatIsModal()
    {
        if (answering) return;
        QWidget* modal = QApplication::activePopupWidget();
        if (modal == nullptr) modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        answering = true;
        QPointer<QWidget> target(modal);
        // The timer, not the modal widget, carries the call: a call for a widget deleted
        // meanwhile would be dropped and leave answering set for ever.
        QMetaObject::invokeMethod(
            &answerer,
            [this, target] {
                answering = false;
                if (target && target->isVisible()) AnswerNow(target);
            },
            Qt::QueuedConnection);
    }

    void AnswerNow(QWidget* modal)
    {
        // A case dialog's answer may wait in a message box or a generator; the timer's next
        // look at the dialog waits until that answer is done, as a person's would.
        const bool caseDialog = qobject_cast<LoadCasesDialog*>(modal) != nullptr || qobject_cast<CombinationsDialog*>(modal) != nullptr;
        if (caseDialog && answeringCaseDialog) return;
        ++answered;
        if (auto* menu = qobject_cast<QMenu*>(modal)) {
            QList<QAction*> enabled;
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled()) enabled << action;
            }
            QAction* chosen = enabled.isEmpty() || Answer(5) == 0 ? nullptr : enabled[Answer(int(enabled.size()))];
            menu->close();
            if (chosen != nullptr) chosen->trigger();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.isEmpty()) {
                box->reject();
            } else {
                // The questions and refusals of the case dialogs are case answers too.
                QWidget* owner = box->parentWidget();
                const bool aboutCases = qobject_cast<LoadCasesDialog*>(owner) != nullptr ||
                                        qobject_cast<CombinationsDialog*>(owner) != nullptr ||
                                        qobject_cast<GenerateCombinationsDialog*>(owner) != nullptr;
                const int count = int(buttons.size());
                buttons[aboutCases ? CaseAnswer(count) : Answer(count)]->click();
            }
            return;
        }
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (files->acceptMode() == QFileDialog::AcceptSave && Answer(2) == 0) {
                files->selectFile(folder.filePath(QStringLiteral("beam%1.stv").arg(Answer(3))));
                QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
            } else {
                files->reject();
            }
            return;
        }
        if (auto* dialog = qobject_cast<CDialog*>(modal)) {
            const bool creatingBeam = qobject_cast<CreateBeamDialog*>(dialog) != nullptr;
            if (creatingBeam && mustCreate) {
                testing::FillAndAccept(dialog, {{1000, QString::number(1 + Answer(20))}});
                return;
            }
            const double length = creatingBeam ? 10.0 : ActiveLength();
            // Often one field is changed, as a person corrects one number; else any of them.
            const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
            if (!fields.isEmpty() && Answer(2) == 0) {
                fields[Answer(int(fields.size()))]->setText(RandomText(length));
            } else {
                for (QLineEdit* field : fields) {
                    if (Answer(3) != 0) field->setText(RandomText(length));
                }
            }
            if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("loadCase")); box != nullptr && CaseAnswer(2) == 0) {
                box->setCurrentIndex(CaseAnswer(box->count()));
            }
            const QList<QRadioButton*> radios = dialog->findChildren<QRadioButton*>();
            if (!radios.isEmpty() && Answer(2) == 0) radios[Answer(int(radios.size()))]->click();
            if (Answer(4) == 0) dialog->reject();
            else dialog->accept();
            return;
        }
        if (auto* dialog = qobject_cast<LoadCasesDialog*>(modal)) {
            AnswerLoadCases(dialog);
            return;
        }
        if (auto* dialog = qobject_cast<CombinationsDialog*>(modal)) {
            AnswerCombinations(dialog);
            return;
        }
        if (auto* dialog = qobject_cast<GenerateCombinationsDialog*>(modal)) {
            for (QLineEdit* field : dialog->Psi0Fields()) {
                if (CaseAnswer(3) == 0) field->setText(CaseAnswer(2) == 0 ? RandomText(1.0, caseSteps) : QStringLiteral("0,6"));
            }
            if (dialog->LiveBox() != nullptr && dialog->LiveBox()->count() > 0) {
                dialog->LiveBox()->setCurrentIndex(CaseAnswer(dialog->LiveBox()->count()));
            }
            if (CaseAnswer(5) == 0) dialog->reject();
            else dialog->accept();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            return;
        }
        modal->close();
    }

    // A name as a user might type it: mostly one of a few (so that some repeat), sometimes
    // empty or blank.
    QString RandomName()
    {
        static const char* const names[] = {"G", "Q", "W", "S", "Case 1", "ULS", "SLS Q", "", " "};
        return QString::fromUtf8(names[CaseAnswer(int(std::size(names)))]);
    }

    // One or a few edits in the Load Cases dialog, then OK (refused ones leave it open for
    // the next answer) or Cancel.
    void AnswerLoadCases(LoadCasesDialog* dialog)
    {
        const QScopedValueRollback<bool> busy(answeringCaseDialog, true);
        QTableWidget* table = dialog->Table();
        for (int edits = 1 + CaseAnswer(3); edits > 0; --edits) {
            // An editor a refusal or Add opened takes its text now, not when the focus moves.
            CommitOpenEditor(table);
            const int row = table->rowCount() > 0 ? CaseAnswer(table->rowCount()) : -1;
            if (row >= 0) table->setCurrentCell(row, 0);
            switch (CaseAnswer(6)) {
            case 0: dialog->AddButton()->click(); break;
            case 1: if (dialog->DeleteButton()->isEnabled()) dialog->DeleteButton()->click(); break;
            case 2: if (dialog->UpButton()->isEnabled()) dialog->UpButton()->click(); break;
            case 3: if (row >= 0) table->item(row, LoadCasesDialog::NameColumn)->setText(RandomName()); break;
            case 4:
                if (row >= 0) {
                    auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, LoadCasesDialog::ActionColumn));
                    box->setCurrentIndex(CaseAnswer(2));
                }
                break;
            default:
                if (row >= 0) {
                    QTableWidgetItem* item = table->item(row, LoadCasesDialog::PatternColumn);
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                }
                break;
            }
        }
        if (CaseAnswer(4) == 0) dialog->reject();
        else dialog->accept();
    }

    // The same for the Combinations dialog: rows added, deleted, moved, renamed, their state
    // and factors typed, the generators asked.
    void AnswerCombinations(CombinationsDialog* dialog)
    {
        const QScopedValueRollback<bool> busy(answeringCaseDialog, true);
        QTableWidget* table = dialog->Table();
        const int edits = 1 + CaseAnswer(3);
        for (int i = 0; i < edits; ++i) {
            CommitOpenEditor(table);
            const int row = table->rowCount() > 0 ? CaseAnswer(table->rowCount()) : -1;
            if (row >= 0) table->setCurrentCell(row, 0);
            switch (CaseAnswer(8)) {
            case 0: dialog->AddButton()->click(); break;
            case 1: if (dialog->DeleteButton()->isEnabled()) dialog->DeleteButton()->click(); break;
            case 2: if (dialog->DownButton()->isEnabled()) dialog->DownButton()->click(); break;
            case 3: if (row >= 0) table->item(row, CombinationsDialog::NameColumn)->setText(RandomName()); break;
            case 4:
                if (row >= 0) {
                    auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, CombinationsDialog::StateColumn));
                    box->setCurrentIndex(CaseAnswer(2));
                }
                break;
            case 5:
                // A generator opens its own modal dialog, answered by the timer within.
                (CaseAnswer(2) == 0 ? dialog->EurocodeButton() : dialog->AsceButton())->click();
                break;
            default:
                if (row >= 0 && table->columnCount() > CombinationsDialog::FirstFactorColumn) {
                    const int column =
                        CombinationsDialog::FirstFactorColumn + CaseAnswer(table->columnCount() - CombinationsDialog::FirstFactorColumn);
                    table->item(row, column)->setText(CaseAnswer(2) == 0 ? RandomText(2.0, caseSteps) : QStringLiteral("1,35"));
                }
                break;
            }
        }
        if (CaseAnswer(4) == 0) dialog->reject();
        else dialog->accept();
    }

    // One random thing a user does.
    void Step()
    {
        if (Window()->BeamWindows().empty()) {
            mustCreate = true;
            Command(ID_FILE_NEW);
            mustCreate = false;
            return;
        }
        Window()->activateWindow();
        BeamWindow* window = Active();
        if (window == nullptr) {
            Window()->MdiArea()->setActiveSubWindow(Window()->BeamWindows().front());
            window = Active();
            if (window == nullptr) return;
        }
        QWidget* viewport = window->GetView()->viewport();
        const QRect area = viewport->rect();
        const auto anywhere = [&] {
            return QPoint(Pick(std::max(1, area.width())), Pick(std::max(1, area.height())));
        };
        // Somewhere on an object, when there is one, else anywhere.
        const auto onAnObject = [&] {
            const auto& objects = window->GetDocument()->Objects();
            if (objects.empty()) return anywhere();
            const ObjectCast* object = objects[Pick(int(objects.size()))].get();
            if (object == nullptr) return anywhere();
            const CRect rect = window->GetView()->RectangleOf(object);
            if (rect.IsRectEmpty()) return anywhere();
            return QPoint(rect.left + Pick(std::max(1, int(rect.right - rect.left))),
                          rect.top + Pick(std::max(1, int(rect.bottom - rect.top))));
        };
        static const int commands[] = {
            ID_FILE_NEW,          ID_FILE_CLOSE,         ID_FILE_SAVE,         ID_FILE_SAVE_AS,
            ID_FILE_MRU_FILE1,    ID_FILE_MRU_FILE1 + 1, ID_EDIT_PROPERTIES,   ID_EDIT_DELETE,
            ID_CREATE_FIXED,      ID_CREATE_HINGED,      ID_CREATE_ROLLER,     ID_CREATE_POINT_LOAD,
            ID_CREATE_DISTRIBUTED_LOAD, ID_CREATE_SPRING, ID_CREATE_HINGE,     ID_CREATE_VARYING_LOAD,
            ID_CREATE_POINT_MOMENT, ID_EDIT_UNDO,        ID_EDIT_REDO,         ID_EDIT_UNDO,
            ID_EDIT_BEAM_LENGTH,  ID_VIEW_BEAM,          ID_VIEW_SHEAR,        ID_VIEW_MOMENT,
            ID_VIEW_DISPLACEMENT, ID_VIEW_VALUES,        ID_WINDOW_NEW,        ID_WINDOW_CASCADE,
            ID_WINDOW_TILE_HORZ,  ID_WINDOW_ARRANGE,     ID_APP_ABOUT_BOX,
        };
        static const QKeyCombination keys[] = {
            QKeyCombination(Qt::Key_Delete), Qt::ALT | Qt::Key_X, Qt::ALT | Qt::Key_N, Qt::ALT | Qt::Key_R,
            Qt::ALT | Qt::Key_P,             Qt::ALT | Qt::Key_L, QKeyCombination(Qt::Key_Menu),
            Qt::SHIFT | Qt::Key_F10,         QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_A),
            Qt::ALT | Qt::Key_S,             Qt::ALT | Qt::Key_G, Qt::ALT | Qt::Key_T, Qt::ALT | Qt::Key_M,
            QKeyCombination(Qt::Key_Left),   QKeyCombination(Qt::Key_Right), Qt::SHIFT | Qt::Key_Right,
            QKeyCombination(Qt::Key_Tab),    Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_Z,
            Qt::CTRL | Qt::Key_Y,
        };
        // Before one step in caseStepsEvery a step with load cases, drawn from its own
        // sequence, so that the other steps keep theirs.
        if (caseStepsEvery > 0 && std::uniform_int_distribution<int>(0, caseStepsEvery - 1)(caseSteps) == 0) {
            CaseStep();
            Settle();
        }
        switch (Pick(13)) {
        case 0: QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, anywhere()); break;
        case 1: QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, onAnObject()); break;
        case 2: {
            const QPoint at = Pick(2) == 0 ? onAnObject() : anywhere();
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 3: QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, Pick(2) == 0 ? onAnObject() : anywhere()); break;
        case 4:
        case 5: {
            int id = commands[Pick(int(std::size(commands)))];
            // A few windows are enough; more only make the run slower.
            if ((id == ID_FILE_NEW || id == ID_WINDOW_NEW) && Window()->BeamWindows().size() >= 4) id = ID_FILE_CLOSE;
            const int undoRedo = id == ID_EDIT_UNDO ? -1 : id == ID_EDIT_REDO ? 1 : 0;
            const QPointer<QUndoStack> stack = Window()->ActiveDocument()->UndoStack();
            const int index = stack->index();
            Command(id);
            NoteUndoRedo(stack, index, undoRedo);
            break;
        }
        case 6:
        case 7: {
            const QKeyCombination key = keys[Pick(int(std::size(keys)))];
            const int undoRedo = key == (Qt::CTRL | Qt::Key_Z) ? -1 : key == (Qt::CTRL | Qt::Key_Y) ? 1 : 0;
            const QPointer<QUndoStack> stack = Window()->ActiveDocument()->UndoStack();
            const int index = stack->index();
            QTest::keyClick(window->GetView(), key.key(), key.keyboardModifiers());
            NoteUndoRedo(stack, index, undoRedo);
            break;
        }
        case 11:
        case 12: {
            // Editing an object: select it and double-click it.
            const QPoint at = onAnObject();
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 9:
        case 10: {
            // A drag: select an object, press on it again, move in a few steps (sometimes
            // with Shift, sometimes far outside the picture), then release or Esc.
            const QPoint from = onAnObject();
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
            const int steps = 1 + Pick(6);
            QPoint at = from;
            for (int i = 0; i < steps; ++i) {
                at = QPoint(Pick(3 * std::max(1, area.width())) - area.width(), from.y());
                const bool free = Pick(3) == 0;
                QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                 free ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
            }
            if (Pick(5) == 0) QTest::keyClick(window->GetView(), Qt::Key_Escape);
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        default: {
            const std::vector<BeamWindow*> windows = Window()->BeamWindows();
            Window()->MdiArea()->setActiveSubWindow(windows[Pick(int(windows.size()))]);
            break;
        }
        }
    }

    void Run();

    // A step with load cases: one of the two dialogs, or another result set shown.
    void CaseStep()
    {
        switch (std::uniform_int_distribution<int>(0, 2)(caseSteps)) {
        case 0: Command(ID_EDIT_LOAD_CASES); break;
        case 1: Command(ID_EDIT_COMBINATIONS); break;
        default: {
            // Chosen in the tool bar's box as a user does.
            ResultSetBox* box = Window()->ResultSets();
            if (box->count() > 0) {
                const int index = std::uniform_int_distribution<int>(0, box->count() - 1)(caseSteps);
                box->setCurrentIndex(index);
                emit box->activated(index);
            }
            break;
        }
        }
    }

    // After an undo (direction -1) or a redo (1) of the stack that was at index: whether it
    // moved that way.
    void NoteUndoRedo(const QPointer<QUndoStack>& stack, int index, int direction)
    {
        if (stack.isNull() || direction == 0) return;
        if (direction < 0 && stack->index() < index) undone = true;
        if (direction > 0 && stack->index() > index) redone = true;
    }

    std::uint64_t seed = 1;
    std::uint64_t events = 2000;
    std::mt19937_64 random;   // the user's actions
    std::mt19937_64 answers;  // the user's answers in dialogs
    std::mt19937_64 caseSteps;  // the user's steps with load cases
    QTimer answerer;
    bool answering = false;
    bool answeringCaseDialog = false;
    bool mustCreate = false;
    long answered = 0;
    bool undone = false;
    bool redone = false;
    int caseStepsEvery = 0;        // 0: no steps with load cases
    std::set<std::string> steps;   // the names of the steps the run made
    bool shownOther = false;       // a result set other than the first case was shown
    bool loadInOtherCase = false;  // a load stood in a case other than the first
    QTemporaryDir folder;
};

// Runs the monkey for its events on two new beams (one in two windows): every beam keeps its
// rules after every event, and at the end each file reads back to the same beam. The names of
// the steps the runs made are in steps.
void Monkey::Run()
{
    mustCreate = true;
    Command(ID_FILE_NEW);
    Command(ID_FILE_NEW);
    mustCreate = false;
    Command(ID_WINDOW_NEW);
    Settle();

    for (std::uint64_t event = 0; event < events; ++event) {
        Step();
        Settle();
        for (OpenDocument* open : m_app->Template().Documents()) {
            const std::string broken = BrokenRules(*open->GetDocument()) + BrokenCaseRules(*open->GetDocument());
            ASSERT_EQ(broken, "") << "after event " << event;
            QUndoStack* stack = open->UndoStack();
            if (stack->index() > 0) steps.insert(stack->text(stack->index() - 1).toStdString());
            const Document& document = *open->GetDocument();
            if (!(document.ShownResult() == ResultChoice{})) shownOther = true;
            for (std::size_t i = 0; i < document.Objects().size(); ++i) {
                if (document.CaseIndexOfObject(i) > 0) loadInOtherCase = true;
            }
        }
        ASSERT_TRUE(Window()->isVisible()) << "after event " << event;
    }
    EXPECT_GT(answered, 0);

    for (OpenDocument* open : m_app->Template().Documents()) {
        Document* document = open->GetDocument();
        std::vector<std::uint8_t> first;
        std::string error;
        ASSERT_TRUE(document->SaveToBytes(&first, &error)) << error;
        Document reread;
        ASSERT_TRUE(reread.LoadFromBytes(first, &error)) << error;
        std::vector<std::uint8_t> second;
        ASSERT_TRUE(reread.SaveToBytes(&second, &error)) << error;
        EXPECT_EQ(first, second);
        EXPECT_EQ(BrokenRules(reread), "");
        EXPECT_EQ(BrokenCaseRules(reread), "");
    }
    answerer.stop();
}

TEST_F(Monkey, RandomUseKeepsEveryBeamInItsRulesAndItsFileReadsBackTheSame)
{
    SCOPED_TRACE("STAVON_MONKEY_SEED=" + std::to_string(seed) + " STAVON_MONKEY_EVENTS=" + std::to_string(events));
    Run();
    // The default run (seed 1, 2000 events) does all a user can do: it creates, edits and
    // moves objects of every kind, and undoes and redoes steps. (Other runs report nothing
    // of what they left out: a shorter or another run may miss a rare edit.)
    if (seed == 1 && events == 2000) {
        std::string missing;
        for (const KindDescription* kind : AllKinds()) {
            for (const char* verb : {"Create ", "Edit ", "Move "}) {
                const std::string step = verb + std::string(kind->title);
                if (steps.count(step) == 0) missing += step + "; ";
            }
        }
        EXPECT_EQ(missing, "");
        EXPECT_TRUE(undone);
        EXPECT_TRUE(redone);
    }
}

// The same user who also works with load cases: before one step in four it edits the cases
// or the combinations in their dialogs or shows another result set (drawn from a sequence of
// its own), and it answers the load dialogs' Load case box.
TEST_F(Monkey, RandomUseWithLoadCasesKeepsTheCasesInTheirRules)
{
    SCOPED_TRACE("STAVON_MONKEY_SEED=" + std::to_string(seed) + " STAVON_MONKEY_EVENTS=" + std::to_string(events));
    caseStepsEvery = 4;
    if (std::getenv("STAVON_MONKEY_EVENTS") == nullptr) events = 1000;
    Run();
    // The default run (seed 1, 1000 events) edits both lists, shows another result set and
    // puts loads into other cases, through the dialogs and the undo steps.
    if (seed == 1 && events == 1000) {
        std::string missing;
        for (const char* step : {"Edit Load Cases", "Edit Combinations"}) {
            if (steps.count(step) == 0) missing += step + std::string("; ");
        }
        EXPECT_EQ(missing, "");
        EXPECT_TRUE(shownOther);
        EXPECT_TRUE(loadInOtherCase);
    }
}

}  // namespace
}  // namespace stavon
