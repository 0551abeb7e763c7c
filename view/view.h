#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "platform/cdc.h"
#include "platform/geometry.h"
#include "view/displaymodes.h"
#include "view/picturelayout.h"

class QPrinter;

namespace stavon {

class Document;
class ObjectCast;

// The beam window: shows one document's beam and, below it, its result diagrams. Each view
// keeps its own display modes and zoom. The picture is laid out from the client area (the
// viewport), so it fits the window (zoomed, it is laid out wider); where the layout needs more room than the window has (narrower than
// 400 pixels, diagram bands that would be lower than 80), scroll bars reach the rest. Every paint composes the clip box in an off-screen image and draws it in
// one call, and paints every pixel itself, so the background is never erased first.
class View : public QAbstractScrollArea {
    Q_OBJECT

public:
    // document is not owned and must outlive the view. The view repaints completely on
    // every update of the document.
    explicit View(Document* document, QWidget* parent = nullptr);
    ~View() override;

    Document* GetDocument() const { return m_document; }
    const DisplayModes& Modes() const { return m_modes; }
    // Stores the modes and repaints.
    void SetModes(const DisplayModes& modes);
    // Size of the client area in pixels, from which the picture is laid out.
    QSize ClientSize() const;

    // The horizontal zoom: at 1 the picture is laid out to the window's width (it fits); at
    // z it is laid out z times as wide, so that crowded symbols and labels spread out, and
    // the horizontal scroll bar reaches the rest. The height always fits the window. View
    // state only: printing and exports draw the picture as it fits the window.
    double Zoom() const { return m_zoom; }
    // Sets the zoom, held between 1 and kMaximumZoom, keeping the beam's place under client
    // column anchor (the window's middle when none) where it is.
    void SetZoom(double zoom, std::optional<int> anchor = std::nullopt);
    static constexpr double kMaximumZoom = 8.0;
    // One step of kZoomStep in or out, and back to the fit.
    static constexpr double kZoomStep = 1.5;
    void ZoomIn(std::optional<int> anchor = std::nullopt) { SetZoom(m_zoom * kZoomStep, anchor); }
    void ZoomOut(std::optional<int> anchor = std::nullopt) { SetZoom(m_zoom / kZoomStep, anchor); }
    void ZoomToFit() { SetZoom(1.0); }

    // Shows the print dialog for printer; true when the user chose to print.
    bool OnPreparePrinting(QPrinter* printer);
    // Prints the picture as one page on printer.
    void Print(QPrinter* printer);
    // The print command: dialog, then one page.
    void OnFilePrint();

    // The object under a point of the client area (pixels): the first one in list order
    // whose rectangle, as this window lays the picture out, contains it; null when none or
    // when this window hides the beam.
    const ObjectCast* ObjectAt(QPoint clientPoint);
    // Picture coordinates of a client-area point (the scroll position added).
    CPoint ToPicture(QPoint clientPoint) const;
    // The rectangle an object of the document covers in this window's picture (picture
    // pixels); empty when it is not drawn.
    CRect RectangleOf(const ObjectCast* object);
    // Where the beam lies in this window's picture: its left end (picture pixels) and the
    // pixels per metre. False when the beam length gives no scale.
    bool BeamScale(int* x0, double* scale);

    // A place on the beam (m from its left end) marked by a thin vertical line across the
    // beam and the diagrams, drawn over the picture; empty for none. View state only: the
    // document does not change.
    std::optional<double> MarkedX() const { return m_markedX; }
    void SetMarkedX(std::optional<double> x);
    // The place on the beam under the mouse (m), shown by a thin cursor line across the
    // diagrams; empty while the mouse is off the beam's length or outside the window, or
    // the beam has no curves. Within half a pixel of a piece boundary it is the boundary.
    std::optional<double> ProbeX() const { return m_probeX; }
    // Where the picture puts x (m) in client pixels (the scroll position taken off), and
    // the x (m) under a client pixel column; empty without a scale.
    std::optional<int> ClientColumnOf(double x);
    std::optional<double> PlaceAt(int clientX);

    // The layout of this window's picture, laid out again only when the document's revision,
    // the client size or the modes change. Paint, hit tests, the drag's scale and the probe
    // all read this one.
    const PictureLayout& Layout();
    // How many times this window has laid its picture out, for tests and benchmarks.
    std::size_t LayoutCount() const { return m_layoutCount; }

signals:
    // The document of this view changed (after the view has asked for its repaint).
    void DocumentChanged();
    // ProbeX changed.
    void ProbeChanged();
    // SetModes gave the window other display modes.
    void ModesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // With Ctrl the wheel zooms about the mouse's place; without, it scrolls.
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void OnUpdate();
    // The scroll range: the whole laid-out picture (never narrower than 400 pixels, its
    // diagram bands never lower than 80) can be scrolled into the window.
    void UpdateScrollBars();
    QSize PictureSize();
    void SetProbeX(std::optional<double> x);
    // Repaints the client column of a line at x.
    void UpdateColumnOf(std::optional<double> x);
    // Where the beam and the diagrams are, for the client size and modes of now.
    struct LineGeometry {
        bool valid = false;
        int x0 = 0;
        double scale = 0.0;
        int bottom = 0;  // picture pixels: the end of the last diagram band
        double length = 0.0;
    };
    LineGeometry Lines();
    // The picture of the client area (as scrolled) at ratio device pixels per picture pixel, drawn
    // again only when the document, the client size, the modes, the selection, the ratio or
    // the window colour changed since the last one.
    const QImage& Picture(qreal ratio, ColorRef background);

    Document* m_document;  // not owned
    int m_listenerId = 0;
    DisplayModes m_modes;
    double m_zoom = 1.0;
    std::optional<double> m_markedX;
    std::optional<double> m_probeX;
    PictureLayout m_layout;
    struct LayoutKey {
        std::uint64_t revision = ~std::uint64_t{0};
        QSize client;
        DisplayModes modes;
        double zoom = 1.0;
        bool operator==(const LayoutKey&) const = default;
    } m_layoutKey;
    std::size_t m_layoutCount = 0;
    QImage m_picture;
    struct PictureKey {
        std::uint64_t revision = ~std::uint64_t{0};
        QSize client;
        QPoint scroll;
        DisplayModes modes;
        double zoom = 1.0;
        const ObjectCast* selection = nullptr;
        qreal ratio = 0.0;
        ColorRef background = 0;
        bool operator==(const PictureKey&) const = default;
    } m_pictureKey;
};

}  // namespace stavon
