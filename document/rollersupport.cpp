/*
 * Defines the roller support through a table that generic code can use in place of a switch over
 * kinds. The table creates the object from a list of numbers, feeds its position to the analysis
 * model and supplies the texts for refusals. Saving and drawing are the class's own overrides.
 */
#include "document/rollersupport.h"

#include <vector>

#include "engine/ctraeger.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(RollerSupport, SupportCast, 3)

namespace {

// The order here is the order of the values that make receives and propose returns.
constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<RollerSupport, &RollerSupport::Position>},
};

}  // namespace

const KindDescription RollerSupport::kDescription{
    .kind = ObjectKind::RollerSupport,
    .runtimeClass = RUNTIME_CLASS(RollerSupport),
    .title = "Roller Support",
    .role = KindDescription::Role::Support,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<RollerSupport>(v[0]); },
    .propose = [](double) { return std::vector<double>{0.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int) {
        // The cast is unchecked: the object must be a RollerSupport, the class this description
        // belongs to.
        const auto& o = static_cast<const RollerSupport&>(object);
        model.AuflagerEinfuegen(o.Position());
    },
    .supportScore = 1,
    .outsideWords = "Support position not in beam range.",
    .createRefusal = "Could not create roller support.",
};

void RollerSupport::Serialize(CArchive& ar)
{
    SerializePosition(ar);
}

CRect RollerSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    // Just the anchor follows the scale; the offsets below are in device units, so the symbol
    // keeps its size at each zoom.
    const int xs = AnchorX(x, m_position, scale);
    DrawTriangle(dc, xs, y);
    dc->MoveTo(AddDevice(xs, 8), AddDevice(y, 10));
    dc->LineTo(AddDevice(xs, -8), AddDevice(y, 10));
    // Reaches 4 units past the roller line at each side and below it.
    return CRect{AddDevice(xs, -12), AddDevice(y, -4), AddDevice(xs, 12), AddDevice(y, 14)};
}

}  // namespace stavon
