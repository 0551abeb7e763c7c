#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/documentcommand.h"

namespace stavon {

// Several commands that are one change for the user (one step of the history): applied in
// order, reverted in the reverse order. Each part may keep what it finds when it is applied,
// as it does alone.
class CommandGroup : public DocumentCommand {
public:
    explicit CommandGroup(std::string name) : m_name(std::move(name)) {}
    void Add(std::unique_ptr<DocumentCommand> part) { m_parts.push_back(std::move(part)); }
    bool Empty() const { return m_parts.empty(); }
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return m_name; }

private:
    std::string m_name;
    std::vector<std::unique_ptr<DocumentCommand>> m_parts;
};

}  // namespace stavon
