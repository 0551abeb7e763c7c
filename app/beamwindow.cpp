#include "app/beamwindow.h"

#include <QStyle>

#include "app/objectdialogs.h"
#include "app/programicons.h"
#include "app/remembereddisplaymodes.h"
#include "view/vieweditor.h"
#include "view/view.h"

namespace stavon {

namespace {

// Client size in pixels that shows the whole picture of a beam with a row of loads and the
// bending moment, at the picture's narrowest layout (400 pixels) and then some.
constexpr QSize kPreferredClientSize(560, 380);

}  // namespace

BeamWindow::BeamWindow(Document* document, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(new View(document)),
      m_editor(new ViewEditor(m_view, &AppObjectDialogs::Instance()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A new window shows what the user last chose to see in any window.
    m_view->SetModes(RememberedDisplayModes());
    connect(m_view, &View::ModesChanged, this, [this] { RememberDisplayModes(m_view->Modes()); });
    setWidget(m_view);
    setWindowIcon(DocumentIcon());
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

QSize BeamWindow::sizeHint() const
{
    // The frame around the client area: the title bar above, the border on every side.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return kPreferredClientSize + QSize(2 * border, titleBar + 2 * border);
}

}  // namespace stavon
