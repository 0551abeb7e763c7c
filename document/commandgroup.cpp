/*
 * Runs the parts forwards and reverts them backwards, so each part meets the state it left.
 */
#include "document/commandgroup.h"

namespace stavon {

void CommandGroup::Apply(Document& document)
{
    for (const auto& part : m_parts) part->Apply(document);
}

void CommandGroup::Revert(Document& document)
{
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) (*it)->Revert(document);
}

}  // namespace stavon
