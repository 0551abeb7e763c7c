/*
 * Defines the elastic support: its description for generic code, its validity rule, its file
 * fields and its symbol. Values are not checked when the object is made or loaded; the
 * valueProblem entry reports a breach of the rule through HasValidStiffness. The two stiffnesses
 * act separately, so either may be 0, and the drawing shows which of them is at work.
 */
#include "document/springsupport.h"

#include <vector>

#include <cmath>

#include "document/symbolarc.h"
#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(SpringSupport, SupportCast, 1)

namespace {

// make reads its values by position in this order and propose returns them in it: position 0,
// stiffness 1000 and rotational stiffness 0. A change of order here has to be made in both.
constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<SpringSupport, &SpringSupport::Position>},
    {"stiffness", "stiffness", Quantity::Stiffness, &FieldOf<SpringSupport, &SpringSupport::Stiffness>},
    {"rotational_stiffness", "rotational stiffness", Quantity::RotationalStiffness, &FieldOf<SpringSupport, &SpringSupport::RotationalStiffness>},
};

}  // namespace

const KindDescription SpringSupport::kDescription{
    .kind = ObjectKind::SpringSupport,
    .runtimeClass = RUNTIME_CLASS(SpringSupport),
    .title = "Spring Support",
    .role = KindDescription::Role::Support,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<SpringSupport>(v[0], v[1], v[2]); },
    .propose = [](double) { return std::vector<double>{0.0, 1000.0, 0.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int) {
        const auto& o = static_cast<const SpringSupport&>(object);
        // Both stiffnesses go to the model unchanged, in kN/m and kNm/rad.
        model.FederEinfuegen(o.Position(), o.Stiffness(), o.RotationalStiffness());
    },
    .supportScore = 0,
    .outsideWords = "Support position not in beam range.",
    .conflictsWithHinge = [](const ObjectCast& object) {
        // A spring without rotational stiffness may stand on a hinge. NaN counts as a conflict
        // because it does not compare equal to 0.
        return !(static_cast<const SpringSupport&>(object).RotationalStiffness() == 0.0);
    },
    .valueProblem = [](const ObjectCast& object) -> const char* {
        // Null means that there is no problem; otherwise the text is a literal that the caller
        // must not free.
        return static_cast<const SpringSupport&>(object).HasValidStiffness()
                   ? nullptr
                   : "A spring support needs finite stiffnesses of 0 or more, not both 0.";
    },
    .hingeConflictWords = "A spring support with rotational stiffness cannot stand on a hinge.",
    .reactionMoment = KindDescription::ReactionMoment::WhenTaken,
};

bool SpringSupport::HasValidStiffness() const
{
    // isfinite turns away NaN and both infinities, and the comparison turns away negative values.
    const auto valid = [](double v) { return std::isfinite(v) && v >= 0.0; };
    // 1000 with 0 and 0 with 50 pass; 0 with 0 fails, as such a spring would hold nothing.
    return valid(m_stiffness) && valid(m_rotationalStiffness) && (m_stiffness > 0.0 || m_rotationalStiffness > 0.0);
}

void SpringSupport::Serialize(CArchive& ar)
{
    // The fields carry no names in the stream, so both branches must keep the same order and
    // types.
    if (ar.IsStoring()) ar << m_position << m_stiffness << m_rotationalStiffness;
    else ar >> m_position >> m_stiffness >> m_rotationalStiffness;
}

CRect SpringSupport::Draw(CDC* dc, int x, int y, double scale, int) const
{
    const int xs = AnchorX(x, m_position, scale);
    // Only a spring that holds against rotation alone goes without the zigzag, so that a
    // spring with values outside the rule still shows.
    const bool rotational = m_rotationalStiffness > 0.0;
    // Stiffness 0 with rotational stiffness 50 gives no zigzag. With both 0, rotational is false
    // and the zigzag is drawn, so the object stays visible.
    const bool vertical = !(rotational && m_stiffness == 0.0);
    if (vertical) {
        // From the axis down: a short lead, four zigzag strokes, a short lead, the ground.
        dc->MoveTo(xs, y);
        dc->LineTo(xs, AddDevice(y, 3));
        dc->LineTo(AddDevice(xs, 4), AddDevice(y, 5));
        dc->LineTo(AddDevice(xs, -4), AddDevice(y, 8));
        dc->LineTo(AddDevice(xs, 4), AddDevice(y, 11));
        dc->LineTo(AddDevice(xs, -4), AddDevice(y, 14));
        dc->LineTo(xs, AddDevice(y, 16));
        dc->LineTo(xs, AddDevice(y, 18));
        // The ground line, 16 units wide and centred under the spring.
        dc->MoveTo(AddDevice(xs, 8), AddDevice(y, 18));
        dc->LineTo(AddDevice(xs, -8), AddDevice(y, 18));
    }
    // The rectangle starts 4 units above the axis unless the arc needs more room.
    int top = AddDevice(y, -4);
    if (rotational) {
        // Three quarters of a circle around the axis point, open below on the right.
        DrawArc(dc, xs, y, 7, 225.0, -45.0, 12);
        // The arc of radius 7 rises above the axis, so the rectangle has to grow with it, again
        // with 4 units to spare.
        top = AddDevice(y, -11);
    }
    // With the zigzag the lower edge lies 4 units below the ground line at 18; without it 12 units
    // are enough for the arc.
    return CRect{AddDevice(xs, -12), top, AddDevice(xs, 12), AddDevice(y, vertical ? 22 : 12)};
}

}  // namespace stavon
