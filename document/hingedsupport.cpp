/*
 * Defines the support that holds the beam at a point but leaves it free to turn: its description,
 * its file field and its triangle. Creation, storing, analysis and drawing all work from the
 * single position.
 */
#include "document/hingedsupport.h"

#include <vector>

#include "engine/ctraeger.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(HingedSupport, SupportCast, 3)

namespace {

constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<HingedSupport, &HingedSupport::Position>},
};

}  // namespace

// Neither atEndsOnly nor conflictsWithHinge is set, so the kind is not tied to the beam's ends and
// may share its place with a hinge.
const KindDescription HingedSupport::kDescription{
    .kind = ObjectKind::HingedSupport,
    .runtimeClass = RUNTIME_CLASS(HingedSupport),
    .title = "Hinged Support",
    .role = KindDescription::Role::Support,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<HingedSupport>(v[0]); },
    .propose = [](double) { return std::vector<double>{0.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int) {
        const auto& o = static_cast<const HingedSupport&>(object);
        model.AuflagerEinfuegen(o.Position());
    },
    .supportScore = 2,
    .outsideWords = "Support position not in beam range.",
    .createRefusal = "Could not create hinged support.",
};

void HingedSupport::Serialize(CArchive& ar)
{
    SerializePosition(ar);
}

CRect HingedSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    DrawTriangle(dc, xs, y);
    // The triangle hangs below the axis, so the rectangle reaches 12 units down but only 4 up.
    return CRect{AddDevice(xs, -12), AddDevice(y, -4), AddDevice(xs, 12), AddDevice(y, 12)};
}

}  // namespace stavon
