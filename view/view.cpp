/*
 * Shows a document's beam and diagrams in a scrollable window and converts between its
 * coordinates: client pixels, picture pixels (client plus scroll position) and metres along the
 * beam. Updates, new modes, zooming and resizing set the scroll ranges again, which brings the
 * layout up to date. Layout and picture are cached, each with a key of the inputs it was made
 * from, and are rebuilt when that key differs. Hit tests, probe and paint read the same layout, so
 * they agree on where things stand. The marked place and the probe are drawn over the cached
 * picture, so moving them does not redraw it.
 */
#include "view/view.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include "document/analysisresult.h"
#include "document/document.h"
#include "view/beampicture.h"
#include "view/picturelayout.h"
#include "view/picturerenderer.h"

namespace stavon {

namespace {

// Space below the last diagram band that the scroll range keeps, as the layout does.
constexpr int kBottomMargin = 24;

}  // namespace

View::View(Document* document, QWidget* parent) : QAbstractScrollArea(parent), m_document(document)
{
    // The paint covers every pixel of its clip box: nothing to erase first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves arrive only while a button is held, and the probe would not follow
    // the mouse.
    viewport()->setMouseTracking(true);
    if (m_document) m_listenerId = m_document->AddUpdateListener([this] { OnUpdate(); });
    UpdateScrollBars();
}

View::~View()
{
    // The listener captured this, so it has to go before the view does.
    if (m_document) m_document->RemoveUpdateListener(m_listenerId);
}

void View::SetModes(const DisplayModes& modes)
{
    // Compared before the assignment, but emitted last, when the modes and scroll ranges already
    // hold. Equal modes still repaint, without the signal.
    const bool changed = !(modes == m_modes);
    m_modes = modes;
    UpdateScrollBars();
    viewport()->update();
    if (changed) emit ModesChanged();
}

CPoint View::ToPicture(QPoint clientPoint) const
{
    return CPoint{clientPoint.x() + horizontalScrollBar()->value(), clientPoint.y() + verticalScrollBar()->value()};
}

CRect View::RectangleOf(const ObjectCast* object)
{
    if (m_document == nullptr || !m_modes.m_showBeam) return {};
    const long index = m_document->IndexOf(object);
    // covered runs parallel to the document's object list, so an object's index finds its
    // rectangle. A negative index or one past the end gives an empty rectangle.
    const std::vector<CRect>& covered = Layout().covered;
    return index >= 0 && static_cast<std::size_t>(index) < covered.size() ? covered[index] : CRect{};
}

bool View::BeamScale(int* x0, double* scale)
{
    // Without a document the outputs stay as the caller set them; otherwise they are written even
    // when the result is false.
    if (m_document == nullptr) return false;
    const PictureLayout& layout = Layout();
    *x0 = layout.x0;
    *scale = layout.scale;
    return layout.hasScale;
}

// The reference is to the cached member, so a later call that lays out again changes what it
// shows.
const PictureLayout& View::Layout()
{
    const QSize client = ClientSize();
    const LayoutKey key{m_document ? m_document->Revision() : 0, client, m_modes, m_zoom};
    if (m_document && !(key == m_layoutKey)) {
        // Zoom widens the layout only: a client 800 wide at zoom 1.5 is laid out 1200 wide at the
        // same height. The limit keeps the cast within int.
        const int width = static_cast<int>(std::min(client.width() * m_zoom, 1e7));
        m_layout = LayOutPicture(*m_document, m_modes, CSize{width, client.height()});
        m_layoutKey = key;
        ++m_layoutCount;
    }
    return m_layout;
}

const ObjectCast* View::ObjectAt(QPoint clientPoint)
{
    if (m_document == nullptr || !m_modes.m_showBeam) return nullptr;
    const std::vector<CRect>& covered = Layout().covered;
    const CPoint picture = ToPicture(clientPoint);
    const auto& objects = m_document->Objects();
    for (std::size_t i = 0; i < objects.size() && i < covered.size(); ++i) {
        if (objects[i] && covered[i].PtInRect(picture)) return objects[i].get();
    }
    return nullptr;
}

QSize View::ClientSize() const
{
    return viewport()->size();
}

void View::OnUpdate()
{
    // Not every update is a new revision: the shown case or combination and the shown units
    // change what the picture says with the beam as it is. The layout and the picture are
    // made again.
    m_layoutKey = LayoutKey{};
    // A default key holds an invalid QSize, which no viewport has, so the next Layout and Picture
    // calls both rebuild.
    m_pictureKey = PictureKey{};
    UpdateScrollBars();
    viewport()->update();
    emit DocumentChanged();
}

View::LineGeometry View::Lines()
{
    LineGeometry lines;
    if (m_document == nullptr) return lines;
    const PictureLayout& layout = Layout();
    // Written as a negation so that a NaN scale is turned away too. Callers may divide by scale
    // once valid is set.
    if (!layout.hasScale || !(layout.scale > 0.0)) return lines;
    lines.valid = true;
    lines.x0 = layout.x0;
    lines.scale = layout.scale;
    lines.bottom = layout.beamBand + layout.diagramCount * layout.diagramBand;
    lines.length = m_document->BeamLength();
    return lines;
}

// With x0 50, scale 100 and the scroll bar at 30, x = 2.5 lies at picture pixel 300 and client
// column 270. PlaceAt(270) leads back to 2.5.
std::optional<int> View::ClientColumnOf(double x)
{
    const LineGeometry lines = Lines();
    if (!lines.valid) return std::nullopt;
    return static_cast<int>(std::lround(lines.x0 + x * lines.scale)) - horizontalScrollBar()->value();
}

// Not limited to the beam: a column left of its start gives a negative place.
std::optional<double> View::PlaceAt(int clientX)
{
    const LineGeometry lines = Lines();
    if (!lines.valid) return std::nullopt;
    return (clientX + horizontalScrollBar()->value() - lines.x0) / lines.scale;
}

void View::UpdateColumnOf(std::optional<double> x)
{
    if (!x) return;
    if (const std::optional<int> column = ClientColumnOf(*x)) {
        // The line's column with two spare on each side, over the full height, so a small rounding
        // difference leaves no trace.
        viewport()->update(QRect(*column - 2, 0, 5, viewport()->height()));
    }
}

void View::SetMarkedX(std::optional<double> x)
{
    if (x == m_markedX) return;
    // The old column is marked while m_markedX still holds it, the new one after the change.
    // Without the first call the old line would stay on screen.
    UpdateColumnOf(m_markedX);
    m_markedX = x;
    UpdateColumnOf(m_markedX);
}

void View::SetProbeX(std::optional<double> x)
{
    // Moves that come out at the same place stop here, with no repaint and no signal.
    if (x == m_probeX) return;
    UpdateColumnOf(m_probeX);
    m_probeX = x;
    UpdateColumnOf(m_probeX);
    emit ProbeChanged();
}

void View::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractScrollArea::mouseMoveEvent(event);
    std::optional<double> x;
    if (m_document != nullptr && m_document->Analysis().HasCurves()) {
        const LineGeometry lines = Lines();
        if (lines.valid) {
            // Within half a pixel of the ends the probe stands at the end.
            const double px = event->position().x() + horizontalScrollBar()->value();
            const double place = (px - lines.x0) / lines.scale;
            // At 100 pixels per metre the slack is 0.005 m: on a 10 m beam 10.004 is held at 10,
            // while 10.006 clears the probe.
            const double slack = 0.5 / lines.scale;
            if (place >= -slack && place <= lines.length + slack) {
                x = std::clamp(place, 0.0, lines.length);
                // Onto a piece boundary within half a pixel, where the values jump.
                const AnalysisResult& result = m_document->Analysis();
                // A boundary in one of the three curves is enough. After a hit, later starts are
                // compared with the place already taken.
                for (Curve curve : {Curve::ShearForce, Curve::BendingMoment, Curve::Displacement}) {
                    for (const CVerlaufsstueck& piece : result.Pieces(curve)) {
                        if (std::abs(piece.Anfang - *x) <= slack) x = piece.Anfang;
                    }
                }
            }
        }
    }
    SetProbeX(x);
}

void View::SetZoom(double zoom, std::optional<int> anchor)
{
    zoom = std::clamp(zoom, 1.0, kMaximumZoom);
    // Multiplying and dividing by 1.5 can end a rounding error away from 1, and the fit should
    // compare equal to itself.
    if (std::abs(zoom - 1.0) < 1e-9) zoom = 1.0;
    if (zoom == m_zoom) return;
    const int column = anchor.value_or(viewport()->width() / 2);
    // Read before m_zoom changes, as the layout behind PlaceAt depends on the zoom.
    const std::optional<double> place = PlaceAt(column);
    m_zoom = zoom;
    // The range has to grow first, since a scroll bar cuts setValue to its range.
    UpdateScrollBars();
    if (place) {
        if (const std::optional<int> moved = ClientColumnOf(*place)) {
            // If the place moved from column 400 to 600, the value rises by 200 and brings it
            // back. Near the picture's ends the range may not allow the whole shift.
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + *moved - column);
        }
    }
    viewport()->update();
}

void View::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Only the sign counts: one event is one zoom step, however far the wheel turned.
    const int steps = event->angleDelta().y();
    const int column = static_cast<int>(event->position().x());
    if (steps > 0) ZoomIn(column);
    if (steps < 0) ZoomOut(column);
    event->accept();
}

bool View::viewportEvent(QEvent* event)
{
    // No move event follows once the mouse has left, so the probe would otherwise stay at its last
    // place.
    if (event->type() == QEvent::Leave) SetProbeX(std::nullopt);
    return QAbstractScrollArea::viewportEvent(event);
}

QSize View::PictureSize()
{
    if (m_document == nullptr) return {};
    const PictureLayout& layout = Layout();
    // Multiplied in 64 bits and limited below, so tall bands cannot overflow the int height.
    const long long bands = static_cast<long long>(layout.diagramCount) * layout.diagramBand;
    const long long height =
        layout.beamBand + bands + layout.warningBand + (layout.diagramCount > 0 ? kBottomMargin : 0);
    return QSize(layout.width, static_cast<int>(std::min<long long>(height, 1 << 24)));
}

// A picture 1200 wide in a client 800 wide scrolls from 0 to 400, in pages of 800 and steps of 80.
// One that fits gets the range 0 to 0. The lower bound of 1 keeps the steps positive in a window
// under ten pixels.
void View::UpdateScrollBars()
{
    const QSize client = viewport()->size();
    const QSize picture = PictureSize();
    horizontalScrollBar()->setRange(0, std::max(0, picture.width() - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, client.width()));
    horizontalScrollBar()->setSingleStep(std::max(1, client.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, picture.height() - client.height()));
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
    // The scroll position is part of the picture's key, so this repaint draws the newly visible
    // area and the distances are not needed.
    viewport()->update();
}

const QImage& View::Picture(qreal ratio, ColorRef background)
{
    const QSize client = ClientSize();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const PictureKey key{m_document ? m_document->Revision() : 0, client, scroll, m_modes, m_zoom,
                         m_document ? m_document->Selection() : nullptr, ratio, background};
    // The null test covers a picture not yet made, or one given away as a buffer without an image
    // coming back.
    if (!(key == m_pictureKey) || m_picture.isNull()) {
        static const PictureLayout kNoPicture;
        const PictureLayout& layout = m_document != nullptr ? Layout() : kNoPicture;
        // The image of the last picture is drawn over when it has the size.
        m_picture = RenderPictureArea(m_document, m_modes, layout, QRect(scroll, client), ratio, background,
                                      std::move(m_picture));
        // Stored only after rendering, so the key describes the image actually held.
        m_pictureKey = key;
    }
    return m_picture;
}

void View::paintEvent(QPaintEvent* event)
{
    const QRect clip = event->rect().intersected(viewport()->rect());
    if (clip.isEmpty()) return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The mask drops QRgb's alpha byte and leaves the 24 colour bits.
    const ColorRef background = viewport()->palette().color(QPalette::Base).rgb() & 0xFFFFFFu;

    // The whole picture at the screen's own resolution (sharp on high-density screens),
    // drawn once for each state of the beam, the window and the selection: a repaint of a
    // part, as the probe's, copies that part of it, labels and all.
    const qreal ratio = devicePixelRatioF();
    const QImage& picture = Picture(ratio, background);
    QPainter painter(viewport());
    // The source rectangle is in the image's own pixels: at ratio 1.5 a clip starting at (100, 50)
    // is read from (150, 75).
    painter.drawImage(QRectF(clip), picture, QRectF(QPointF(clip.topLeft()) * ratio, QSizeF(clip.size()) * ratio));

    // The marked place and the probe over the picture.
    if (!m_markedX && !m_probeX) return;
    const LineGeometry lines = Lines();
    if (!lines.valid) return;
    // Rounds as ClientColumnOf does, so the line falls inside the strip that UpdateColumnOf
    // repaints.
    auto drawLine = [&](double x, const QColor& color) {
        const int column = static_cast<int>(std::lround(lines.x0 + x * lines.scale)) - scroll.x();
        painter.setPen(QPen(color, 1));
        painter.drawLine(column, -scroll.y(), column, lines.bottom - scroll.y());
    };
    // The probe comes second, so it lies on top where both share a column.
    if (m_markedX) drawLine(*m_markedX, QColor(0, 96, 224));
    if (m_probeX) drawLine(*m_probeX, QColor(128, 128, 128));
}

bool View::OnPreparePrinting(QPrinter* printer)
{
    QPrintDialog dialog(printer, this);
    dialog.setMinMax(1, 1);
    return dialog.exec() == QDialog::Accepted;
}

void View::Print(QPrinter* printer)
{
    if (m_document) PrintPicture(printer, *m_document, m_modes, ClientSize());
}

void View::OnFilePrint()
{
    // HighResolution takes the printer's own resolution instead of the screen's.
    QPrinter printer(QPrinter::HighResolution);
    if (OnPreparePrinting(&printer)) Print(&printer);
}

}  // namespace stavon
