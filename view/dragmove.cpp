/*
 * Works out where a dragged object goes along the beam and what it becomes there. PartPosition
 * gives the place of the held part, GridStep and SnapToGrid round a wanted place, and MovedObject
 * builds a new object while the given one stays as it is. Snapping takes no account of the beam's
 * ends; MovedObject holds the place inside them.
 */
#include "view/dragmove.h"

#include <algorithm>
#include <cmath>

#include "document/beamedits.h"
#include "document/supportcast.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "engine/toleranz.h"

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
    // For a 40 m beam the target is 0.4 m: power 0.1, mantissa 4, factor 5, so the step is 0.5 m.
    // An 80 m beam has mantissa 8 and goes up to the next power of ten, 1 m.
    const double target = beamLength / 100.0;
    // The negated comparison also catches NaN; a zero or negative target has no usable logarithm.
    if (!(target > 0.0) || !std::isfinite(target)) return 0.0;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    const double mantissa = target / power;
    const double factor = mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0;
    return factor * power;
}

double SnapToGrid(double position, double step)
{
    // Step 0 would divide by zero. With step 0.2 the position 0.37 becomes 1.85, rounds to 2 and
    // gives 0.4.
    if (!(step > 0.0)) return position;
    return std::round(position / step) * step;
}

double PartPosition(const ObjectCast& object, DragPart part)
{
    if (const auto* support = dynamic_cast<const SupportCast*>(&object)) return support->Position();
    if (const auto* hinge = dynamic_cast<const Hinge*>(&object)) return hinge->Position();
    const auto* load = dynamic_cast<const LoadCast*>(&object);
    if (load == nullptr) return 0.0;
    return part == DragPart::RightEnd ? load->Position() + load->Length() : load->Position();
}

std::unique_ptr<ObjectCast> MovedObject(const ObjectCast& object, DragPart part, double position, double beamLength)
{
    if (!std::isfinite(position) || !(beamLength > 0.0)) return nullptr;
    const double inBeam = Hold(position, 0.0, beamLength);
    switch (object.Kind()) {
    case ObjectKind::FixedSupport:
        // Uses the raw position, since just the side of the middle counts; the exact middle goes
        // to the right end.
        return std::make_unique<FixedSupport>(position < beamLength / 2 ? 0.0 : beamLength);
    case ObjectKind::HingedSupport:
        return std::make_unique<HingedSupport>(inBeam);
    case ObjectKind::RollerSupport:
        return std::make_unique<RollerSupport>(inBeam);
    case ObjectKind::PointLoad:
        return std::make_unique<PointLoad>(inBeam, static_cast<const LoadCast&>(object).Value());
    case ObjectKind::LinearDistributedLoad: {
        const auto& load = static_cast<const LoadCast&>(object);
        const double start = load.Position();
        const double end = load.Position() + load.Length();
        if (part == DragPart::LeftEnd) {
            // The right end stays put and the length takes up the difference: a load from 2 to 6 m
            // whose left end is dragged to 7 m stops at 6 m with length 0.
            const double newStart = Hold(position, 0.0, end);
            return std::make_unique<LinearDistributedLoad>(newStart, load.Value(), end - newStart);
        }
        if (part == DragPart::RightEnd) {
            const double newEnd = Hold(position, start, beamLength);
            return std::make_unique<LinearDistributedLoad>(start, load.Value(), newEnd - start);
        }
        // The length is kept, so the start stops where the right end meets the beam's end: at most
        // 6 m for a 4 m load on a 10 m beam. A load longer than the beam starts at 0.
        const double newStart = Hold(position, 0.0, std::max(0.0, beamLength - load.Length()));
        return std::make_unique<LinearDistributedLoad>(newStart, load.Value(), load.Length());
    }
    case ObjectKind::SpringSupport: {
        const auto& spring = static_cast<const SpringSupport&>(object);
        return std::make_unique<SpringSupport>(inBeam, spring.Stiffness(), spring.RotationalStiffness());
    }
    case ObjectKind::Hinge:
        // A hinge keeps its distance of 1e-6 m from the ends.
        return std::make_unique<Hinge>(Hold(position, kLageToleranz, beamLength - kLageToleranz));
    case ObjectKind::PointMoment:
        return std::make_unique<PointMoment>(inBeam, static_cast<const LoadCast&>(object).Value());
    case ObjectKind::VaryingDistributedLoad: {
        const auto& load = static_cast<const VaryingDistributedLoad&>(object);
        const double start = load.Position();
        const double end = load.Position() + load.Length();
        const double q1 = load.StartValue();
        const double q2 = load.EndValue();
        if (part == DragPart::LeftEnd) {
            const double newStart = Hold(position, 0.0, end);
            // This constructor takes the length before the load values, while
            // LinearDistributedLoad takes its value before the length.
            return std::make_unique<VaryingDistributedLoad>(newStart, end - newStart, q1, q2);
        }
        if (part == DragPart::RightEnd) {
            const double newEnd = Hold(position, start, beamLength);
            return std::make_unique<VaryingDistributedLoad>(start, newEnd - start, q1, q2);
        }
        const double newStart = Hold(position, 0.0, std::max(0.0, beamLength - load.Length()));
        return std::make_unique<VaryingDistributedLoad>(newStart, load.Length(), q1, q2);
    }
    default:
        return nullptr;
    }
}

std::string MoveName(const ObjectCast& object, DragPart part)
{
    return (part == DragPart::Body ? "Move " : "Resize ") + KindTitle(object.Kind());
}

}  // namespace stavon
