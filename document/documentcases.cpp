// The document's load cases and combinations: what it tells about them and the changes it
// allows. Every change is a command of document/caseedits.h.
#include <algorithm>
#include <memory>

#include "document/caseanalysis.h"
#include "document/beamedits.h"
#include "document/caseedits.h"
#include "document/commandgroup.h"
#include "document/document.h"
#include "document/loadcasetable.h"
#include "document/objectkind.h"

namespace stavon {

// Answers questions about load cases, combinations and the shown result set, and turns each
// accepted edit into a command. An edit is checked for its index and its rules first and for being
// a real change where that can be told, and only then goes to Execute, so a refused call leaves no
// step in the history. Loads and factors refer to a case by id, while lists, files and the shown
// choice use its position, and much of the code here converts between the two. Results are solved
// on demand and kept for as long as m_revision stays the same.
int Document::CaseOfObject(std::size_t index) const
{
    if (index >= m_objects.size() || !m_objects[index] || !IsLoad(m_objects[index]->Kind())) return -1;
    const int id = index < m_caseOfObject.size() ? m_caseOfObject[index] : -1;
    return CaseIndexOfId(m_cases, id) >= 0 ? id : m_cases.front().id;
}

long Document::CaseIndexOfObject(std::size_t index) const
{
    // The id of a load's case survives reordering, the position returned here does not: ask again
    // after any change of the list.
    const int id = CaseOfObject(index);
    return id < 0 ? -1 : CaseIndexOfId(m_cases, id);
}

std::size_t Document::LoadCountOfCase(int caseId) const
{
    std::size_t count = 0;
    // Goes through CaseOfObject, so a load whose stored id is missing or unknown counts for the
    // first case. caseId must be a real id: -1 would match the entries that are not loads.
    for (std::size_t i = 0; i < m_objects.size(); ++i) count += CaseOfObject(i) == caseId ? 1 : 0;
    return count;
}

bool Document::HasOnlyFirstCase() const
{
    // The id is left out on purpose: after adding and removing cases the one left may have any id,
    // and a file does not hold it.
    return m_combinations.empty() && m_cases.size() == 1 && m_cases.front().name == kFirstCaseName &&
           m_cases.front().action == CaseAction::Permanent && !m_cases.front().pattern;
}

std::string Document::CaseReason(const LoadCase& candidate, long replacing) const
{
    return CaseProblem(m_cases, candidate, replacing);
}

std::string Document::CombinationReason(const Combination& candidate, long replacing) const
{
    return CombinationProblem(m_cases, m_combinations, candidate, replacing);
}

bool Document::AddCase(const LoadCase& values, int* id)
{
    if (!CaseReason(values, -1).empty()) return false;
    LoadCase added = values;
    // The id in values is ignored. The counter is raised only after the check, so a refused case
    // uses up no id, and it is not lowered on removal, so a new case does not get the id of one
    // removed earlier.
    added.id = m_nextCaseId++;
    if (id != nullptr) *id = added.id;
    Execute(std::make_unique<InsertCaseCommand>(m_cases.size(), std::move(added)));
    return true;
}

bool Document::EditCase(std::size_t index, const LoadCase& values)
{
    if (index >= m_cases.size() || !CaseReason(values, static_cast<long>(index)).empty()) return false;
    LoadCase edited = values;
    // Set before the comparison below, so that values differing from the case only in the id count
    // as no change.
    edited.id = m_cases[index].id;
    if (edited == m_cases[index]) return false;
    // A new name decides the step's text even when the action or pattern changes with it.
    const bool renamed = edited.name != m_cases[index].name;
    Execute(std::make_unique<ReplaceCaseCommand>(index, std::move(edited), renamed ? "Rename Load Case" : "Edit Load Case"));
    return true;
}

bool Document::RemoveCase(std::size_t index)
{
    // The last case must stay: m_cases.front() is used as the fallback throughout and needs a list
    // that is not empty.
    if (index >= m_cases.size() || m_cases.size() < 2) return false;
    // The case takes its loads with it, so a selected load of this case must be let go before
    // Execute, whose listeners may ask for the selection. Should IndexOf give -1, the cast makes
    // it a huge index, for which CaseOfObject returns -1, the id of no case.
    if (m_selection != nullptr && CaseOfObject(static_cast<std::size_t>(IndexOf(m_selection))) == m_cases[index].id) {
        m_selection = nullptr;
    }
    Execute(std::make_unique<RemoveCaseCommand>(index));
    return true;
}

bool Document::MoveCase(std::size_t from, std::size_t to)
{
    if (from >= m_cases.size() || to >= m_cases.size() || from == to) return false;
    Execute(std::make_unique<MoveCaseCommand>(from, to));
    return true;
}

bool Document::AddCombination(const Combination& combination)
{
    if (!CombinationReason(combination, -1).empty()) return false;
    Execute(std::make_unique<InsertCombinationCommand>(m_combinations.size(), combination));
    return true;
}

bool Document::EditCombination(std::size_t index, const Combination& combination)
{
    if (index >= m_combinations.size() || !CombinationReason(combination, static_cast<long>(index)).empty()) return false;
    if (combination == m_combinations[index]) return false;
    const bool renamed = combination.name != m_combinations[index].name;
    Execute(std::make_unique<ReplaceCombinationCommand>(index, combination,
                                                        renamed ? "Rename Combination" : "Edit Combination"));
    return true;
}

bool Document::RemoveCombination(std::size_t index)
{
    if (index >= m_combinations.size()) return false;
    Execute(std::make_unique<RemoveCombinationCommand>(index));
    return true;
}

bool Document::MoveCombination(std::size_t from, std::size_t to)
{
    if (from >= m_combinations.size() || to >= m_combinations.size() || from == to) return false;
    Execute(std::make_unique<MoveCombinationCommand>(from, to));
    return true;
}

std::string Document::CaseListReason(const std::vector<LoadCase>& cases, std::size_t* at) const
{
    // Writes the index only when there is something to blame; for an accepted list *at keeps its
    // old value.
    const auto blame = [at](std::size_t index, std::string reason) {
        if (at != nullptr) *at = index;
        return reason;
    };
    if (cases.empty()) return blame(0, "A beam needs a load case.");
    std::vector<LoadCase> earlier;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LoadCase& candidate = cases[i];
        if (candidate.id >= 0) {
            const bool known = CaseIndexOfId(m_cases, candidate.id) >= 0;
            // Looked up before the candidate joins earlier, or each entry would find itself and
            // count as named twice.
            const bool twice = CaseIndexOfId(earlier, candidate.id) >= 0;
            if (!known || twice) return blame(i, "The list names a load case of the beam twice or one it does not have.");
        }
        earlier.push_back(candidate);
        // The candidate is already the last entry of earlier and is named as the one being
        // replaced, so it is compared with those before it and not with m_cases. Names A, B, A
        // blame index 2; a beam with A, B accepts the list B, A.
        std::string reason = CaseProblem(earlier, candidate, static_cast<long>(i));
        if (!reason.empty()) return blame(i, std::move(reason));
    }
    return {};
}

bool Document::SetCases(const std::vector<LoadCase>& cases)
{
    if (!CaseListReason(cases).empty() || cases == m_cases) return false;
    auto group = std::make_unique<CommandGroup>("Edit Load Cases");
    // The cases left out, the last first, so that each index holds when its part applies.
    for (std::size_t i = m_cases.size(); i-- > 0;) {
        if (CaseIndexOfId(cases, m_cases[i].id) >= 0) continue;
        // Nothing of the group has been applied yet, so the object list and the case ids read here
        // are still those of the beam before the change.
        const long selected = m_selection != nullptr ? IndexOf(m_selection) : -1;
        if (selected >= 0 && CaseOfObject(static_cast<std::size_t>(selected)) == m_cases[i].id) m_selection = nullptr;
        // With cases 0 to 3 and both 1 and 3 left out, the group removes 3, then 1. The other way
        // round, index 3 would lie past the end once 1 was gone.
        group->Add(std::make_unique<RemoveCaseCommand>(i));
    }
    std::vector<LoadCase> taken = cases;
    for (LoadCase& c : taken) {
        // Ids 0, -1, 2, -1 with the counter at 3 become 0, 3, 2, 4. Entries with an id keep it,
        // which keeps their loads and factors attached.
        if (c.id < 0) c.id = m_nextCaseId++;
    }
    // The shown case stays shown where the list moves it (the first case when it goes); set
    // before the change, which the listeners hear of.
    const ResultChoice shown = ShownResult();
    if (shown.kind == ResultChoice::Kind::Case) {
        // shown.index still counts in the old m_cases, the result in the new list: if the shown
        // case has id 5 and the list puts it first, the index becomes 0. A case left out gives -1,
        // which max turns into 0.
        m_shown.index = static_cast<std::size_t>(std::max(0L, CaseIndexOfId(taken, m_cases[shown.index].id)));
    }
    // Must come after the removals, whose indices count in the old list.
    group->Add(std::make_unique<ReplaceCaseListCommand>(std::move(taken)));
    Execute(std::move(group));
    return true;
}

std::string Document::CombinationListReason(const std::vector<Combination>& combinations, std::size_t* at) const
{
    std::vector<Combination> earlier;
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        earlier.push_back(combinations[i]);
        // The same scheme as in CaseListReason: the entry is already in earlier and excluded by
        // its index. Factors are checked against the beam's present cases, so changes of the cases
        // have to be made first.
        std::string reason = CombinationProblem(m_cases, earlier, combinations[i], static_cast<long>(i));
        if (!reason.empty()) {
            if (at != nullptr) *at = i;
            return reason;
        }
    }
    return {};
}

bool Document::SetCombinations(const std::vector<Combination>& combinations)
{
    // The same combinations whatever the order their factors were set in.
    const auto sameAsNow = [&] {
        if (combinations.size() != m_combinations.size()) return false;
        for (std::size_t i = 0; i < combinations.size(); ++i) {
            const Combination& a = combinations[i];
            const Combination& b = m_combinations[i];
            // With equal numbers of factors it is enough to look up each factor of a in b: 1.35
            // for case 0 and 1.5 for case 1 equal the same two set in reverse order.
            if (a.name != b.name || a.state != b.state || a.factors.size() != b.factors.size()) return false;
            for (const auto& [id, factor] : a.factors) {
                if (b.FactorOf(id) != factor) return false;
            }
        }
        return true;
    };
    if (!CombinationListReason(combinations).empty() || sameAsNow()) return false;
    // The shown combination stays shown under its name where the list moves it.
    const ResultChoice shown = ShownResult();
    if (shown.kind == ResultChoice::Kind::Combination) {
        // Looked up by name, as combinations have no id: one that was renamed or left out is not
        // found, and the first case is shown instead. A shown case or envelope does not point into
        // this list and is left alone.
        const long index = CombinationIndexOfName(combinations, m_combinations[shown.index].name);
        m_shown = index >= 0 ? ResultChoice{ResultChoice::Kind::Combination, static_cast<std::size_t>(index), shown.state}
                             : ResultChoice{};
    }
    Execute(std::make_unique<ReplaceCombinationListCommand>(combinations));
    return true;
}

bool Document::SetObjectCase(const ObjectCast* load, int caseId)
{
    const long index = IndexOf(load);
    // load is dereferenced only after IndexOf has found it on the beam; keep this order of the
    // tests.
    if (index < 0 || !IsLoad(load->Kind()) || CaseIndexOfId(m_cases, caseId) < 0) return false;
    if (CaseOfObject(static_cast<std::size_t>(index)) == caseId) return false;
    Execute(std::make_unique<SetLoadCaseCommand>(static_cast<std::size_t>(index), caseId));
    return true;
}

PlacementProblem Document::EditLoad(const ObjectCast* load, std::unique_ptr<ObjectCast> replacement, int caseId,
                                    const std::string& name)
{
    const long index = IndexOf(load);
    // InvalidValue also stands for a wrong call here: an object not on the beam, one that is not a
    // load, or an unknown case.
    if (index < 0 || !IsLoad(load->Kind()) || CaseIndexOfId(m_cases, caseId) < 0) return PlacementProblem::InvalidValue;
    if (replacement) {
        // Checked before the group is built, so a refusal changes neither values nor case; the
        // replacement is destroyed on return.
        const PlacementProblem problem = CheckPlacement(*replacement, load);
        if (problem != PlacementProblem::None) return problem;
    }
    auto group = std::make_unique<CommandGroup>(name);
    if (replacement) {
        group->Add(std::make_unique<ReplaceObjectCommand>(static_cast<std::size_t>(index), std::move(replacement), name));
    }
    // Both parts can use the same index, because the replacement takes the place of the old object
    // in the list. Once a replacement was executed, load is no longer an object of the beam.
    if (CaseOfObject(static_cast<std::size_t>(index)) != caseId) {
        group->Add(std::make_unique<SetLoadCaseCommand>(static_cast<std::size_t>(index), caseId));
    }
    // Without a replacement and with the case unchanged the group is empty and makes no step. A
    // replacement makes one even if its values are equal, so pass null when they stay.
    if (!group->Empty()) Execute(std::move(group));
    return PlacementProblem::None;
}

// Returns the id stored before, so that a second call with the result restores it: with 0 stored,
// passing 2 returns 0, and passing 0 then returns 2. An index out of range hands caseId back and
// changes nothing.
int Document::SwapCaseOfObject(std::size_t index, int caseId)
{
    if (index >= m_objects.size()) return caseId;
    // Fills missing entries with the id CaseOfObject would have answered for them, so growing the
    // list moves no load to another case.
    m_caseOfObject.resize(m_objects.size(), m_cases.front().id);
    std::swap(m_caseOfObject[index], caseId);
    return caseId;
}

const CaseAnalysis& Document::CaseResults() const
{
    // The revision is the only key of the cache, so whatever changes the beam must raise it. The
    // reference returned is valid until the next solve or AdoptCaseResults replaces the analysis.
    if (!m_caseAnalysis || m_caseAnalysisRevision != m_revision) {
        std::vector<long> caseIndexOfObject(m_objects.size());
        // The analysis works with positions in m_cases, not ids; entries that are not loads get
        // -1.
        for (std::size_t i = 0; i < m_objects.size(); ++i) caseIndexOfObject[i] = CaseIndexOfObject(i);
        m_caseAnalysis = std::make_unique<CaseAnalysis>(m_beamLength, m_elasticity, m_inertia, m_objects, caseIndexOfObject,
                                                        m_cases, m_combinations);
        m_caseAnalysisRevision = m_revision;
        ++m_solveCount;
    }
    return *m_caseAnalysis;
}

ResultChoice Document::ShownResult() const
{
    // Only the answer falls back to the first case; m_shown itself is kept, so the choice counts
    // again if a later change makes it valid.
    return IsValidChoice(m_cases, m_combinations, m_shown) ? m_shown : ResultChoice{};
}

void Document::SetShownResult(const ResultChoice& choice)
{
    // Compared with what is really shown, so choosing the set already on the screen causes no
    // repaint.
    if (!IsValidChoice(m_cases, m_combinations, choice) || choice == ShownResult()) return;
    m_shown = choice;
    UpdateAllViews();
}

// May solve the beam, through CaseResults. The pointer leads into the kept analysis and lives no
// longer than that does.
const Envelope* Document::ShownEnvelope() const
{
    const ResultChoice shown = ShownResult();
    if (shown.kind == ResultChoice::Kind::Envelope) return &CaseResults().StateEnvelope(shown.state);
    if (shown.kind == ResultChoice::Kind::Combination && CaseResults().IsEnvelope(shown.index)) {
        return &CaseResults().CombinationEnvelope(shown.index);
    }
    return nullptr;
}

bool Document::ShowsEnvelope() const
{
    const ResultChoice shown = ShownResult();
    if (shown.kind == ResultChoice::Kind::Envelope) return true;
    if (shown.kind != ResultChoice::Kind::Combination) return false;
    // Reads only the cases and factors, so it is cheap enough to ask at any time. It must give the
    // same answer as CaseAnalysis::IsEnvelope, which ShownEnvelope relies on.
    return std::any_of(m_cases.begin(), m_cases.end(), [&](const LoadCase& c) {
        return c.pattern && m_combinations[shown.index].FactorOf(c.id) != 0.0;
    });
}

bool Document::EnvelopeReady(const ResultChoice& choice) const
{
    // A choice that is not valid, like a single case below, has no envelope to wait for and counts
    // as ready.
    if (!IsValidChoice(m_cases, m_combinations, choice)) return true;
    if (choice.kind == ResultChoice::Kind::Case) return true;
    // Must come before the lines below, which would otherwise ask a missing analysis or one of an
    // earlier beam.
    if (!m_caseAnalysis || m_caseAnalysisRevision != m_revision) return false;
    if (choice.kind == ResultChoice::Kind::Envelope) return m_caseAnalysis->HasStateEnvelope(choice.state);
    return !m_caseAnalysis->IsEnvelope(choice.index) || m_caseAnalysis->HasCombinationEnvelope(choice.index);
}

bool Document::AdoptCaseResults(std::unique_ptr<CaseAnalysis> analysis, std::uint64_t revision)
{
    // An analysis started at revision 7 is dropped if an edit has made it 8 in the meantime; the
    // next CaseResults then solves anew.
    if (!analysis || revision != m_revision) return false;
    // Takes away the progress callback, which belongs to the building of the analysis, before the
    // document keeps it for longer.
    analysis->SetProgress({});
    m_caseAnalysis = std::move(analysis);
    m_caseAnalysisRevision = m_revision;
    return true;
}

int Document::ShownCaseId() const
{
    const ResultChoice shown = ShownResult();
    // While a combination or an envelope is shown, new loads go into the first case.
    return m_cases[shown.kind == ResultChoice::Kind::Case ? shown.index : 0].id;
}

LoadCaseTable Document::CaseTable() const
{
    LoadCaseTable table;
    for (const LoadCase& c : m_cases) {
        table.cases.push_back({c.name, c.action == CaseAction::Variable ? LoadCaseRecord::Action::Variable
                                                                        : LoadCaseRecord::Action::Permanent,
                               c.pattern});
    }
    for (const Combination& combination : m_combinations) {
        CombinationRecord record;
        record.name = combination.name;
        record.state = combination.state == LimitState::ULS ? CombinationRecord::State::ULS : CombinationRecord::State::SLS;
        // One factor for each case, in the order of the cases and without ids: for cases with ids
        // 4, 0 and factors 1.35 for id 0 and 1.5 for id 4 the record holds 1.5, 1.35.
        for (const LoadCase& c : m_cases) record.factors.push_back(combination.FactorOf(c.id));
        table.combinations.push_back(std::move(record));
    }
    bool allFirst = true;
    std::vector<std::uint16_t> caseOfObject(m_objects.size(), 0);
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const long index = CaseIndexOfObject(i);
        // Entries that are not loads (-1) stay 0, like loads of the first case.
        if (index > 0) {
            caseOfObject[i] = static_cast<std::uint16_t>(index);
            allFirst = false;
        }
    }
    // Left empty when every load is in the first case; TakeCaseTable reads an empty list the same
    // way.
    if (!allFirst) table.caseOfObject = std::move(caseOfObject);
    return table;
}

void Document::TakeCaseTable(const LoadCaseTable& table)
{
    // Gives m_caseOfObject one entry per object, which the last loop writes to by index, so
    // m_objects must already hold the objects read. Neither function raises m_revision or tells a
    // listener; that is left to the caller.
    ResetCases();
    if (table.cases.empty()) return;
    m_cases.clear();
    for (std::size_t i = 0; i < table.cases.size(); ++i) {
        const LoadCaseRecord& c = table.cases[i];
        // Ids are given anew from the positions, 0, 1, 2 and so on. The pattern is taken only for
        // a variable case, which keeps the rule that a permanent case is never patterned.
        m_cases.push_back({static_cast<int>(i), c.name,
                           c.action == LoadCaseRecord::Action::Variable ? CaseAction::Variable : CaseAction::Permanent,
                           c.action == LoadCaseRecord::Action::Variable && c.pattern});
    }
    // The first free id: three cases have 0 to 2, so the next one gets 3.
    m_nextCaseId = static_cast<int>(m_cases.size());
    for (const CombinationRecord& record : table.combinations) {
        Combination combination{record.name, record.state == CombinationRecord::State::ULS ? LimitState::ULS : LimitState::SLS, {}};
        // Stops at the shorter of the two lists, so factors beyond the last case are ignored.
        for (std::size_t k = 0; k < record.factors.size() && k < m_cases.size(); ++k) {
            combination.SetFactor(m_cases[k].id, record.factors[k]);
        }
        m_combinations.push_back(std::move(combination));
    }
    for (std::size_t i = 0; i < m_objects.size() && i < table.caseOfObject.size(); ++i) {
        const std::size_t index = table.caseOfObject[i];
        // A position past the last case puts the load into the first. Objects beyond the end of
        // the table keep the 0 from ResetCases, which is the first case's id here.
        m_caseOfObject[i] = index < m_cases.size() ? m_cases[index].id : m_cases.front().id;
    }
}

void Document::ResetCases()
{
    m_cases = {LoadCase{0, kFirstCaseName, CaseAction::Permanent, false}};
    m_combinations.clear();
    // 0 is the id of the one case set above; the two must stay the same.
    m_caseOfObject.assign(m_objects.size(), 0);
    m_nextCaseId = 1;
    m_shown = ResultChoice{};
}

}  // namespace stavon
