#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/documentcommand.h"
#include "document/objectcast.h"

namespace stavon {

// The cross-section values of a beam in model units: E kN/m^2, I m^4, A m^2.
struct SectionValues {
    double elasticity = 0.0;
    double inertia = 0.0;
    double area = 0.0;
};

// Puts an object into the list at index (the end when appending).
class InsertObjectCommand : public DocumentCommand {
public:
    // A load goes into the case with caseId (-1: the first case).
    InsertObjectCommand(std::size_t index, std::unique_ptr<ObjectCast> object, int caseId = -1);
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override;

private:
    std::size_t m_index;
    std::unique_ptr<ObjectCast> m_object;  // owned while not in the document
    ObjectKind m_kind;
    int m_case;
};

// Takes the object at index out of the list; reverting puts it back at the same place.
class RemoveObjectCommand : public DocumentCommand {
public:
    RemoveObjectCommand(std::size_t index, ObjectKind kind);
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override;

private:
    std::size_t m_index;
    std::unique_ptr<ObjectCast> m_object;  // owned while not in the document
    ObjectKind m_kind;
    int m_case = -1;  // its load case
};

// Replaces the object at index by another one (an edited copy); the selection follows.
class ReplaceObjectCommand : public DocumentCommand {
public:
    ReplaceObjectCommand(std::size_t index, std::unique_ptr<ObjectCast> replacement, std::string name);
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return m_name; }
    // A later replacement of the same list entry: this command keeps the object from before
    // both, the document holds the one after both.
    bool Absorb(const DocumentCommand& later) override;
    // The object in the list has the same kind and values as the other one.
    bool ChangesNothing(const Document& document) const override;

private:
    void Swap(Document& document);

    std::size_t m_index;
    std::unique_ptr<ObjectCast> m_other;  // the object not in the document now
    std::string m_name;
};

// Sets E, I and A.
class SetSectionCommand : public DocumentCommand {
public:
    explicit SetSectionCommand(const SectionValues& values) : m_other(values) {}
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return "Properties"; }

private:
    void Swap(Document& document);

    SectionValues m_other;  // the values not in the document now
};

// Sets the beam's length; a fixed support at the right end goes with the end. Reverting
// puts back the old length and the clamp where it stood.
class SetBeamLengthCommand : public DocumentCommand {
public:
    SetBeamLengthCommand(double length, std::vector<std::pair<std::size_t, std::unique_ptr<ObjectCast>>> movedEnds);
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return "Beam Length"; }

private:
    void Swap(Document& document);

    double m_other;  // the length not in the document now, m
    // The fixed supports at the right end (their index in the list): the ones not in the
    // document now.
    std::vector<std::pair<std::size_t, std::unique_ptr<ObjectCast>>> m_otherEnds;
};

// Whether two objects are of one kind with the same position, value and length.
bool SameObjectValues(const ObjectCast& a, const ObjectCast& b);

// "Point Load", "Hinged Support", ... for command names.
std::string KindTitle(ObjectKind kind);

}  // namespace stavon
