/*
 * Defines the clamped support: the description through which other code makes it and feeds it to
 * the analysis, its file field and its symbol. The position is its one number and passes through
 * all of these, and the symbol also uses it to tell which way the wall faces.
 */
#include "document/fixedsupport.h"

#include <vector>

#include <cmath>

#include "engine/toleranz.h"
#include "engine/ctraeger.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(FixedSupport, SupportCast, 3)

namespace {

// The order here is the order of the values that make receives, so v[0] is the position.
constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<FixedSupport, &FixedSupport::Position>},
};

}  // namespace

const KindDescription FixedSupport::kDescription{
    .kind = ObjectKind::FixedSupport,
    .runtimeClass = RUNTIME_CLASS(FixedSupport),
    .title = "Fixed Support",
    .role = KindDescription::Role::Support,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<FixedSupport>(v[0]); },
    .propose = [](double) { return std::vector<double>{0.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int) {
        // The cast is unchecked: feed may only be given an object of this kind.
        const auto& o = static_cast<const FixedSupport&>(object);
        model.EinspannungEinfuegen(o.Position());
    },
    .atEndsOnly = true,
    .supportScore = 3,
    .createRefusal = "Could not create fixed support.",
    .conflictsWithHinge = [](const ObjectCast&) { return true; },
    .hingeConflictWords = "A fixed support cannot stand on a hinge.",
    .reactionMoment = KindDescription::ReactionMoment::Always,
};

void FixedSupport::Serialize(CArchive& ar)
{
    SerializePosition(ar);
}

CRect FixedSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    dc->MoveTo(xs, AddDevice(y, -8));
    dc->LineTo(xs, AddDevice(y, 8));

    // Hatch to the left at the left end of the beam, to the right at the right end.
    const bool leftEnd = std::fabs(m_position) < kLageToleranz;
    // The beam length is not known here, so any position other than 0, within the tolerance, is
    // drawn as the right end.
    const int hatch = AddDevice(xs, leftEnd ? -4 : 4);
    // Four strokes, at dy = -8, -4, 0 and 4, each rising by 4 towards the wall; the last starts at
    // 8, level with the wall's lower end.
    for (int dy = -8; dy <= 4; dy += 4) {
        dc->MoveTo(hatch, AddDevice(y, dy + 4));
        dc->LineTo(xs, AddDevice(y, dy));
    }

    // The rectangle reaches 8 units to the hatched side and 4 to the beam side, so it is mirrored
    // with the hatch.
    if (leftEnd) return CRect{AddDevice(xs, -8), AddDevice(y, -13), AddDevice(xs, 4), AddDevice(y, 13)};
    return CRect{AddDevice(xs, -4), AddDevice(y, -13), AddDevice(xs, 8), AddDevice(y, 13)};
}

}  // namespace stavon
