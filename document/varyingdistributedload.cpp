#include "document/varyingdistributedload.h"

#include <vector>

#include <algorithm>
#include <cmath>

#include "document/shownunits.h"
#include "document/unit.h"
#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"
#include "platform/valuetext.h"

namespace stavon {

namespace {

// Height of the row in device units: an arrow of the larger end value runs from the row's
// top to top + kFullHeight, like the arrows of the other loads.
constexpr int kFullHeight = 29;
// An arrow shorter than this gets no head (the head is 8 device units long).
constexpr int kShortestHead = 9;
// Space between the start value's label and the left arrow.
constexpr int kStartLabelGap = 5;

// A value label in the unit the window shows distributed loads in.
std::string ShownLoadText(double value)
{
    return ValueText(FromModel(value, ShownUnits().Of(Quantity::DistributedLoad)));
}

}  // namespace

IMPLEMENT_SERIAL(VaryingDistributedLoad, LoadCast, 1)

namespace {

constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<VaryingDistributedLoad, &VaryingDistributedLoad::Position>},
    {"length", "length", Quantity::Length, &FieldOf<VaryingDistributedLoad, &VaryingDistributedLoad::Length>},
    {"start", "start value", Quantity::DistributedLoad, &FieldOf<VaryingDistributedLoad, &VaryingDistributedLoad::StartValue>},
    {"end", "end value", Quantity::DistributedLoad, &FieldOf<VaryingDistributedLoad, &VaryingDistributedLoad::EndValue>},
};

}  // namespace

const KindDescription VaryingDistributedLoad::kDescription{
    .kind = ObjectKind::VaryingDistributedLoad,
    .runtimeClass = RUNTIME_CLASS(VaryingDistributedLoad),
    .title = "Varying Distributed Load",
    .role = KindDescription::Role::Load,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<VaryingDistributedLoad>(v[0], v[1], v[2], v[3]); },
    // A triangle over the whole beam, rising to 1 kN/m.
    .propose = [](double beamLength) { return std::vector<double>{0.0, beamLength, 0.0, 1.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int group) {
        const auto& o = static_cast<const VaryingDistributedLoad&>(object);
        model.VeraenderlicheLastEinfuegen(o.Position(), o.StartValue(), o.EndValue(), o.Length(), group);
    },
    .supportScore = 0,
    .outsideWords = "Varying distributed load not in beam range.",
    .piece = [](const ObjectCast& object, double from, double to) -> std::unique_ptr<ObjectCast> {
        const auto& o = static_cast<const VaryingDistributedLoad&>(object);
        const double a = o.Position();
        const double b = o.Position() + o.Length();
        const double q1 = o.StartValue();
        const double q2 = o.EndValue();
        const auto valueAt = [&](double x) { return q1 + (q2 - q1) * ((x - a) / (b - a)); };
        return std::make_unique<VaryingDistributedLoad>(from, to - from, from == a ? q1 : valueAt(from),
                                                        to == b ? q2 : valueAt(to));
    },
};

void VaryingDistributedLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position << m_length << m_value << m_endValue;
    else ar >> m_position >> m_length >> m_value >> m_endValue;
}

CRect VaryingDistributedLoad::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    const int foot = AddDevice(top, kFullHeight);
    const int w = TruncToDevice(scale * m_length);
    const int x2 = AddDevice(xs, w);

    // Heights follow the magnitude; the sign is in the labels, as for the other loads. Values
    // that are not finite, or both zero, draw the full height.
    const double a = std::fabs(m_value);
    const double b = std::fabs(m_endValue);
    const double largest = std::max(a, b);
    const bool proportional = std::isfinite(a) && std::isfinite(b) && largest > 0.0;
    const auto height = [&](double fraction) {  // fraction 0 at the start, 1 at the end
        if (!proportional) return kFullHeight;
        const double v = a + (b - a) * fraction;
        return TruncToDevice(kFullHeight * v / largest);
    };
    // The head points the way the value at that end acts: down at the foot, or for an
    // upward (negative) value up at the arrow's far end.
    const auto arrow = [&](int xi, int h, bool upward) {
        const int tip = AddDevice(foot, -h);
        dc->MoveTo(xi, tip);
        dc->LineTo(xi, foot);
        if (h >= kShortestHead) {
            const int headTip = upward ? AddDevice(tip, 2) : AddDevice(top, 27);
            const int headBack = upward ? AddDevice(tip, 8) : AddDevice(top, 21);
            dc->MoveTo(AddDevice(xi, -4), headBack);
            dc->LineTo(xi, headTip);
            dc->MoveTo(AddDevice(xi, 4), headBack);
            dc->LineTo(xi, headTip);
        }
    };

    const int h1 = height(0.0);
    const int h2 = height(1.0);
    dc->MoveTo(xs, AddDevice(foot, -h1));
    dc->LineTo(x2, AddDevice(foot, -h2));
    arrow(xs, h1, m_value < 0.0);
    arrow(x2, h2, m_endValue < 0.0);

    // Ticks where the uniform load has them, from 3 below the top line to 3 above the foot.
    ForEachTick(dc, xs, w, m_length, scale, [&](int xi) {
        const double fraction = w > 0 ? static_cast<double>(xi - xs) / w : 0.0;
        const int tickTop = AddDevice(foot, 3 - height(fraction));
        const int tickFoot = AddDevice(foot, -3);
        if (tickTop >= tickFoot) return;
        dc->MoveTo(xi, tickTop);
        dc->LineTo(xi, tickFoot);
    });

    const std::string startLabel = ShownLoadText(m_value);
    const std::string endLabel = ShownLoadText(m_endValue);
    const int startWidth = dc->GetTextExtent(startLabel).cx;
    const int endWidth = dc->GetTextExtent(endLabel).cx;
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(AddDevice(xs, -kStartLabelGap - startWidth), top, startLabel);
    const int endShift = LabelShift(m_endValue < 0.0);
    dc->TextOut(AddDevice(x2, 2 + endShift), top, endLabel);

    return CRect{AddDevice(AddDevice(xs, -9), -startWidth), AddDevice(top, -4),
                 AddDevice(AddDevice(x2, 7 + endShift), endWidth), AddDevice(top, 34)};
}

void VaryingDistributedLoad::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    // The rectangle's extent, 9 device units narrower on the right, as for the other loads.
    const int startWidth = dc->GetTextExtent(ShownLoadText(m_value)).cx;
    const int endWidth = dc->GetTextExtent(ShownLoadText(m_endValue)).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - 9.0 - startWidth;
    *width = static_cast<double>(startWidth) + static_cast<double>(endWidth) + 7.0 +
             LabelShift(m_endValue < 0.0) + static_cast<double>(TruncToDevice(m_length * scale));
}

}  // namespace stavon
