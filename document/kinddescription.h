#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "document/objectkind.h"
#include "document/quantity.h"
#include "platform/cobject.h"

namespace stavon {

class CTraeger;
struct CRuntimeClass;
class ObjectCast;

// One number of a beam object.
struct FieldDescription {
    const char* key;  // as files and the command line name it: "position", "value", ...
    const char* words;  // for a person: "position", "load value", "stiffness k", ...
    Quantity quantity;
    double (*get)(const ObjectCast& object);
};

// What a beam object is, said once for each kind: its names, its numbers in file order,
// how to make one from its numbers and how it feeds the analysis model, what the rules of
// the beam make of it and in which words. Everything that treats objects alike (files, undo
// names, dialogs, the command line, the analysis, drags, the results pane) reads this; the
// rules themselves, where an object may stand, are applied by the document alone
// (Document::CheckPlacement).
struct KindDescription {
    // Supports: one per place. Hinges: one per place, inside the beam. Loads: anywhere on it.
    enum class Role { Support, Load, Hinge };
    // Whether a support's reaction has a moment row in the results pane.
    enum class ReactionMoment { None, Always, WhenTaken };

    ObjectKind kind;
    const CRuntimeClass* runtimeClass;  // its registered class, named "PointLoad"
    const char* title;      // for menus, dialog titles and undo steps: "Point Load"
    Role role;
    // Its numbers, in the order of its ".stv" fields and of the command line's JSON. The
    // first is always its position; a load spread over a length has a field "length".
    std::span<const FieldDescription> fields;
    // An object of this kind with the given numbers (one per field, in field order).
    std::unique_ptr<ObjectCast> (*make)(std::span<const double> values);
    // What the create command proposes, for a beam of the given length (m).
    std::vector<double> (*propose)(double beamLength);
    // Puts the object into the analysis model; loads into the given load group. Called with
    // finite numbers only.
    void (*feed)(const ObjectCast& object, CTraeger& model, int group);
    // Whether it stands at an end of the beam only (a fixed support: its dialog offers the
    // left and the right end, and a drag takes it to the nearer one).
    bool atEndsOnly = false;
    // What the kind adds to the support score: fixed 3, hinged 2, roller 1, others 0.
    int supportScore = 0;
    // What the window says of a place outside the beam: "Point load not in beam range."
    const char* outsideWords = "";
    // The create command's message when the new object is refused, before the reason;
    // null: the reason alone.
    const char* createRefusal = nullptr;
    // Whether the object makes a hinge at its place impossible (the bending moment must be
    // 0 at a hinge): a clamp, a couple, a spring that holds against rotation. Null: never.
    bool (*conflictsWithHinge)(const ObjectCast& object) = nullptr;
    // Words for values the kind cannot take beyond being finite, or null when they hold.
    const char* (*valueProblem)(const ObjectCast& object) = nullptr;
    // What the window says when the hinge rule refuses the place ("A point moment cannot
    // stand on a hinge."); empty for a kind the rule never refuses.
    const char* hingeConflictWords = "";
    // Whether it stands strictly inside the beam, not at an end (a hinge, which at an end
    // would join the beam to nothing): its outside words then say where it may stand.
    bool insideOnly = false;
    // A support's moment row in the results pane: a clamp's always, a spring's where its
    // rotational stiffness takes a moment, the others' never.
    ReactionMoment reactionMoment = ReactionMoment::None;
    // A load spread over a length: the same load between from and to (m, inside its own
    // reach), as pattern loading cuts it at the supports. Its values at its own ends stay
    // exactly as they are. Null for a kind that is not spread.
    std::unique_ptr<ObjectCast> (*piece)(const ObjectCast& object, double from, double to) = nullptr;

    const char* ClassName() const { return runtimeClass->m_lpszClassName; }
    bool IsSupport() const { return role == Role::Support; }
    bool IsLoad() const { return role == Role::Load; }
    // Index of the field with this key, or -1.
    int FieldIndex(std::string_view key) const;
    // Whether the kind is spread over a length (the field "length").
    bool HasLength() const { return FieldIndex("length") >= 0; }
};

// A field's getter: the number a const member function of T gives.
template <class T, auto Getter>
double FieldOf(const ObjectCast& object)
{
    return (static_cast<const T&>(object).*Getter)();
}

// The nine kinds in the order the program knows them (the registration list).
std::span<const KindDescription* const> AllKinds();
// The description of a kind, or null for ObjectKind::Other.
const KindDescription* DescriptionOf(ObjectKind kind);
// The description of a registered class name, or null.
const KindDescription* DescriptionOfClass(std::string_view className);

// The numbers of an object in its kind's field order; empty for an object without a kind.
std::vector<double> FieldValues(const ObjectCast& object);
// A copy of the object with one field set to value (or null for an object without a kind).
std::unique_ptr<ObjectCast> WithField(const ObjectCast& object, int index, double value);

// Where an object acts: its position and its far end (the position for an object without a
// length). NaN for an object without a kind.
double PlaceOf(const ObjectCast& object);
double FarEndOf(const ObjectCast& object);

}  // namespace stavon
