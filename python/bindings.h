#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include <pybind11/pybind11.h>

namespace stavon {

// What the module raises as stavon.AnalysisError: the beam cannot be analysed, in the
// program's words, with the reason as a short key ("too_few_supports", "cannot_stand", ...).
class AnalysisFailure : public std::runtime_error {
public:
    AnalysisFailure(const std::string& message, const char* status) : std::runtime_error(message), m_status(status) {}
    const char* Status() const { return m_status; }

private:
    const char* m_status;
};

// What the module raises as stavon.FileError (an OSError): a beam file that could not be
// read or written, with the document's message.
class FileFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parts of the module, each defined in its own file.
void BindKinds(pybind11::module_& module);   // BeamObject and the nine kinds
void BindResult(pybind11::module_& module);  // Result, Reaction, Extremes, Equilibrium, Piece
void BindBeam(pybind11::module_& module);    // Beam
// LoadCase, Combination, Envelope and the ranges it gives (before BindBeam).
void BindCaseTypes(pybind11::module_& module);
// The beam's cases and combinations: cases, add_case, ..., case_of, set_case.
void BindBeamCases(pybind11::class_<struct PythonBeam>& beam);

// The result set asked for (at most one of a case, a combination and a limit state's
// envelope; none: the beam's own analysis): a Result, or an Envelope for a state or a
// combination with a patterned case. ValueError for an unknown name; AnalysisError.
pybind11::object AnalyseResultSet(struct PythonBeam& beam, const std::optional<std::string>& caseName,
                                  const std::optional<std::string>& combination, const std::optional<std::string>& envelope);
// The id of the case (by name or index) a new load goes into; the first case for None.
int CaseIdArgument(const class Document& document, const pybind11::object& which);

// The document's index of the object Python numbers index (negative from the end);
// IndexError outside the list.
std::size_t EntryIndex(const class Document& document, pybind11::ssize_t index);
// Raises AnalysisError, in the words of `stavon-cli analyse`, unless the result was analysed.
void ThrowUnlessAnalysed(const class AnalysisResult& result);

// A Python number or a beam object from an argument; TypeError naming what for anything else.
double NumberArgument(pybind11::handle value, const char* what);
const class ObjectCast& ObjectArgument(pybind11::handle value, const char* what);

// "PointLoad(position=5.0, value=10.0)": the object as the call that makes it.
std::string ObjectRepr(const class ObjectCast& object);

}  // namespace stavon
