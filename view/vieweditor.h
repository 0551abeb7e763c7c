#pragma once

#include <cstdint>
#include <memory>

#include <QObject>
#include <QPoint>

#include "view/displaymodes.h"

class QAction;
class QMenu;
class QWidget;

namespace stavon {

class Document;
class ObjectCast;
class ObjectDialogs;
class View;

// The editing of one beam window: selection by click, editing by double click, the context
// menu, and the create, delete and display-mode commands. Changes of the beam go through
// the document's operations, which mark it modified and repaint its views; selection and
// display modes are this window's state and change nothing in the beam.
class ViewEditor : public QObject {
    Q_OBJECT

public:
    // Watches the mouse on the view's client area. The editor belongs to the view; dialogs
    // is not owned and must outlive the editor.
    ViewEditor(View* view, ObjectDialogs* dialogs);
    ~ViewEditor() override;

    View* GetView() const { return m_view; }
    Document* GetDocument() const;
    QMenu* ContextMenu() const { return m_contextMenu.get(); }

    // The object under a point of the client area (pixels), as this window lays the picture
    // out; null when none or when this window hides the beam.
    const ObjectCast* HitTest(QPoint point);

    // Mouse messages, client-area pixels.
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnLButtonDblClk(QPoint point);

    void OnCreateFixed();
    void OnCreateHinged();
    void OnCreateRoller();
    void OnCreatePointLoad();
    void OnCreateDistributedLoad();
    void OnEditDelete();
    bool CanDelete() const;

    void OnViewBeam();
    void OnViewShear();
    void OnViewMoment();
    void OnViewDisplacement();
    void OnViewValues();

signals:
    // The selection or a display mode of this window changed: enabled and checked states of
    // the commands may have to follow.
    void CommandStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DialogOwner() const;
    void Refuse(const char* message);
    // Offers a new object to the document; selects it when taken, else reports refusal.
    void Offer(std::unique_ptr<ObjectCast> object, const char* refusal);
    // Replaces the selection by an edited copy; a support onto another support's place is
    // refused with refusal. False when refused.
    void Replace(std::unique_ptr<ObjectCast> edited, const char* refusal);
    void CreateSupport(bool roller);
    void EditSelection();
    void ToggleMode(bool DisplayModes::*mode);
    void UpdateAllViews();
    // Ends an editing command: the views repaint once, whether or not the beam changed.
    void FinishEdit(std::uint64_t revisionBefore);

    View* m_view;             // not owned; owns this editor
    ObjectDialogs* m_dialogs;  // not owned
    QObject* m_viewport;       // the view's client area, whose mouse this editor watches
    std::unique_ptr<QMenu> m_contextMenu;
    QAction* m_contextDelete = nullptr;
};

}  // namespace stavon
