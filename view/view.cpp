#include "view/view.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include "document/document.h"
#include "platform/qt/qtrasterdc.h"
#include "view/beampicture.h"
#include "view/picturerenderer.h"

namespace stavon {

namespace {

// The scrollable size of every view, in pixels.
constexpr int kTotalSize = 100;

}  // namespace

View::View(Document* document, QWidget* parent) : QAbstractScrollArea(parent), m_document(document)
{
    // The paint covers every pixel of its clip box: nothing to erase first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::NoFrame);
    if (m_document) m_listenerId = m_document->AddUpdateListener([this] { OnUpdate(); });
    UpdateScrollBars();
}

View::~View()
{
    if (m_document) m_document->RemoveUpdateListener(m_listenerId);
}

DisplayModes View::Modes() const
{
    return DisplayModes{m_showBeam, m_showShearForce, m_showBendingMoment, m_showDisplacement, m_showValues};
}

void View::SetModes(const DisplayModes& modes)
{
    m_showBeam = modes.m_showBeam;
    m_showShearForce = modes.m_showShearForce;
    m_showBendingMoment = modes.m_showBendingMoment;
    m_showDisplacement = modes.m_showDisplacement;
    m_showValues = modes.m_showValues;
    viewport()->update();
}

QSize View::ClientSize() const
{
    return viewport()->size();
}

void View::OnUpdate()
{
    viewport()->update();
}

void View::UpdateScrollBars()
{
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, kTotalSize - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, client.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, kTotalSize - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, client.height()));
    verticalScrollBar()->setSingleStep(std::max(1, client.height() / 10));
}

void View::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void View::scrollContentsBy(int, int)
{
    viewport()->update();
}

void View::paintEvent(QPaintEvent* event)
{
    const QRect clip = event->rect().intersected(viewport()->rect());
    if (clip.isEmpty()) return;
    // Picture coordinates of the clip box: viewport pixels shifted by the scroll position.
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect logical = clip.translated(scroll);
    const ColorRef background = viewport()->palette().color(QPalette::Base).rgb() & 0xFFFFFFu;

    // At the screen's own resolution: sharp on high-density screens.
    const QImage picture = RenderPictureArea(m_document, Modes(), ClientSize(), logical, devicePixelRatioF(), background);
    QPainter painter(viewport());
    painter.drawImage(clip.topLeft(), picture);
}

bool View::OnPreparePrinting(QPrinter* printer)
{
    QPrintDialog dialog(printer, this);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void View::Print(QPrinter* printer)
{
    if (m_document) PrintPicture(printer, *m_document, Modes(), ClientSize());
}

void View::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    if (OnPreparePrinting(&printer)) Print(&printer);
}

}  // namespace stavon
