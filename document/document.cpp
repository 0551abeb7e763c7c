/*
 * Holds one beam with its objects, load cases and history, and puts every change through the same
 * path. An edit is checked by the placement rules, wrapped in a command and given to Execute,
 * which applies it, raises the revision, hands the command to the history and tells the update
 * listeners. Commands change the beam through the low-level insert, take and swap methods, which
 * do none of that bookkeeping themselves. The revision is also the key of the cached analysis, so
 * a change that left it alone would leave stale results on show. Loading builds a complete set of
 * contents first and takes it over only when reading has succeeded.
 */
#include "document/document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#include "document/beamanalysis.h"
#include "document/beamclasses.h"
#include "document/beamjsonreader.h"
#include "document/beamjsonwriter.h"
#include "document/caseanalysis.h"
#include "document/documenthistory.h"
#include "document/filemessages.h"
#include "document/kinddescription.h"
#include "document/labelrows.h"
#include "document/loadcast.h"
#include "document/reportbeam.h"
#include "document/stvextension.h"
#include "document/unit.h"
#include "engine/toleranz.h"
#include "platform/carchive.h"
#include "platform/filebytes.h"
#include "platform/serializeobjectlist.h"

namespace stavon {

namespace {

// Whether two values read the same with 15 significant digits, as the dialog shows them.
bool SameAtDialogPrecision(double a, double b)
{
    // General format with 15 digits needs fewer than 64 characters even with sign and exponent, so
    // the conversions cannot run out of room. It drops trailing zeros: 0.1 + 0.2 and 0.3 differ as
    // doubles, but both become "0.3" and count as the same.
    char ta[64];
    char tb[64];
    const auto ra = std::to_chars(ta, ta + sizeof ta, a, std::chars_format::general, 15);
    const auto rb = std::to_chars(tb, tb + sizeof tb, b, std::chars_format::general, 15);
    return std::string_view(ta, ra.ptr) == std::string_view(tb, rb.ptr);
}

// Position of a support, or NaN for other objects.
double SupportPosition(const ObjectCast& object)
{
    // NaN makes every later distance comparison false, which is how SupportPlaceTaken passes over
    // objects that are not supports without testing their kind.
    return IsSupport(object.Kind()) ? PlaceOf(object) : std::numeric_limits<double>::quiet_NaN();
}

bool IsHinge(const ObjectCast& object)
{
    const KindDescription* description = object.Description();
    return description != nullptr && description->role == KindDescription::Role::Hinge;
}

// What a hinge cannot stand on: a fixed support, a spring support that holds against
// rotation, a point moment. A hinge makes the bending moment 0, which none of them allows.
bool ConflictsWithHinge(const ObjectCast& object)
{
    const KindDescription* description = object.Description();
    return description != nullptr && description->conflictsWithHinge != nullptr && description->conflictsWithHinge(object);
}

// "10", "2.5": a length in metres as a person reads it.
std::string Metres(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return std::string(text, end);
}

}  // namespace

// The history of a document nobody keeps an undo history for (the command line, a
// document not yet handed to a window): it drops the commands and only remembers whether
// one came since the clean state.
class Document::CleanStateOnly : public DocumentHistory {
public:
    void Push(std::unique_ptr<DocumentCommand>) override { m_clean = false; }
    bool IsClean() const override { return m_clean; }
    void MarkClean() override { m_clean = true; }
    void MarkUnclean() override { m_clean = false; }

private:
    bool m_clean = true;
};

// Members are initialised in the order of their declaration, whatever the order written here, so
// m_ownHistory has to be declared before m_history, which takes its pointer. The document thus has
// a history from the start, and Execute and IsModified need no null test.
Document::Document(double beamLength)
    : m_beamLength(beamLength), m_ownHistory(std::make_unique<CleanStateOnly>()), m_history(m_ownHistory.get())
{
    RegisterBeamClasses();
}

// Defaulted here, where the nested history class is a complete type: a unique_ptr needs the full
// type to delete what it owns.
Document::~Document() = default;

long Document::IndexOf(const ObjectCast* object) const
{
    if (object == nullptr) return -1;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        // Only addresses are compared and nothing is read through the pointer, so a pointer to an
        // object of another document simply gives -1.
        if (m_objects[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

// Applies CheckRules but not CheckPlacement, so an object lying partly beyond the beam is accepted
// here unless its kind is inside-only, while ReplaceObject would refuse it. Returns false for a
// null object or a broken rule, and the object passed in is then destroyed.
bool Document::AddObject(std::unique_ptr<ObjectCast> object, int caseId)
{
    if (!object) return false;
    if (CheckRules(*object, nullptr) != PlacementProblem::None) return false;
    // An id that belongs to no case is not an error: the object goes into the shown case.
    if (CaseIndexOfId(m_cases, caseId) < 0) caseId = ShownCaseId();
    Execute(std::make_unique<InsertObjectCommand>(m_objects.size(), std::move(object), caseId));
    return true;
}

bool Document::DeleteSelection()
{
    const ObjectCast* selection = m_selection;
    // Cleared before the command runs, so that the update listeners called from Execute no longer
    // find a selection. Without a selection, RemoveObject gets null, finds no index and returns
    // false.
    m_selection = nullptr;
    return RemoveObject(selection);
}

bool Document::RemoveObject(const ObjectCast* object)
{
    const long index = IndexOf(object);
    if (index < 0) return false;
    // The command is given the index rather than the pointer, so it refers to a slot in the list.
    // Undoing and redoing must therefore happen in strict order, or the index would mean another
    // object.
    Execute(std::make_unique<RemoveObjectCommand>(static_cast<std::size_t>(index), object->Kind()));
    return true;
}

// Puts the replacement in the slot of the object as one command. The old object is left out of the
// check, since otherwise a support moved by less than the tolerance would collide with itself. An
// object that is not in this document, or a null replacement, is answered with OutsideBeam
// although no position was tested.
PlacementProblem Document::ReplaceObject(const ObjectCast* object, std::unique_ptr<ObjectCast> replacement,
                                         const std::string& name, int mergeKey)
{
    const long index = IndexOf(object);
    if (index < 0 || !replacement) return PlacementProblem::OutsideBeam;
    const PlacementProblem problem = CheckPlacement(*replacement, object);
    if (problem != PlacementProblem::None) return problem;
    auto command = std::make_unique<ReplaceObjectCommand>(static_cast<std::size_t>(index), std::move(replacement), name);
    // The key is set before Execute, because the history takes ownership of the command there and
    // may use the key at once.
    command->SetMergeKey(mergeKey);
    Execute(std::move(command));
    return PlacementProblem::None;
}

// The full check, in three stages: all fields finite, then the extent within the beam, then the
// rules between objects. The first failure decides the answer. On a 10 m beam, a load from 8 m
// with length 3 m ends at 11 m and gives OutsideBeam; a negative length gives the same, as its far
// end lies before its start.
PlacementProblem Document::CheckPlacement(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    const KindDescription* description = candidate.Description();
    if (description == nullptr) return CheckRules(candidate, replacing);
    for (const FieldDescription& field : description->fields) {
        if (!std::isfinite(field.get(candidate))) return PlacementProblem::InvalidValue;
    }
    const double place = PlaceOf(candidate);
    const double farEnd = FarEndOf(candidate);
    if (!(place >= 0.0 && farEnd >= place && farEnd <= m_beamLength)) return PlacementProblem::OutsideBeam;
    return CheckRules(candidate, replacing);
}

// The rules that hold even for an object whose extent is not checked: its own values, one support
// per place, the inside-only kinds, and hinges against whatever conflicts with them. An object
// without a description passes. PlacementReason and ProblemField rest on the same answer through
// CheckPlacement, so a new rule here needs words and a field there.
PlacementProblem Document::CheckRules(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    const KindDescription* description = candidate.Description();
    if (description == nullptr) return PlacementProblem::None;
    if (description->valueProblem != nullptr && description->valueProblem(candidate) != nullptr) {
        return PlacementProblem::InvalidValue;
    }
    if (description->IsSupport() && SupportPlaceTaken(SupportPosition(candidate), replacing)) {
        return PlacementProblem::OccupiedPlace;
    }
    if (description->insideOnly) {
        const double x = PlaceOf(candidate);
        // Written as a negated "inside" test so that a NaN position, for which both comparisons
        // are false, is refused too.
        if (!(x >= kLageToleranz && m_beamLength - x >= kLageToleranz)) return PlacementProblem::OutsideBeam;
    }
    // The hinge conflict is tested from both sides, since either object may be the one that
    // arrives second. A hinge looks for other hinges first, so a place holding both a hinge and a
    // conflicting object reports OccupiedPlace.
    if (IsHinge(candidate)) {
        const double x = PlaceOf(candidate);
        if (AnyNear(x, replacing, IsHinge)) return PlacementProblem::OccupiedPlace;
        if (AnyNear(x, replacing, ConflictsWithHinge)) return PlacementProblem::HingeConflict;
    } else if (ConflictsWithHinge(candidate) && AnyNear(PlaceOf(candidate), replacing, IsHinge)) {
        return PlacementProblem::HingeConflict;
    }
    return PlacementProblem::None;
}

// The range in which the start of the object may move with its length kept: on a 10 m beam, a load
// from 2 to 5 m may start between 0 and 7 m. Only the extent counts here; a place within the range
// can still be occupied.
std::pair<double, double> Document::PositionRange(const ObjectCast& object) const
{
    const KindDescription* description = object.Description();
    if (description != nullptr && description->insideOnly) {
        // On a beam shorter than twice the tolerance the upper bound would fall below the lower
        // one; the maximum keeps the pair ordered.
        return {kLageToleranz, std::max(kLageToleranz, m_beamLength - kLageToleranz)};
    }
    const double length = FarEndOf(object) - PlaceOf(object);
    return {0.0, std::max(0.0, m_beamLength - (std::isfinite(length) ? length : 0.0))};
}

// The range for dragging one end while the other stays put. For a load from 2 to 5 m on a 10 m
// beam, the far end may go from 2 to 10 m and the near end from 0 to 5 m, so the length cannot
// become negative. Objects without a length move as a whole.
std::pair<double, double> Document::EndRange(const ObjectCast& object, bool farEnd) const
{
    const KindDescription* description = object.Description();
    if (description == nullptr || !description->HasLength()) return PositionRange(object);
    if (farEnd) return {PlaceOf(object), m_beamLength};
    return {0.0, FarEndOf(object)};
}

std::string Document::PlacementReason(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    const KindDescription* description = candidate.Description();
    if (description == nullptr) return {};
    // The words are chosen from the result of CheckPlacement, so an empty string normally means
    // that the candidate may be placed. A candidate without a description gives an empty string
    // before any check.
    switch (CheckPlacement(candidate, replacing)) {
    case PlacementProblem::None: return {};
    case PlacementProblem::OutsideBeam:
        if (description->insideOnly) return description->outsideWords;
        return std::string(description->outsideWords) + " The beam runs from 0 to " + Metres(m_beamLength) +
               (description->HasLength() ? " m, and a load's length is 0 or more." : " m.");
    case PlacementProblem::OccupiedPlace:
        if (IsHinge(candidate)) return "There is a hinge at this place already.";
        return "There is a support at this place already.";
    case PlacementProblem::HingeConflict: return description->hingeConflictWords;
    case PlacementProblem::InvalidValue:
        // InvalidValue has two sources, tried in the order in which CheckPlacement finds them: a
        // field that is not finite, which is named in the message, then the kind's own test of its
        // values.
        for (const FieldDescription& field : description->fields) {
            if (!std::isfinite(field.get(candidate))) return std::string("The ") + field.words + " must be a finite number.";
        }
        if (description->valueProblem != nullptr) {
            if (const char* words = description->valueProblem(candidate)) return words;
        }
        return {};
    }
    return {};
}

// The index of the field to point at for the problem that CheckPlacement finds. It is 0 as well
// when there is no problem, so the result means something only after a failed check.
int Document::ProblemField(const ObjectCast& candidate, const ObjectCast* replacing) const
{
    const KindDescription* description = candidate.Description();
    if (description == nullptr) return 0;
    const PlacementProblem problem = CheckPlacement(candidate, replacing);
    if (problem == PlacementProblem::InvalidValue) {
        for (std::size_t i = 0; i < description->fields.size(); ++i) {
            if (!std::isfinite(description->fields[i].get(candidate))) return static_cast<int>(i);
        }
        // A spring's values: its stiffness first.
        return description->fields.size() > 1 ? 1 : 0;
    }
    // When the start itself is on the beam, the length must be what carries the load beyond it:
    // start 8 m and length 3 m on a 10 m beam points at the length, start 12 m at the position.
    if (problem == PlacementProblem::OutsideBeam && description->HasLength()) {
        const double place = PlaceOf(candidate);
        if (place >= 0.0 && place <= m_beamLength) return description->FieldIndex("length");
    }
    return 0;
}

// Whether an object that passes the test stands closer to the position than kLageToleranz; a
// distance of exactly the tolerance is not near. The ignored object is the one being replaced, or
// null when nothing is.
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
        // For an entry that is not a support the difference is NaN and the comparison false, so it
        // never takes the place.
        if (std::fabs(SupportPosition(*entry) - position) < kLageToleranz) return true;
    }
    return false;
}

void Document::SetSelection(const ObjectCast* object)
{
    // A pointer that is not in the list becomes null, so m_selection never points outside the
    // document's own objects through this call. The comparison that follows keeps listeners from
    // being told of a selection that did not change.
    if (IndexOf(object) < 0) object = nullptr;
    if (object == m_selection) return;
    m_selection = object;
    TellSelectionListeners();
}

int Document::AddSelectionListener(std::function<void()> listener)
{
    // The counter is shared with the update listeners, so an id is unique across both lists and
    // removing it from the wrong one does nothing.
    const int id = m_nextListenerId++;
    m_selectionListeners.emplace_back(id, std::move(listener));
    return id;
}

void Document::RemoveSelectionListener(int id)
{
    std::erase_if(m_selectionListeners, [id](const auto& entry) { return entry.first == id; });
}

void Document::TellSelectionListeners()
{
    // The loop runs over a copy because a listener may add or remove listeners, which would
    // invalidate iterators into the member. The test before each call skips those removed during
    // the round.
    const auto listeners = m_selectionListeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_selectionListeners.begin(), m_selectionListeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener();
    }
}

// Sets one level per object, in the order of m_objects, and returns the number of rows. Only loads
// are arranged; other objects get 0, which is also a valid row, so callers must look at the kind.
// With a support followed by two loads in rows 0 and 1, the levels are 0, 0, 1.
int Document::ArrangeLoadLevels(CDC* dc, double scale, std::vector<int>* levels) const
{
    std::vector<std::size_t> loads;
    std::vector<LabelExtent> extents;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        const auto& entry = m_objects[i];
        if (!entry || !IsLoad(entry->Kind())) continue;
        LabelExtent extent;
        // The cast is unchecked and relies on every kind that IsLoad accepts being a LoadCast.
        static_cast<const LoadCast&>(*entry).GetLabelExtent(dc, &extent.start, &extent.width, scale);
        loads.push_back(i);
        extents.push_back(extent);
    }
    std::vector<int> rows;
    const int rowCount = ArrangeLabelRows(extents, &rows);
    levels->assign(m_objects.size(), 0);
    for (std::size_t k = 0; k < loads.size(); ++k) (*levels)[loads[k]] = rows[k];
    return rowCount;
}

int Document::SupportScore() const
{
    return BeamAnalysis::SupportScore(m_objects);
}

// Gives the shown result, solving only when needed. The plain beam with one case is cached here
// under its revision; anything else is taken from CaseResults. The reference into the cache lasts
// only until a later call solves again, as the old result is then destroyed, so callers should not
// keep it across a change.
const AnalysisResult& Document::Analysis() const
{
    // With more than one case (or a patterned one or a combination), the shown result.
    if (m_cases.size() > 1 || m_cases.front().pattern || !m_combinations.empty()) {
        const ResultChoice shown = ShownResult();
        if (shown.kind == ResultChoice::Kind::Combination && !CaseResults().IsEnvelope(shown.index)) {
            return CaseResults().CombinationResult(shown.index);
        }
        // An envelope has no single result to return, so the first case stands in for it.
        return CaseResults().CaseResult(shown.kind == ResultChoice::Kind::Case ? shown.index : 0);
    }
    // The revision is stored with the result, so any change that raises it causes a new solve at
    // the next request, and repeated requests in between cost nothing.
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
    const UnitSystem& kept = PropertiesUnits();
    return {FromModel(m_elasticity, kept.Of(Quantity::Elasticity)), FromModel(m_inertia, kept.Of(Quantity::Inertia)),
            FromModel(m_area, kept.Of(Quantity::Area))};
}

// Compares each value with what the dialog showed and converts only those that differ. Converting
// an untouched value to the display unit and back could alter its last digits and mark the beam as
// modified. All changed values go into one command, hence one undo step; with no change nothing is
// executed and the result is false.
bool Document::SetProperties(const PropertiesValues& values)
{
    const PropertiesValues shown = GetProperties();
    const UnitSystem& kept = PropertiesUnits();
    SectionValues section{m_elasticity, m_inertia, m_area};
    bool changed = false;
    if (!SameAtDialogPrecision(values.elasticity, shown.elasticity)) {
        section.elasticity = ToModel(values.elasticity, kept.Of(Quantity::Elasticity));
        changed = true;
    }
    if (!SameAtDialogPrecision(values.inertia, shown.inertia)) {
        section.inertia = ToModel(values.inertia, kept.Of(Quantity::Inertia));
        changed = true;
    }
    if (!SameAtDialogPrecision(values.area, shown.area)) {
        section.area = ToModel(values.area, kept.Of(Quantity::Area));
        changed = true;
    }
    if (changed) Execute(std::make_unique<SetSectionCommand>(section));
    return changed;
}

// Writes or reads the binary form; both branches must keep the same order of fields. Reading fills
// a local BeamContents and reaches TakeContents last, so an exception on the way leaves the
// present beam as it was.
void Document::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_beamLength << m_elasticity << m_inertia;
        SerializeObjectList(ar, m_objects, RUNTIME_CLASS(ObjectCast));
        const LoadCaseTable loadCases = CaseTable();
        // The extension is written only when the area or the load cases need it; otherwise the
        // file ends with the object list.
        if (NeedsStvExtension(m_area, kDefaultArea, loadCases)) WriteStvExtension(ar, {m_area, loadCases});
        return;
    }
    RegisterBeamClasses();
    BeamContents contents;
    ar >> contents.length >> contents.elasticity >> contents.inertia;
    SerializeObjectList(ar, contents.objects, RUNTIME_CLASS(ObjectCast));
    // Noted before the extension is read, so that a faulty case table is reported at the start of
    // the extension rather than behind it.
    const std::size_t extensionOffset = ar.GetReadOffset();
    StvExtras extras;
    if (ReadStvExtension(ar, contents.objects.size(), &extras)) {
        const std::string problem = CaseTableProblem(extras.loadCases, contents.objects.size());
        if (!problem.empty()) throw UnsupportedStvFile(problem, extensionOffset);
        contents.area = extras.area;
        contents.loadCases = std::move(extras.loadCases);
    }
    TakeContents(std::move(contents));
}

// Replaces the whole beam without a command and without telling any listener. The selection is
// cleared because the object it pointed to has been destroyed, and the revision is raised so that
// the cached analysis is not taken for the new beam.
void Document::TakeContents(BeamContents contents)
{
    m_beamLength = contents.length;
    m_elasticity = contents.elasticity;
    m_inertia = contents.inertia;
    m_area = contents.area;
    m_objects = std::move(contents.objects);
    m_selection = nullptr;
    TakeCaseTable(contents.loadCases);
    ++m_revision;
}

// Reads any of the file types, chosen by content rather than by name. Returns false with the beam
// unchanged on failure; error, failureOffset and detail may each be null. Empty input counts as
// success and leaves both the beam and its file type as they are.
bool Document::LoadFromBytes(std::span<const std::uint8_t> bytes, std::string* error, std::size_t* failureOffset,
                             std::string* detail)
{
    if (bytes.empty()) return true;  // a new beam: nothing is read
    try {
        const BeamFileType type = DetectBeamFileType(bytes);
        if (type == BeamFileType::Stv) {
            CArchive ar(bytes);
            Serialize(ar);
        } else {
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            std::size_t begin = 0;
            std::size_t end = text.size();
            // For a report, FindReportBeam narrows begin and end to the embedded beam; for plain
            // JSON they stay at the whole text. The reader gets the full text with these bounds in
            // both cases.
            if (type == BeamFileType::Report && !FindReportBeam(text, &begin, &end)) {
                if (failureOffset != nullptr) *failureOffset = 0;
                if (error != nullptr) *error = kUnexpectedFileFormat;
                if (detail != nullptr) {
                    *detail = "the report carries no beam: it has no <script type=\"application/json\" id=\"stavon-beam\"> element";
                }
                return false;
            }
            BeamContents contents;
            std::string problem;
            std::size_t offset = 0;
            if (!ReadBeamJson(text, begin, end, &contents, &problem, &offset)) {
                if (failureOffset != nullptr) *failureOffset = offset;
                if (error != nullptr) *error = kUnexpectedFileFormat;
                if (detail != nullptr) *detail = std::move(problem);
                return false;
            }
            TakeContents(std::move(contents));
        }
        // Set only after the contents have been taken, so a failed load does not change the format
        // that Save will use.
        m_fileType = type;
        return true;
    } catch (const CArchiveException& e) {
        if (failureOffset != nullptr) *failureOffset = e.m_offset;
        if (error != nullptr) *error = kUnexpectedFileFormat;
    } catch (const UnsupportedStvFile& e) {
        if (failureOffset != nullptr) *failureOffset = e.m_offset;
        if (error != nullptr) *error = kUnexpectedFileFormat;
        if (detail != nullptr) *detail = e.what();
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToOpenDocument;
    }
    return false;
}

bool Document::SaveToBytes(std::vector<std::uint8_t>* bytes, std::string* error)
{
    return SaveToBytes(bytes, BeamFileType::Stv, error);
}

// Any type other than Stv is written as JSON text. The bytes are assigned only once the whole text
// or archive exists, so a failure leaves the caller's buffer alone.
bool Document::SaveToBytes(std::vector<std::uint8_t>* bytes, BeamFileType type, std::string* error, std::string* detail)
{
    try {
        if (type == BeamFileType::Stv) {
            CArchive ar;
            Serialize(ar);
            *bytes = ar.TakeBuffer();
            return true;
        }
        std::string text;
        std::string problem;
        if (!WriteBeamJson(*this, &text, &problem)) {
            if (error != nullptr) *error = kFailedToSaveDocument;
            if (detail != nullptr) *detail = "A JSON beam file cannot hold a number that is not finite: " + problem + ".";
            return false;
        }
        bytes->assign(text.begin(), text.end());
        return true;
    } catch (const std::exception&) {
        if (error != nullptr) *error = kFailedToSaveDocument;
    }
    return false;
}

bool Document::Load(const std::string& path, std::string* error, std::string* detail)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, &bytes)) {
        if (error != nullptr) *error = kFailedToOpenDocument;
        return false;
    }
    if (!LoadFromBytes(bytes, error, nullptr, detail)) return false;
    // Taking the contents does not touch the history, so the clean state has to be set here.
    SetModified(false);
    return true;
}

bool Document::Save(const std::string& path, std::string* error)
{
    // A beam read from a report is saved as JSON, since only the beam is written and not the
    // report around it.
    return Save(path, m_fileType == BeamFileType::Stv ? BeamFileType::Stv : BeamFileType::Json, error);
}

bool Document::Save(const std::string& path, BeamFileType type, std::string* error, std::string* detail)
{
    if (type == BeamFileType::Report) type = BeamFileType::Json;
    std::vector<std::uint8_t> bytes;
    if (!SaveToBytes(&bytes, type, error, detail)) return false;
    if (!ReplaceFileBytes(path, bytes)) {
        if (error != nullptr) *error = kFailedToSaveDocument;
        return false;
    }
    // Type and clean state change only after the file has been replaced; after a failed save the
    // document still counts as modified.
    m_fileType = type;
    SetModified(false);
    return true;
}

// The way in for every new edit. The command is applied first, while this method still owns it,
// and moved into the history afterwards; it must not be used after that, as a history may drop it
// at once.
void Document::Execute(std::unique_ptr<DocumentCommand> command)
{
    command->Apply(*this);
    // The history takes the command before the listeners are told, so that they see the
    // beam modified; the revision is new before the history's own signals run.
    ++m_revision;
    m_history->Push(std::move(command));
    UpdateAllViews();
}

// Undo and Redo do not push: the command already belongs to a history, which calls for the step
// and keeps its own place. The revision goes up in both directions and never returns to an old
// value, so an undone state is solved afresh.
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

// Switches to a history owned by the caller, or back to the document's own with null. The document
// keeps only the pointer, so a history must be detached before it is destroyed; the old one is
// still read here for its clean state.
void Document::SetHistory(DocumentHistory* history)
{
    DocumentHistory* next = history != nullptr ? history : m_ownHistory.get();
    if (next == m_history) return;
    // The beam stays as modified as it was: the new history starts clean or not.
    const bool modified = IsModified();
    m_history = next;
    SetModified(modified);
}

bool Document::IsModified() const
{
    return !m_history->IsClean();
}

void Document::SetModified(bool modified)
{
    if (modified) m_history->MarkUnclean();
    else m_history->MarkClean();
}

void Document::Changed()
{
    ++m_revision;
    UpdateAllViews();
}

void Document::InsertObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object, int caseId)
{
    index = std::min(index, m_objects.size());
    // Brings the case list to the length of the object list before both get an entry at the same
    // index. Entries that were lacking count as the first case, and so does a negative caseId.
    m_caseOfObject.resize(m_objects.size(), m_cases.front().id);
    m_objects.insert(m_objects.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    m_caseOfObject.insert(m_caseOfObject.begin() + static_cast<std::ptrdiff_t>(index), caseId < 0 ? m_cases.front().id : caseId);
}

// Gives the object to the caller and removes its case entry with it, so the two lists stay
// parallel. The case id is not returned. An index beyond the list gives null and changes nothing.
std::unique_ptr<ObjectCast> Document::TakeObjectAt(std::size_t index)
{
    if (index >= m_objects.size()) return nullptr;
    std::unique_ptr<ObjectCast> object = std::move(m_objects[index]);
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < m_caseOfObject.size()) m_caseOfObject.erase(m_caseOfObject.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_selection == object.get()) m_selection = nullptr;
    return object;
}

// The selection follows the slot, not the object: if the outgoing object was selected, the
// incoming one is. The case entry stays as well. An index beyond the list hands the given object
// straight back.
std::unique_ptr<ObjectCast> Document::SwapObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object)
{
    if (index >= m_objects.size()) return object;
    const bool selected = m_selection != nullptr && m_selection == m_objects[index].get();
    std::swap(m_objects[index], object);
    if (selected) m_selection = m_objects[index].get();
    return object;
}

// Returns the values it replaces, so the same call serves to apply a change and, given the old
// values, to revert it. SwapBeamLength works alike. Neither raises the revision; Execute, Undo and
// Redo do.
SectionValues Document::SwapSection(const SectionValues& values)
{
    const SectionValues old{m_elasticity, m_inertia, m_area};
    m_elasticity = values.elasticity;
    m_inertia = values.inertia;
    m_area = values.area;
    return old;
}

double Document::SwapBeamLength(double length)
{
    std::swap(m_beamLength, length);
    return length;
}

// Measured against the present beam length, so the answer for the same object changes once the
// length has been swapped.
bool Document::IsRightEndClamp(const ObjectCast& object) const
{
    const KindDescription* description = object.Description();
    return description != nullptr && description->atEndsOnly && std::fabs(PlaceOf(object) - m_beamLength) < kLageToleranz;
}

// Explains why the beam cannot take this length, or returns an empty string if it can. Supports
// fixed to the right end are left out of the search because they move along with it. For a beam
// shortened from 10 to 8 m, a load from 6 to 9 m is listed, while one ending at exactly 8 m fits.
std::string Document::LengthReason(double length) const
{
    if (!(std::isfinite(length) && length > 0.0)) return "The beam length must be a positive number.";
    std::vector<std::string> outside;
    bool endTaken = false;
    for (const auto& entry : m_objects) {
        if (!entry || entry->Description() == nullptr) continue;
        const double place = PlaceOf(*entry);
        const double farEnd = FarEndOf(*entry);
        if (IsRightEndClamp(*entry)) continue;
        // Remembers a support already standing where the new end will be; it matters only if a
        // right-end clamp would be moved onto it.
        if (IsSupport(entry->Kind()) && std::fabs(place - length) < kLageToleranz) endTaken = true;
        // Objects outside the beam already (a file can hold them) are not this change's doing.
        if (!(std::isfinite(place) && std::isfinite(farEnd) && place >= 0.0 && farEnd <= m_beamLength)) continue;
        const bool fits = entry->Description()->insideOnly ? length - place >= kLageToleranz : farEnd <= length;
        if (fits) continue;
        std::string title = entry->Description()->title;
        // The parameter is unsigned char because tolower is undefined for negative values, which a
        // plain char can hold.
        std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::tolower(c); });
        outside.push_back("the " + title + (farEnd > place ? " from " + Metres(place) + " to " + Metres(farEnd) + " m"
                                                           : " at " + Metres(place) + " m"));
    }
    const bool clampMoves =
        std::any_of(m_objects.begin(), m_objects.end(), [this](const auto& entry) { return entry && IsRightEndClamp(*entry); });
    if (outside.empty() && !(clampMoves && endTaken && length != m_beamLength)) return {};
    std::string reason = "A beam of " + Metres(length) + " m";
    if (!outside.empty()) {
        reason += " would leave outside it: ";
        for (std::size_t i = 0; i < outside.size(); ++i) reason += (i ? ", " : "") + outside[i];
        reason += ".";
        return reason;
    }
    return reason + " would take the fixed support at the right end onto the support at " + Metres(length) + " m.";
}

bool Document::SetBeamLength(double length)
{
    if (!LengthReason(length).empty() || SameAtDialogPrecision(length, m_beamLength)) return false;
    // Collected before the command runs, while the clamps can still be recognised by the old
    // length. Copies carrying the new end position travel in the same command as the length, so
    // one undo brings back both.
    std::vector<std::pair<std::size_t, std::unique_ptr<ObjectCast>>> movedEnds;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i] && IsRightEndClamp(*m_objects[i])) movedEnds.emplace_back(i, WithField(*m_objects[i], 0, length));
    }
    Execute(std::make_unique<SetBeamLengthCommand>(length, std::move(movedEnds)));
    return true;
}

int Document::AddUpdateListener(std::function<void()> listener)
{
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
    // A listener added during the round is not in the copy and is first called at the next update.
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere) listener();
    }
}

}  // namespace stavon
