#pragma once

#include <functional>

#include <QMdiSubWindow>

namespace stavon {

class Document;
class View;
class ViewEditor;

// A child window of the main window showing one view of a document, with the view's editor.
class BeamWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // document is not owned and must outlive the window.
    explicit BeamWindow(Document* document, QWidget* parent = nullptr);
    ~BeamWindow() override;

    Document* GetDocument() const { return m_document; }
    View* GetView() const { return m_view; }
    ViewEditor* GetEditor() const { return m_editor; }
    // True from the moment the window accepted to close.
    bool IsClosed() const { return m_closed; }

    // Asked before the window closes; false keeps it open.
    std::function<bool(BeamWindow*)> m_canClose;
    // Told from the destructor once the view is gone (the document is no longer shown here).
    std::function<void(BeamWindow*, Document*)> m_destroyed;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Document* m_document;  // not owned
    View* m_view;          // child widget
    ViewEditor* m_editor;  // child of the view
    bool m_closed = false;
};

}  // namespace stavon
