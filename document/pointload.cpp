/*
 * Stores, draws and measures a single force and hands it to the analysis. The description builds a
 * load from plain numbers and feeds an existing one to the model under its load group. Draw and
 * GetLabelExtent share the label text and its shift, so their geometry must change together.
 */
#include "document/pointload.h"

#include <vector>

#include "engine/ctraeger.h"
#include "platform/carchive.h"
#include "platform/cdc.h"
#include "platform/devicecoord.h"

namespace stavon {

IMPLEMENT_SERIAL(PointLoad, LoadCast, 3)

namespace {

// The order is binding: make takes v[0] as position and v[1] as value without checking the count.
constexpr FieldDescription kFields[] = {
    {"position", "position", Quantity::Position, &FieldOf<PointLoad, &PointLoad::Position>},
    {"value", "value", Quantity::Force, &FieldOf<PointLoad, &PointLoad::Value>},
};

}  // namespace

const KindDescription PointLoad::kDescription{
    .kind = ObjectKind::PointLoad,
    .runtimeClass = RUNTIME_CLASS(PointLoad),
    .title = "Point Load",
    .role = KindDescription::Role::Load,
    .fields = kFields,
    .make = [](std::span<const double> v) -> std::unique_ptr<ObjectCast> { return std::make_unique<PointLoad>(v[0], v[1]); },
    .propose = [](double) { return std::vector<double>{0.0, 1.0}; },
    .feed = [](const ObjectCast& object, CTraeger& model, int group) {
        // The cast is unchecked, so only a PointLoad may be passed in.
        const auto& o = static_cast<const PointLoad&>(object);
        model.PunktLastEinfuegen(o.Position(), o.Value(), group);
    },
    .supportScore = 0,
    .outsideWords = "Point load not in beam range.",
    .createRefusal = "Could not create point load.",
};

void PointLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) ar << m_position << m_value;
    else ar >> m_position >> m_value;
}

CRect PointLoad::Draw(CDC* dc, int x, int y, double scale, int level) const
{
    const int xs = AnchorX(x, m_position, scale);
    const int top = SymbolTop(y, level);
    DrawArrow(dc, xs, top, m_value < 0.0);

    const std::string label = LabelText();
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    const int shift = LabelShift(m_value < 0.0);
    dc->TextOut(AddDevice(xs, 3 + shift), top, label);
    const int textWidth = dc->GetTextExtent(label).cx;

    // The text starts at xs + 3 + shift, so the right edge leaves 4 units beyond it.
    return CRect{AddDevice(xs, -9), AddDevice(top, -4), AddDevice(AddDevice(xs, 7 + shift), textWidth),
                      AddDevice(top, 34)};
}

void PointLoad::GetLabelExtent(CDC* dc, double* start, double* width, double scale) const
{
    // The start is relative to the beam's left end, as no x is added. With text 20 wide and shift
    // 0, the width is 27, against 36 for Draw's rectangle.
    const int textWidth = dc->GetTextExtent(LabelText()).cx;
    *start = static_cast<double>(TruncToDevice(m_position * scale)) - 9.0;
    *width = static_cast<double>(textWidth) + 7.0 + LabelShift(m_value < 0.0);
}

}  // namespace stavon
