#pragma once

#include <memory>

#include <QObject>
#include <QPoint>

class QAction;
class QMenu;

namespace stavon {

class Document;
class ObjectCast;
class View;

// The editing of one beam window: selection by click, editing by double click, the context
// menu, and the create, delete and display-mode commands. Every command ends by having the
// document repaint all of its views. Changes of the beam mark the document modified;
// selection and display modes do not.
class ViewEditor : public QObject {
    Q_OBJECT

public:
    // Watches the mouse on the view's client area. The editor belongs to the view.
    explicit ViewEditor(View* view);
    ~ViewEditor() override;

    View* GetView() const { return m_view; }
    Document* GetDocument() const;
    QMenu* ContextMenu() const { return m_contextMenu.get(); }

    // The object under a point of the client area (pixels): the first one in list order
    // whose hit rectangle, as this window lays the picture out, contains it; null when none
    // or when this window hides the beam.
    ObjectCast* HitTest(QPoint point);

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
    void CreateSupport(bool roller);
    void EditSelection();
    void ToggleMode(bool View::*mode);
    void UpdateAllViews();

    View* m_view;          // not owned; owns this editor
    QObject* m_viewport;   // the view's client area, whose mouse this editor watches
    std::unique_ptr<QMenu> m_contextMenu;
    QAction* m_contextDelete = nullptr;
};

}  // namespace stavon
