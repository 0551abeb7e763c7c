#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/analysisresult.h"
#include "document/beamcontents.h"
#include "document/beamedits.h"
#include "document/beamfiletype.h"
#include "document/loadcases.h"
#include "document/resultchoice.h"
#include "document/objectcast.h"
#include "document/propertiesvalues.h"

namespace stavon {

class CArchive;
class CaseAnalysis;
class Envelope;
struct LoadCaseTable;
class CDC;
class DocumentCommand;
class DocumentHistory;

// Why the document refuses to place an object.
enum class PlacementProblem {
    None,
    OutsideBeam,    // a position outside [0, beam length], a load reaching past it, or a
                    // hinge less than 1e-6 m from an end
    OccupiedPlace,  // a support less than 1e-6 m from another support, a hinge from a hinge
    HingeConflict,  // a hinge less than 1e-6 m from a fixed support, a spring support with
                    // rotational stiffness or a point moment (which a hinge cannot carry)
    InvalidValue,   // a number that is not finite, or a spring support whose stiffnesses are
                    // not >= 0, or both 0
};

// The length of a new beam, m.
inline constexpr double kNewBeamLength = 10.0;

// One beam: its length and cross-section values, the beam objects on it, the selection and
// the analysis of its current state. Model units throughout: m, kN, kN/m, kN/m^2, m^4.
//
// The document is the only code that changes a beam. Each change is a DocumentCommand that
// the document applies (Execute) and tells every listener about once; an undo history
// (DocumentHistory) gets the applied command, hands it back to Undo and Redo, and is the
// one truth of whether the beam is modified.
// The document owns the selection: one selected object (or none) for every window that
// shows the beam. Selecting is not a change of the beam (it never marks the document
// modified); the selection listeners are told of it.
// The file a beam belongs to is not the document's: whoever opens and saves it keeps the
// path (the program's OpenDocument); Load and Save take it.
class Document {
public:
    // A new beam of beamLength m.
    explicit Document(double beamLength = kNewBeamLength);
    ~Document();

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // --- Reading the beam ---------------------------------------------------------------
    double BeamLength() const { return m_beamLength; }
    double Elasticity() const { return m_elasticity; }  // kN/m^2
    double Inertia() const { return m_inertia; }        // m^4
    double Area() const { return m_area; }              // m^2; a ".stv" holds it when not the default
    // The beam objects in the order added or read; entries may be null (files can hold
    // empty entries) and are skipped everywhere.
    const std::vector<std::unique_ptr<ObjectCast>>& Objects() const { return m_objects; }
    // Index of an object in Objects(), or -1.
    long IndexOf(const ObjectCast* object) const;
    // Counts every change of the beam (not of the selection); caches compare it.
    std::uint64_t Revision() const { return m_revision; }

    // --- Changing the beam ----------------------------------------------------------------
    // Appends the object unless it is null or breaks a rule of CheckRules. A refused object
    // is destroyed. Does not select it. A load goes into the case with the given id (the
    // first case for -1 or an id the beam has not).
    bool AddObject(std::unique_ptr<ObjectCast> object, int caseId = -1);
    // Removes and destroys the selected object and clears the selection. False when nothing
    // was selected.
    bool DeleteSelection();
    // Removes and destroys the object. False when it is not on the beam.
    bool RemoveObject(const ObjectCast* object);
    // Replaces an object by another (normally an edited copy of the same kind) at the same
    // place in the list; a selected object stays selected as its replacement. Refused (and
    // replacement destroyed) when object is not on the beam or the replacement breaks a rule
    // (CheckPlacement). name describes the change ("Edit Point Load"); replacements with the
    // same non-zero mergeKey in a row are one step of the history (one drag).
    PlacementProblem ReplaceObject(const ObjectCast* object, std::unique_ptr<ObjectCast> replacement,
                                   const std::string& name, int mergeKey = 0);
    // Whether candidate may stand on the beam in place of replacing (null when adding):
    // every number finite, positions inside the beam, then CheckRules. The one guard of
    // where objects may stand: dialogs, drags, keys and the create commands ask it.
    PlacementProblem CheckPlacement(const ObjectCast& candidate, const ObjectCast* replacing) const;
    // The rules between the objects, without the range of the positions: one support per
    // place and one hinge per place; a hinge at least 1e-6 m from both ends and not on a
    // fixed support, a spring support with rotational stiffness or a point moment; a spring
    // support's stiffnesses finite and >= 0, not both 0. Places are compared to 1e-6 m.
    PlacementProblem CheckRules(const ObjectCast& candidate, const ObjectCast* replacing) const;
    // Where the object's position may lie on this beam, as far as its kind and the beam's
    // length decide (not the other objects): a hinge keeps 1e-6 m from the ends, a load with
    // a length ends on the beam. m, low <= high.
    std::pair<double, double> PositionRange(const ObjectCast& object) const;
    // Where one end of a load with a length may lie while its other end stays: its start
    // from 0 to its far end, its far end from its start to the beam's length. m, low <= high
    // for an object on the beam. For an object without a length, PositionRange.
    std::pair<double, double> EndRange(const ObjectCast& object, bool farEnd) const;
    // CheckPlacement's answer in words for the user ("Point load not in beam range. The beam
    // runs from 0 to 10 m."), empty when the object may stand there. Besides the rules,
    // every number of the object must be finite.
    std::string PlacementReason(const ObjectCast& candidate, const ObjectCast* replacing) const;
    // The index of the field (in the kind's field order) that CheckPlacement's answer is
    // about, for a dialog to select it: the first number that is not finite, a load's length
    // when its start is on the beam but its end is not, otherwise the position (0).
    int ProblemField(const ObjectCast& candidate, const ObjectCast* replacing) const;

    // Why the beam cannot take a new length (m), for the user: a length that is not a
    // positive finite number, or the objects that would stand outside a shorter beam, each
    // named with its place ("A beam of 6 m would leave outside it: the roller support at
    // 8 m, the linear distributed load from 2 to 9 m."). A fixed support at the right end
    // goes with the end and is named only when it would meet a support standing there.
    // Empty when the length may be taken.
    std::string LengthReason(double length) const;
    // Takes a new length unless LengthReason refuses it or it reads the same as the current
    // one at the dialog's 15 significant digits; one step of the history. True when the
    // length changed.
    bool SetBeamLength(double length);

    // E, I and A in the Properties dialog's units (N/mm^2, cm^4, cm^2).
    PropertiesValues GetProperties() const;
    // Takes the dialog's values after OK. A value that reads the same as the current one
    // at the dialog's 15 significant digits leaves the model value untouched, so that OK
    // without an edit changes nothing. True when a value changed.
    bool SetProperties(const PropertiesValues& values);
    // Applies a command, hands it to the history and tells the listeners once.
    void Execute(std::unique_ptr<DocumentCommand> command);
    // Reverts or applies again a command the history keeps; tells the listeners once.
    void Undo(DocumentCommand& command);
    void Redo(DocumentCommand& command);
    // Receives every command Execute applied, and is the one truth of whether the beam is
    // modified: modified means the history is not at its clean entry. Not owned; null goes
    // back to the document's own history, which keeps no commands and only knows whether
    // one came since the last read or save. The beam stays as modified as it was.
    void SetHistory(DocumentHistory* history);

    // --- Load cases and combinations (document/loadcases.h) ---------------------------------
    // The cases in order, at least one; a new beam has the one permanent case "Case 1".
    const std::vector<LoadCase>& Cases() const { return m_cases; }
    const std::vector<Combination>& Combinations() const { return m_combinations; }
    // The id of the case of the load at index of Objects(); -1 for what is not a load.
    int CaseOfObject(std::size_t index) const;
    // Its index in Cases(), or -1.
    long CaseIndexOfObject(std::size_t index) const;
    // How many loads the case with this id holds.
    std::size_t LoadCountOfCase(int caseId) const;
    // Whether the beam is as a file without load cases holds it: the one permanent case
    // "Case 1" and no combinations.
    bool HasOnlyFirstCase() const;
    // Why a case cannot stand in place of the case at index replacing (-1: a new case), for
    // the user (CaseProblem), or empty. The one guard of the rules of cases: unique
    // non-empty names, a permanent case never patterned.
    std::string CaseReason(const LoadCase& candidate, long replacing) const;
    // The same for combinations: unique non-empty names, finite factors of the beam's cases.
    std::string CombinationReason(const Combination& candidate, long replacing) const;
    // Each change below is one step of the history and is refused (false, nothing changes)
    // when a reason above speaks against it or an index is out of range.
    // Appends a case (its id is given by the document); *id, if given, receives the id.
    bool AddCase(const LoadCase& values, int* id = nullptr);
    // Name, action and pattern of the case at index; its id and loads stay.
    bool EditCase(std::size_t index, const LoadCase& values);
    // Removes the case at index with its loads and its factors; the last case stays.
    bool RemoveCase(std::size_t index);
    bool MoveCase(std::size_t from, std::size_t to);
    bool AddCombination(const Combination& combination);
    bool EditCombination(std::size_t index, const Combination& combination);
    bool RemoveCombination(std::size_t index);
    bool MoveCombination(std::size_t from, std::size_t to);
    // Why a whole list of cases cannot replace the beam's (the list a Load Cases dialog ends
    // with), or empty; *at (if given) receives the index of the entry to blame. A case of the
    // beam keeps its id, a new case has id -1, a case of the beam left out is removed (the
    // list must keep one). Names are compared with the entries before them, so that a
    // repeated name blames the later entry.
    std::string CaseListReason(const std::vector<LoadCase>& cases, std::size_t* at = nullptr) const;
    // Takes such a list in one step of the history: the cases left out removed with their
    // loads and factors, then renames, reordering, actions, patterns and new cases at once (so
    // that two cases may swap their names); new cases get their ids. False, and nothing
    // changes, when refused or when the list is the beam's own.
    bool SetCases(const std::vector<LoadCase>& cases);
    // The same for the combinations (a Combinations dialog's table): any number of them, each
    // by CombinationReason's rules, names compared with the entries before them.
    std::string CombinationListReason(const std::vector<Combination>& combinations, std::size_t* at = nullptr) const;
    bool SetCombinations(const std::vector<Combination>& combinations);
    // Puts a load of the beam into the case with this id.
    bool SetObjectCase(const ObjectCast* load, int caseId);
    // A load's dialog ended with OK: its new values (replacement; null when they stay) and
    // its case, in one step named name. Refused as ReplaceObject refuses, or when caseId is
    // no case of the beam; None without a change too.
    PlacementProblem EditLoad(const ObjectCast* load, std::unique_ptr<ObjectCast> replacement, int caseId,
                              const std::string& name);
    // The analysis of every case, combination and limit state of the beam as it is now
    // (document/caseanalysis.h): solved when first asked after a change and kept until the
    // next change.
    const CaseAnalysis& CaseResults() const;
    // The result set the windows show (a case, a combination or a state's envelope; the
    // first case when the one chosen is gone). Choosing one is not a change of the beam: it
    // tells the update listeners only. Analysis() is the shown case or combination, or
    // while an envelope is shown the first case; ShownEnvelope() the envelope, else null.
    ResultChoice ShownResult() const;
    void SetShownResult(const ResultChoice& choice);
    const Envelope* ShownEnvelope() const;
    // Whether the shown set is an envelope (a state's, or a combination's with a factor
    // other than 0 on a patterned case), told without building it.
    bool ShowsEnvelope() const;
    // Whether the envelope of the choice is built for the beam as it is now (showing it
    // then costs nothing).
    bool EnvelopeReady(const ResultChoice& choice) const;
    // Takes an analysis built elsewhere (document/caseanalysisjob.h) from the beam as it was
    // at revision: kept, as CaseResults() would have built it, when the beam has not changed
    // since; otherwise dropped. Returns whether it was kept.
    bool AdoptCaseResults(std::unique_ptr<CaseAnalysis> analysis, std::uint64_t revision);
    // The id of the case new loads go into.
    int ShownCaseId() const;
    // The cases, the combinations and the case of every entry of the object list as the
    // files hold them (by their place in the list of cases).
    LoadCaseTable CaseTable() const;

    // --- Selection (the document's; not a change of the beam) -----------------------------
    // The selected object, one of Objects(), or null. Owns nothing.
    const ObjectCast* Selection() const { return m_selection; }
    // Selects an object of this document (or nothing); an object that is not on the beam
    // selects nothing. A different selection tells the selection listeners (every window
    // that shows the beam), not the update listeners: nothing of the beam changed. A change
    // of the beam that removes the selected object clears the selection silently; the
    // update listeners hear of that change.
    void SetSelection(const ObjectCast* object);
    // Listeners to SetSelection's changes; the id removes the listener.
    int AddSelectionListener(std::function<void()> listener);
    void RemoveSelectionListener(int id);

    // --- Analysis ---------------------------------------------------------------------------
    // Places every load in a row above the beam (1, 2, ...) so that the label extents in one
    // row do not collide, the widest first: levels[i] is the row of Objects()[i] (0 for what
    // is not a load). Returns the number of rows, at least 1. scale is in device units per
    // metre.
    int ArrangeLoadLevels(CDC* dc, double scale, std::vector<int>* levels) const;
    // Sum over the supports the analysis keeps: a fixed support counts 3, a hinged support
    // 2, a roller 1. The beam can be analysed from a score of 3.
    int SupportScore() const;
    // The analysis of the beam as it is now. Solved when first asked after a change and
    // kept until the next change. Objects with a number that is NaN or infinite are left out.
    const AnalysisResult& Analysis() const;
    // Brings the analysis up to date. Always true.
    bool RunAnalysis();
    // How many times the beam was solved, for tests and benchmarks.
    std::size_t SolveCount() const { return m_solveCount; }

    // --- Files ------------------------------------------------------------------------------
    // Writes (storing archive) or reads (loading archive) the ".stv" layout: length, E, I and
    // the object list, then, for a beam whose area is not the default, the extension block of
    // document/stvextension.h. Reading replaces the beam only when the whole stream was read;
    // a failure throws CArchiveException (or UnsupportedStvFile for a file with load cases)
    // and leaves the document unchanged.
    void Serialize(CArchive& ar);

    // Reads the beam from a file of any type (DetectBeamFileType: ".stv", JSON or a report).
    // A file of zero bytes is not read: the document keeps what it was constructed with. On
    // failure *error receives "Unexpected file format." (bad contents) or "Failed to open
    // document." (cannot be opened or read, no memory), *detail (if given) where and why when
    // the reader can say ("line 3, column 15 (objects[2]): unknown key \"valeu\" in an
    // object", "load cases are not supported yet: ..."), and the document is unchanged.
    // Marks the history clean on success; FileType() is then the file's type.
    bool Load(const std::string& path, std::string* error, std::string* detail = nullptr);
    // Writes the beam as FileType() (a report's beam as JSON) through a temporary file in the
    // same folder, which replaces the old file only once complete. On failure *error
    // receives "Failed to save document.", *detail (if given) a reason the writer knows (a
    // number JSON cannot hold), and both the document and the old file are unchanged. Marks
    // the history clean on success.
    bool Save(const std::string& path, std::string* error);
    // The same as the given type (Stv or Json); FileType() is that type afterwards.
    bool Save(const std::string& path, BeamFileType type, std::string* error, std::string* detail = nullptr);
    // The same from and to memory. failureOffset, if given, receives the byte offset where a
    // bad file went wrong. SaveToBytes without a type writes ".stv".
    bool LoadFromBytes(std::span<const std::uint8_t> bytes, std::string* error, std::size_t* failureOffset = nullptr,
                       std::string* detail = nullptr);
    bool SaveToBytes(std::vector<std::uint8_t>* bytes, std::string* error);
    bool SaveToBytes(std::vector<std::uint8_t>* bytes, BeamFileType type, std::string* error,
                     std::string* detail = nullptr);
    // The type of the file last read or written (".stv" for a new beam).
    BeamFileType FileType() const { return m_fileType; }

    // --- Listeners ----------------------------------------------------------------------------
    // Views register here to be told to repaint completely. The id removes the listener.
    int AddUpdateListener(std::function<void()> listener);
    void RemoveUpdateListener(int id);
    void UpdateAllViews();

    // Whether the beam has changes not saved: the history is not at its clean entry.
    bool IsModified() const;
    // false: the history's present entry becomes the clean one (the beam counts as saved);
    // true: no entry is clean any more (the beam counts as changed).
    void SetModified(bool modified);

private:
    friend class InsertObjectCommand;
    friend class RemoveObjectCommand;
    friend class ReplaceObjectCommand;
    friend class SetSectionCommand;
    friend class SetBeamLengthCommand;
    friend class InsertCaseCommand;
    friend class RemoveCaseCommand;
    friend class ReplaceCaseCommand;
    friend class MoveCaseCommand;
    friend class InsertCombinationCommand;
    friend class RemoveCombinationCommand;
    friend class ReplaceCombinationCommand;
    friend class MoveCombinationCommand;
    friend class SetLoadCaseCommand;
    friend class ReplaceCaseListCommand;
    friend class ReplaceCombinationListCommand;

    // The only writers of the beam, used by the commands. A load inserted goes into the case
    // with caseId (-1: the first case); an object swapped in takes the case of the entry.
    void InsertObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object, int caseId = -1);
    std::unique_ptr<ObjectCast> TakeObjectAt(std::size_t index);
    std::unique_ptr<ObjectCast> SwapObjectAt(std::size_t index, std::unique_ptr<ObjectCast> object);
    SectionValues SwapSection(const SectionValues& values);
    double SwapBeamLength(double length);
    std::vector<LoadCase>& MutableCases() { return m_cases; }
    std::vector<Combination>& MutableCombinations() { return m_combinations; }
    int SwapCaseOfObject(std::size_t index, int caseId);
    // Back to the one case "Case 1" with every load in it (a file without cases was read).
    void ResetCases();
    // Takes the cases of a file that was read (the readers checked the table).
    void TakeCaseTable(const LoadCaseTable& table);
    // Whether the object stands at the ends only (a fixed support) and at the right end.
    bool IsRightEndClamp(const ObjectCast& object) const;
    // Whether a support other than ignoring stands less than 1e-6 m from position (NaN: no).
    bool SupportPlaceTaken(double position, const ObjectCast* ignoring) const;
    // Whether an object other than ignoring for which test is true stands less than 1e-6 m
    // from position (NaN: no).
    bool AnyNear(double position, const ObjectCast* ignoring, bool (*test)(const ObjectCast&)) const;
    // Takes a beam a reader made in one piece, as Serialize does for a ".stv".
    void TakeContents(BeamContents contents);
    // After an undo or redo: new revision, listeners told.
    void Changed();
    void TellSelectionListeners();

    class CleanStateOnly;

    double m_elasticity = 2.1e8;  // kN/m^2
    double m_inertia = 8.36e-5;   // m^4
    double m_area = kDefaultArea; // m^2
    double m_beamLength = 10.0;   // m
    std::vector<std::unique_ptr<ObjectCast>> m_objects;
    const ObjectCast* m_selection = nullptr;
    std::vector<LoadCase> m_cases{LoadCase{0, kFirstCaseName, CaseAction::Permanent, false}};
    std::vector<Combination> m_combinations;
    std::vector<int> m_caseOfObject;  // case id of each entry of m_objects (loads only)
    int m_nextCaseId = 1;
    ResultChoice m_shown;
    mutable std::unique_ptr<CaseAnalysis> m_caseAnalysis;
    mutable std::uint64_t m_caseAnalysisRevision = 0;

    std::uint64_t m_revision = 0;
    mutable std::unique_ptr<AnalysisResult> m_analysis;
    mutable std::uint64_t m_analysisRevision = 0;
    mutable std::size_t m_solveCount = 0;

    BeamFileType m_fileType = BeamFileType::Stv;
    std::unique_ptr<DocumentHistory> m_ownHistory;
    DocumentHistory* m_history;  // m_ownHistory or the one SetHistory gave (not owned)
    int m_nextListenerId = 1;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    std::vector<std::pair<int, std::function<void()>>> m_selectionListeners;
};

}  // namespace stavon
