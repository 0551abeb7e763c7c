#include "app/beamwindow.h"

#include <QCloseEvent>

#include "app/objectdialogs.h"
#include "app/pixelart.h"
#include "view/vieweditor.h"
#include "view/view.h"

namespace stavon {

BeamWindow::BeamWindow(Document* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new View(document)),
      m_editor(new ViewEditor(m_view, &AppObjectDialogs::Instance()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
    setWindowIcon(BeamWindowIcon());
}

BeamWindow::~BeamWindow()
{
    m_closed = true;
    // The view leaves the document's listeners before anyone may destroy the document.
    View* view = m_view;
    m_view = nullptr;
    setWidget(nullptr);
    delete view;
    m_editor = nullptr;
    if (m_destroyed) m_destroyed(this, m_document);
}

void BeamWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed && m_canClose && !m_canClose(this)) {
        event->ignore();
        return;
    }
    m_closed = true;
    QMdiSubWindow::closeEvent(event);
}

}  // namespace stavon
