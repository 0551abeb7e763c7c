#include "document/hinge.h"

#include <vector>

#include "document/symbolarc.h"
#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

namespace {
// Radius of the circle in device units.
constexpr int kRadius = 4;
}  // namespace

IMPLEMENT_SERIAL(Hinge, ObjectCast, 1)

namespace {

constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<Hinge, &Hinge::Position>},
};

}  // namespace

const KindDescription Hinge::kDescription{
    .kind = ObjectKind::Hinge,
    .runtimeClass = RUNTIME_CLASS(Hinge),
    .title = "Hinge",
    .role = KindDescription::Role::Hinge,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<Hinge>(v[0]); },
    // The middle of the beam: a hinge at 0, the others' proposal, is never allowed.
    .propose = [](double beamLength) { return std::vector<double>{beamLength / 2.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int) {
        const auto& o = static_cast<const Hinge&>(object);
        model.GelenkEinfuegen(o.Position());
    },
    .supportScore = 0,
    .outsideWords = "A hinge must stand inside the beam, not at an end.",
    .hingeConflictWords =
        "A hinge cannot stand on a fixed support, on a spring support with rotational stiffness or on a point moment.",
    .insideOnly = true,
};

void Hinge::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position;
    else ar >> m_position;
}

CRect Hinge::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    // The beam line is drawn first; the inside of the circle is cleared so that the hinge
    // reads as open, not as a line through a ring.
    dc->FillSolidRect(CRect{AddDevice(xs, 1 - kRadius), AddDevice(y, 1 - kRadius), AddDevice(xs, kRadius),
                            AddDevice(y, kRadius)},
                      dc->GetBkColor());
    DrawArc(dc, xs, y, kRadius, 0.0, 360.0, 16);
    return CRect{AddDevice(xs, -8), AddDevice(y, -8), AddDevice(xs, 8), AddDevice(y, 8)};
}

}  // namespace stavon
