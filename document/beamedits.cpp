/*
 * Carries out edits of a document as commands that can be undone and redone. Each command holds
 * what is not in the document at the moment, and Apply and Revert move it across, so objects
 * change owner and are not copied. Inserting and removing mirror each other, while replacing and
 * setting the section are swaps that undo themselves. Apply comes first and the two then
 * alternate, with the list as the command left it, because the stored index is a plain position.
 */
#include "document/beamedits.h"

#include <utility>

#include "document/document.h"
#include "document/hinge.h"
#include "document/loadcast.h"
#include "document/springsupport.h"
#include "document/supportcast.h"
#include "document/varyingdistributedload.h"

namespace stavon {

std::string KindTitle(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::FixedSupport: return "Fixed Support";
    case ObjectKind::HingedSupport: return "Hinged Support";
    case ObjectKind::RollerSupport: return "Roller Support";
    case ObjectKind::PointLoad: return "Point Load";
    case ObjectKind::LinearDistributedLoad: return "Linear Distributed Load";
    case ObjectKind::VaryingDistributedLoad: return "Varying Distributed Load";
    case ObjectKind::PointMoment: return "Point Moment";
    case ObjectKind::Hinge: return "Hinge";
    case ObjectKind::SpringSupport: return "Spring Support";
    case ObjectKind::Other: break;
    }
    return "Object";
}

// The kind is read from m_object, which is initialised before it, as the parameter is already
// empty by then. It is stored because Name() is also needed while the document owns the object.
InsertObjectCommand::InsertObjectCommand(std::size_t index, std::unique_ptr<ObjectCast> object)
    : m_index(index), m_object(std::move(object)), m_kind(m_object ? m_object->Kind() : ObjectKind::Other)
{
}

void InsertObjectCommand::Apply(Document& document)
{
    document.InsertObjectAt(m_index, std::move(m_object));
}

void InsertObjectCommand::Revert(Document& document)
{
    m_object = document.TakeObjectAt(m_index);
}

std::string InsertObjectCommand::Name() const
{
    return "Create " + KindTitle(m_kind);
}

// The caller gives the kind, since the command holds no object until Apply takes it out.
RemoveObjectCommand::RemoveObjectCommand(std::size_t index, ObjectKind kind) : m_index(index), m_kind(kind) {}

void RemoveObjectCommand::Apply(Document& document)
{
    m_object = document.TakeObjectAt(m_index);
}

void RemoveObjectCommand::Revert(Document& document)
{
    document.InsertObjectAt(m_index, std::move(m_object));
}

std::string RemoveObjectCommand::Name() const
{
    return "Delete " + KindTitle(m_kind);
}

ReplaceObjectCommand::ReplaceObjectCommand(std::size_t index, std::unique_ptr<ObjectCast> replacement, std::string name)
    : m_index(index), m_other(std::move(replacement)), m_name(std::move(name))
{
}

void ReplaceObjectCommand::Apply(Document& document)
{
    Swap(document);
}

void ReplaceObjectCommand::Revert(Document& document)
{
    Swap(document);
}

// Nothing has to be copied: after A to B and B to C this command still holds A, so one Revert
// brings A back and then keeps C for the next Apply.
bool ReplaceObjectCommand::Absorb(const DocumentCommand& later)
{
    const auto* replacement = dynamic_cast<const ReplaceObjectCommand*>(&later);
    return replacement != nullptr && replacement->m_index == m_index;
}

// The comparison is symmetric, so it works before and after Apply. A missing entry or object
// counts as a change.
bool ReplaceObjectCommand::ChangesNothing(const Document& document) const
{
    if (m_index >= document.Objects().size()) return false;
    const ObjectCast* current = document.Objects()[m_index].get();
    return current != nullptr && m_other != nullptr && SameObjectValues(*current, *m_other);
}

// Numbers are compared exactly, without a tolerance, so a NaN makes even an object and its copy
// differ.
bool SameObjectValues(const ObjectCast& a, const ObjectCast& b)
{
    if (a.Kind() != b.Kind()) return false;
    // The values the later classes add to those of their bases.
    switch (a.Kind()) {
    // The position settles it for a hinge; springs and varying loads go on to the shared
    // comparisons below.
    case ObjectKind::Hinge:
        return static_cast<const Hinge&>(a).Position() == static_cast<const Hinge&>(b).Position();
    case ObjectKind::SpringSupport: {
        const auto& springA = static_cast<const SpringSupport&>(a);
        const auto& springB = static_cast<const SpringSupport&>(b);
        if (springA.Stiffness() != springB.Stiffness() ||
            springA.RotationalStiffness() != springB.RotationalStiffness()) {
            return false;
        }
        break;
    }
    case ObjectKind::VaryingDistributedLoad:
        if (static_cast<const VaryingDistributedLoad&>(a).EndValue() !=
            static_cast<const VaryingDistributedLoad&>(b).EndValue()) {
            return false;
        }
        break;
    default: break;
    }
    const auto* supportA = dynamic_cast<const SupportCast*>(&a);
    const auto* supportB = dynamic_cast<const SupportCast*>(&b);
    if (supportA != nullptr || supportB != nullptr) {
        return supportA != nullptr && supportB != nullptr && supportA->Position() == supportB->Position();
    }
    const auto* loadA = dynamic_cast<const LoadCast*>(&a);
    const auto* loadB = dynamic_cast<const LoadCast*>(&b);
    // Objects that are neither supports nor loads end here as different.
    return loadA != nullptr && loadB != nullptr && loadA->Position() == loadB->Position() &&
           loadA->Value() == loadB->Value() && loadA->Length() == loadB->Length();
}

void ReplaceObjectCommand::Swap(Document& document)
{
    m_other = document.SwapObjectAt(m_index, std::move(m_other));
}

void SetSectionCommand::Swap(Document& document)
{
    m_other = document.SwapSection(m_other);
}

}  // namespace stavon
