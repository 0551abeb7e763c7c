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

    // Commands that follow each other with the same non-zero merge key are one step for the
    // user: every mouse move of one drag, every repeat of one held key.
    int MergeKey() const { return m_mergeKey; }
    void SetMergeKey(int key) { m_mergeKey = key; }
    // Takes a later command of the same merge key into this one, which afterwards reverts
    // both and applies both again; false when the two cannot be joined.
    virtual bool Absorb(const DocumentCommand& later) { (void)later; return false; }
    // Whether applying the command now would leave the beam as it is (a drag that ended
    // where it began).
    virtual bool ChangesNothing(const Document& document) const { (void)document; return false; }

private:
    int m_mergeKey = 0;
};

}  // namespace stavon
