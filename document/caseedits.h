#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/documentcommand.h"
#include "document/loadcases.h"
#include "document/objectcast.h"

namespace stavon {

// The document commands that change the load cases, the combinations and which case a load
// belongs to. Each keeps what it needs to revert itself exactly, so that undo gives back the
// beam (and its file) as it was.

// Puts a case into the list at index.
class InsertCaseCommand : public DocumentCommand {
public:
    InsertCaseCommand(std::size_t index, LoadCase loadCase) : m_index(index), m_case(std::move(loadCase)) {}
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Add Load Case"; }

private:
    std::size_t m_index;
    LoadCase m_case;
};

// Takes the case at index out, with its loads and its factors in the combinations.
class RemoveCaseCommand : public DocumentCommand {
public:
    explicit RemoveCaseCommand(std::size_t index) : m_index(index) {}
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Delete Load Case"; }

private:
    std::size_t m_index;
    LoadCase m_case;
    std::vector<Combination> m_combinations;  // as they were before
    // The loads of the case with their index in the object list, ascending.
    std::vector<std::pair<std::size_t, std::unique_ptr<ObjectCast>>> m_loads;
};

// Gives the case at index other values (name, action, pattern); its id stays.
class ReplaceCaseCommand : public DocumentCommand {
public:
    ReplaceCaseCommand(std::size_t index, LoadCase values, std::string name)
        : m_index(index), m_other(std::move(values)), m_name(std::move(name))
    {
    }
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return m_name; }

private:
    void Swap(Document& document);

    std::size_t m_index;
    LoadCase m_other;  // the values not in the document now
    std::string m_name;
};

// Moves the case at from to index to (the others keep their order).
class MoveCaseCommand : public DocumentCommand {
public:
    MoveCaseCommand(std::size_t from, std::size_t to) : m_from(from), m_to(to) {}
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Move Load Case"; }

private:
    std::size_t m_from;
    std::size_t m_to;
};

// Puts a combination into the list at index.
class InsertCombinationCommand : public DocumentCommand {
public:
    InsertCombinationCommand(std::size_t index, Combination combination)
        : m_index(index), m_combination(std::move(combination))
    {
    }
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Add Combination"; }

private:
    std::size_t m_index;
    Combination m_combination;
};

// Takes the combination at index out.
class RemoveCombinationCommand : public DocumentCommand {
public:
    explicit RemoveCombinationCommand(std::size_t index) : m_index(index) {}
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Delete Combination"; }

private:
    std::size_t m_index;
    Combination m_combination;
};

// Gives the combination at index other values (name, state, factors).
class ReplaceCombinationCommand : public DocumentCommand {
public:
    ReplaceCombinationCommand(std::size_t index, Combination values, std::string name)
        : m_index(index), m_other(std::move(values)), m_name(std::move(name))
    {
    }
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return m_name; }

private:
    void Swap(Document& document);

    std::size_t m_index;
    Combination m_other;
    std::string m_name;
};

// Moves the combination at from to index to.
class MoveCombinationCommand : public DocumentCommand {
public:
    MoveCombinationCommand(std::size_t from, std::size_t to) : m_from(from), m_to(to) {}
    void Apply(Document& document) override;
    void Revert(Document& document) override;
    std::string Name() const override { return "Move Combination"; }

private:
    std::size_t m_from;
    std::size_t m_to;
};

// Puts the load at index of the object list into another case.
class SetLoadCaseCommand : public DocumentCommand {
public:
    SetLoadCaseCommand(std::size_t index, int caseId) : m_index(index), m_other(caseId) {}
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return "Move Load to Case"; }

private:
    void Swap(Document& document);

    std::size_t m_index;
    int m_other;  // the case id not in the document now
};

// Gives the beam another list of cases in one step: the same cases (by id) renamed,
// reordered or with another action or pattern, and new ones.
class ReplaceCaseListCommand : public DocumentCommand {
public:
    explicit ReplaceCaseListCommand(std::vector<LoadCase> cases) : m_other(std::move(cases)) {}
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return "Edit Load Cases"; }

private:
    void Swap(Document& document);

    std::vector<LoadCase> m_other;
};

// Gives the beam another list of combinations in one step.
class ReplaceCombinationListCommand : public DocumentCommand {
public:
    explicit ReplaceCombinationListCommand(std::vector<Combination> combinations) : m_other(std::move(combinations)) {}
    void Apply(Document& document) override { Swap(document); }
    void Revert(Document& document) override { Swap(document); }
    std::string Name() const override { return "Edit Combinations"; }

private:
    void Swap(Document& document);

    std::vector<Combination> m_other;
};

// Moves the entry at from to index to, keeping the order of the others.
template <class T>
void MoveEntry(std::vector<T>& list, std::size_t from, std::size_t to)
{
    if (from >= list.size() || to >= list.size() || from == to) return;
    T entry = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
}

}  // namespace stavon
