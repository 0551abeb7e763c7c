/*
 * Works out what a drag does to one object: the grid step, the place of the held part and a
 * changed copy. The grid functions know nothing of the beam's limits; MovedObject applies those,
 * holding the position in the range the document gives and building a new object from the field
 * values, so the original stays as it was.
 */
#include "view/dragmove.h"

#include <algorithm>
#include <cmath>

#include "document/beamedits.h"
#include "document/document.h"
#include "document/kinddescription.h"

namespace stavon {

namespace {

// value held between low and high; low wins where a bad object has high below it.
double Hold(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

}  // namespace

double GridStep(double beamLength)
{
    const double target = beamLength / 100.0;
    if (!(target > 0.0) || !std::isfinite(target)) return 0.0;
    // A 40 m beam gives target 0.4, power 0.1 and mantissa 4, which picks factor 5 and a step of
    // 0.5 m.
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    const double mantissa = target / power;
    const double factor = mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0;
    return factor * power;
}

double SnapToGrid(double position, double step)
{
    if (!(step > 0.0)) return position;
    return std::round(position / step) * step;
}

double PartPosition(const ObjectCast& object, DragPart part)
{
    if (object.Description() == nullptr) return 0.0;
    return part == DragPart::RightEnd ? FarEndOf(object) : PlaceOf(object);
}

std::unique_ptr<ObjectCast> MovedObject(const ObjectCast& object, DragPart part, double position, const Document& document)
{
    const KindDescription* description = object.Description();
    const double beamLength = document.BeamLength();
    if (description == nullptr || !std::isfinite(position) || !(beamLength > 0.0)) return nullptr;
    std::vector<double> values = FieldValues(object);
    if (description->atEndsOnly) {
        // The held part does not matter for such a kind, and a position exactly at mid-beam goes
        // to the right end.
        values[0] = position < beamLength / 2 ? 0.0 : beamLength;
        return description->make(values);
    }
    const int length = description->FieldIndex("length");
    if (length >= 0 && part != DragPart::Body) {
        const double start = values[0];
        const double end = start + values[static_cast<std::size_t>(length)];
        const auto [low, high] = document.EndRange(object, part == DragPart::RightEnd);
        if (part == DragPart::LeftEnd) {
            values[0] = Hold(position, low, high);
            // The right end stays put, so end is taken before values[0] changes: a load starting
            // at 2 m with length 3 m, its left end moved to 4 m, becomes 1 m long.
            values[static_cast<std::size_t>(length)] = end - values[0];
        } else {
            values[static_cast<std::size_t>(length)] = Hold(position, low, high) - start;
        }
        return description->make(values);
    }
    // Only field 0 changes here, so a load moved by its body keeps its length.
    const auto [low, high] = document.PositionRange(object);
    values[0] = Hold(position, low, high);
    return description->make(values);
}

std::string MoveName(const ObjectCast& object, DragPart part)
{
    return (part == DragPart::Body ? "Move " : "Resize ") + KindTitle(object.Kind());
}

}  // namespace stavon
