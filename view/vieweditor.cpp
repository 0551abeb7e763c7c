#include "view/vieweditor.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QString>

#include "document/document.h"
#include "document/fixedsupport.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/rollersupport.h"
#include "view/commandids.h"
#include "view/objectdialogs.h"
#include "view/view.h"

namespace stavon {

namespace {

// Whether a position lies on a beam of length length (m); both ends count.
bool InBeam(double position, double length)
{
    return position >= 0.0 && position <= length;
}

}  // namespace

ViewEditor::ViewEditor(View* view, ObjectDialogs* dialogs)
    : QObject(view), m_view(view), m_dialogs(dialogs), m_contextMenu(std::make_unique<QMenu>())
{
    struct Item {
        int id;
        const char* text;
        void (ViewEditor::*handler)();
    };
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
        if (item.id == ID_EDIT_DELETE) m_contextDelete = action;
    }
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

void ViewEditor::UpdateAllViews()
{
    if (Document* document = GetDocument()) document->UpdateAllViews();
    emit CommandStateChanged();
}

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
    document->SetSelection(HitTest(point));
    // This window shows the new selection at once; the others at their next repaint.
    m_view->viewport()->repaint();
    emit CommandStateChanged();
}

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

void ViewEditor::Replace(std::unique_ptr<ObjectCast> edited, const char* refusal)
{
    Document* document = GetDocument();
    const ObjectCast* selection = document->Selection();
    const std::string name = "Edit " + KindTitle(selection->Kind());
    if (document->ReplaceObject(selection, std::move(edited), name) != PlacementProblem::None) Refuse(refusal);
}

void ViewEditor::EditSelection()
{
    Document* document = GetDocument();
    const std::uint64_t revision = document->Revision();
    const ObjectCast* selection = document->Selection();
    const double length = document->BeamLength();
    const ObjectKind kind = selection->Kind();

    if (kind == ObjectKind::FixedSupport) {
        const double old = static_cast<const SupportCast*>(selection)->Position();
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
    document->DeleteSelection();
    FinishEdit(revision);
}

void ViewEditor::ToggleMode(bool DisplayModes::*mode)
{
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

}  // namespace stavon
