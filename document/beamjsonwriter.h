#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/loadcasetable.h"
#include "document/objectcast.h"

namespace stavon {

class Document;

// The JSON beam text of docs/beam-files.md: one object, keys in the documented order, every
// number in the shortest form that reads back to the same double (as `stavon-cli analyse
// --json` writes them), one beam object per line of "objects", an empty entry as null. False
// when the beam holds a number that is not finite, which JSON cannot hold: *problem then
// says which ("objects[3]: the value is not a finite number") and *text is unchanged.
bool WriteBeamJson(const Document& document, std::string* text, std::string* problem);

// The same from the parts of a beam.
bool WriteBeamJson(double length, double elasticity, double inertia, double area,
                   const std::vector<std::unique_ptr<ObjectCast>>& objects, const LoadCaseTable& loadCases,
                   std::string* text, std::string* problem);

}  // namespace stavon
