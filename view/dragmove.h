#pragma once

#include <memory>
#include <string>

namespace stavon {

class Document;
class ObjectCast;

// The part of an object that a drag holds: the whole object, or one end of a distributed
// or varying load (which changes its start or its length).
enum class DragPart { Body, LeftEnd, RightEnd };

// The grid positions snap to: a hundredth of the beam length rounded to 1, 2 or 5 times a
// power of ten (0.1 m on a 10 m beam, 0.2 m on a 17 m beam). 0 when the length gives none.
double GridStep(double beamLength);
// position rounded to the nearest multiple of step; unchanged when step is 0.
double SnapToGrid(double position, double step);

// Where the held part is, in metres from the beam's left end: for the body the object's
// position, for an end the position of that end.
double PartPosition(const ObjectCast& object, DragPart part);

// A copy of object with its held part at position (m), held where the document lets it
// stand (Document::PositionRange): loads and hinged, roller and spring supports stop at the
// ends, a hinge short of them, a fixed support goes to the nearer end, a distributed load's
// end stops at its other end (a varying load keeps its values at its ends). Null for an
// object that cannot move.
std::unique_ptr<ObjectCast> MovedObject(const ObjectCast& object, DragPart part, double position,
                                        const Document& document);

// The history's name of such a change: "Move Point Load", "Resize Linear Distributed Load".
std::string MoveName(const ObjectCast& object, DragPart part);

}  // namespace stavon
