#pragma once

#include <memory>

namespace stavon {

class DocumentCommand;

// The undo history of a document, kept by whoever shows the document to a user. It is the
// one truth of whether the beam has unsaved changes: the beam is modified exactly when the
// history is not at its clean entry (the state that was read, saved or made new).
class DocumentHistory {
public:
    virtual ~DocumentHistory() = default;

    // Takes a command the document has applied.
    virtual void Push(std::unique_ptr<DocumentCommand> command) = 0;
    // Whether the beam is as it was at the clean entry.
    virtual bool IsClean() const = 0;
    // The present state becomes the clean entry (after a save or a read).
    virtual void MarkClean() = 0;
    // No entry is the clean one any more.
    virtual void MarkUnclean() = 0;
};

}  // namespace stavon
