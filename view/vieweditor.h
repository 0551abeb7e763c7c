#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPoint>
#include <QString>

#include "view/displaymodes.h"
#include "view/dragmove.h"
#include "view/objectdialogs.h"
#include "document/objectkind.h"

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace stavon {

class Document;
class ObjectCast;
struct KindDescription;
class View;

// The editing of one beam window: selection by click, editing by double click, the context
// menu, and the create, delete and display-mode commands. Changes of the beam go through
// the document's operations, which mark it modified and repaint its views. The selection is
// the document's (one for all windows of the beam): this editor sets it and, told by the
// document of any change of it, repaints its window. The display modes are this window's
// own. Neither changes anything in the beam.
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
    // Dragging the selected object: a press on it holds it (a distributed load by its body or
    // by an end a few pixels wide), every move puts it under the mouse on the grid (free
    // with free set), the release ends the drag as one undo step.
    void OnMouseMove(QPoint point, bool free);
    void OnLButtonUp();
    // Esc during a drag: the object goes back where it was and no step remains.
    void CancelDrag();
    bool IsDragging() const { return m_drag.has_value(); }
    // The held part's position while dragging ("x = 4.5 m"), shown as a tool tip; empty otherwise.
    const QString& DragText() const { return m_dragText; }
    // The document's reason why the last move of a drag or a key could not go where it was
    // asked ("There is a support at this place already."), shown as a tool tip; empty after
    // a move that went through and once the drag ends.
    const QString& RefusalText() const { return m_refusalText; }
    // Left and Right: the selection one grid step (fine: a tenth of one) to the left or
    // right; presses of one held key make one undo step.
    void MoveSelectionBy(int direction, bool fine, bool repeat);
    // Tab and Shift+Tab: selects the next or the previous object in list order.
    void SelectNext(bool backward);

    void OnCreateFixed();
    void OnCreateHinged();
    void OnCreateRoller();
    void OnCreatePointLoad();
    void OnCreateDistributedLoad();
    void OnCreateSpring();
    void OnCreateHinge();
    void OnCreateVaryingLoad();
    void OnCreatePointMoment();
    void OnEditDelete();
    bool CanDelete() const;

    void OnViewBeam();
    void OnViewShear();
    void OnViewMoment();
    void OnViewDisplacement();
    void OnViewValues();
    void OnViewDimensions();

signals:
    // The selection or a display mode of this window changed: enabled and checked states of
    // the commands may have to follow.
    void CommandStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* DialogOwner() const;
    // The check a dialog runs on OK: the document's answer for an object of the kind with
    // the typed values, standing in place of replacing (null when creating).
    ObjectDialogs::Check PlacementCheck(const KindDescription& kind, const ObjectCast* replacing) const;
    // Whether the dialog of kind shows a "Load case" box (a load on a beam with two or more
    // cases); fills *choice with the names of the cases if so.
    bool AskCase(const KindDescription& kind, LoadCaseChoice* choice) const;
    // A create command: the kind's dialog with its proposals, kept open until the document
    // takes the values or the user cancels; the new object becomes the selection.
    void CreateObject(ObjectKind kind);
    // Double-click editing: the selection's dialog with its values, kept open until the
    // document takes the values or the user cancels; the edit is one step of the history.
    void EditSelection();
    void ToggleMode(bool DisplayModes::*mode);
    void UpdateAllViews();
    // Ends an editing command: the views repaint once, whether or not the beam changed.
    void FinishEdit(std::uint64_t revisionBefore);
    // The part of the selected object a press at point would hold, if any.
    std::optional<DragPart> PartAt(QPoint point);
    // Model position (m) of a client-area x.
    std::optional<double> ModelX(QPoint point) const;
    void UpdateCursor(QPoint point);
    // Asks the document whether candidate may stand in place of replacing; if not, shows
    // its reason as a tool tip at point (client pixels) and returns true.
    bool ShowRefusal(const ObjectCast& candidate, const ObjectCast* replacing, QPoint point);
    bool OnKeyPress(QKeyEvent* key);
    static int NewMergeKey();

    struct Drag {
        std::size_t index = 0;                // the object's place in the list
        DragPart part = DragPart::Body;
        std::unique_ptr<ObjectCast> original;  // as it was at the press
        double grab = 0.0;                    // mouse minus held part at the press, m
        QPoint press;
        bool started = false;                 // moved past the few pixels that start it
        int mergeKey = 0;
    };
    std::optional<Drag> m_drag;
    QString m_dragText;
    QString m_refusalText;
    int m_keyMergeKey = 0;

    View* m_view;             // not owned; owns this editor
    ObjectDialogs* m_dialogs;  // not owned
    QObject* m_viewport;       // the view's client area, whose mouse this editor watches
    std::unique_ptr<QMenu> m_contextMenu;
    QAction* m_contextDelete = nullptr;
    Document* m_selectionDocument = nullptr;  // the view's, whose selection this window shows
    int m_selectionListener = 0;
};

}  // namespace stavon
