/*
 * Turns mouse, key and menu input on a view into selections and changes of its document. An event
 * filter on the view and its viewport hands events to the handlers: a press selects and may arm a
 * drag, moves carry it on, and dialogs create or edit objects. An object is not altered in place:
 * a changed copy is built, checked against the document's placement rules and put in its stead, so
 * a drag remembers a list index and not a pointer. The steps of one drag or one held arrow key
 * share a merge key, by which the document joins them.
 */
#include "view/vieweditor.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QToolTip>

#include "document/document.h"
#include "document/kinddescription.h"
#include "document/objectkind.h"
#include "view/commandids.h"
#include "view/objectdialogs.h"
#include "view/view.h"

namespace stavon {

namespace {

// The message for a refused object: the create command's own words before the document's
// reason when creating; when editing, the reason alone for a place outside the beam (it
// begins with the edit's own words), else the create words before it, as the create
// command of that kind says them.
QString RefusalMessage(const KindDescription& kind, PlacementProblem problem, const std::string& reason, bool creating)
{
    const bool prefixed = kind.createRefusal != nullptr && (creating || problem != PlacementProblem::OutsideBeam);
    return QString::fromStdString(prefixed ? std::string(kind.createRefusal) + " " + reason : reason);
}

// A distributed load's end is held within this many pixels of it.
constexpr int kEndGrip = 4;
// A drag starts once the mouse has moved this many pixels from the press: a click on the
// selected object does not move it.
constexpr int kDragStart = 3;

// "4.5" with as many decimals as the grid needs (one more when free).
QString PositionText(double position, double step, bool free)
{
    // A step of 0.1 gives 1 decimal and 0.05, whose negative logarithm is about 1.3, gives 2;
    // steps of 1 and more give none. The 1e-9 keeps a logarithm a hair above a whole number from
    // adding a decimal.
    int decimals = step > 0.0 ? std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))) : 3;
    if (free) ++decimals;
    return QString::number(position, 'f', std::min(decimals, 9));
}

}  // namespace

// The view is the QObject parent and deletes this editor late in its own destruction. The viewport
// and the document are therefore stored here, so that the last events and the destructor need not
// ask the view for them.
ViewEditor::ViewEditor(View* view, ObjectDialogs* dialogs)
    : QObject(view), m_view(view), m_dialogs(dialogs), m_contextMenu(std::make_unique<QMenu>())
{
    struct Item {
        int id;
        const char* text;
        void (ViewEditor::*handler)();
    };
    // An entry without text becomes a separator. The part after the tab is only displayed as the
    // shortcut; it does not make the key work.
    static constexpr Item kItems[] = {
        {ID_CREATE_FIXED, "&Fixed Support\tAlt+X", &ViewEditor::OnCreateFixed},
        {ID_CREATE_HINGED, "&Hinged Support\tAlt+N", &ViewEditor::OnCreateHinged},
        {ID_CREATE_ROLLER, "&Roller Support\tAlt+R", &ViewEditor::OnCreateRoller},
        {ID_CREATE_SPRING, "&Spring Support\tAlt+S", &ViewEditor::OnCreateSpring},
        {ID_CREATE_HINGE, "Hin&ge\tAlt+G", &ViewEditor::OnCreateHinge},
        {0, nullptr, nullptr},
        {ID_CREATE_POINT_LOAD, "&Point Load\tAlt+P", &ViewEditor::OnCreatePointLoad},
        {ID_CREATE_DISTRIBUTED_LOAD, "Linear &Distributed Load\tAlt+L", &ViewEditor::OnCreateDistributedLoad},
        {ID_CREATE_VARYING_LOAD, "&Varying Distributed Load\tAlt+T", &ViewEditor::OnCreateVaryingLoad},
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
        // Kept because OnRButtonDown switches this item on or off before each showing.
        if (item.id == ID_EDIT_DELETE) m_contextDelete = action;
    }
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);
    // Whichever window selected, this one shows the selection at its next repaint.
    m_selectionDocument = GetDocument();
    if (m_selectionDocument != nullptr) {
        // The QPointer turns null once the viewport is deleted, so a selection announced between
        // then and this editor's end reaches no dead widget.
        m_selectionListener = m_selectionDocument->AddSelectionListener(
            [viewport = QPointer<QWidget>(m_view->viewport())] {
                if (viewport) viewport->update();
            });
    }
    // The cursor shows what a press would do over the selected object.
    m_view->viewport()->setMouseTracking(true);
    // Keys arrive at the view and mouse events at its viewport, so both are watched.
    m_view->installEventFilter(this);
}

ViewEditor::~ViewEditor()
{
    // The document outlives the windows that show it; the view may be half gone here.
    if (m_selectionDocument != nullptr) m_selectionDocument->RemoveSelectionListener(m_selectionListener);
}

Document* ViewEditor::GetDocument() const
{
    return m_view->GetDocument();
}

QWidget* ViewEditor::DialogOwner() const
{
    return m_view->window();
}

void ViewEditor::UpdateAllViews()
{
    if (Document* document = GetDocument()) document->UpdateAllViews();
    emit CommandStateChanged();
}

// revisionBefore has to be read before the command touches the document. Read afterwards it would
// match every time, and a change would repaint the views twice.
void ViewEditor::FinishEdit(std::uint64_t revisionBefore)
{
    // A change of the beam has repainted every view already.
    Document* document = GetDocument();
    if (document != nullptr && document->Revision() == revisionBefore) document->UpdateAllViews();
    emit CommandStateChanged();
}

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
            if (mouse->button() == Qt::LeftButton) OnLButtonDblClk(mouse->position().toPoint());
        }
    }
    // The move is not consumed, so the view still gets it for its probe.
    if (watched == m_viewport && event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        OnMouseMove(mouse->position().toPoint(), mouse->modifiers().testFlag(Qt::ShiftModifier));
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OnLButtonUp();
    }
    // A handled key stops here: otherwise an arrow would also scroll the window and Tab would move
    // the focus. Keys that OnKeyPress turns down go on to the view.
    if (watched == m_view && event->type() == QEvent::KeyPress && OnKeyPress(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

const ObjectCast* ViewEditor::HitTest(QPoint point)
{
    return m_view->ObjectAt(point);
}

void ViewEditor::OnLButtonDown(QPoint point)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    // A press on the object already selected holds it for a drag.
    const ObjectCast* before = document->Selection();
    // PartAt looks at the current selection, so it is asked before SetSelection changes it.
    const std::optional<DragPart> part = PartAt(point);
    const std::optional<double> x = ModelX(point);
    const ObjectCast* hit = HitTest(point);
    document->SetSelection(hit);
    m_drag.reset();
    // The first press on an object only selects it; a further press arms the drag. Without a scale
    // x is empty and no drag begins.
    if (hit != nullptr && hit == before && part && x) {
        Drag drag;
        // Each ReplaceObject puts another object in this slot, so a pointer would not last through
        // the drag.
        drag.index = static_cast<std::size_t>(document->IndexOf(hit));
        drag.part = *part;
        // A copy of the object as it was at the press, for CancelDrag to put back.
        drag.original = hit->Clone();
        // The distance from the part to the mouse, in metres. A support at 4.0 pressed at 4.03 has
        // a grab of 0.03, so with the mouse at 5.13 it is wanted at 5.1 and does not jump to the
        // pointer.
        drag.grab = *x - PartPosition(*hit, *part);
        drag.press = point;
        drag.mergeKey = NewMergeKey();
        m_drag = std::move(drag);
    }
    // This window shows the new selection at once; the others, told by the document, at
    // their next repaint.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

// The counter is shared by all editors, so drags in two windows on one document do not get the
// same key.
int ViewEditor::NewMergeKey()
{
    static int last = 0;
    // Goes back to 1 and not 0, which MoveSelectionBy reads as no key yet.
    last = last == 1 << 30 ? 1 : last + 1;
    return last;
}

std::optional<double> ViewEditor::ModelX(QPoint point) const
{
    int x0 = 0;
    double scale = 0.0;
    if (!m_view->BeamScale(&x0, &scale)) return std::nullopt;
    // With x0 50 and 100 pixels per metre, picture pixel 350 is 3.0 m. The result is not limited
    // to the beam's length.
    return (m_view->ToPicture(point).x - x0) / scale;
}

std::optional<DragPart> ViewEditor::PartAt(QPoint point)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document != nullptr ? document->Selection() : nullptr;
    if (selection == nullptr) return std::nullopt;
    const CRect rect = m_view->RectangleOf(selection);
    const CPoint picture = m_view->ToPicture(point);
    // A grip counts only inside the object's rectangle, even where it would reach beyond it.
    if (!rect.PtInRect(picture)) return std::nullopt;
    int x0 = 0;
    double scale = 0.0;
    const bool hasEnds = selection->Description() != nullptr && selection->Description()->HasLength();
    if (!hasEnds || !m_view->BeamScale(&x0, &scale)) {
        return DragPart::Body;
    }
    const double right = x0 + PartPosition(*selection, DragPart::RightEnd) * scale;
    const double left = x0 + PartPosition(*selection, DragPart::LeftEnd) * scale;
    // The right end is tried first, so it wins where the grips overlap: with ends at pixels 100
    // and 106, pixel 103 is within 4 of both and takes the right one.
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

void ViewEditor::OnMouseMove(QPoint point, bool free)
{
    Document* document = GetDocument();
    if (!m_drag || document == nullptr) {
        UpdateCursor(point);
        return;
    }
    // Only sideways movement counts: 2 pixels do nothing, 3 start the drag. Once started the test
    // is skipped, so the object can be brought back to where it was pressed.
    if (!m_drag->started && std::abs(point.x() - m_drag->press.x()) < kDragStart) return;
    m_drag->started = true;
    const std::optional<double> x = ModelX(point);
    // The list is looked at afresh on each move, as it may have become shorter since the press.
    if (m_drag->index >= document->Objects().size() || !x) return;
    const ObjectCast* current = document->Objects()[m_drag->index].get();
    if (current == nullptr) return;
    const double length = document->BeamLength();
    const double step = GridStep(length);
    // The part's position is snapped, not the mouse's, so the grab distance does not push the
    // object off the grid.
    const double wanted = free ? *x - m_drag->grab : SnapToGrid(*x - m_drag->grab, step);
    std::unique_ptr<ObjectCast> moved = MovedObject(*current, m_drag->part, wanted, *document);
    // Moves within one grid step give the same values and end here, with no replacement and no
    // repaint.
    if (moved == nullptr || SameObjectValues(*moved, *current)) return;
    // A place the document refuses (another support's place) leaves the object where it
    // was, and the tip says why.
    if (ShowRefusal(*moved, current, point)) return;
    document->ReplaceObject(current, std::move(moved), MoveName(*current, m_drag->part), m_drag->mergeKey);
    m_refusalText.clear();
    // The replaced object must not be used any more, so the new one is fetched by its index.
    const ObjectCast* now = document->Objects()[m_drag->index].get();
    m_dragText = QStringLiteral("x = %1 m").arg(PositionText(PartPosition(*now, m_drag->part), step, free));
    // Replaces the text above: with a step of 0.1, a load from 2 m to 5 m reads "x = 2.0 m, length
    // 3.0 m".
    if (now->Description() != nullptr && now->Description()->HasLength()) {
        m_dragText = QStringLiteral("x = %1 m, length %2 m")
                         .arg(PositionText(PlaceOf(*now), step, free), PositionText(FarEndOf(*now) - PlaceOf(*now), step, free));
    }
    QToolTip::showText(m_view->viewport()->mapToGlobal(point), m_dragText, m_view->viewport());
    // Repaint now, not at the next idle moment: the diagrams follow every move.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

bool ViewEditor::ShowRefusal(const ObjectCast& candidate, const ObjectCast* replacing, QPoint point)
{
    // An empty reason means the place is allowed, and no tip appears. The document is not tested
    // here; callers have made sure of it.
    const std::string reason = GetDocument()->PlacementReason(candidate, replacing);
    if (reason.empty()) return false;
    m_refusalText = QString::fromStdString(reason);
    QToolTip::showText(m_view->viewport()->mapToGlobal(point), m_refusalText, m_view->viewport());
    return true;
}

// Nothing is left to commit, as each move has already changed the document. Letting go only
// forgets the drag and its texts.
void ViewEditor::OnLButtonUp()
{
    m_drag.reset();
    m_dragText.clear();
    m_refusalText.clear();
    QToolTip::hideText();
}

void ViewEditor::CancelDrag()
{
    Document* document = GetDocument();
    // A drag that never passed the threshold has changed nothing, so there is nothing to put back.
    if (m_drag && m_drag->started && document != nullptr && m_drag->index < document->Objects().size()) {
        const ObjectCast* current = document->Objects()[m_drag->index].get();
        // The same merge key: the step absorbs the way back and, changing nothing, goes.
        if (current != nullptr) {
            document->ReplaceObject(current, m_drag->original->Clone(), MoveName(*current, m_drag->part),
                                    m_drag->mergeKey);
        }
    }
    // Ends the drag as a release does, so the button coming up later finds none.
    OnLButtonUp();
    emit CommandStateChanged();
}

void ViewEditor::MoveSelectionBy(int direction, bool fine, bool repeat)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document != nullptr ? document->Selection() : nullptr;
    if (selection == nullptr) return;
    // A new press gets its own key and auto-repeat keeps it: an arrow held down is one step, two
    // taps are two. The test for 0 covers a repeat that comes before any press was handled.
    if (!repeat || m_keyMergeKey == 0) m_keyMergeKey = NewMergeKey();
    const double length = document->BeamLength();
    const double step = GridStep(length) / (fine ? 10.0 : 1.0);
    // Relative and not snapped: with a step of 0.1 an object at 4.03 goes to 4.13, or to 4.04 when
    // fine.
    const double wanted = PartPosition(*selection, DragPart::Body) + direction * step;
    std::unique_ptr<ObjectCast> moved = MovedObject(*selection, DragPart::Body, wanted, *document);
    m_refusalText.clear();
    if (moved != nullptr && !SameObjectValues(*moved, *selection)) {
        // A refused place: the selection stays, and a tip at it says why.
        const CRect rect = m_view->RectangleOf(selection);
        const CPoint origin = m_view->ToPicture(QPoint(0, 0));
        // The rectangle is in picture pixels. Client point (0, 0) in picture coordinates is the
        // scroll position, and taking it off gives the middle of the object's top edge in client
        // pixels.
        const QPoint at((rect.left + rect.right) / 2 - origin.x, rect.top - origin.y);
        if (!ShowRefusal(*moved, selection, at)) {
            document->ReplaceObject(selection, std::move(moved), MoveName(*selection, DragPart::Body), m_keyMergeKey);
        }
    }
    emit CommandStateChanged();
}

void ViewEditor::SelectNext(bool backward)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    const auto& objects = document->Objects();
    const long count = static_cast<long>(objects.size());
    if (count == 0) return;
    // Negative when nothing is selected; the loop then begins at the first slot, or at the last
    // when going backward.
    const long start = document->IndexOf(document->Selection());
    long index = start;
    for (long tries = 0; tries < count; ++tries) {
        if (index < 0) index = backward ? count - 1 : 0;
        else index = (index + (backward ? count - 1 : 1)) % count;
        if (objects[static_cast<std::size_t>(index)]) break;
    }
    // If every slot was empty the loop ends on an empty one, so it is tested again.
    if (index >= 0 && objects[static_cast<std::size_t>(index)]) {
        document->SetSelection(objects[static_cast<std::size_t>(index)].get());
    }
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

bool ViewEditor::OnKeyPress(QKeyEvent* key)
{
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (key->key()) {
    case Qt::Key_Escape:
        // Without a drag, Escape is left to whoever else handles it.
        if (!m_drag) return false;
        CancelDrag();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With nothing selected the arrows are turned down, and the view can scroll with them.
        if (m_drag || GetDocument() == nullptr || GetDocument()->Selection() == nullptr) return false;
        MoveSelectionBy(key->key() == Qt::Key_Left ? -1 : 1, shift, key->isAutoRepeat());
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Swallowed during a drag, so that the selection does not change under it.
        if (m_drag) return true;
        // Shift+Tab may arrive as Backtab or as Tab with the Shift modifier; both go backward.
        SelectNext(key->key() == Qt::Key_Backtab || shift);
        return true;
    default:
        return false;
    }
}

// A right press does not select what lies under it. The menu works on the selection as it stands,
// and its Delete is enabled only if there is one.
void ViewEditor::OnRButtonDown(QPoint point)
{
    Document* document = GetDocument();
    m_contextDelete->setEnabled(document != nullptr && document->Selection() != nullptr);
    m_contextMenu->exec(m_view->viewport()->mapToGlobal(point));
}

// The point is not needed: the first press of the double click has already selected what lies
// there.
void ViewEditor::OnLButtonDblClk(QPoint)
{
    Document* document = GetDocument();
    if (document == nullptr || document->Selection() == nullptr) return;
    EditSelection();
}

ObjectDialogs::Check ViewEditor::PlacementCheck(const KindDescription& kind, const ObjectCast* replacing) const
{
    // The check holds kind by reference and replacing by pointer, so it must not outlive either.
    // Both callers hand it straight to AskObject, after making sure of a document.
    return [this, &kind, replacing](std::span<const double> values) -> DialogRefusal {
        const Document* document = GetDocument();
        const std::unique_ptr<ObjectCast> candidate = kind.make(values);
        // An edit that changes nothing is no change, whatever the object's place.
        if (replacing != nullptr && SameObjectValues(*candidate, *replacing)) return {};
        const std::string reason = document->PlacementReason(*candidate, replacing);
        if (reason.empty()) return {};
        // The reason gives the words, the problem decides whether the create command's words
        // precede them, and the field tells the dialog where the trouble is.
        const PlacementProblem problem = document->CheckPlacement(*candidate, replacing);
        return {RefusalMessage(kind, problem, reason, replacing == nullptr), document->ProblemField(*candidate, replacing)};
    };
}

bool ViewEditor::AskCase(const KindDescription& kind, LoadCaseChoice* choice) const
{
    const Document* document = GetDocument();
    // With fewer than two cases there is nothing to choose, and choice is left untouched.
    if (document == nullptr || !IsLoad(kind.kind) || document->Cases().size() < 2) return false;
    choice->names.clear();
    for (const LoadCase& c : document->Cases()) choice->names.push_back(QString::fromStdString(c.name));
    choice->index = 0;
    return true;
}

void ViewEditor::EditSelection()
{
    // Needs a document with a selection; OnLButtonDblClk tests both before calling.
    Document* document = GetDocument();
    const std::uint64_t revision = document->Revision();
    const ObjectCast* selection = document->Selection();
    const KindDescription* kind = selection->Description();
    if (kind == nullptr) return;
    // The dialog edits this copy, so the object itself stays as it was until the answer is
    // compared with it.
    std::vector<double> values = FieldValues(*selection);
    LoadCaseChoice loadCase;
    const bool withCase = AskCase(*kind, &loadCase);
    if (withCase) loadCase.index = static_cast<int>(document->CaseIndexOfObject(static_cast<std::size_t>(document->IndexOf(selection))));
    if (!m_dialogs->AskObject(DialogOwner(), *kind, document->BeamLength(), &values, PlacementCheck(*kind, selection),
                              withCase ? &loadCase : nullptr)) {
        // The fixed support's dialog redraws after Cancel as after OK; the others only after OK.
        if (kind->atEndsOnly) FinishEdit(revision);
        return;
    }
    const bool changed = values != FieldValues(*selection);
    // With unchanged values EditLoad gets no new object, only the chosen case. The list index is
    // turned into the case's id.
    if (withCase) {
        // The values and the case in one step.
        document->EditLoad(selection, changed ? kind->make(values) : nullptr,
                           document->Cases()[static_cast<std::size_t>(loadCase.index)].id, "Edit " + std::string(kind->title));
    } else if (changed) {
        document->ReplaceObject(selection, kind->make(values), "Edit " + std::string(kind->title));
    }
    FinishEdit(revision);
}

void ViewEditor::CreateObject(ObjectKind which)
{
    Document* document = GetDocument();
    const KindDescription* kind = DescriptionOf(which);
    if (document == nullptr || kind == nullptr) return;
    const std::uint64_t revision = document->Revision();
    std::vector<double> values = kind->propose(document->BeamLength());
    // A new load goes to the shown case (the first while a combination or envelope shows).
    LoadCaseChoice loadCase;
    const bool withCase = AskCase(*kind, &loadCase);
    if (withCase) loadCase.index = static_cast<int>(CaseIndexOfId(document->Cases(), document->ShownCaseId()));
    if (m_dialogs->AskObject(DialogOwner(), *kind, document->BeamLength(), &values, PlacementCheck(*kind, nullptr),
                             withCase ? &loadCase : nullptr)) {
        std::unique_ptr<ObjectCast> object = kind->make(values);
        // Taken before the document receives ownership, and used only if AddObject accepted the
        // object. The case id -1 stands for no case asked.
        const ObjectCast* raw = object.get();
        const int caseId = withCase ? document->Cases()[static_cast<std::size_t>(loadCase.index)].id : -1;
        if (document->AddObject(std::move(object), caseId)) document->SetSelection(raw);
    }
    // Reached after Cancel too; the revision is then unchanged and the views are repainted.
    FinishEdit(revision);
}

// The creating handlers differ only in the kind they pass on. The menu table needs member
// functions without arguments, hence one for each kind.
void ViewEditor::OnCreateFixed()
{
    CreateObject(ObjectKind::FixedSupport);
}

void ViewEditor::OnCreateHinged()
{
    CreateObject(ObjectKind::HingedSupport);
}

void ViewEditor::OnCreateRoller()
{
    CreateObject(ObjectKind::RollerSupport);
}

void ViewEditor::OnCreatePointLoad()
{
    CreateObject(ObjectKind::PointLoad);
}

void ViewEditor::OnCreateDistributedLoad()
{
    CreateObject(ObjectKind::LinearDistributedLoad);
}

void ViewEditor::OnCreateSpring()
{
    CreateObject(ObjectKind::SpringSupport);
}

void ViewEditor::OnCreateHinge()
{
    CreateObject(ObjectKind::Hinge);
}

void ViewEditor::OnCreateVaryingLoad()
{
    CreateObject(ObjectKind::VaryingDistributedLoad);
}

void ViewEditor::OnCreatePointMoment()
{
    CreateObject(ObjectKind::PointMoment);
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
    document->DeleteSelection();
    FinishEdit(revision);
}

void ViewEditor::ToggleMode(bool DisplayModes::*mode)
{
    // A copy is flipped and handed back whole, so that SetModes can compare it with the old modes
    // and signal the change.
    DisplayModes modes = m_view->Modes();
    modes.*mode = !(modes.*mode);
    m_view->SetModes(modes);
    UpdateAllViews();
}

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

void ViewEditor::OnViewDimensions()
{
    ToggleMode(&DisplayModes::m_showDimensions);
}

}  // namespace stavon
