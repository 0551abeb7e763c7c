#pragma once

#include <string>

namespace stavon {

class Document;

// One change of a beam as a value: it holds what it needs to apply itself to its document
// and to revert that again, so that an undo history can keep it. Only the document runs
// commands (Document::Execute, Undo, Redo); they reach its beam through the document's
// private operations.
class DocumentCommand {
public:
    virtual ~DocumentCommand() = default;
    virtual void Apply(Document& document) = 0;
    virtual void Revert(Document& document) = 0;
    // What the change does, for the user: "Create Point Load", "Delete Hinged Support", ...
    virtual std::string Name() const = 0;
};

}  // namespace stavon
