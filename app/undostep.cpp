#include "app/undostep.h"

#include <QString>

#include "document/document.h"
#include "document/documentcommand.h"

namespace stavon {

UndoStep::UndoStep(Document* document, std::unique_ptr<DocumentCommand> command)
    : m_document(document), m_command(std::move(command))
{
    setText(QString::fromStdString(m_command->Name()));
}

UndoStep::~UndoStep() = default;

void UndoStep::undo()
{
    m_document->Undo(*m_command);
    m_applied = false;
}

void UndoStep::redo()
{
    if (m_applied) return;
    m_document->Redo(*m_command);
    m_applied = true;
}

int UndoStep::id() const
{
    // Qt joins entries of the same id other than -1.
    return m_command->MergeKey() == 0 ? -1 : m_command->MergeKey();
}

bool UndoStep::mergeWith(const QUndoCommand* other)
{
    const auto* later = static_cast<const UndoStep*>(other);
    if (!m_command->Absorb(*later->m_command)) return false;
    // A drag that came back to its start leaves no step.
    setObsolete(m_command->ChangesNothing(*m_document));
    return true;
}

}  // namespace stavon
