// The analysis of a beam as Python sees it: the document's AnalysisResult itself, kept
// alive by the Result object, asked the same questions the window and the command line ask.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "document/analysisresult.h"
#include "document/curvequeries.h"
#include "document/objectkind.h"
#include "engine/cverlauf.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace stavon {

namespace {

// The curves by the names the command line's JSON gives them, and the slope of the
// displacement besides.
enum class PythonCurve { Shear, Moment, Displacement, Slope };

PythonCurve CurveNamed(const std::string& name)
{
    // The names must match exactly, including case; anything else, the empty string too, raises a
    // ValueError that lists the valid ones.
    if (name == "shear") return PythonCurve::Shear;
    if (name == "moment") return PythonCurve::Moment;
    if (name == "displacement") return PythonCurve::Displacement;
    if (name == "slope") return PythonCurve::Slope;
    throw py::value_error("curve must be 'shear', 'moment', 'displacement' or 'slope', not '" + name + "'");
}

Curve ResultCurve(PythonCurve curve)
{
    switch (curve) {
    case PythonCurve::Shear: return Curve::ShearForce;
    case PythonCurve::Moment: return Curve::BendingMoment;
    // Slope would also end up here and be taken for the displacement, so callers must deal with
    // Slope before they call this, as the helpers below do.
    default: return Curve::Displacement;
    }
}

const CVerlauf& PiecesOf(const AnalysisResult& result, PythonCurve curve)
{
    // The pieces come back by reference, so the result has to stay alive while the caller walks
    // through them.
    return curve == PythonCurve::Slope ? result.SlopePieces() : result.Pieces(ResultCurve(curve));
}

SidedValue SidedAt(const AnalysisResult& result, PythonCurve curve, double x)
{
    // Both sides are returned because a curve may jump at x: at a 10 kN point load the shear just
    // left and just right of it differ by 10 kN. SampleAt is the counterpart that settles on one
    // number.
    return curve == PythonCurve::Slope ? result.SlopeAt(x) : result.ValueAt(ResultCurve(curve), x);
}

// The value at x as one number, NaN outside the beam.
double SampleAt(const AnalysisResult& result, PythonCurve curve, double x)
{
    const std::optional<double> value =
        curve == PythonCurve::Slope ? result.SlopeSampleAt(x) : result.SampleAt(ResultCurve(curve), x);
    // NaN fits into an array of doubles where an empty optional does not, so one place outside the
    // beam does not spoil the whole set of samples.
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

// Whether numpy can be imported; asked once.
bool HaveNumpy()
{
    // The static is initialised on the first call and keeps that answer, so numpy installed later
    // in the same session goes unnoticed. Any Python error during the import counts as numpy being
    // absent, and the module then works with lists.
    static const bool have = [] {
        try {
            py::module_::import("numpy");
            return true;
        } catch (const py::error_already_set&) {
            return false;
        }
    }();
    return have;
}

// Numbers as a numpy array when numpy is there, else as a list.
py::object Numbers(const std::vector<double>& values)
{
    if (HaveNumpy()) {
        // The array is created with its final size and uninitialised, then filled completely by
        // the copy. An empty vector gives an empty array.
        py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
        std::copy(values.begin(), values.end(), array.mutable_data());
        return array;
    }
    py::list list(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) list[i] = values[i];
    return list;
}

std::string Repr(double value)
{
    // Python's repr gives the shortest digits that read back as the same double, so 0.1 prints as
    // 0.1, and a NaN prints as nan.
    return py::cast<std::string>(py::repr(py::float_(value)));
}

// count evenly spaced places from 0 to the beam's length, both ends included.
std::vector<double> EvenPositions(double length, py::ssize_t count)
{
    // A count of 1 would divide by zero below, and a negative one would turn into a huge size when
    // cast for the vector.
    if (count < 2) throw py::value_error("count must be at least 2, not " + std::to_string(count));
    std::vector<double> places(static_cast<std::size_t>(count));
    // Multiplying before dividing avoids piling up the rounding of a repeated step. Length 10 with
    // count 5 gives 0, 2.5, 5, 7.5 and 10.
    for (py::ssize_t i = 0; i < count; ++i) places[static_cast<std::size_t>(i)] = length * static_cast<double>(i) / static_cast<double>(count - 1);
    // Rounding in the formula could put the last place slightly past the end, where sampling gives
    // NaN, so it is set to the exact length.
    places.back() = length;
    return places;
}

}  // namespace

void BindResult(py::module_& module)
{
    // The types a Result hands out are registered ahead of Result itself. They have no constructor
    // and their fields are read-only, so scripts receive them but do not make or change them.
    py::class_<Reaction>(module, "Reaction",
                         "What a support carries: the vertical force (kN, positive upward, against a positive\n"
                         "load) and the moment (kNm): at a clamp at an end of the beam the bending moment at the\n"
                         "clamp, at a clamp inside it and at a spring the jump of the bending moment across it;\n"
                         "0 at hinged and roller supports.")
        .def_readonly("position", &Reaction::position, "Where the support stands, m.")
        .def_property_readonly(
            "kind", [](const Reaction& r) { return std::string(KindName(r.kind)); }, "The support's kind: 'FixedSupport', ...")
        .def_readonly("force", &Reaction::force, "The vertical force, kN, positive upward.")
        .def_readonly("moment", &Reaction::moment, "The moment, kNm.")
        .def("__repr__", [](const Reaction& r) {
            // The kind is quoted by hand because KindName gives bare text; the numbers go through
            // Repr to keep their full precision.
            return "Reaction(position=" + Repr(r.position) + ", kind='" + KindName(r.kind) + "', force=" + Repr(r.force) +
                   ", moment=" + Repr(r.moment) + ")";
        });

    py::class_<Extremum>(module, "Extremes",
                         "The smallest and the largest value of a curve, exact from its pieces, each with the\n"
                         "leftmost place where it occurs (m). All NaN for a curve without a finite value.")
        .def_readonly("min", &Extremum::min)
        .def_readonly("min_at", &Extremum::minAt)
        .def_readonly("max", &Extremum::max)
        .def_readonly("max_at", &Extremum::maxAt)
        .def("__repr__", [](const Extremum& e) {
            return "Extremes(min=" + Repr(e.min) + ", min_at=" + Repr(e.minAt) + ", max=" + Repr(e.max) +
                   ", max_at=" + Repr(e.maxAt) + ")";
        });

    py::class_<Equilibrium>(module, "Equilibrium",
                            "Residuals of the equilibrium of the whole beam, 0 to rounding: the vertical forces\n"
                            "(reactions less loads, kN) and their moments about the left end together with the\n"
                            "couples at the supports (kNm).")
        .def_readonly("force", &Equilibrium::forceSum)
        .def_readonly("moment", &Equilibrium::momentSum)
        .def("__repr__", [](const Equilibrium& e) {
            return "Equilibrium(force=" + Repr(e.forceSum) + ", moment=" + Repr(e.momentSum) + ")";
        });

    // The coefficients count from the piece's own start, not from the left end of the beam. value
    // therefore subtracts the start: for a piece starting at 4, x = 5.5 is evaluated at t = 1.5.
    // Nothing here checks that x lies within the piece, so choosing the right piece is up to the
    // caller.
    py::class_<CVerlaufsstueck>(module, "Piece",
                                "One polynomial piece of a curve: its value at start + t, 0 <= t <= length, is\n"
                                "k0 + k1 t + k2 t^2 + k3 t^3 + k4 t^4 + k5 t^5 (coefficients = (k0, ..., k5)).")
        .def_readonly("start", &CVerlaufsstueck::Anfang, "Where the piece starts, m.")
        .def_readonly("length", &CVerlaufsstueck::Stuecklaenge, "How long it is, m.")
        .def_property_readonly(
            "end", [](const CVerlaufsstueck& p) { return p.Anfang + p.Stuecklaenge; }, "Where it ends, m.")
        .def_property_readonly(
            "coefficients",
            [](const CVerlaufsstueck& p) { return py::make_tuple(p.K0, p.K1, p.K2, p.K3, p.K4, p.K5); },
            "(k0, k1, k2, k3, k4, k5); k5 is 0 except for a displacement under a varying load.")
        .def(
            "value", [](const CVerlaufsstueck& p, double x) { return p.Wert(x - p.Anfang); }, py::arg("x"),
            "The polynomial's value at x (m), as the program evaluates it.")
        .def("__repr__", [](const CVerlaufsstueck& p) {
            return "Piece(start=" + Repr(p.Anfang) + ", length=" + Repr(p.Stuecklaenge) + ", coefficients=(" + Repr(p.K0) +
                   ", " + Repr(p.K1) + ", " + Repr(p.K2) + ", " + Repr(p.K3) + ", " + Repr(p.K4) + ", " + Repr(p.K5) + "))";
        });

    // The shared_ptr holder lets C++ code and Python own the same result together, and it stays
    // alive until the last of them lets go. Code that returns a result as a shared_ptr depends on
    // this holder; the default unique_ptr could not take it.
    py::class_<AnalysisResult, std::shared_ptr<AnalysisResult>>(
        module, "Result",
        "The analysis of a beam as it was when Beam.analyse() was called; a later change of the\n"
        "beam does not change it. Curves are named 'shear' (kN), 'moment' (kNm), 'displacement'\n"
        "(m, positive downward) and 'slope' (of the displacement, m per m). Places in m.")
        .def_property_readonly("length", &AnalysisResult::BeamLength, "The beam's length, m.")
        .def_property_readonly("EI", &AnalysisResult::BendingStiffness, "The bending stiffness E I, kNm^2.")
        .def_property_readonly("support_score", &AnalysisResult::SupportScore,
                               "Sum over the supports the analysis keeps: fixed 3, hinged 2, roller 1.")
        .def_property_readonly(
            "reactions",
            [](const AnalysisResult& r) {
                // Appending copies each Reaction into its own Python object, so it may outlive the
                // Result. Every reading of the property builds a new list, and changing that list
                // leaves the analysis untouched.
                py::list list;
                for (const Reaction& reaction : r.Reactions()) list.append(reaction);
                return list;
            },
            "The supports left to right as the analysis kept them, with what they carry (list of Reaction).")
        .def_property_readonly("equilibrium", &AnalysisResult::EquilibriumResidual,
                               "The equilibrium residuals of the whole beam (Equilibrium).")
        .def(
            "extremes",
            [](const AnalysisResult& r, const std::string& curve) {
                const PythonCurve c = CurveNamed(curve);
                // The slope is not among the curves that ResultCurve can name, so its extremes are
                // worked out from its pieces, while the other three are asked of the result
                // directly.
                return c == PythonCurve::Slope ? CurveExtremum(r.SlopePieces()) : r.Extremes(ResultCurve(c));
            },
            py::arg("curve"), "The smallest and largest value of the curve with their places (Extremes).")
        .def(
            "value",
            [](const AnalysisResult& r, const std::string& curve, double x, const std::string& side) {
                const SidedValue value = SidedAt(r, CurveNamed(curve), x);
                // The side is compared after the curve name has been checked, so when both are
                // wrong the error speaks of the curve. Only the exact words 'right' and 'left' are
                // accepted.
                if (side == "right") return value.right;
                if (side == "left") return value.left;
                throw py::value_error("side must be 'left' or 'right', not '" + side + "'");
            },
            py::arg("curve"), py::arg("x"), py::arg("side") = "right",
            "The curve's value just right (or left) of x: the two differ where the curve jumps, at a\n"
            "point load or a support. 0 on a side outside the beam.")
        .def(
            "sample",
            [](const AnalysisResult& r, const std::string& curve, double x) -> std::optional<double> {
                const double value = SampleAt(r, CurveNamed(curve), x);
                // SampleAt marks a place outside the beam with NaN, which is turned into None
                // here. A curve whose value is itself NaN at x therefore gives None as well.
                if (std::isnan(value)) return std::nullopt;
                return value;
            },
            py::arg("curve"), py::arg("x"),
            "The value at x as one number, as `stavon-cli analyse --at` gives it: at a jump the piece\n"
            "that starts there; None outside the beam.")
        .def(
            "samples",
            [](const AnalysisResult& r, const std::string& curve, const py::object& x, py::ssize_t count) {
                // Resolving the name first means a wrong one raises an error even when there are
                // no places to sample.
                const PythonCurve c = CurveNamed(curve);
                std::vector<double> places;
                // The places come from count, from a numpy array or from any other iterable; count
                // is ignored as soon as x is given. HaveNumpy() must stay ahead of the array test,
                // because that test itself loads numpy and would raise an error where it is not
                // installed.
                if (x.is_none()) {
                    places = EvenPositions(r.BeamLength(), count);
                } else if (HaveNumpy() && py::isinstance<py::array>(x)) {
                    // An array of places gives an array of values of its shape.
                    const auto array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(x);
                    // ensure() gives an empty handle when the conversion fails and clears Python's
                    // error, so the error has to be raised here. On success the data are doubles
                    // lying contiguously in C order, with integers converted.
                    if (!array) throw py::type_error("x must hold numbers");
                    // The new array takes over the shape and is in C order too, so one flat index
                    // serves both: an x of shape (2, 3) is sampled as six numbers and comes back
                    // as (2, 3).
                    py::array_t<double> values(std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim()));
                    const double* in = array.data();
                    double* out = values.mutable_data();
                    for (py::ssize_t i = 0; i < array.size(); ++i) out[i] = SampleAt(r, c, in[i]);
                    return py::object(std::move(values));
                } else {
                    // Without this test, a single number passed as x would fail with Python's
                    // general message about iteration instead of one that names x.
                    if (!py::isinstance<py::iterable>(x)) throw py::type_error("x must be an iterable of numbers");
                    // Generators work too, since x is walked through once. An item that is not a
                    // number raises a TypeError before anything is sampled, so a string fails at
                    // its first character.
                    for (const py::handle item : x) places.push_back(NumberArgument(item, "every place of x"));
                }
                // Shared by the places from count and those from an iterable: values[i] belongs to
                // places[i], with duplicates and the given order kept. An empty iterable gives an
                // empty result.
                std::vector<double> values(places.size());
                for (std::size_t i = 0; i < places.size(); ++i) values[i] = SampleAt(r, c, places[i]);
                return Numbers(values);
            },
            py::arg("curve"), py::arg("x") = py::none(), py::kw_only(), py::arg("count") = 101,
            "The curve's values at the places x (an iterable or array of m), or at count evenly spaced\n"
            "places from 0 to the length when x is not given (the places of positions(count)). As a\n"
            "numpy array when numpy is installed (of the shape of x when x is one), else as a list;\n"
            "NaN outside the beam.")
        .def(
            "positions",
            [](const AnalysisResult& r, py::ssize_t count) { return Numbers(EvenPositions(r.BeamLength(), count)); },
            py::arg("count") = 101, "count evenly spaced places from 0 to the length, both ends included.")
        .def(
            "pieces",
            [](const AnalysisResult& r, const std::string& curve) {
                // As with the reactions, each piece is copied into the list, so a script can keep
                // pieces after the Result is gone.
                py::list list;
                for (const CVerlaufsstueck& piece : PiecesOf(r, CurveNamed(curve))) list.append(piece);
                return list;
            },
            py::arg("curve"), "The curve's polynomial pieces, left to right (list of Piece).")
        .def("__repr__", [](const AnalysisResult& r) {
            // The angle brackets follow Python's custom for objects whose text is not a call that
            // makes them; a Result has no constructor for scripts.
            return "<stavon.Result of a beam of " + Repr(r.BeamLength()) + " m: " + std::to_string(r.Reactions().size()) +
                   " reactions, " + std::to_string(r.ShearForce().size()) + " pieces of shear>";
        });
}

}  // namespace stavon
