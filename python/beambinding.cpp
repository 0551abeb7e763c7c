// stavon.Beam: one document, changed only through its own commands and placement rules.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "document/analysisresult.h"
#include "document/filefailure.h"
#include "document/beamedits.h"
#include "document/beamfiletype.h"
#include "document/beamjsonwriter.h"
#include "document/document.h"
#include "document/kinddescription.h"
#include "document/objectcast.h"
#include "platform/numbertext.h"
#include "python/bindings.h"
#include "python/pythonbeam.h"

namespace py = pybind11;

namespace stavon {

// Python counts the objects only: the empty entries a file can hold are skipped, as everywhere.
std::size_t EntryIndex(const Document& document, py::ssize_t index)
{
    // Turns a Python index into a position in Objects(), which counts the empty entries too. With
    // the entries {A, empty, B}, present becomes {0, 2}: index 1 gives 2, index -1 becomes -1 + 2
    // = 1 and gives 2 as well, and index 2 raises IndexError.
    const auto& entries = document.Objects();
    std::vector<std::size_t> present;
    present.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]) present.push_back(i);
    }
    // Signed, because the range check needs -count as a negative number; an unsigned count would
    // wrap round there and index would be compared as unsigned.
    const auto count = static_cast<py::ssize_t>(present.size());
    // The check stands before the cast to size_t below, so a negative result never gets that far.
    // On a beam without objects count is 0 and every index raises.
    if (index < -count || index >= count) {
        throw py::index_error("the beam has " + std::to_string(count) + " objects; there is no object " +
                              std::to_string(index));
    }
    // The entry at this position is known to be non-empty, which is why the callers use it without
    // a null test. The position holds only while the object list stays as it is, so look it up and
    // use it under one lock.
    return present[static_cast<std::size_t>(index < 0 ? index + count : index)];
}

// Why the beam cannot be analysed, in the words of `stavon-cli analyse`, or nothing.
void ThrowUnlessAnalysed(const AnalysisResult& result)
{
    const std::string prefix = "the beam cannot be analysed: ";
    // There is no default branch: each status has its own message and its own fixed word as second
    // argument, so a new status needs a new case here or it would pass as analysed.
    switch (result.Status()) {
    case AnalysisStatus::Analysed:
        // The one case that returns normally: the status is Analysed and there are shear force
        // curves to show. An analysed beam with no curves is reported like a beam without length.
        if (!result.ShearForce().empty()) return;
        [[fallthrough]];  // a beam shorter than the position tolerance has no piece
    case AnalysisStatus::NoLength:
        throw AnalysisFailure(prefix + "its length " + NumberText(result.BeamLength()) + " m gives no curves", "no_length");
    case AnalysisStatus::TooFewSupports:
        throw AnalysisFailure(prefix + result.SupportScoreShortfall(), "too_few_supports");
    case AnalysisStatus::NoStiffness: throw AnalysisFailure(prefix + result.Notice(), "no_stiffness");
    case AnalysisStatus::LoadNotFinite: throw AnalysisFailure(prefix + result.Notice(), "load_not_finite");
    case AnalysisStatus::CannotStand: throw AnalysisFailure(prefix + result.Notice(), "cannot_stand");
    case AnalysisStatus::TooLarge: throw AnalysisFailure(prefix + result.Notice(), "too_large");
    }
}

namespace {

using Lock = std::lock_guard<std::mutex>;

// Counts the objects Python sees, so it can be smaller than Objects().size(). It takes no lock
// itself; __len__ and add call it with the beam's lock held.
std::size_t ObjectCount(const Document& document)
{
    std::size_t count = 0;
    for (const auto& entry : document.Objects()) count += entry ? 1 : 0;
    return count;
}

// Puts the object (a copy of it) on the beam through the document's rules; ValueError with
// the document's reason when it may not stand there. A load goes into the case with caseId
// (the first case for -1).
void Add(Document& document, const ObjectCast& object, int caseId = -1)
{
    // The document takes ownership of what it is given, so it gets a clone and the caller's Python
    // object stays separate from the beam. The second argument of PlacementReason is null because
    // nothing is being replaced; Replace passes the old object there.
    std::unique_ptr<ObjectCast> copy = object.Clone();
    const std::string reason = document.PlacementReason(*copy, nullptr);
    if (!reason.empty()) throw py::value_error(reason);
    // Any negative id selects the first case, so this relies on the document having at least one.
    if (caseId < 0) caseId = document.Cases().front().id;
    // The reason is asked for before this call because copy is moved away here. Should AddObject
    // still refuse after an empty reason, the caller gets this general message instead of a silent
    // loss.
    if (!document.AddObject(std::move(copy), caseId)) throw py::value_error("The object cannot stand on this beam.");
}

// Puts replacement in the place of the object at index, through the document's rules.
void Replace(Document& document, py::ssize_t index, std::unique_ptr<ObjectCast> replacement, const std::string& verb)
{
    // A bad index raises IndexError before the replacement is looked at. The pointer is only
    // borrowed: the document owns the object and uses the pointer to tell which entry is meant.
    const ObjectCast* object = document.Objects()[EntryIndex(document, index)].get();
    // A null replacement can come from WithField in move, and must be stopped before it is
    // dereferenced for the placement check.
    if (!replacement) throw py::type_error("an object of no kind has no position to move");
    const std::string reason = document.PlacementReason(*replacement, object);
    if (!reason.empty()) throw py::value_error(reason);
    // The name is built before the call because it reads the replacement's kind, and the call
    // moves the replacement away. It joins the verb and the kind's title, with "Move" or "Edit" as
    // the verb.
    const std::string name = verb + " " + KindTitle(replacement->Kind());
    if (document.ReplaceObject(object, std::move(replacement), name) != PlacementProblem::None) {
        throw py::value_error("The object cannot stand there.");
    }
}

// Sets one of E, I and A, keeping the other two.
void SetSection(PythonBeam& beam, double SectionValues::*value, double number)
{
    Lock lock(beam.lock);
    const Document& d = beam.document;
    SectionValues values{d.Elasticity(), d.Inertia(), d.Area()};
    values.*value = number;
    beam.document.Execute(std::make_unique<SetSectionCommand>(values));
}

std::string Repr(double value)
{
    // Python's own repr gives the shortest text that reads back as the same double, so ten shows
    // as 10.0 and 0.1 as 0.1. It calls into the interpreter, so the GIL must be held.
    return py::cast<std::string>(py::repr(py::float_(value)));
}

// A beam from a file of either type (known by its contents), or FileError with the words
// the command line uses for the same file.
std::unique_ptr<PythonBeam> ReadBeam(const std::filesystem::path& path)
{
    // No lock is taken while loading, since no other thread can know this beam yet. If the load
    // fails, the exception frees the half-read beam and Python gets none.
    auto beam = std::make_unique<PythonBeam>();
    std::string error;
    if (!beam->document.Load(path.string(), &error)) throw FileFailure(ReadFailureText(path.string(), error));
    return beam;
}

// A beam from the bytes of a file of either type.
std::unique_ptr<PythonBeam> BeamFromBytes(std::string_view data)
{
    auto beam = std::make_unique<PythonBeam>();
    std::string error;
    std::string detail;
    std::size_t offset = 0;
    // Only a view of the caller's bytes, with no copy made here; they have to stay alive until
    // LoadFromBytes returns.
    const auto* first = reinterpret_cast<const std::uint8_t*>(data.data());
    // On failure the reader may give a detail text or only an offset; the offset is used when the
    // detail is empty.
    if (!beam->document.LoadFromBytes({first, data.size()}, &error, &offset, &detail)) {
        // Written as the command line writes the reason for a file: a sentence.
        if (detail.empty()) detail = "This is not a beam file: unexpected contents at byte " + std::to_string(offset);
        // The detail cannot be empty here, since the line above fills it, so its first and last
        // characters exist. The cast to unsigned char is needed because toupper is undefined for
        // negative values, which a plain char can hold for non-ASCII text.
        detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
        if (detail.back() != '.') detail += '.';
        throw FileFailure(error + " " + detail);
    }
    return beam;
}

// The file type a format argument names: "stv", "json", or none (by the file's name).
BeamFileType TypeNamed(const std::optional<std::string>& format, const std::string& path)
{
    // Only save can come here without a format; to_bytes passes one each time, so its path
    // argument plays no part.
    if (!format) return BeamFileTypeForName(path);
    if (*format == "stv") return BeamFileType::Stv;
    if (*format == "json") return BeamFileType::Json;
    // The comparison is exact, so 'JSON' or '.json' also ends here as a ValueError.
    throw py::value_error("format must be 'stv' or 'json', not '" + *format + "'");
}

}  // namespace

void BindBeam(py::module_& module)
{
    // The signature's default values and the class text are both read from a new document, so they
    // follow the document's defaults when those change.
    const Document defaults;
    static const std::string doc =
        "Beam(length=" + Repr(defaults.BeamLength()) + ", E=" + Repr(defaults.Elasticity()) + ", I=" +
        Repr(defaults.Inertia()) + ", A=" + Repr(defaults.Area()) + ", objects=())\n\n"
        "One straight beam: its length (m), Young's modulus E (kN/m^2), second moment of area I\n"
        "(m^4), cross-section area A (m^2) and the objects on it, in the order added. Every change\n"
        "goes through the program's document and its rules: an object that may not stand where it\n"
        "is put raises ValueError with the program's reason, and the beam stays as it was.";
    py::class_<PythonBeam> beam(module, "Beam", doc.c_str());
    beam
        .def(py::init([](double length, double elasticity, double inertia, double area, const py::iterable& objects) {
                 // Built without the lock, as nobody else has the beam yet. If an object is
                 // refused part way, the exception discards the whole beam, so Python never gets
                 // one holding only some of the objects.
                 auto beam = std::make_unique<PythonBeam>(length);
                 Document& document = beam->document;
                 // The command runs only when a value differs from the document's own, so a plain
                 // Beam() executes none. A nan differs from everything, itself included, and
                 // therefore goes to the document too.
                 if (elasticity != document.Elasticity() || inertia != document.Inertia() || area != document.Area()) {
                     document.Execute(std::make_unique<SetSectionCommand>(SectionValues{elasticity, inertia, area}));
                 }
                 // Each object is checked against the beam with the earlier ones already on it, so
                 // the order of the iterable can decide which one is refused. Loads go into the
                 // first case, as no case is passed.
                 for (const py::handle object : objects) Add(document, ObjectArgument(object, "every one of objects"));
                 // Has to come last: the section command and the added objects are part of making
                 // the beam and should not leave it marked as modified.
                 document.SetModified(false);
                 return beam;
             }),
             py::arg("length") = defaults.BeamLength(), py::arg("E") = defaults.Elasticity(),
             py::arg("I") = defaults.Inertia(), py::arg("A") = defaults.Area(), py::arg("objects") = py::tuple(),
             "A beam with these values and the objects, added in order (ValueError for one that may not\n"
             "stand there).")
        .def_property(
            "length", [](PythonBeam& b) { Lock lock(b.lock); return b.document.BeamLength(); },
            [](PythonBeam& b, double length) {
                // One lock spans the check and the change, so no other thread can add an object
                // beyond the new end between the two.
                Lock lock(b.lock);
                const std::string reason = b.document.LengthReason(length);
                if (!reason.empty()) throw py::value_error(reason);
                b.document.SetBeamLength(length);
            },
            "The length, m. A new length that would leave objects outside the beam, or that is not\n"
            "a positive finite number, raises ValueError with the program's reason.")
        .def_property(
            "E", [](PythonBeam& b) { Lock lock(b.lock); return b.document.Elasticity(); },
            [](PythonBeam& b, double value) { SetSection(b, &SectionValues::elasticity, value); },
            "Young's modulus, kN/m^2.")
        .def_property(
            "I", [](PythonBeam& b) { Lock lock(b.lock); return b.document.Inertia(); },
            [](PythonBeam& b, double value) { SetSection(b, &SectionValues::inertia, value); },
            "The second moment of area, m^4.")
        .def_property(
            "A", [](PythonBeam& b) { Lock lock(b.lock); return b.document.Area(); },
            [](PythonBeam& b, double value) { SetSection(b, &SectionValues::area, value); },
            "The cross-section area, m^2.")
        .def_property_readonly(
            "objects",
            [](PythonBeam& b) {
                Lock lock(b.lock);
                py::list list;
                for (const auto& entry : b.document.Objects()) {
                    // Ownership of each clone passes to Python, so changing a listed object leaves
                    // the beam alone. Because empty entries are skipped, a position in this list
                    // is the same index that __getitem__, move, replace and remove accept.
                    if (entry) list.append(py::cast(entry->Clone()));
                }
                return list;
            },
            "Copies of the objects on the beam, in the order added or read.")
        .def_property_readonly(
            "support_score", [](PythonBeam& b) { Lock lock(b.lock); return b.document.SupportScore(); },
            "Sum over the supports: fixed 3, hinged 2, roller 1; from 3 the beam can be analysed.")
        .def(
            "__iter__", [](const py::object& self) { return self.attr("objects").attr("__iter__")(); },
            "Iterates over copies of the objects, as objects does.")
        .def("__len__", [](PythonBeam& b) { Lock lock(b.lock); return ObjectCount(b.document); })
        .def(
            "__getitem__",
            [](PythonBeam& b, py::ssize_t index) {
                Lock lock(b.lock);
                // The clone is made while the lock is held; a reference into the document could be
                // left dangling by a later remove or replace.
                return b.document.Objects()[EntryIndex(b.document, index)]->Clone();
            },
            py::arg("index"), "A copy of the object at index (negative: from the end).")
        .def(
            "add",
            [](PythonBeam& b, const ObjectCast& object, const py::object& loadCase) {
                // Held until the index is computed, so that another thread's add cannot slip in
                // and shift it. With two objects on the beam, adding a third makes the count 3 and
                // returns 2.
                Lock lock(b.lock);
                Add(b.document, object, CaseIdArgument(b.document, loadCase));
                return ObjectCount(b.document) - 1;
            },
            py::arg("object"), py::arg("case") = py::none(),
            "Puts a copy of the object on the beam and returns its index; a load goes into the case\n"
            "named (by name or index; the first case when none is named). ValueError with the\n"
            "program's reason when it may not stand there (outside the beam, a second support at one\n"
            "place, a hinge on a clamp, a number that is not finite, ...).")
        .def(
            "move",
            [](PythonBeam& b, py::ssize_t index, double position) {
                // The lock is taken here and not in Replace, because std::mutex is not recursive
                // and locking it again in the same thread is undefined.
                Lock lock(b.lock);
                // Replace looks the index up a second time and finds the same entry, since the
                // lock is held throughout.
                const ObjectCast& object = *b.document.Objects()[EntryIndex(b.document, index)];
                // Field 0 is the position. WithField supplies a separate object, so the one on the
                // beam stays untouched until the document accepts the replacement.
                Replace(b.document, index, WithField(object, 0, position), "Move");
            },
            py::arg("index"), py::arg("position"),
            "Moves the object at index to position (m), keeping its other numbers. ValueError with the\n"
            "program's reason when it may not stand there; the beam is then unchanged.")
        .def(
            "replace",
            [](PythonBeam& b, py::ssize_t index, const ObjectCast& object) {
                Lock lock(b.lock);
                Replace(b.document, index, object.Clone(), "Edit");
            },
            py::arg("index"), py::arg("object"),
            "Puts a copy of object in the place of the object at index (the same place in the list).\n"
            "ValueError with the program's reason when it may not stand there.")
        .def(
            "remove",
            [](PythonBeam& b, py::ssize_t index) {
                Lock lock(b.lock);
                const ObjectCast* object = b.document.Objects()[EntryIndex(b.document, index)].get();
                // Copied before the removal, because the pointer belongs to the document and must
                // not be relied on afterwards. The copy is what Python receives.
                std::unique_ptr<ObjectCast> copy = object->Clone();
                b.document.RemoveObject(object);
                return copy;
            },
            py::arg("index"), "Takes the object at index off the beam and returns it.")
        .def(
            "analyse",
            [](PythonBeam& b, const std::optional<std::string>& loadCase, const std::optional<std::string>& combination,
               const std::optional<std::string>& envelope) { return AnalyseResultSet(b, loadCase, combination, envelope); },
            py::kw_only(), py::arg("case") = py::none(), py::arg("combination") = py::none(),
            py::arg("envelope") = py::none(),
            "Analyses the beam as it is now. Without arguments the first load case (a beam without\n"
            "cases: its loads), as a Result; case='Q' that case (Result); combination='ULS 1' the\n"
            "factored sum (Result), or for a combination with a patterned case its Envelope;\n"
            "envelope='ULS' or 'SLS' the Envelope of the state's combinations. At most one of the\n"
            "three; ValueError for a name the beam has not or a state without combinations. Other\n"
            "Python threads run meanwhile. Raises AnalysisError with the program's words when the\n"
            "beam cannot be analysed: too few supports, a mechanism, no stiffness, a load that is not\n"
            "finite, numbers too large.")
        .def_static("load", &ReadBeam, py::arg("path"),
                    "Reads a beam from a .stv or JSON file (known by its contents). FileError (an OSError)\n"
                    "with the command line's message when the file cannot be read or is no beam file. A file\n"
                    "of zero bytes reads as a new 10 m beam.")
        .def(
            "save",
            [](PythonBeam& b, const std::filesystem::path& path, const std::optional<std::string>& format) {
                // The format is settled before the lock is taken and before any file is touched,
                // so a wrong format raises ValueError and leaves an existing file as it was.
                const BeamFileType type = TypeNamed(format, path.string());
                Lock lock(b.lock);
                std::string error;
                std::string detail;
                if (!b.document.Save(path.string(), type, &error, &detail)) {
                    // The extra space is added only when there is a detail, so a message without
                    // one does not end in a blank.
                    throw FileFailure(path.string() + ": " + error + (detail.empty() ? "" : " ") + detail);
                }
            },
            py::arg("path"), py::arg("format") = py::none(),
            "Writes the beam to a file, complete or not at all: as JSON text when the name ends in\n"
            ".json, else as .stv; format ('stv' or 'json') chooses the type whatever the name.\n"
            "FileError when it cannot be written (or, as JSON, holds a number that is not finite).")
        .def_static(
            "from_bytes", [](const py::bytes& bytes) { return BeamFromBytes(std::string_view(bytes)); }, py::arg("data"),
            "A beam from the bytes of a file of either type (.stv or JSON, known by the contents).\n"
            "FileError with the program's reason when they are no beam file.")
        .def_static(
            "from_json",
            [](const std::string& text) {
                const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
                // BeamFromBytes accepts either file type, so without this test the contents of a
                // .stv file passed as text would be read as a beam too.
                if (DetectBeamFileType({first, text.size()}) != BeamFileType::Json) {
                    throw FileFailure("Unexpected file format. This is not a JSON beam: it does not begin with {\"format\".");
                }
                return BeamFromBytes(text);
            },
            py::arg("text"),
            "A beam from JSON beam text. FileError with the line and column of what the reader refuses.")
        .def(
            "to_bytes",
            [](PythonBeam& b, const std::string& format) {
                const BeamFileType type = TypeNamed(format, "");
                Lock lock(b.lock);
                std::vector<std::uint8_t> bytes;
                std::string error;
                std::string detail;
                if (!b.document.SaveToBytes(&bytes, type, &error, &detail)) {
                    throw FileFailure(error + (detail.empty() ? "" : " ") + detail);
                }
                // py::bytes copies the buffer, so the vector may go out of scope on return. The
                // length is passed explicitly because the data may contain zero bytes.
                return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            },
            py::arg("format") = "stv", "The bytes of the beam's file of this type ('stv' or 'json').")
        .def(
            "to_json",
            [](PythonBeam& b) {
                Lock lock(b.lock);
                std::string text;
                std::string problem;
                // Raises ValueError where save and to_bytes raise FileError, as no file or file
                // type is involved in this call.
                if (!WriteBeamJson(b.document, &text, &problem)) throw py::value_error(problem);
                return text;
            },
            "The beam as JSON beam text, as Save As writes it. ValueError when the beam holds a\n"
            "number that is not finite (JSON cannot hold it).")
        .def("__repr__", [](PythonBeam& b) {
            Lock lock(b.lock);
            const Document& d = b.document;
            std::string text = "Beam(length=" + Repr(d.BeamLength()) + ", E=" + Repr(d.Elasticity()) + ", I=" +
                               Repr(d.Inertia()) + ", A=" + Repr(d.Area()) + ", objects=[";
            // Tracks whether an object has been written, not the position in the list: with
            // {empty, A, B} the text reads "A, B" and gets no leading comma from the skipped
            // entry.
            bool first = true;
            for (const auto& entry : d.Objects()) {
                if (!entry) continue;
                text += (first ? "" : ", ") + ObjectRepr(*entry);
                first = false;
            }
            return text + "])";
        });
    BindBeamCases(beam);
}

}  // namespace stavon
