#pragma once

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

// A Python number or a beam object from an argument; TypeError naming what for anything else.
double NumberArgument(pybind11::handle value, const char* what);
const class ObjectCast& ObjectArgument(pybind11::handle value, const char* what);

// "PointLoad(position=5.0, value=10.0)": the object as the call that makes it.
std::string ObjectRepr(const class ObjectCast& object);

}  // namespace stavon
