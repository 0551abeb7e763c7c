/*
 * Turns mouse and key events of one view, and the create, edit, delete and display commands, into
 * changes of the view's document. Events arrive through an event filter; a press selects, and a
 * press on the object already selected starts a drag whose moves go into the document as they
 * happen. Commands ask a dialog for values, build a new object and offer it to the document, which
 * may refuse it. Objects are not altered in place: an edit or a move hands the document a
 * replacement, so pointers to the old object must not be used afterwards. The edit commands note
 * the document's revision first and end in FinishEdit, which compares it to decide whether the
 * views still need a repaint.
 */
#include "view/vieweditor.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QString>
#include <QToolTip>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/loadcast.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "view/commandids.h"
#include "view/objectdialogs.h"
#include "view/view.h"

namespace stavon {

namespace {

// Why a later object cannot stand where the user put it, in words.
const char* PlacementMessage(ObjectKind kind, PlacementProblem problem)
{
    // The last return of a case serves the kinds not named before it. For OccupiedPlace, a hinge
    // gets its own text and anything else is told about a support.
    switch (problem) {
    case PlacementProblem::OutsideBeam:
        if (kind == ObjectKind::Hinge) return "A hinge must stand inside the beam, not at an end.";
        if (kind == ObjectKind::PointMoment) return "Point moment not in beam range.";
        if (kind == ObjectKind::VaryingDistributedLoad) return "Varying distributed load not in beam range.";
        return "Support position not in beam range.";
    case PlacementProblem::OccupiedPlace:
        if (kind == ObjectKind::Hinge) return "There is a hinge at this place already.";
        return "There is a support at this place already.";
    case PlacementProblem::HingeConflict:
        if (kind == ObjectKind::Hinge) {
            return "A hinge cannot stand on a fixed support, on a spring support with rotational stiffness or on a "
                   "point moment.";
        }
        if (kind == ObjectKind::PointMoment) return "A point moment cannot stand on a hinge.";
        return "A spring support with rotational stiffness cannot stand on a hinge.";
    case PlacementProblem::InvalidValue:
        return "A spring support needs finite stiffnesses of 0 or more, not both 0.";
    case PlacementProblem::None: break;
    }
    return "";
}

// Whether a position lies on a beam of length length (m); both ends count.
bool InBeam(double position, double length)
{
    // A NaN position fails both comparisons and so counts as off the beam.
    return position >= 0.0 && position <= length;
}

// A distributed load's end is held within this many pixels of it.
constexpr int kEndGrip = 4;
// A drag starts once the mouse has moved this many pixels from the press: a click on the
// selected object does not move it.
constexpr int kDragStart = 3;

// "4.5" with as many decimals as the grid needs (one more when free).
QString PositionText(double position, double step, bool free)
{
    // A step of 0.5 gives -log10 = 0.301, rounded up to 1 decimal; a step of 10 gives -1, held at
    // 0. The 1e-9 keeps a step such as 0.01 at 2 decimals when its logarithm comes out a hair
    // above 2. Without a usable step there are 3.
    int decimals = step > 0.0 ? std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))) : 3;
    if (free) ++decimals;
    return QString::number(position, 'f', std::min(decimals, 9));
}

}  // namespace

// The view becomes the QObject parent and so deletes this editor. The menu has no parent and
// belongs to the editor's unique_ptr.
ViewEditor::ViewEditor(View* view, ObjectDialogs* dialogs)
    : QObject(view), m_view(view), m_dialogs(dialogs), m_contextMenu(std::make_unique<QMenu>())
{
    struct Item {
        int id;
        const char* text;
        void (ViewEditor::*handler)();
    };
    // An entry with null text becomes a separator. The part after the tab is only shown beside the
    // entry; no shortcut is set on these actions here.
    static constexpr Item kItems[] = {
        {ID_CREATE_FIXED, "&Fixed Support\tAlt+X", &ViewEditor::OnCreateFixed},
        {ID_CREATE_HINGED, "&Hinged Support\tAlt+N", &ViewEditor::OnCreateHinged},
        {ID_CREATE_ROLLER, "&Roller Support\tAlt+R", &ViewEditor::OnCreateRoller},
        {ID_CREATE_SPRING, "&Spring Support\tAlt+S", &ViewEditor::OnCreateSpring},
        {ID_CREATE_HINGE, "Hin&ge\tAlt+G", &ViewEditor::OnCreateHinge},
        {0, nullptr, nullptr},
        {ID_CREATE_POINT_LOAD, "&Point Load\tAlt+P", &ViewEditor::OnCreatePointLoad},
        {ID_CREATE_DISTRIBUTED_LOAD, "&Distributed Load\tAlt+L", &ViewEditor::OnCreateDistributedLoad},
        {ID_CREATE_VARYING_LOAD, "&Varying Load\tAlt+T", &ViewEditor::OnCreateVaryingLoad},
        {ID_CREATE_POINT_MOMENT, "Point &Moment\tAlt+M", &ViewEditor::OnCreatePointMoment},
        {0, nullptr, nullptr},
        {ID_EDIT_DELETE, "&Delete\tDel", &ViewEditor::OnEditDelete},
    };
    for (const Item& item : kItems) {
        if (item.text == nullptr) {
            m_contextMenu->addSeparator();
            continue;
        }
        QAction* action = m_contextMenu->addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
        connect(action, &QAction::triggered, this, item.handler);
        // Kept so that OnRButtonDown can enable or disable this one entry each time the menu
        // opens.
        if (item.id == ID_EDIT_DELETE) m_contextDelete = action;
    }
    // Two filters are needed: mouse events go to the viewport, key presses to the view itself.
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);
    // The cursor shows what a press would do over the selected object.
    m_view->viewport()->setMouseTracking(true);
    m_view->installEventFilter(this);
}

ViewEditor::~ViewEditor() = default;

Document* ViewEditor::GetDocument() const
{
    return m_view->GetDocument();
}

QWidget* ViewEditor::DialogOwner() const
{
    return m_view->window();
}

// Repaints without looking at the revision, for changes that do not touch the document, such as
// the display modes.
void ViewEditor::UpdateAllViews()
{
    if (Document* document = GetDocument()) document->UpdateAllViews();
    emit CommandStateChanged();
}

// revisionBefore must be read before the dialog opens. An equal revision means that nothing was
// changed, for example after a cancelled dialog or a refusal, and the repaint is then asked for
// here. The signal goes out in both cases.
void ViewEditor::FinishEdit(std::uint64_t revisionBefore)
{
    // A change of the beam has repainted every view already.
    Document* document = GetDocument();
    if (document != nullptr && document->Revision() == revisionBefore) document->UpdateAllViews();
    emit CommandStateChanged();
}

void ViewEditor::Refuse(const char* message)
{
    m_dialogs->Refuse(m_view, QString::fromLatin1(message));
}

// Only a key press that OnKeyPress used is swallowed. Mouse events are acted on and then passed
// on, so the view's own mouse handling, such as its probe line, still gets them.
bool ViewEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the stored client area: the view may be half destroyed when its client
    // area sends its last events.
    if (watched == m_viewport && (event->type() == QEvent::MouseButtonPress ||
                                  event->type() == QEvent::MouseButtonDblClick)) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) OnLButtonDown(mouse->position().toPoint());
            if (mouse->button() == Qt::RightButton) OnRButtonDown(mouse->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends an ordinary press before the double click, so the object under the mouse
            // has been selected by the time this runs.
            if (mouse->button() == Qt::LeftButton) OnLButtonDblClk(mouse->position().toPoint());
        }
    }
    if (watched == m_viewport && event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        OnMouseMove(mouse->position().toPoint(), mouse->modifiers().testFlag(Qt::ShiftModifier));
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OnLButtonUp();
    }
    // Swallowing the key here keeps Qt from also scrolling the view with the arrows or moving the
    // focus with Tab.
    if (watched == m_view && event->type() == QEvent::KeyPress && OnKeyPress(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

const ObjectCast* ViewEditor::HitTest(QPoint point)
{
    return m_view->ObjectAt(point);
}

// The first press on an object only selects it; a drag needs a second press on the same object. A
// press on empty space hands null to SetSelection, which leaves nothing to drag.
void ViewEditor::OnLButtonDown(QPoint point)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    // A press on the object already selected holds it for a drag.
    const ObjectCast* before = document->Selection();
    // This is the part of the object selected before the press, so it is used below only if the
    // press hit that same object.
    const std::optional<DragPart> part = PartAt(point);
    const std::optional<double> x = ModelX(point);
    const ObjectCast* hit = HitTest(point);
    document->SetSelection(hit);
    m_drag.reset();
    if (hit != nullptr && hit == before && part && x) {
        Drag drag;
        // The drag remembers the place in the list, not the pointer, because each move replaces
        // the object that stands there.
        drag.index = static_cast<std::size_t>(document->IndexOf(hit));
        drag.part = *part;
        // A copy of the object as it was at the press, which CancelDrag puts back.
        drag.original = hit->Clone();
        // The distance from the part to the mouse, kept through the drag so that the object does
        // not jump to the mouse. With the object at 4.0 m and a press at 4.2 m, grab is 0.2; the
        // mouse at 6.2 m then asks for 6.0 m.
        drag.grab = *x - PartPosition(*hit, *part);
        drag.press = point;
        // One key for the whole drag, so its many small replacements count as a single step.
        drag.mergeKey = NewMergeKey();
        m_drag = std::move(drag);
    }
    // This window shows the new selection at once; the others at their next repaint.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

// The counter is shared by all editors, so two windows do not hand out the same key in turn. It
// restarts at 1 after 2^30, which avoids overflow, and does not return 0, the value
// MoveSelectionBy takes as no key yet.
int ViewEditor::NewMergeKey()
{
    static int last = 0;
    last = last == 1 << 30 ? 1 : last + 1;
    return last;
}

// With the beam's left end at pixel 50 and 40 pixels per metre, picture pixel 210 gives (210 - 50)
// / 40 = 4 m. The result is not held to the beam: left of its end it is negative.
std::optional<double> ViewEditor::ModelX(QPoint point) const
{
    int x0 = 0;
    double scale = 0.0;
    if (!m_view->BeamScale(&x0, &scale)) return std::nullopt;
    return (m_view->ToPicture(point).x - x0) / scale;
}

// Looks only at the selected object, and only inside its rectangle; elsewhere there is no part to
// hold. The ends count for the two distributed loads, while other kinds are held as a whole.
std::optional<DragPart> ViewEditor::PartAt(QPoint point)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document != nullptr ? document->Selection() : nullptr;
    if (selection == nullptr) return std::nullopt;
    const CRect rect = m_view->RectangleOf(selection);
    const CPoint picture = m_view->ToPicture(point);
    if (!rect.PtInRect(picture)) return std::nullopt;
    int x0 = 0;
    double scale = 0.0;
    const bool hasEnds = selection->Kind() == ObjectKind::LinearDistributedLoad ||
                         selection->Kind() == ObjectKind::VaryingDistributedLoad;
    if (!hasEnds || !m_view->BeamScale(&x0, &scale)) {
        return DragPart::Body;
    }
    const double right = x0 + PartPosition(*selection, DragPart::RightEnd) * scale;
    const double left = x0 + PartPosition(*selection, DragPart::LeftEnd) * scale;
    // The right end is tested first and wins when both are in reach. For ends at pixels 100 and
    // 105 and the mouse at 103, the distances are 3 and 2, and the answer is RightEnd. A load of
    // length 0 is therefore held by its right end too.
    if (std::abs(picture.x - right) <= kEndGrip) return DragPart::RightEnd;
    if (std::abs(picture.x - left) <= kEndGrip) return DragPart::LeftEnd;
    return DragPart::Body;
}

void ViewEditor::UpdateCursor(QPoint point)
{
    const std::optional<DragPart> part = PartAt(point);
    if (!part) {
        m_view->viewport()->unsetCursor();
    } else {
        m_view->viewport()->setCursor(*part == DragPart::Body ? Qt::SizeAllCursor : Qt::SizeHorCursor);
    }
}

// Without a drag this only updates the cursor. In a drag it replaces the object at each change of
// place, so the diagrams show the result at once. free (Shift) leaves the grid out.
void ViewEditor::OnMouseMove(QPoint point, bool free)
{
    Document* document = GetDocument();
    if (!m_drag || document == nullptr) {
        UpdateCursor(point);
        return;
    }
    // Only the horizontal way counts, since objects move along the beam. Once started, the drag
    // goes on even when the mouse comes back within 3 pixels of the press.
    if (!m_drag->started && std::abs(point.x() - m_drag->press.x()) < kDragStart) return;
    m_drag->started = true;
    const std::optional<double> x = ModelX(point);
    // The index dates from the press and is checked against the list as it is now.
    if (m_drag->index >= document->Objects().size() || !x) return;
    const ObjectCast* current = document->Objects()[m_drag->index].get();
    if (current == nullptr) return;
    const double length = document->BeamLength();
    const double step = GridStep(length);
    // The grab distance comes off before the snap, so that the part's own position is put on the
    // grid and not the mouse's.
    const double wanted = free ? *x - m_drag->grab : SnapToGrid(*x - m_drag->grab, step);
    std::unique_ptr<ObjectCast> moved = MovedObject(*current, m_drag->part, wanted, length);
    // Mouse moves that leave the values as they are stop here, with no replacement and no repaint.
    if (moved == nullptr || SameObjectValues(*moved, *current)) return;
    // A place the rules refuse (another support's place) leaves the object where it was.
    document->ReplaceObject(current, std::move(moved), MoveName(*current, m_drag->part), m_drag->mergeKey);
    // Read again from the list, because current may have been replaced by the call above. After a
    // refusal this is the old object, and the tip shows where it still stands.
    const ObjectCast* now = document->Objects()[m_drag->index].get();
    // With a step of 0.5, a place of 4.5 reads "x = 4.5 m" on the grid and "x = 4.50 m" when free.
    m_dragText = QStringLiteral("x = %1 m").arg(PositionText(PartPosition(*now, m_drag->part), step, free));
    // Dragging an end can change both the start and the length of a distributed load, so its tip
    // gives both.
    if (now->Kind() == ObjectKind::LinearDistributedLoad || now->Kind() == ObjectKind::VaryingDistributedLoad) {
        const auto* load = static_cast<const LoadCast*>(now);
        m_dragText = QStringLiteral("x = %1 m, length %2 m")
                         .arg(PositionText(load->Position(), step, free), PositionText(load->Length(), step, free));
    }
    QToolTip::showText(m_view->viewport()->mapToGlobal(point), m_dragText, m_view->viewport());
    // Repaint now, not at the next idle moment: the diagrams follow every move.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

// Nothing is left to store at the release, as each move is already in the document. It runs at
// every left release, also without a drag, and CancelDrag uses it to clean up.
void ViewEditor::OnLButtonUp()
{
    m_drag.reset();
    m_dragText.clear();
    QToolTip::hideText();
}

// Puts the object back only if the drag had started; before that the document was not touched.
// Later mouse moves do nothing to the object until a new press, even with the button still down.
void ViewEditor::CancelDrag()
{
    Document* document = GetDocument();
    if (m_drag && m_drag->started && document != nullptr && m_drag->index < document->Objects().size()) {
        const ObjectCast* current = document->Objects()[m_drag->index].get();
        // The same merge key: the step absorbs the way back and, changing nothing, goes.
        if (current != nullptr) {
            document->ReplaceObject(current, m_drag->original->Clone(), MoveName(*current, m_drag->part),
                                    m_drag->mergeKey);
        }
    }
    OnLButtonUp();
    emit CommandStateChanged();
}

// Moves the selected object as a whole by one grid step, or by a tenth of it when fine. The place
// is not snapped: with a step of 0.5, one step right from 4.13 gives 4.63, and a fine one 4.18.
void ViewEditor::MoveSelectionBy(int direction, bool fine, bool repeat)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document != nullptr ? document->Selection() : nullptr;
    if (selection == nullptr) return;
    // A held key repeats under the same merge key and makes one step; a new press takes a new key.
    // The test for 0 covers a repeat that arrives before any key was taken.
    if (!repeat || m_keyMergeKey == 0) m_keyMergeKey = NewMergeKey();
    const double length = document->BeamLength();
    const double step = GridStep(length) / (fine ? 10.0 : 1.0);
    const double wanted = PartPosition(*selection, DragPart::Body) + direction * step;
    std::unique_ptr<ObjectCast> moved = MovedObject(*selection, DragPart::Body, wanted, length);
    if (moved != nullptr && !SameObjectValues(*moved, *selection)) {
        // The result is not looked at: a refused place leaves the object alone and brings no
        // message, unlike an edit through a dialog.
        document->ReplaceObject(selection, std::move(moved), MoveName(*selection, DragPart::Body), m_keyMergeKey);
    }
    emit CommandStateChanged();
}

// Goes round the document's list from the current selection. A negative index means no selection,
// and the walk then begins at the first object, or at the last when going backward.
void ViewEditor::SelectNext(bool backward)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const auto& objects = document->Objects();
    const long count = static_cast<long>(objects.size());
    if (count == 0) return;
    const long start = document->IndexOf(document->Selection());
    long index = start;
    // At most count steps, so a list of empty places cannot loop forever. A single object is found
    // again after one round.
    for (long tries = 0; tries < count; ++tries) {
        if (index < 0) index = backward ? count - 1 : 0;
        else index = (index + (backward ? count - 1 : 1)) % count;
        if (objects[static_cast<std::size_t>(index)]) break;
    }
    // When every place was empty, the walk ends on an empty one and the selection stays as it was.
    if (index >= 0 && objects[static_cast<std::size_t>(index)]) {
        document->SetSelection(objects[static_cast<std::size_t>(index)].get());
    }
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

// Returns true when the key was used. False lets the view handle it, so the arrows still scroll
// while nothing is selected.
bool ViewEditor::OnKeyPress(QKeyEvent* key)
{
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        if (!m_drag) return false;
        CancelDrag();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_drag || GetDocument() == nullptr || GetDocument()->Selection() == nullptr) return false;
        MoveSelectionBy(key->key() == Qt::Key_Left ? -1 : 1, shift, key->isAutoRepeat());
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab is swallowed during a drag, so that neither the selection nor the focus changes in
        // the middle of it.
        if (m_drag) return true;
        // Qt usually reports Shift+Tab as Key_Backtab; testing shift as well covers a plain
        // Key_Tab with the modifier.
        SelectNext(key->key() == Qt::Key_Backtab || shift);
        return true;
    default:
        return false;
    }
}

// A right press does not select: the menu works on the selection there already is. exec returns
// only once the menu is closed, so the chosen command has run by then.
void ViewEditor::OnRButtonDown(QPoint point)
{
    Document* document = GetDocument();
    m_contextDelete->setEnabled(document != nullptr && document->Selection() != nullptr);
    m_contextMenu->exec(m_view->viewport()->mapToGlobal(point));
}

void ViewEditor::OnLButtonDblClk(QPoint)
{
    Document* document = GetDocument();
    if (document == nullptr || document->Selection() == nullptr) return;
    EditSelection();
}

// Needs a selection. The refusal text is fixed by the caller whatever the document's reason;
// ReplaceChecked words the reason instead.
void ViewEditor::Replace(std::unique_ptr<ObjectCast> edited, const char* refusal)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document->Selection();
    const std::string name = "Edit " + KindTitle(selection->Kind());
    if (document->ReplaceObject(selection, std::move(edited), name) != PlacementProblem::None) Refuse(refusal);
}

void ViewEditor::ReplaceChecked(std::unique_ptr<ObjectCast> edited)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document->Selection();
    // Read before edited is moved away below, because the message for a refusal depends on it.
    const ObjectKind kind = edited->Kind();
    const std::string name = "Edit " + KindTitle(selection->Kind());
    const PlacementProblem problem = document->ReplaceObject(selection, std::move(edited), name);
    if (problem != PlacementProblem::None) Refuse(PlacementMessage(kind, problem));
}

// Returns true when the kind is handled here, also after a cancelled dialog, so that EditSelection
// stops; false leaves the kind to EditSelection. No range is tested here: the document's placement
// rules decide, and ReplaceChecked tells the user why.
bool ViewEditor::EditLaterObject(const ObjectCast* selection)
{
    Document* document = GetDocument();
    const std::uint64_t revision = document->Revision();
    const double length = document->BeamLength();
    switch (selection->Kind()) {
    case ObjectKind::Hinge: {
        const double old = static_cast<const Hinge*>(selection)->Position();
        double position = old;
        if (!m_dialogs->AskHinge(DialogOwner(), length, &position)) return true;
        // Confirming the dialog with the same value makes no replacement, and so no step named
        // after an edit. The other kinds compare their values in the same way.
        if (position != old) ReplaceChecked(std::make_unique<Hinge>(position));
        break;
    }
    case ObjectKind::SpringSupport: {
        const auto* spring = static_cast<const SpringSupport*>(selection);
        double position = spring->Position();
        double k = spring->Stiffness();
        double kphi = spring->RotationalStiffness();
        if (!m_dialogs->AskSpringSupport(DialogOwner(), length, &position, &k, &kphi)) return true;
        if (position != spring->Position() || k != spring->Stiffness() || kphi != spring->RotationalStiffness()) {
            ReplaceChecked(std::make_unique<SpringSupport>(position, k, kphi));
        }
        break;
    }
    case ObjectKind::PointMoment: {
        const auto* moment = static_cast<const PointMoment*>(selection);
        double position = moment->Position();
        double value = moment->Value();
        if (!m_dialogs->AskPointMoment(DialogOwner(), length, &position, &value)) return true;
        if (position != moment->Position() || value != moment->Value()) {
            ReplaceChecked(std::make_unique<PointMoment>(position, value));
        }
        break;
    }
    case ObjectKind::VaryingDistributedLoad: {
        const auto* load = static_cast<const VaryingDistributedLoad*>(selection);
        double position = load->Position();
        double loadLength = load->Length();
        double q1 = load->StartValue();
        double q2 = load->EndValue();
        if (!m_dialogs->AskVaryingLoad(DialogOwner(), length, &position, &loadLength, &q1, &q2)) return true;
        if (position != load->Position() || loadLength != load->Length() || q1 != load->StartValue() ||
            q2 != load->EndValue()) {
            ReplaceChecked(std::make_unique<VaryingDistributedLoad>(position, loadLength, q1, q2));
        }
        break;
    }
    default:
        return false;
    }
    FinishEdit(revision);
    return true;
}

// The caller must have made sure that there is a document and a selection, as OnLButtonDblClk
// does. Values are read from the selection before Replace, which may end its life.
void ViewEditor::EditSelection()
{
    Document* document = GetDocument();
    const std::uint64_t revision = document->Revision();
    const ObjectCast* selection = document->Selection();
    const double length = document->BeamLength();
    const ObjectKind kind = selection->Kind();
    if (EditLaterObject(selection)) return;

    if (kind == ObjectKind::FixedSupport) {
        const double old = static_cast<const SupportCast*>(selection)->Position();
        // leftEnd is 1 for the left end of the beam and 0 for the right. The exact comparison
        // works because a fixed support made here stands at exactly 0.0 or at the beam length.
        int leftEnd = old == 0.0 ? 1 : 0;
        if (m_dialogs->AskFixedSupport(DialogOwner(), &leftEnd)) {
            const double position = leftEnd == 1 ? 0.0 : length;
            if (position != old) Replace(std::make_unique<FixedSupport>(position), "Could not create fixed support.");
        }
        FinishEdit(revision);
        return;
    }
    if (kind == ObjectKind::HingedSupport || kind == ObjectKind::RollerSupport) {
        const bool roller = kind == ObjectKind::RollerSupport;
        const double old = static_cast<const SupportCast*>(selection)->Position();
        double position = old;
        if (!m_dialogs->AskSupportPosition(DialogOwner(), roller, &position)) return;
        // Tested before the document is asked, so the message can name the range. Nothing has
        // changed at this point, so FinishEdit is left out.
        if (!InBeam(position, length)) {
            Refuse("Support position not in beam range.");
            return;
        }
        if (position != old) {
            if (roller) Replace(std::make_unique<RollerSupport>(position), "Could not create roller support.");
            else Replace(std::make_unique<HingedSupport>(position), "Could not create hinged support.");
        }
        FinishEdit(revision);
        return;
    }
    if (kind == ObjectKind::PointLoad) {
        const auto* load = static_cast<const LoadCast*>(selection);
        double position = load->Position();
        double value = load->Value();
        if (!m_dialogs->AskPointLoad(DialogOwner(), &position, &value)) return;
        if (!InBeam(position, length)) {
            Refuse("Point load not in beam range.");
            return;
        }
        if (position != load->Position() || value != load->Value()) {
            Replace(std::make_unique<PointLoad>(position, value), "Point load not in beam range.");
        }
        FinishEdit(revision);
        return;
    }
    if (kind == ObjectKind::LinearDistributedLoad) {
        const auto* load = static_cast<const LoadCast*>(selection);
        double position = load->Position();
        double value = load->Value();
        double loadLength = load->Length();
        if (!m_dialogs->AskDistributedLoad(DialogOwner(), &position, &value, &loadLength)) return;
        // Written as a negated condition so that a NaN is refused too. On a 10 m beam, a load at 7
        // with length 3 just fits, since 7 + 3 <= 10, while length 3.5 is refused. Length 0 is
        // allowed.
        if (!(loadLength >= 0.0 && position >= 0.0 && position + loadLength <= length)) {
            Refuse("Linear distributed load not in beam range.");
            return;
        }
        if (position != load->Position() || value != load->Value() || loadLength != load->Length()) {
            Replace(std::make_unique<LinearDistributedLoad>(position, value, loadLength),
                    "Linear distributed load not in beam range.");
        }
        FinishEdit(revision);
    }
}

// Adds a new object and selects it. The address is taken before ownership passes to the document
// and is used only if the object was accepted.
void ViewEditor::Offer(std::unique_ptr<ObjectCast> object, const char* refusal)
{
    Document* document = GetDocument();
    const ObjectCast* raw = object.get();
    if (document->AddObject(std::move(object))) {
        document->SetSelection(raw);
    } else {
        Refuse(refusal);
    }
}

// Checks the placement first because AddObject only says yes or no, while CheckPlacement gives the
// reason for the message.
void ViewEditor::OfferChecked(std::unique_ptr<ObjectCast> object)
{
    Document* document = GetDocument();
    const PlacementProblem problem = document->CheckPlacement(*object, nullptr);
    if (problem != PlacementProblem::None) {
        Refuse(PlacementMessage(object->Kind(), problem));
        return;
    }
    Offer(std::move(object), "");
}

// Shared course of the create commands whose placement is explained in words. ask shows the dialog
// and returns the object, or null when cancelled; FinishEdit runs either way. ask is called before
// this returns, so the callers' lambdas may capture this.
void ViewEditor::CreateChecked(const std::function<std::unique_ptr<ObjectCast>(const Document&)>& ask)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    if (std::unique_ptr<ObjectCast> object = ask(*document)) OfferChecked(std::move(object));
    FinishEdit(revision);
}

void ViewEditor::OnCreateSpring()
{
    CreateChecked([this](const Document& document) -> std::unique_ptr<ObjectCast> {
        double position = 0.0;
        // The proposal is valid as it stands: a spring support needs at least one stiffness above
        // 0, and here kphi is 0.
        double k = 1000.0;
        double kphi = 0.0;
        if (!m_dialogs->AskSpringSupport(DialogOwner(), document.BeamLength(), &position, &k, &kphi)) return nullptr;
        return std::make_unique<SpringSupport>(position, k, kphi);
    });
}

void ViewEditor::OnCreateHinge()
{
    CreateChecked([this](const Document& document) -> std::unique_ptr<ObjectCast> {
        // The middle of the beam: a hinge at 0, the others' proposal, is never allowed.
        double position = document.BeamLength() / 2.0;
        if (!m_dialogs->AskHinge(DialogOwner(), document.BeamLength(), &position)) return nullptr;
        return std::make_unique<Hinge>(position);
    });
}

void ViewEditor::OnCreateVaryingLoad()
{
    CreateChecked([this](const Document& document) -> std::unique_ptr<ObjectCast> {
        // A triangle over the whole beam, rising to 1 kN/m.
        double position = 0.0;
        double length = document.BeamLength();
        double q1 = 0.0;
        double q2 = 1.0;
        if (!m_dialogs->AskVaryingLoad(DialogOwner(), document.BeamLength(), &position, &length, &q1, &q2)) {
            return nullptr;
        }
        return std::make_unique<VaryingDistributedLoad>(position, length, q1, q2);
    });
}

void ViewEditor::OnCreatePointMoment()
{
    CreateChecked([this](const Document& document) -> std::unique_ptr<ObjectCast> {
        double position = 0.0;
        double value = 1.0;
        if (!m_dialogs->AskPointMoment(DialogOwner(), document.BeamLength(), &position, &value)) return nullptr;
        return std::make_unique<PointMoment>(position, value);
    });
}

// A fixed support goes only to an end of the beam, so the dialog asks for the end and not for a
// position. The left one is proposed.
void ViewEditor::OnCreateFixed()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    int leftEnd = 1;
    if (m_dialogs->AskFixedSupport(DialogOwner(), &leftEnd)) {
        const double position = leftEnd == 1 ? 0.0 : document->BeamLength();
        Offer(std::make_unique<FixedSupport>(position), "Could not create fixed support.");
    }
    FinishEdit(revision);
}

// One text serves both refusals, a position off the beam and a place the document does not accept.
void ViewEditor::CreateSupport(bool roller)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    const char* refusal = roller ? "Could not create roller support." : "Could not create hinged support.";
    double position = 0.0;
    if (m_dialogs->AskSupportPosition(DialogOwner(), roller, &position)) {
        if (!InBeam(position, document->BeamLength())) {
            Refuse(refusal);
        } else if (roller) {
            Offer(std::make_unique<RollerSupport>(position), refusal);
        } else {
            Offer(std::make_unique<HingedSupport>(position), refusal);
        }
    }
    FinishEdit(revision);
}

void ViewEditor::OnCreateHinged()
{
    CreateSupport(false);
}

void ViewEditor::OnCreateRoller()
{
    CreateSupport(true);
}

void ViewEditor::OnCreatePointLoad()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    double position = 0.0;
    double value = 1.0;
    if (m_dialogs->AskPointLoad(DialogOwner(), &position, &value)) {
        if (!InBeam(position, document->BeamLength())) {
            Refuse("Could not create point load.");
        } else {
            Offer(std::make_unique<PointLoad>(position, value), "Could not create point load.");
        }
    }
    FinishEdit(revision);
}

// The local length is the load's, not the beam's. The proposal of 0 passes the range test, which
// asks only for 0 or more.
void ViewEditor::OnCreateDistributedLoad()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    double position = 0.0;
    double value = 1.0;
    double length = 0.0;
    if (m_dialogs->AskDistributedLoad(DialogOwner(), &position, &value, &length)) {
        if (!(length >= 0.0 && position >= 0.0 && position + length <= document->BeamLength())) {
            Refuse("Could not create linear distributed load.");
        } else {
            Offer(std::make_unique<LinearDistributedLoad>(position, value, length),
                  "Could not create linear distributed load.");
        }
    }
    FinishEdit(revision);
}

bool ViewEditor::CanDelete() const
{
    const Document* document = GetDocument();
    return document != nullptr && document->Selection() != nullptr;
}

void ViewEditor::OnEditDelete()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const std::uint64_t revision = document->Revision();
    // The revision shows whether this changed anything, and FinishEdit repaints the views if it
    // did not.
    document->DeleteSelection();
    FinishEdit(revision);
}

// Works on a copy, as the view hands out its modes read-only, and SetModes stores it. Each view
// has its own modes, so the other windows are repainted but keep theirs.
void ViewEditor::ToggleMode(bool DisplayModes::*mode)
{
    DisplayModes modes = m_view->Modes();
    modes.*mode = !(modes.*mode);
    m_view->SetModes(modes);
    UpdateAllViews();
}

// While the beam is hidden ObjectAt finds nothing, so a left press in this window then clears the
// selection.
void ViewEditor::OnViewBeam()
{
    ToggleMode(&DisplayModes::m_showBeam);
}

void ViewEditor::OnViewShear()
{
    ToggleMode(&DisplayModes::m_showShearForce);
}

void ViewEditor::OnViewMoment()
{
    ToggleMode(&DisplayModes::m_showBendingMoment);
}

void ViewEditor::OnViewDisplacement()
{
    ToggleMode(&DisplayModes::m_showDisplacement);
}

void ViewEditor::OnViewValues()
{
    ToggleMode(&DisplayModes::m_showValues);
}

}  // namespace stavon
