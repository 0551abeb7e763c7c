#include "app/beamwindow.h"

#include "app/pixelart.h"
#include "app/vieweditor.h"
#include "view/view.h"

namespace stavon {

BeamWindow::BeamWindow(Document* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new View(document)), m_editor(new ViewEditor(m_view))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
    setWindowIcon(BeamWindowIcon());
}

BeamWindow::~BeamWindow()
{
    // The view leaves the document's listeners before anyone may destroy the document.
    View* view = m_view;
    m_view = nullptr;
    m_editor = nullptr;
    setWidget(nullptr);
    delete view;
}

}  // namespace stavon
