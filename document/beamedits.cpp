/*
 * Holds the undoable edits of a beam as commands. Each command keeps what is not in the document
 * at the moment: an object taken out, the other version of an object, or the other length or
 * section values. Inserting and removing move ownership one way and back, while the replace,
 * length and section commands swap with the document, so that applying and reverting are the same
 * step. Apply and Revert must therefore alternate, starting with Apply.
 */
#include "document/beamedits.h"

#include <utility>

#include "document/document.h"
#include "document/kinddescription.h"

namespace stavon {

std::string KindTitle(ObjectKind kind)
{
    const KindDescription* description = DescriptionOf(kind);
    return description != nullptr ? description->title : "Object";
}

// m_kind is read from m_object after the move, which works because m_object is declared before it.
// The kind is kept apart because Name needs it while the document owns the object.
InsertObjectCommand::InsertObjectCommand(std::size_t index, std::unique_ptr<ObjectCast> object, int caseId)
    : m_index(index), m_object(std::move(object)), m_kind(m_object ? m_object->Kind() : ObjectKind::Other), m_case(caseId)
{
}

void InsertObjectCommand::Apply(Document& document)
{
    document.InsertObjectAt(m_index, std::move(m_object), m_case);
}

void InsertObjectCommand::Revert(Document& document)
{
    m_object = document.TakeObjectAt(m_index);
}

std::string InsertObjectCommand::Name() const
{
    return "Create " + KindTitle(m_kind);
}

RemoveObjectCommand::RemoveObjectCommand(std::size_t index, ObjectKind kind) : m_index(index), m_kind(kind) {}

void RemoveObjectCommand::Apply(Document& document)
{
    // Asked for before the object leaves the list, while the index still stands for it.
    m_case = document.CaseOfObject(m_index);
    m_object = document.TakeObjectAt(m_index);
}

void RemoveObjectCommand::Revert(Document& document)
{
    document.InsertObjectAt(m_index, std::move(m_object), m_case);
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

bool ReplaceObjectCommand::Absorb(const DocumentCommand& later)
{
    const auto* replacement = dynamic_cast<const ReplaceObjectCommand*>(&later);
    return replacement != nullptr && replacement->m_index == m_index;
}

bool ReplaceObjectCommand::ChangesNothing(const Document& document) const
{
    if (m_index >= document.Objects().size()) return false;
    const ObjectCast* current = document.Objects()[m_index].get();
    return current != nullptr && m_other != nullptr && SameObjectValues(*current, *m_other);
}

bool SameObjectValues(const ObjectCast& a, const ObjectCast& b)
{
    if (a.Description() != b.Description()) return false;
    // Without a description there are no fields to compare, so two such objects are equal when
    // their class names are.
    if (a.Description() == nullptr) return a.ClassName() == b.ClassName();
    return FieldValues(a) == FieldValues(b);
}

void ReplaceObjectCommand::Swap(Document& document)
{
    m_other = document.SwapObjectAt(m_index, std::move(m_other));
}

SetBeamLengthCommand::SetBeamLengthCommand(double length,
                                           std::vector<std::pair<std::size_t, std::unique_ptr<ObjectCast>>> movedEnds)
    : m_other(length), m_otherEnds(std::move(movedEnds))
{
}

void SetBeamLengthCommand::Swap(Document& document)
{
    m_other = document.SwapBeamLength(m_other);
    for (auto& [index, object] : m_otherEnds) object = document.SwapObjectAt(index, std::move(object));
}

void SetSectionCommand::Swap(Document& document)
{
    m_other = document.SwapSection(m_other);
}

}  // namespace stavon
