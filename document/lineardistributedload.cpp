/*
 * Draws a load of constant intensity, stores it in an archive and describes it in a table. Through
 * that table, code that knows only ObjectCast can create such a load from plain numbers, cut it
 * into pieces and pass it to the analysis model. GetLabelExtent supplies the horizontal extent for
 * arranging rows, and Draw takes the row as level.
 */
#include "document/lineardistributedload.h"

#include <vector>

#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(LinearDistributedLoad, LoadCast, 3)

namespace {

// The make function reads its numbers in this order, while the constructor takes the value before
// the length, hence v[0], v[2], v[1] there: {2, 3, 5} becomes position 2, length 3, value 5.
constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<LinearDistributedLoad, &LinearDistributedLoad::Position>},
    {"length", "length", Quantity::Length, &FieldOf<LinearDistributedLoad, &LinearDistributedLoad::Length>},
    {"value", "value", Quantity::DistributedLoad, &FieldOf<LinearDistributedLoad, &LinearDistributedLoad::Value>},
};

}  // namespace

const KindDescription LinearDistributedLoad::kDescription{
    .kind = ObjectKind::LinearDistributedLoad,
    .runtimeClass = RUNTIME_CLASS(LinearDistributedLoad),
    .title = "Linear Distributed Load",
    .role = KindDescription::Role::Load,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<LinearDistributedLoad>(v[0], v[2], v[1]); },
    .propose = [](double) { return std::vector<double>{0.0, 0.0, 1.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int group) {
        const auto& o = static_cast<const LinearDistributedLoad&>(object);
        model.GleichLastEinfuegen(o.Position(), o.Value(), o.Length(), group);
    },
    .supportScore = 0,
    .outsideWords = "Linear distributed load not in beam range.",
    .createRefusal = "Could not create linear distributed load.",
    .piece = [](const ObjectCast& object, double from, double to) -> std::unique_ptr<ObjectCast> {
        // The intensity is per metre, so a piece keeps the full value: 4 kN/m over 6 m cut after 2
        // m gives 8 kN and 16 kN, together the original 24 kN.
        return std::make_unique<LinearDistributedLoad>(from, static_cast<const LinearDistributedLoad&>(object).Value(),
                                                       to - from);
    },
};

void LinearDistributedLoad::Serialize(CArchive& ar)
{
    // Both branches must keep the same field order, because the values are read back purely by
    // position.
    if (ar.IsStoring()) ar << m_position << m_length << m_value;
    else ar >> m_position >> m_length >> m_value;
}

CRect LinearDistributedLoad::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    // Drawn width; saturated, so the tick loop below is bounded by 2^24 / 9 steps.
    const int w = TruncToDevice(scale * m_length);
    const int x2 = AddDevice(xs, w);

    dc->MoveTo(xs, top);
    dc->LineTo(x2, top);
    DrawArrow(dc, xs, top, m_value < 0.0);
    DrawArrow(dc, x2, top, m_value < 0.0);

    ForEachTick(dc, xs, w, m_length, scale, [dc, top](int xi) {
        dc->MoveTo(xi, AddDevice(top, 3));
        dc->LineTo(xi, AddDevice(top, 26));
    });

    const std::string label = LabelText();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    const int shift = LabelShift(m_value < 0.0);
    dc->TextOut(AddDevice(x2, 2 + shift), top, label);
    const int textWidth = dc->GetTextExtent(label).cx;

    // Leaves 5 units beyond the arrow heads (4 left of xs), the shafts (down to top + 29) and the
    // text (from x2 + 2 + shift).
    return CRect{AddDevice(xs, -9), AddDevice(top, -4), AddDevice(AddDevice(AddDevice(xs, w), 7 + shift), textWidth),
                      AddDevice(top, 34)};
}

void LinearDistributedLoad::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    // The text width depends on the font selected in dc, so it must be the one Draw will use.
    const int textWidth = dc->GetTextExtent(LabelText()).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - 9.0;
    *width = static_cast<double>(textWidth) + 7.0 + LabelShift(m_value < 0.0) +
             static_cast<double>(TruncToDevice(m_length * scale));
}

}  // namespace stavon
