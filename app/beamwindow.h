#pragma once

#include <QMdiSubWindow>
#include <QSize>

namespace stavon {

class Document;
class View;
class ViewEditor;

// A child window of the main window showing one view of a document, with the view's editor.
// Its document decides whether it may close (see OpenDocument).
class BeamWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    // document is not owned and must outlive the window.
    explicit BeamWindow(Document* document, QWidget* parent = nullptr);
    ~BeamWindow() override;

    Document* GetDocument() const { return m_document; }
    View* GetView() const { return m_view; }
    ViewEditor* GetEditor() const { return m_editor; }

    // Room for the whole picture with the beam and one diagram: the size a new window gets
    // and the one Cascade gives, when the area has room for it.
    QSize sizeHint() const override;

private:
    Document* m_document;  // not owned
    View* m_view;          // child widget
    ViewEditor* m_editor;  // child of the view
};

}  // namespace stavon
