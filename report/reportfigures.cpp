#include "report/reportfigures.h"

#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

#include "document/document.h"
#include "document/shownunits.h"
#include "platform/cdc.h"
#include "report/reportcontent.h"
#include "view/displaymodes.h"
#include "view/picturerenderer.h"

namespace stavon {

namespace {

// The process's shown units for as long as a figure is drawn: the picture's labels follow
// them.
class ShownUnitsFor {
public:
    explicit ShownUnitsFor(const UnitSystem& units) : m_kept(ShownUnits()) { SetShownUnits(units); }
    ~ShownUnitsFor() { SetShownUnits(m_kept); }
    ShownUnitsFor(const ShownUnitsFor&) = delete;
    ShownUnitsFor& operator=(const ShownUnitsFor&) = delete;

private:
    UnitSystem m_kept;
};

void Arrow(QPainter* painter, QPointF from, QPointF to)
{
    painter->drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0.0) return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const double head = 7.0;
    QPolygonF tip;
    tip << to << to - u * head + n * head * 0.4 << to - u * head - n * head * 0.4;
    painter->setBrush(painter->pen().color());
    painter->drawPolygon(tip);
    painter->setBrush(Qt::NoBrush);
}

// An arc of a moment around centre from start to start + span degrees (counter-clockwise
// for a positive span, as the screen shows it), with its head at the end.
void MomentArc(QPainter* painter, QPointF centre, double radius, double start, double span)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    painter->drawPath(path);
    const double end = (start + span) * M_PI / 180.0;
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    // The tangent at the end, in the direction of travel.
    const double sign = span > 0 ? 1.0 : -1.0;
    const QPointF tangent(-std::sin(end) * sign, -std::cos(end) * sign);
    Arrow(painter, tip - tangent * 6.0, tip);
}

// A piece of the beam with each quantity drawn the way it is positive: the load and the
// displacement downward, the shear force turning it clockwise, the bending moment sagging,
// and the axis x to the right.
void DrawSignConvention(QPainter* painter, QSize size)
{
    painter->fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::black, 1.5);
    painter->setPen(pen);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter->setFont(font);

    // The piece of the beam.
    const QRectF piece(150, 55, 120, 30);
    painter->setBrush(QColor(0xdd, 0xe6, 0xf3));
    painter->drawRect(piece);
    painter->setBrush(Qt::NoBrush);

    // Load q downward on top.
    for (double x = piece.left() + 15; x < piece.right(); x += 30) Arrow(painter, QPointF(x, 20), QPointF(x, piece.top()));
    painter->drawText(QPointF(piece.right() + 8, 30), QStringLiteral("load +"));

    // Shear: up on the left face, down on the right face (clockwise).
    Arrow(painter, QPointF(piece.left() - 12, piece.bottom() + 22), QPointF(piece.left() - 12, piece.top() + 4));
    painter->drawText(QPointF(piece.left() - 36, piece.bottom() + 38), QStringLiteral("V +"));
    Arrow(painter, QPointF(piece.right() + 12, piece.top() - 8), QPointF(piece.right() + 12, piece.bottom() + 14));
    painter->drawText(QPointF(piece.right() + 18, piece.bottom() + 30), QStringLiteral("V +"));

    // Moment: sagging, clockwise on the left face and counter-clockwise on the right.
    MomentArc(painter, QPointF(piece.left() - 40, piece.center().y()), 20, 120, -240);
    painter->drawText(QPointF(piece.left() - 92, piece.center().y() + 5), QStringLiteral("M +"));
    MomentArc(painter, QPointF(piece.right() + 48, piece.center().y()), 20, 60, 240);
    painter->drawText(QPointF(piece.right() + 76, piece.center().y() + 5), QStringLiteral("M +"));

    // Axes: x to the right, displacement w downward.
    const QPointF origin(20, 125);
    Arrow(painter, origin, origin + QPointF(60, 0));
    painter->drawText(origin + QPointF(64, 5), QStringLiteral("x"));
    Arrow(painter, QPointF(340, 100), QPointF(340, 140));
    painter->drawText(QPointF(348, 130), QStringLiteral("w +"));
}

}  // namespace

void DrawReportFigure(QPainter* painter, const ReportContent& content, const ReportFigure& figure)
{
    const QSize size(figure.width, figure.height);
    painter->save();
    // Nothing of the drawing reaches beyond its figure.
    painter->setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    if (figure.kind == ReportFigure::Kind::SignConvention) {
        DrawSignConvention(painter, size);
    } else {
        const ShownUnitsFor units(content.Request().units);
        Document& beam = content.Beam();
        beam.SetShownResult(figure.choice);
        DisplayModes modes;
        modes.m_showBeam = true;
        modes.m_showShearForce = true;
        modes.m_showBendingMoment = true;
        modes.m_showDisplacement = true;
        modes.m_showValues = true;
        RenderPictureVector(painter, beam, modes, size, false, kWhite);
    }
    painter->restore();
}

}  // namespace stavon
