// The Python module stavon: the program's beam document and analysis for scripts.
#include <exception>

#include <pybind11/pybind11.h>

#include "python/bindings.h"

namespace py = pybind11;

PYBIND11_MODULE(stavon, module)
{
    module.doc() =
        "Static analysis of one straight beam: shear force, bending moment and displacement as\n"
        "exact curves, from the same document and engine as the Stavon program and stavon-cli.\n"
        "\n"
        "Model units throughout: m, kN, kNm, kN/m, kN/m^2 (E), m^4 (I), m^2 (A); loads and\n"
        "displacements positive downward, support forces positive upward.\n"
        "\n"
        "    import stavon\n"
        "    beam = stavon.Beam(length=10)\n"
        "    beam.add(stavon.HingedSupport(position=0))\n"
        "    beam.add(stavon.RollerSupport(position=10))\n"
        "    beam.add(stavon.PointLoad(position=5, value=10))\n"
        "    result = beam.analyse()\n"
        "    result.extremes('moment').max          # 25.0 kNm at 5 m\n"
        "\n"
        "The nine kinds of object: FixedSupport, HingedSupport, RollerSupport, SpringSupport,\n"
        "PointLoad, LinearDistributedLoad, VaryingDistributedLoad, PointMoment, Hinge (KINDS).\n"
        "Load cases and combinations: Beam.add_case, Beam.add_combination, Beam.add(object, case=...),\n"
        "and Beam.analyse(case=..., combination=..., envelope='ULS') for a Result or an Envelope\n"
        "with the governing combinations.\n"
        "A placement the program refuses raises ValueError with its reason; a beam that cannot be\n"
        "analysed raises AnalysisError; a file that cannot be read or written raises FileError.";
    module.attr("__version__") = STAVON_VERSION;

    // Static, because the translator below is passed as a plain function pointer and can capture
    // nothing; it reaches both exception types as static variables.
    static py::exception<stavon::AnalysisFailure> analysisError(module, "AnalysisError");
    analysisError.doc() =
        "The beam cannot be analysed. str() gives the program's words; status the reason as a key:\n"
        "'too_few_supports', 'no_length', 'no_stiffness', 'load_not_finite', 'cannot_stand',\n"
        "'too_large'.";
    // With OSError as its base, a script's ordinary "except OSError" catches this too.
    static py::exception<stavon::FileFailure> fileError(module, "FileError", PyExc_OSError);
    fileError.doc() = "A beam file that could not be read or written, with the program's message.";
    // Rethrowing is the way to learn the type of the stored exception. One that matches neither
    // catch leaves the lambda again, and pybind11 offers it to the next translator.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const stavon::AnalysisFailure& failure) {
            // The exception object is made by hand, by calling its class with the message, because
            // status has to be attached before it is raised. PyErr_SetString, enough for
            // FileError, offers no object to attach it to.
            py::object error = py::reinterpret_borrow<py::object>(analysisError.ptr())(failure.what());
            error.attr("status") = failure.Status();
            PyErr_SetObject(analysisError.ptr(), error.ptr());
        } catch (const stavon::FileFailure& failure) {
            PyErr_SetString(fileError.ptr(), failure.what());
        }
    });

    // pybind11 writes a function's signature when it is defined, and uses the Python name of a
    // type only if that type is already registered. Types therefore belong ahead of the functions
    // that mention them.
    stavon::BindKinds(module);
    stavon::BindResult(module);
    stavon::BindCaseTypes(module);
    stavon::BindBeam(module);
}
