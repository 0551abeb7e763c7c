/*
 * Turns mouse clicks and commands into changes of the document and of what the view shows. The
 * event filter catches the clicks, HitTest finds the object under the pointer, and the document's
 * m_selection carries it on to editing, the context menu and deletion. A new object passes through
 * a dialog, a range check and Offer, which hands it to the document; editing writes the selected
 * object's fields directly. Changes are followed by UpdateAllViews, which redraws the document's
 * windows and emits CommandStateChanged.
 */
#include "app/vieweditor.h"

#include <string_view>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "app/commandids.h"
#include "app/fixedsupportdialog.h"
#include "app/hingedsupportdialog.h"
#include "app/lineardistributedloaddialog.h"
#include "app/messagebox.h"
#include "app/pointloaddialog.h"
#include "app/rollersupportdialog.h"
#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "view/picturerenderer.h"
#include "view/view.h"

namespace stavon {

namespace {

// Whether a position lies on a beam of length length (m); both ends count.
bool InBeam(double position, double length)
{
    // A NaN position fails the comparison and counts as outside.
    return position >= 0.0 && position <= length;
}

}  // namespace

// The view is also the QObject parent, so it deletes the editor with itself. The menu has no
// parent and belongs to the unique_ptr.
ViewEditor::ViewEditor(View* view) : QObject(view), m_view(view), m_contextMenu(std::make_unique<QMenu>())
{
    struct Item {
        int id;
        const char* text;
        void (ViewEditor::*handler)();
    };
    // An entry without text becomes a separator. The part after the tab is only displayed beside
    // the item; it does not make the key work.
    static constexpr Item kItems[] = {
        {ID_CREATE_FIXED, "&Fixed Support\tAlt+X", &ViewEditor::OnCreateFixed},
        {ID_CREATE_HINGED, "&Hinged Support\tAlt+N", &ViewEditor::OnCreateHinged},
        {ID_CREATE_ROLLER, "&Roller Support\tAlt+R", &ViewEditor::OnCreateRoller},
        {0, nullptr, nullptr},
        {ID_CREATE_POINT_LOAD, "&Point Load\tAlt+P", &ViewEditor::OnCreatePointLoad},
        {ID_CREATE_DISTRIBUTED_LOAD, "&Distributed Load\tAlt+L", &ViewEditor::OnCreateDistributedLoad},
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
        // Kept so that OnRButtonDown can enable or disable it each time the menu opens.
        if (item.id == ID_EDIT_DELETE) m_contextDelete = action;
    }
    // Mouse events of a scroll area arrive at its viewport widget, so the filter is installed
    // there and not on the view.
    m_viewport = m_view->viewport();
    m_viewport->installEventFilter(this);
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

// The signal goes out even without a document, so listeners can still bring their command states
// up to date.
void ViewEditor::UpdateAllViews()
{
    if (Document* document = GetDocument()) document->UpdateAllViews();
    emit CommandStateChanged();
}

void ViewEditor::Refuse(const char* message)
{
    ErrorMessageBox(m_view, QString::fromLatin1(message));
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
    // The base class returns false, so the view still receives the event after the editor has
    // acted on it.
    return QObject::eventFilter(watched, event);
}

ObjectCast* ViewEditor::HitTest(QPoint point)
{
    Document* document = GetDocument();
    // With the beam hidden nothing can be hit, so a left click then clears the selection.
    if (document == nullptr || !m_view->m_showBeam) return nullptr;
    // The hit rectangles are those of the last drawing, which may have been another window
    // of the document: lay the beam band out again for this window first. Only the beam is
    // drawn, so no analysis runs.
    DisplayModes beamOnly;
    beamOnly.m_showBendingMoment = false;
    // Called for the hit rectangles it lays out; its return value is not used.
    RenderPicture(*document, beamOnly, m_view->ClientSize());
    // Picture coordinates: client pixels shifted by the scroll position.
    const CPoint picture{point.x() + m_view->horizontalScrollBar()->value(),
                         point.y() + m_view->verticalScrollBar()->value()};
    // With the view scrolled right by 100, a click at x = 30 is tested at 130. Where rectangles
    // overlap, the first object in the list wins.
    for (const auto& object : document->m_objects) {
        if (object && object->GetTracker()->m_rect.PtInRect(picture)) return object.get();
    }
    return nullptr;
}

void ViewEditor::OnLButtonDown(QPoint point)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    // A click beside the objects stores null, which clears the selection.
    document->m_selection = HitTest(point);
    // This window shows the new selection at once; the others at their next repaint.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

// The right button does not change the selection: Delete in this menu acts on the object selected
// before, not on the one under the pointer.
void ViewEditor::OnRButtonDown(QPoint point)
{
    Document* document = GetDocument();
    m_contextDelete->setEnabled(document != nullptr && document->m_selection != nullptr);
    m_contextMenu->exec(m_view->viewport()->mapToGlobal(point));
}

// Qt sends an ordinary press before the double click, so OnLButtonDown has already selected the
// object and the point is not needed.
void ViewEditor::OnLButtonDblClk(QPoint)
{
    Document* document = GetDocument();
    if (document == nullptr || document->m_selection == nullptr) return;
    EditSelection();
}

// The caller must have made sure that there is a document and a selection. The class name picks
// the dialog and justifies the static_cast in each branch; a name without a branch does nothing.
// Fields are written and the document marked modified only when a value differs, so OK on an
// unchanged dialog leaves its modified state alone.
void ViewEditor::EditSelection()
{
    Document* document = GetDocument();
    ObjectCast* selection = document->m_selection;
    const double length = document->m_beamLength;
    const std::string_view kind = selection->ClassName();

    if (kind == "FixedSupport") {
        auto* support = static_cast<FixedSupport*>(selection);
        FixedSupportDialog dialog(DialogOwner());
        // A position of exactly 0 is the left end; any other counts as the right one. On a 10 m
        // beam, choosing the right end stores 10.
        dialog.m_leftEnd = support->m_position == 0.0 ? 1 : 0;
        if (dialog.DoModal() == IDOK) {
            const double position = dialog.m_leftEnd == 1 ? 0.0 : length;
            if (position != support->m_position) {
                support->m_position = position;
                document->SetModified(true);
            }
        }
        // Reached after Cancel too, whereas the branches below return without an update in that
        // case.
        UpdateAllViews();
        return;
    }
    if (kind == "HingedSupport" || kind == "RollerSupport") {
        // m_position is reached through the common base, so one branch serves both kinds.
        auto* support = static_cast<SupportCast*>(selection);
        std::unique_ptr<SupportPositionDialog> dialog;
        if (kind == "HingedSupport") {
            dialog = std::make_unique<HingedSupportDialog>(DialogOwner());
        } else {
            dialog = std::make_unique<RollerSupportDialog>(DialogOwner());
        }
        dialog->m_supportPosition = support->m_position;
        if (dialog->DoModal() != IDOK) return;
        // The position dialog does no range check of its own, so it is done here, before the
        // support is touched; a refused position leaves the support as it was.
        if (!InBeam(dialog->m_supportPosition, length)) {
            Refuse("Support position not in beam range.");
            return;
        }
        if (dialog->m_supportPosition != support->m_position) {
            support->m_position = dialog->m_supportPosition;
            document->SetModified(true);
        }
        UpdateAllViews();
        return;
    }
    if (kind == "PointLoad") {
        auto* load = static_cast<PointLoad*>(selection);
        PointLoadDialog dialog(DialogOwner());
        dialog.m_loadPosition = load->m_position;
        dialog.m_loadValue = load->m_value;
        if (dialog.DoModal() != IDOK) return;
        if (!InBeam(dialog.m_loadPosition, length)) {
            Refuse("Point load not in beam range.");
            return;
        }
        if (dialog.m_loadPosition != load->m_position || dialog.m_loadValue != load->m_value) {
            load->m_position = dialog.m_loadPosition;
            load->m_value = dialog.m_loadValue;
            document->SetModified(true);
        }
        UpdateAllViews();
        return;
    }
    if (kind == "LinearDistributedLoad") {
        auto* load = static_cast<LinearDistributedLoad*>(selection);
        LinearDistributedLoadDialog dialog(DialogOwner());
        dialog.m_loadPosition = load->m_position;
        dialog.m_loadValue = load->m_value;
        dialog.m_loadLength = load->m_length;
        if (dialog.DoModal() != IDOK) return;
        // The whole condition is negated so that a NaN position or length is refused as well. On a
        // 10 m beam, position 8 with length 3 ends at 11 and is refused.
        if (!(dialog.m_loadLength >= 0.0 && dialog.m_loadPosition >= 0.0 &&
              dialog.m_loadPosition + dialog.m_loadLength <= length)) {
            Refuse("Linear distributed load not in beam range.");
            return;
        }
        if (dialog.m_loadPosition != load->m_position || dialog.m_loadValue != load->m_value ||
            dialog.m_loadLength != load->m_length) {
            load->m_position = dialog.m_loadPosition;
            load->m_value = dialog.m_loadValue;
            load->m_length = dialog.m_loadLength;
            document->SetModified(true);
        }
        UpdateAllViews();
    }
}

// Gives the object to the document and selects it if accepted. There must be a document; the
// create handlers check that before they open their dialog.
void ViewEditor::Offer(std::unique_ptr<ObjectCast> object, const char* refusal)
{
    Document* document = GetDocument();
    // Taken before the move, which leaves object empty. It is used only once the document has
    // accepted the object.
    ObjectCast* raw = object.get();
    if (document->AddObject(std::move(object))) {
        document->m_selection = raw;
    } else {
        Refuse(refusal);
    }
}

void ViewEditor::OnCreateFixed()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    FixedSupportDialog dialog(DialogOwner());
    dialog.m_leftEnd = 1;
    if (dialog.DoModal() == IDOK) {
        auto support = std::make_unique<FixedSupport>();
        support->m_position = dialog.m_leftEnd == 1 ? 0.0 : document->m_beamLength;
        Offer(std::move(support), "Could not create fixed support.");
    }
    // Runs after OK, Cancel and a refusal alike.
    UpdateAllViews();
}

// Hinged and roller supports differ only in the dialog, the class created and the refusal text;
// roller chooses all three.
void ViewEditor::CreateSupport(bool roller)
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    std::unique_ptr<SupportPositionDialog> dialog;
    if (roller) {
        dialog = std::make_unique<RollerSupportDialog>(DialogOwner());
    } else {
        dialog = std::make_unique<HingedSupportDialog>(DialogOwner());
    }
    // One text serves both refusals: a position off the beam and an object the document does not
    // accept.
    const char* refusal = roller ? "Could not create roller support." : "Could not create hinged support.";
    dialog->m_supportPosition = 0.0;
    if (dialog->DoModal() == IDOK) {
        if (!InBeam(dialog->m_supportPosition, document->m_beamLength)) {
            Refuse(refusal);
        } else {
            std::unique_ptr<SupportCast> support;
            if (roller) {
                support = std::make_unique<RollerSupport>();
            } else {
                support = std::make_unique<HingedSupport>();
            }
            support->m_position = dialog->m_supportPosition;
            Offer(std::move(support), refusal);
        }
    }
    UpdateAllViews();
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
    PointLoadDialog dialog(DialogOwner());
    dialog.m_loadPosition = 0.0;
    dialog.m_loadValue = 1.0;
    if (dialog.DoModal() == IDOK) {
        // The range is tested before the load is created, so one off the beam never reaches the
        // document.
        if (!InBeam(dialog.m_loadPosition, document->m_beamLength)) {
            Refuse("Could not create point load.");
        } else {
            auto load = std::make_unique<PointLoad>();
            load->m_position = dialog.m_loadPosition;
            load->m_value = dialog.m_loadValue;
            load->m_level = 0;
            Offer(std::move(load), "Could not create point load.");
        }
    }
    UpdateAllViews();
}

void ViewEditor::OnCreateDistributedLoad()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    LinearDistributedLoadDialog dialog(DialogOwner());
    dialog.m_loadPosition = 0.0;
    dialog.m_loadValue = 1.0;
    dialog.m_loadLength = 0.0;
    if (dialog.DoModal() == IDOK) {
        // The same range rule as for editing a distributed load in EditSelection; a change to one
        // belongs in the other too.
        if (!(dialog.m_loadLength >= 0.0 && dialog.m_loadPosition >= 0.0 &&
              dialog.m_loadPosition + dialog.m_loadLength <= document->m_beamLength)) {
            Refuse("Could not create linear distributed load.");
        } else {
            auto load = std::make_unique<LinearDistributedLoad>();
            load->m_position = dialog.m_loadPosition;
            load->m_value = dialog.m_loadValue;
            load->m_length = dialog.m_loadLength;
            load->m_level = 0;
            Offer(std::move(load), "Could not create linear distributed load.");
        }
    }
    UpdateAllViews();
}

// The same condition enables Delete in the context menu, so both ways to the command agree.
bool ViewEditor::CanDelete() const
{
    const Document* document = GetDocument();
    return document != nullptr && document->m_selection != nullptr;
}

void ViewEditor::OnEditDelete()
{
    Document* document = GetDocument();
    if (document == nullptr) return;
    document->DeleteSelection();
    UpdateAllViews();
}

// The pointer to member names the flag to flip, so the view commands share this body. The flag
// belongs to this view, so other windows of the document keep their own modes.
void ViewEditor::ToggleMode(bool View::*mode)
{
    m_view->*mode = !(m_view->*mode);
    m_view->viewport()->update();
    // Also emits CommandStateChanged, which tells listeners that a mode has changed.
    UpdateAllViews();
}

void ViewEditor::OnViewBeam()
{
    ToggleMode(&View::m_showBeam);
}

void ViewEditor::OnViewShear()
{
    ToggleMode(&View::m_showShearForce);
}

void ViewEditor::OnViewMoment()
{
    ToggleMode(&View::m_showBendingMoment);
}

void ViewEditor::OnViewDisplacement()
{
    ToggleMode(&View::m_showDisplacement);
}

void ViewEditor::OnViewValues()
{
    ToggleMode(&View::m_showValues);
}

}  // namespace stavon
