/*
 * Keeps one beam and sends each edit of it through a command. An edit method checks the request,
 * builds a command and gives it to Execute, which applies it, raises the revision, marks the
 * document modified, tells the listeners and passes the command to the history. Undo and Redo take
 * the same path without that last step. Analysis compares the revision with the one it last
 * solved, so several edits in a row cost one solve at the next request. Loading bypasses the
 * commands: Serialize replaces the beam directly and raises the revision itself.
 */
#include "document/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/filemessages.h"
#include "document/hinge.h"
#include "document/labelrows.h"
#include "document/loadcast.h"
#include "document/springsupport.h"
#include "document/supportcast.h"
#include "engine/toleranz.h"
#include "platform/carchive.h"
#include "platform/filebytes.h"
#include "platform/serializeobjectlist.h"

namespace stavon {

namespace {

// Whether two values read the same with 15 significant digits, as the dialog shows them.
bool SameAtDialogPrecision(double a, double b)
{
    // The texts are compared, not the numbers: 210000 and 210000.0000000001 both give "210000" and
    // count as equal. 15 digits with sign, point and exponent fit easily into 64 characters.
    char ta[64];
    char tb[64];
    const auto ra = std::to_chars(ta, ta + sizeof ta, a, std::chars_format::general, 15);
    const auto rb = std::to_chars(tb, tb + sizeof tb, b, std::chars_format::general, 15);
    return std::string_view(ta, ra.ptr) == std::string_view(tb, rb.ptr);
}

// Position of a support, or NaN for other objects.
double SupportPosition(const ObjectCast& object)
{
    // NaN compares false with everything, so a distance test against an object that is not a
    // support fails without a separate check of its kind.
    return IsSupport(object.Kind()) ? static_cast<const SupportCast&>(object).Position()
                                    : std::numeric_limits<double>::quiet_NaN();
}

// Position of a hinge, or NaN for other objects.
double HingePosition(const ObjectCast& object)
{
    return object.Kind() == ObjectKind::Hinge ? static_cast<const Hinge&>(object).Position()
                                              : std::numeric_limits<double>::quiet_NaN();
}

bool IsHinge(const ObjectCast& object)
{
    return object.Kind() == ObjectKind::Hinge;
}

// What a hinge cannot stand on: a fixed support, a spring support that holds against
// rotation, a point moment. A hinge makes the bending moment 0, which none of them allows.
bool ConflictsWithHinge(const ObjectCast& object)
{
    switch (object.Kind()) {
    case ObjectKind::FixedSupport:
    case ObjectKind::PointMoment: return true;
    // Written as a negated equality so that a NaN stiffness counts as a conflict too.
    case ObjectKind::SpringSupport: return !(static_cast<const SpringSupport&>(object).RotationalStiffness() == 0.0);
    default: return false;
    }
}

// Where an object acts (left end for a distributed load), or NaN for objects without a place.
double PlaceOf(const ObjectCast& object)
{
    if (IsSupport(object.Kind())) return SupportPosition(object);
    if (IsLoad(object.Kind())) return static_cast<const LoadCast&>(object).Position();
    return HingePosition(object);
}

}  // namespace

Document::Document() : Document(NewBeamRequest{}) {}

Document::Document(const NewBeamRequest& request) : m_beamLength(request.m_newBeamLength)
{
    RegisterBeamClasses();
}

Document::~Document() = default;

bool Document::OnNewDocument(NewBeamRequest& request)
{
    m_modified = false;
    request.m_newBeamLength = 10.0;
    const bool accepted = request.m_newBeamAccepted;
    request.m_newBeamAccepted = true;
    return accepted;
}

long Document::IndexOf(const ObjectCast* object) const
{
    // The list may hold null entries, so without this test a null pointer would be found at the
    // first of them.
    if (object == nullptr) return -1;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

// Only CheckRules is applied here, so a support or load outside the beam is not refused; a caller
// that needs the range checked asks CheckPlacement first.
bool Document::AddObject(std::unique_ptr<ObjectCast> object)
{
    if (!object) return false;
    if (CheckRules(*object, nullptr) != PlacementProblem::None) return false;
    Execute(std::make_unique<InsertObjectCommand>(m_objects.size(), std::move(object)));
    return true;
}

bool Document::DeleteSelection()
{
    const ObjectCast* selection = m_selection;
    // Cleared before the removal, so listeners told by Execute already see no selection. A null
    // selection ends in RemoveObject as "not found".
    m_selection = nullptr;
    return RemoveObject(selection);
}

bool Document::RemoveObject(const ObjectCast* object)
{
    const long index = IndexOf(object);
    if (index < 0) return false;
    // The kind is read while the object is still in the list; once Execute returns, the object may
    // be gone and the pointer must not be used.
    Execute(std::make_unique<RemoveObjectCommand>(static_cast<std::size_t>(index), object->Kind()));
    return true;
}

PlacementProblem Document::ReplaceObject(const ObjectCast* object, std::unique_ptr<ObjectCast> replacement,
                                         const std::string& name, int mergeKey)
{
    const long index = IndexOf(object);
    // OutsideBeam also answers for an unknown object and for a null replacement.
    if (index < 0 || !replacement) return PlacementProblem::OutsideBeam;
    // The object being replaced is left out of the comparison; otherwise a support edited without
    // moving it would collide with itself.
    const PlacementProblem problem = CheckPlacement(*replacement, object);
    if (problem != PlacementProblem::None) return problem;
    auto command = std::make_unique<ReplaceObjectCommand>(static_cast<std::size_t>(index), std::move(replacement), name);
    command->SetMergeKey(mergeKey);
    Execute(std::move(command));
    return PlacementProblem::None;
}

PlacementProblem Document::CheckPlacement(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    // Both ends belong to the beam. A NaN position fails both comparisons and is therefore
    // outside.
    const auto inBeam = [this](double x) { return x >= 0.0 && x <= m_beamLength; };
    const ObjectKind kind = candidate.Kind();
    if (IsSupport(kind) || kind == ObjectKind::Hinge) {
        if (!inBeam(PlaceOf(candidate))) return PlacementProblem::OutsideBeam;
    } else if (IsLoad(kind)) {
        const auto& load = static_cast<const LoadCast&>(candidate);
        if (kind == ObjectKind::LinearDistributedLoad || kind == ObjectKind::VaryingDistributedLoad) {
            // The whole load has to fit: on a 10 m beam, one starting at 7 m may be 3 m long but
            // not 4 m. Negating the joined condition also refuses NaN.
            if (!(load.Length() >= 0.0 && load.Position() >= 0.0 && load.Position() + load.Length() <= m_beamLength)) {
                return PlacementProblem::OutsideBeam;
            }
        } else if (!inBeam(load.Position())) {
            return PlacementProblem::OutsideBeam;
        }
    }
    return CheckRules(candidate, replacing);
}

// The order of the tests decides which problem is reported when several apply. Hinge conflicts are
// tested from both sides, a new hinge against the objects present and a new conflicting object
// against the hinges present, so the order in which the two are added does not matter.
PlacementProblem Document::CheckRules(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    const ObjectKind kind = candidate.Kind();
    if (kind == ObjectKind::SpringSupport && !static_cast<const SpringSupport&>(candidate).HasValidStiffness()) {
        return PlacementProblem::InvalidValue;
    }
    if (IsSupport(kind) && SupportPlaceTaken(SupportPosition(candidate), replacing)) {
        return PlacementProblem::OccupiedPlace;
    }
    if (kind == ObjectKind::Hinge) {
        const double x = HingePosition(candidate);
        // On a 10 m beam a hinge at 9.9999995 m is only 5e-7 m from the end and is refused. A NaN
        // position is refused as well.
        if (!(x >= kLageToleranz && m_beamLength - x >= kLageToleranz)) return PlacementProblem::OutsideBeam;
        if (AnyNear(x, replacing, IsHinge)) return PlacementProblem::OccupiedPlace;
        if (AnyNear(x, replacing, ConflictsWithHinge)) return PlacementProblem::HingeConflict;
    } else if (ConflictsWithHinge(candidate) && AnyNear(PlaceOf(candidate), replacing, IsHinge)) {
        return PlacementProblem::HingeConflict;
    }
    return PlacementProblem::None;
}

bool Document::AnyNear(double position, const ObjectCast* ignoring, bool (*test)(const ObjectCast&)) const
{
    if (std::isnan(position)) return false;
    for (const auto& entry : m_objects) {
        if (!entry || entry.get() == ignoring || !test(*entry)) continue;
        if (std::fabs(PlaceOf(*entry) - position) < kLageToleranz) return true;
    }
    return false;
}

bool Document::SupportPlaceTaken(double position, const ObjectCast* ignoring) const
{
    if (std::isnan(position)) return false;
    for (const auto& entry : m_objects) {
        if (!entry || entry.get() == ignoring) continue;
        if (std::fabs(SupportPosition(*entry) - position) < kLageToleranz) return true;
    }
    return false;
}

void Document::SetSelection(const ObjectCast* object)
{
    if (IndexOf(object) < 0) object = nullptr;
    // The selection is either null or an entry of m_objects; TakeObjectAt, SwapObjectAt and
    // Serialize keep it so when the list changes.
    m_selection = object;
}

int Document::ArrangeLoadLevels(CDC* dc, double scale, std::vector<int>* levels) const
{
    std::vector<std::size_t> loads;
    std::vector<LabelExtent> extents;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const auto& entry = m_objects[i];
        if (!entry || !IsLoad(entry->Kind())) continue;
        LabelExtent extent;
        static_cast<const LoadCast&>(*entry).GetLabelExtent(dc, &extent.start, &extent.width, scale);
        loads.push_back(i);
        extents.push_back(extent);
    }
    std::vector<int> rows;
    const int rowCount = ArrangeLabelRows(extents, &rows);
    levels->assign(m_objects.size(), 0);
    // Rows were assigned to the loads alone; loads[k] leads back to the full list. For support,
    // load, null, load it holds 1 and 3, so rows 1 and 2 give the levels 0, 1, 0, 2.
    for (std::size_t k = 0; k < loads.size(); ++k) (*levels)[loads[k]] = rows[k];
    return rowCount;
}

int Document::SupportScore() const
{
    return BeamAnalysis::SupportScore(m_objects);
}

const AnalysisResult& Document::Analysis() const
{
    // The pointer test is needed for the first call, when both revisions are still 0. The solved
    // revision is stored only after Run has returned, so a solve that throws is tried again at the
    // next call. A new solve destroys the old result, so references to it must not be kept across
    // a change.
    if (!m_analysis || m_analysisRevision != m_revision) {
        m_analysis = std::make_unique<AnalysisResult>(
            BeamAnalysis::Run(m_beamLength, m_elasticity, m_inertia, m_objects));
        m_analysisRevision = m_revision;
        ++m_solveCount;
    }
    return *m_analysis;
}

bool Document::RunAnalysis()
{
    Analysis();
    return true;
}

PropertiesValues Document::GetProperties() const
{
    // With the initial values, 2.1e8 kN/m^2 shows as 210000, 8.36e-5 m^4 as 8360 and 0.00538 m^2
    // as 53.8.
    return {m_elasticity / 1000.0, m_inertia * 1e8, m_area * 1e4};
}

bool Document::SetProperties(const PropertiesValues& values)
{
    const PropertiesValues shown = GetProperties();
    // Starts from the model values, so a field left alone keeps its exact number instead of one
    // rounded by converting to dialog units and back.
    SectionValues section{m_elasticity, m_inertia, m_area};
    bool changed = false;
    if (!SameAtDialogPrecision(values.elasticity, shown.elasticity)) {
        section.elasticity = values.elasticity * 1000.0;
        changed = true;
    }
    if (!SameAtDialogPrecision(values.inertia, shown.inertia)) {
        section.inertia = values.inertia / 1e8;
        changed = true;
    }
    if (!SameAtDialogPrecision(values.area, shown.area)) {
        section.area = values.area / 1e4;
        changed = true;
    }
    // One command carries all three values, so an OK is a single step to undo.
    if (changed) Execute(std::make_unique<SetSectionCommand>(section));
    return changed;
}

void Document::OnEditProperties(const std::function<bool(PropertiesValues&)>& runDialog)
{
    // A change tells the views itself; otherwise they are told here.
    PropertiesValues values = GetProperties();
    if (!(runDialog(values) && SetProperties(values))) UpdateAllViews();
}

void Document::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // This order is the file layout, and the reading branch below has to follow it.
        ar << m_beamLength << m_elasticity << m_inertia;
        SerializeObjectList(ar, m_objects, RUNTIME_CLASS(ObjectCast));
        return;
    }
    RegisterBeamClasses();
    // Everything is read into locals first, so an exception partway leaves the members untouched.
    double length = 0.0;
    double elasticity = 0.0;
    double inertia = 0.0;
    ar >> length >> elasticity >> inertia;
    std::vector<std::unique_ptr<ObjectCast>> objects;
    SerializeObjectList(ar, objects, RUNTIME_CLASS(ObjectCast));

    m_beamLength = length;
    m_elasticity = elasticity;
    m_inertia = inertia;
    m_objects = std::move(objects);
    // The assignment above destroyed the old objects, so the old pointer would dangle.
    m_selection = nullptr;
    // Makes the cached analysis stale. Changed is not used because loading is not an edit: the
    // modified flag stays as it is and no listener is told.
    ++m_revision;
}

bool Document::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string* error, std::size_t* failureOffset)
{
    if (bytes.empty()) return true;  // a new beam: nothing is read
    try {
        CArchive ar(bytes);
        Serialize(ar);
        return true;
    } catch (const CArchiveException& e) {
        // Only a stream error carries an offset; other failures, such as running out of memory, go
        // to the general handler and leave *failureOffset unwritten.
        if (failureOffset != nullptr) *failureOffset = e.m_offset;
        if (error != nullptr) *error = kUnexpectedFileFormat;
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToOpenDocument;
    }
    return false;
}

bool Document::SaveToBytes(std::vector<std::uint8_t>* bytes, std::string* error)
{
    try {
        CArchive ar;
        Serialize(ar);
        *bytes = ar.TakeBuffer();
        return true;
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToSaveDocument;
    }
    return false;
}

bool Document::Load(const std::string& path, std::string* error)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, &bytes)) {
        if (error != nullptr) *error = kFailedToOpenDocument;
        return false;
    }
    // An empty file counts as success here, so it too sets the path and clears the modified flag.
    if (!LoadFromBytes(bytes, error)) return false;
    m_pathName = path;
    m_modified = false;
    return true;
}

bool Document::Save(const std::string& path, std::string* error)
{
    std::vector<std::uint8_t> bytes;
    // The beam is written out completely in memory first; if that fails, the file on disk has not
    // been touched.
    if (!SaveToBytes(&bytes, error)) return false;
    if (!ReplaceFileBytes(path, bytes)) {
        if (error != nullptr) *error = kFailedToSaveDocument;
        return false;
    }
    m_pathName = path;
    m_modified = false;
    return true;
}

void Document::Execute(std::unique_ptr<DocumentCommand> command)
{
    command->Apply(*this);
    // Listeners run before the history receives the command, so during their update the history
    // does not yet contain it. The history gets a command already applied and must not apply it
    // again.
    Changed();
    if (m_history) m_history(std::move(command));
}

// A revert is a change like any other: after an edit from revision 5 to 6 the undo gives 7, not 5,
// so a cache filled at 6 cannot be mistaken for current.
void Document::Undo(DocumentCommand& command)
{
    command.Revert(*this);
    Changed();
}

void Document::Redo(DocumentCommand& command)
{
    command.Apply(*this);
    Changed();
}

void Document::SetHistory(std::function<void(std::unique_ptr<DocumentCommand>)> history)
{
    m_history = std::move(history);
}

void Document::Changed()
{
    // Raised before the listeners run, because a repaint that asks for the analysis would
    // otherwise get the old result.
    ++m_revision;
    m_modified = true;
    UpdateAllViews();
}

void Document::InsertObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object)
{
    // An index past the end appends, since an iterator beyond end() would be invalid.
    index = std::min(index, m_objects.size());
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

std::unique_ptr<ObjectCast> Document::TakeObjectAt(std::size_t index)
{
    if (index >= m_objects.size()) return nullptr;
    std::unique_ptr<ObjectCast> object = std::move(m_objects[index]);
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_selection == object.get()) m_selection = nullptr;
    return object;
}

// Applying it again with the returned object restores the list, so one function serves both
// directions. For an index out of range the caller gets its own object back.
std::unique_ptr<ObjectCast> Document::SwapObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object)
{
    if (index >= m_objects.size()) return object;
    // Noted before the swap, while the entry still holds the old object. The null test keeps an
    // empty entry from matching an empty selection.
    const bool selected = m_selection != nullptr && m_selection == m_objects[index].get();
    std::swap(m_objects[index], object);
    if (selected) m_selection = m_objects[index].get();
    return object;
}

SectionValues Document::SwapSection(const SectionValues& values)
{
    const SectionValues old{m_elasticity, m_inertia, m_area};
    m_elasticity = values.elasticity;
    m_inertia = values.inertia;
    m_area = values.area;
    return old;
}

int Document::AddUpdateListener(std::function<void()> listener)
{
    // Ids count up and are not reused after a removal, so a stale id cannot remove a later
    // listener.
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Document::RemoveUpdateListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Document::UpdateAllViews()
{
    // A listener may add or remove listeners; those removed meanwhile are not called.
    const auto listeners = m_listeners;
    // Looping over the copy also keeps a function alive while it runs, even if it removes itself.
    // A listener added during the pass is first called at the next update.
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener();
    }
}

}  // namespace stavon
