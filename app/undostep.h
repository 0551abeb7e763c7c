#pragma once

#include <memory>

#include <QUndoCommand>

namespace stavon {

class Document;
class DocumentCommand;

// One entry of a document's undo stack: a command the document has already applied. The
// stack's first redo() (on push) does nothing; later ones apply the command again through
// the document, undo() reverts it. Commands with the same non-zero merge key in a row join
// into one entry.
class UndoStep : public QUndoCommand {
public:
    UndoStep(Document* document, std::unique_ptr<DocumentCommand> command);
    ~UndoStep() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Document* m_document;  // not owned
    std::unique_ptr<DocumentCommand> m_command;
    bool m_applied = true;  // Execute applied it before the push
};

}  // namespace stavon
