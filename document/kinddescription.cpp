/*
 * Keeps the list of object kinds and answers questions about any object through its description,
 * without knowing its class. Lookups by kind or class name walk the list; the value functions ask
 * the object for its description and read its numbers through the field getters. An object without
 * a description yields an empty list, null or NaN.
 */
#include "document/kinddescription.h"

#include <cmath>
#include <limits>

#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/lineardistributedload.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"

namespace stavon {

namespace {

// The registration list: one line per kind.
const KindDescription* const kKinds[] = {
    &FixedSupport::kDescription,
    &HingedSupport::kDescription,
    &RollerSupport::kDescription,
    &PointLoad::kDescription,
    &LinearDistributedLoad::kDescription,
    &VaryingDistributedLoad::kDescription,
    &PointMoment::kDescription,
    &Hinge::kDescription,
    &SpringSupport::kDescription,
};

}  // namespace

int KindDescription::FieldIndex(std::string_view key) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (key == fields[i].key) return static_cast<int>(i);
    }
    return -1;
}

std::span<const KindDescription* const> AllKinds()
{
    // The span views a static array, so it stays valid as long as the program runs.
    return kKinds;
}

const KindDescription* DescriptionOf(ObjectKind kind)
{
    for (const KindDescription* description : kKinds) {
        if (description->kind == kind) return description;
    }
    return nullptr;
}

const KindDescription* DescriptionOfClass(std::string_view className)
{
    for (const KindDescription* description : kKinds) {
        // Compares the text of the names, not their addresses, and case matters.
        if (className == description->ClassName()) return description;
    }
    return nullptr;
}

std::vector<double> FieldValues(const ObjectCast& object)
{
    std::vector<double> values;
    const KindDescription* description = object.Description();
    if (description == nullptr) return values;
    values.reserve(description->fields.size());
    for (const FieldDescription& field : description->fields) values.push_back(field.get(object));
    return values;
}

std::unique_ptr<ObjectCast> WithField(const ObjectCast& object, int index, double value)
{
    const KindDescription* description = object.Description();
    // The -1 that FieldIndex gives for an unknown key is refused here, so its result can be passed
    // on directly.
    if (description == nullptr || index < 0 || index >= static_cast<int>(description->fields.size())) return nullptr;
    std::vector<double> values = FieldValues(object);
    values[static_cast<std::size_t>(index)] = value;
    // The object is made anew from its field values and the original stays untouched: values {2,
    // 5} with index 1 and value 8 give {2, 8}. The new value is not checked here.
    return description->make(values);
}

double PlaceOf(const ObjectCast& object)
{
    const KindDescription* description = object.Description();
    // Relies on the rule that the first field of every kind is its position.
    return description != nullptr ? description->fields[0].get(object) : std::numeric_limits<double>::quiet_NaN();
}

double FarEndOf(const ObjectCast& object)
{
    const KindDescription* description = object.Description();
    if (description == nullptr) return std::numeric_limits<double>::quiet_NaN();
    const int length = description->FieldIndex("length");
    const double place = description->fields[0].get(object);
    // A negative index means the kind has no length, so it ends where it stands. A load at 2 with
    // length 3 ends at 5.
    return length < 0 ? place : place + description->fields[static_cast<std::size_t>(length)].get(object);
}

}  // namespace stavon
