#include "document/pointmoment.h"

#include <vector>

#include <cmath>
#include <numbers>

#include "document/symbolarc.h"
#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

namespace {
// The arc: radius and centre below the row's top (device units); it runs from the lower
// left (215 degrees) over the top to the lower right (-35 degrees).
constexpr int kRadius = 9;
constexpr int kCentreBelowTop = 14;
constexpr double kLeftEnd = 215.0;
constexpr double kRightEnd = -35.0;
// The label's distance to the right of the anchor, and the symbol's reach to the left.
constexpr int kLabelRight = 13;
constexpr int kReachLeft = 13;
}  // namespace

IMPLEMENT_SERIAL(PointMoment, LoadCast, 1)

namespace {

constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<PointMoment, &PointMoment::Position>},
    {"value", "value", Quantity::Moment, &FieldOf<PointMoment, &PointMoment::Value>},
};

}  // namespace

const KindDescription PointMoment::kDescription{
    .kind = ObjectKind::PointMoment,
    .runtimeClass = RUNTIME_CLASS(PointMoment),
    .title = "Point Moment",
    .role = KindDescription::Role::Load,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<PointMoment>(v[0], v[1]); },
    .propose = [](double) { return std::vector<double>{0.0, 1.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int group) {
        const auto& o = static_cast<const PointMoment&>(object);
        model.PunktMomentEinfuegen(o.Position(), o.Value(), group);
    },
    .supportScore = 0,
    .outsideWords = "Point moment not in beam range.",
    .conflictsWithHinge = [](const ObjectCast&) { return true; },
    .hingeConflictWords = "A point moment cannot stand on a hinge.",
};

void PointMoment::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position << m_value;
    else ar >> m_position >> m_value;
}

CRect PointMoment::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    const int cy = AddDevice(top, kCentreBelowTop);

    // The stem marks the point of action and reaches the beam from row 1.
    dc->MoveTo(xs, cy);
    dc->LineTo(xs, AddDevice(top, 29));
    DrawArc(dc, xs, cy, kRadius, kLeftEnd, kRightEnd, 12);

    // The head at the end the couple turns toward: clockwise (right end) when the moment
    // jumps upward, counter-clockwise (left end) otherwise. It points along the arc's
    // tangent there, in device coordinates (y down).
    const bool clockwise = !(m_value < 0.0);
    const double end = (clockwise ? kRightEnd : kLeftEnd) * std::numbers::pi / 180.0;
    const double turn = clockwise ? 1.0 : -1.0;
    DrawArrowHead(dc, PointOnCircle(xs, cy, kRadius, clockwise ? kRightEnd : kLeftEnd), turn * std::sin(end),
                  turn * std::cos(end));

    const std::string label = LabelText();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(AddDevice(xs, kLabelRight), top, label);
    const int textWidth = dc->GetTextExtent(label).cx;

    return CRect{AddDevice(xs, -kReachLeft), AddDevice(top, -4), AddDevice(AddDevice(xs, kLabelRight + 4), textWidth),
                 AddDevice(top, 34)};
}

void PointMoment::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    // As for the other loads: the rectangle's extent, 9 device units narrower on the right.
    const int textWidth = dc->GetTextExtent(LabelText()).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - kReachLeft;
    *width = static_cast<double>(textWidth) + kReachLeft + kLabelRight + 4 - 9;
}

}  // namespace stavon
