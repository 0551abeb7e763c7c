// Load cases, combinations and envelopes from Python: the beam's cases and combinations
// changed through the document's own commands and rules, and the envelope of a patterned
// combination or of a limit state as the command line's analyse gives it.
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "document/caseanalysis.h"
#include "document/deflectioncheck.h"
#include "document/document.h"
#include "document/envelope.h"
#include "document/loadcases.h"
#include "document/objectkind.h"
#include "python/bindings.h"
#include "python/pythonbeam.h"

namespace py = pybind11;

namespace stavon {

namespace {

using Lock = std::lock_guard<std::mutex>;

// Goes through Python's own repr of a float, so the __repr__ methods print the shortest text that
// reads back as the same number: 0.1 gives 0.1 and 5 gives 5.0, where std::to_string would give
// 0.100000. It makes Python objects, so the GIL must be held.
std::string Repr(double value)
{
    return py::cast<std::string>(py::repr(py::float_(value)));
}

// Lets Python choose the quotes and escapes, so a name that holds a quote or a backslash still
// prints as a valid str literal inside a repr. Needs the GIL, as Repr does.
std::string Quoted(const std::string& text)
{
    return py::cast<std::string>(py::repr(py::str(text)));
}

// A load case as Python holds it: a value, not a view of the beam.
struct PythonCase {
    std::string name;
    // Kept as the word Python sees, not as the enum; CaseOf fills it through ActionName, and the
    // constructor bound below checks it through ActionArgument.
    std::string action = ActionName(CaseAction::Permanent);
    bool pattern = false;
};

// A combination as Python holds it: factors by case name, in the beam's order of cases.
struct PythonCombination {
    std::string name;
    std::string state = StateName(LimitState::ULS);
    // A vector of pairs instead of a map, because the order carries meaning: repr, equality and
    // hash all follow it.
    std::vector<std::pair<std::string, double>> factors;
};

// Turns the word into the enum or raises ValueError. Callers run it before they change the
// document, so a misspelt action leaves the beam as it was.
CaseAction ActionArgument(const std::string& word)
{
    CaseAction action = CaseAction::Permanent;
    if (!ParseAction(word, &action)) throw py::value_error("action must be 'permanent' or 'variable', not '" + word + "'");
    return action;
}

LimitState StateArgument(const std::string& word)
{
    LimitState state = LimitState::ULS;
    if (!ParseState(word, &state)) throw py::value_error("state must be 'ULS' or 'SLS', not '" + word + "'");
    return state;
}

// The index of a case named by its name or its index (negative: from the end).
std::size_t CaseIndex(const Document& document, const py::handle& which)
{
    // Signed, so that the range test and the wrap of negative indexes below work without unsigned
    // arithmetic.
    const auto count = static_cast<py::ssize_t>(document.Cases().size());
    if (py::isinstance<py::str>(which)) {
        const std::string name = py::cast<std::string>(which);
        // A negative result means that no case has the name, so it must be tested before the cast
        // to size_t, which would turn -1 into a huge index.
        const long index = CaseIndexOfName(document.Cases(), name);
        if (index < 0) throw py::value_error("the beam has no load case named \"" + name + "\"");
        return static_cast<std::size_t>(index);
    }
    // Python's bool is a subclass of int, so without the second test True would be taken as case 1
    // and False as case 0; they fall through to the TypeError instead.
    if (py::isinstance<py::int_>(which) && !py::isinstance<py::bool_>(which)) {
        const auto index = py::cast<py::ssize_t>(which);
        // Accepts -count to count - 1, as a Python list does: with 3 cases, -3 to 2 pass while 3
        // and -4 raise IndexError.
        if (index < -count || index >= count) {
            throw py::index_error("the beam has " + std::to_string(count) + " load cases; there is no case " + std::to_string(index));
        }
        // With 3 cases, -1 becomes 2 and -3 becomes 0; the range test above guarantees that the
        // sum is not negative before the cast.
        return static_cast<std::size_t>(index < 0 ? index + count : index);
    }
    throw py::type_error("a load case is named by its name (str) or its index (int)");
}

// Follows the same rules as CaseIndex, but on the list of combinations: a str is looked up by
// name, an int may count from the end, a bool is refused. The index holds only as long as the list
// does not change, so callers keep the beam's lock while they use it.
std::size_t CombinationIndex(const Document& document, const py::handle& which)
{
    const auto count = static_cast<py::ssize_t>(document.Combinations().size());
    if (py::isinstance<py::str>(which)) {
        const std::string name = py::cast<std::string>(which);
        const long index = CombinationIndexOfName(document.Combinations(), name);
        if (index < 0) throw py::value_error("the beam has no combination named \"" + name + "\"");
        return static_cast<std::size_t>(index);
    }
    if (py::isinstance<py::int_>(which) && !py::isinstance<py::bool_>(which)) {
        const auto index = py::cast<py::ssize_t>(which);
        if (index < -count || index >= count) {
            throw py::index_error("the beam has " + std::to_string(count) + " combinations; there is no combination " +
                                  std::to_string(index));
        }
        return static_cast<std::size_t>(index < 0 ? index + count : index);
    }
    throw py::type_error("a combination is named by its name (str) or its index (int)");
}

PythonCase CaseOf(const LoadCase& c)
{
    return {c.name, ActionName(c.action), c.pattern};
}

// Translates the factors from case ids to case names by walking the document's cases, which gives
// the pairs the order of the cases. The names are copied, so a later rename of a case does not
// reach a combination already handed out.
PythonCombination CombinationOf(const Document& document, const Combination& c)
{
    PythonCombination out{c.name, StateName(c.state), {}};
    for (const LoadCase& each : document.Cases()) {
        const double factor = c.FactorOf(each.id);
        // A factor of 0 means that the case is not part of the combination, so it is left out:
        // with cases G, Q and S and factors 1.35, 0 and 1.5, the pairs are G 1.35 and S 1.5.
        if (factor != 0.0) out.factors.emplace_back(each.name, factor);
    }
    return out;
}

// The document's combination of factors given by case name (a dict or pairs).
Combination CombinationArgument(const Document& document, const std::string& name, const std::string& state,
                                const py::handle& factors)
{
    // Starts with no factors at all, so what comes back holds just those in the dict. The state is
    // parsed here, before the type of factors is tested, so a bad state is the error reported when
    // both are wrong.
    Combination c{name, StateArgument(state), {}};
    if (!py::isinstance<py::dict>(factors)) throw py::type_error("factors must be a dict of case name to factor");
    for (const auto& [key, value] : py::reinterpret_borrow<py::dict>(factors)) {
        // CaseIndex also takes an int, so a key of the dict may be the index of a case as well as
        // its name. A key that fits no case raises here, before the caller has touched the
        // document.
        const std::size_t index = CaseIndex(document, key);
        const double factor = NumberArgument(value, "every factor");
        // Stored under the case's id, the key that CombinationOf reads with FactorOf, and not
        // under its position in the list.
        c.SetFactor(document.Cases()[index].id, factor);
        if (factor == 0.0) continue;
        // SetFactor drops a 0; a NaN or an infinity stays for the document's rule to refuse.
    }
    return c;
}

// Raises ValueError with the document's reason when it refuses a case or a combination.
void Refuse(const std::string& reason)
{
    // An empty reason stands for acceptance. Callers place this between building the new value and
    // the command that stores it, so a refusal leaves the document unchanged.
    if (!reason.empty()) throw py::value_error(reason);
}

// One stretch's check with the name of the combination that gives it (None for a case).
struct PythonStretch {
    StretchDeflection check;
    // A Python object, so a PythonStretch may be made, copied or destroyed only with the GIL held.
    // That is why CheckResultSet returns plain C++ data and deflection_check adds the names
    // afterwards.
    py::object governedBy;
};

// An envelope with the names of the combinations that govern it.
struct PythonEnvelope {
    Envelope envelope;
    // Indexed by the governing numbers inside the envelope, so it must hold all the document's
    // combinations in their order, not just those of one state.
    std::vector<std::string> names;
    double length = 0.0;
    std::string title;  // "envelope ULS", "combination ULS 1"

    py::object Name(int index) const
    {
        // A negative index means that nothing governs and becomes None. It is tested before the
        // cast, since -1 as size_t would be a huge number; an index past the list gives None too.
        if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return py::none();
        return py::str(names[static_cast<std::size_t>(index)]);
    }
};

// The envelope's bound of a curve by the module's curve names.
EnvelopeQuantity QuantityNamed(const std::string& name)
{
    if (name == "shear") return EnvelopeQuantity::Shear;
    if (name == "moment") return EnvelopeQuantity::Moment;
    if (name == "displacement") return EnvelopeQuantity::Displacement;
    if (name == "slope") return EnvelopeQuantity::Slope;
    throw py::value_error("curve must be 'shear', 'moment', 'displacement' or 'slope', not '" + name + "'");
}

// Returns a reference into e, valid as long as the envelope lives; pieces and governing read it
// within one call. The curve is looked up first, so with both words wrong the error names the
// curve.
const GovernedCurve& Bound(const PythonEnvelope& e, const std::string& curve, const std::string& bound)
{
    const EnvelopeQuantity q = QuantityNamed(curve);
    if (bound == "max") return e.envelope.Upper(q);
    if (bound == "min") return e.envelope.Lower(q);
    throw py::value_error("bound must be 'min' or 'max', not '" + bound + "'");
}

// Places from an iterable or array of numbers, or count evenly spaced ones.
std::vector<double> Places(double length, const py::object& x, py::ssize_t count)
{
    std::vector<double> places;
    if (x.is_none()) {
        // The spacing divides by count - 1, so a count of 1 would divide by zero and a count of 0
        // would leave no last element to set below.
        if (count < 2) throw py::value_error("count must be at least 2, not " + std::to_string(count));
        // Multiplies before dividing and computes each place from i, so rounding errors do not add
        // up along the beam: length 10 with count 5 gives 0, 2.5, 5, 7.5 and 10.
        for (py::ssize_t i = 0; i < count; ++i) places.push_back(length * static_cast<double>(i) / static_cast<double>(count - 1));
        // Rounding in the product and the quotient can leave the last place a hair off the length;
        // one beyond the end would be sampled as outside the beam and give NaN.
        places.back() = length;
        return places;
    }
    if (!py::isinstance<py::iterable>(x)) throw py::type_error("x must be an iterable of numbers");
    // Reads the iterable once, so a generator works too. Places keep the order given, and are
    // neither sorted nor checked against the length here.
    for (const py::handle item : x) places.push_back(NumberArgument(item, "every place of x"));
    return places;
}

// Hands the values out as a numpy array when numpy can be imported and as a plain list otherwise,
// so numpy stays an optional dependency of the module.
py::object Numbers(const std::vector<double>& values)
{
    try {
        // Tried before any array type is touched, because pybind11's array_t itself needs numpy
        // and would raise when it is not there. The import error is caught and ends in the list
        // below.
        py::module_::import("numpy");
    } catch (const py::error_already_set&) {
        py::list list;
        for (double v : values) list.append(v);
        return list;
    }
    py::array_t<double> array(static_cast<py::ssize_t>(values.size()));
    // The array was allocated with values.size() elements, so the copy fills it exactly; Python
    // then owns the array and the vector can go.
    std::copy(values.begin(), values.end(), array.mutable_data());
    return array;
}

// The analysis error of a result set that could not be found, in the words Beam.analyse uses.
void ThrowUnlessAnalysedAs(AnalysisStatus status, const AnalysisResult& structure)
{
    if (status == AnalysisStatus::Analysed) return;
    // When the beam's own analysis failed with the same status, its result carries the details for
    // the message, so ThrowUnlessAnalysed does the reporting. The lines below handle a status that
    // arose only in the chosen result set.
    if (structure.Status() == status) ThrowUnlessAnalysed(structure);
    const std::string prefix = "the beam cannot be analysed: ";
    if (status == AnalysisStatus::LoadNotFinite) throw AnalysisFailure(prefix + kLoadNotFiniteNotice, "load_not_finite");
    // The last way out: a status other than Analysed and LoadNotFinite that the beam's own
    // analysis does not share is reported as too_large.
    throw AnalysisFailure(prefix + kBeamTooLargeNotice, "too_large");
}

}  // namespace

// Works in two halves. The block without the GIL reads the document under the beam's lock and
// leaves exactly one of refusal, result and bounds set; the code after it, with the GIL back,
// turns that one into an exception or a Python object.
py::object AnalyseResultSet(PythonBeam& beam, const std::optional<std::string>& caseName,
                            const std::optional<std::string>& combination, const std::optional<std::string>& envelope)
{
    // Counts the options that were passed, not those with text: an empty name counts as given and
    // goes on to the lookup.
    const int given = (caseName ? 1 : 0) + (combination ? 1 : 0) + (envelope ? 1 : 0);
    if (given > 1) throw py::value_error("give at most one of case, combination and envelope");
    std::optional<LimitState> state;
    // The word is parsed before the lock is taken, so a wrong state raises ValueError without
    // waiting for another thread's analysis.
    if (envelope) state = StateArgument(*envelope);
    std::shared_ptr<AnalysisResult> result;
    std::shared_ptr<PythonEnvelope> bounds;
    std::string refusal;
    AnalysisStatus status = AnalysisStatus::Analysed;
    std::unique_ptr<AnalysisResult> structure;
    {
        // The order of these two guards matters. The GIL is given up before waiting for the lock,
        // and since guards end in reverse, the lock is released before the GIL is taken back.
        // Otherwise this thread could hold the lock while waiting for the GIL, and another, inside
        // a getter such as cases, hold the GIL while waiting for the lock. No Python object may be
        // touched in this block.
        py::gil_scoped_release release;
        Lock lock(beam.lock);
        const Document& doc = beam.document;
        if (given == 0) {
            // The new AnalysisResult belongs to the shared pointer, not to the document, so Python
            // can keep it after the lock is released and the beam has changed.
            result = std::make_shared<AnalysisResult>(doc.Analysis());
        } else if (caseName) {
            const long index = CaseIndexOfName(doc.Cases(), *caseName);
            if (index < 0) {
                refusal = "the beam has no load case named \"" + *caseName + "\"";
            } else {
                // When HasOnlyFirstCase holds, the beam's own analysis serves as the result of
                // case 0, and the per-case analysis is not asked for.
                result = std::make_shared<AnalysisResult>(index == 0 && doc.HasOnlyFirstCase()
                                                              ? doc.Analysis()
                                                              : doc.CaseResults().CaseResult(static_cast<std::size_t>(index)));
            }
        } else {
            // This reference, and found below, point into results held by the document and are
            // good only under the lock; whatever leaves the block is therefore copied out of them.
            const CaseAnalysis& analysis = doc.CaseResults();
            const Envelope* found = nullptr;
            std::string title;
            if (combination) {
                const long index = CombinationIndexOfName(doc.Combinations(), *combination);
                if (index < 0) {
                    refusal = "the beam has no combination named \"" + *combination + "\"";
                } else if (analysis.IsEnvelope(static_cast<std::size_t>(index))) {
                    // A combination can give two kinds of answer: an envelope when IsEnvelope says
                    // so, else a single result. Python thus receives an Envelope or a Result
                    // depending on the combination.
                    found = &analysis.CombinationEnvelope(static_cast<std::size_t>(index));
                    title = "combination " + *combination;
                } else {
                    result = std::make_shared<AnalysisResult>(analysis.CombinationResult(static_cast<std::size_t>(index)));
                }
            } else if (!analysis.HasState(*state)) {
                refusal = "the beam has no " + std::string(StateName(*state)) + " combination to envelope";
            } else {
                found = &analysis.StateEnvelope(*state);
                title = "envelope " + std::string(StateName(*state));
            }
            if (found != nullptr) {
                bounds = std::make_shared<PythonEnvelope>();
                bounds->envelope = *found;
                // Copied under the same lock as the envelope, so that the governing indexes and
                // the names come from the same state of the document.
                for (const Combination& c : doc.Combinations()) bounds->names.push_back(c.name);
                bounds->length = doc.BeamLength();
                bounds->title = title;
                status = found->Status();
                // Needed only for the wording of an error: ThrowUnlessAnalysedAs compares its
                // status with that of the envelope. It is set together with bounds, so the
                // dereference after the block never meets a null pointer.
                structure = std::make_unique<AnalysisResult>(doc.Analysis());
            }
        }
    }
    // Tested first, because a refusal leaves both result and bounds null.
    if (!refusal.empty()) throw py::value_error(refusal);
    if (result) {
        ThrowUnlessAnalysed(*result);
        return py::cast(result);
    }
    // The envelope's own status decides, not that of the beam's analysis: factors can make a
    // combination fail where the plain beam does not.
    ThrowUnlessAnalysedAs(status, *structure);
    return py::cast(bounds);
}

void BindCaseTypes(py::module_& module)
{
    py::class_<PythonStretch>(module, "StretchCheck",
                              "The deflection check of one span (between two neighbouring supports) or overhang\n"
                              "(beyond the outermost support): where it lies (m), its largest deflection (m,\n"
                              "positive downward, from the chord or from the support) and where, L/delta, the limit\n"
                              "n of L/n that applies and whether it is met (L/delta >= n).")
        .def_property_readonly("kind", [](const PythonStretch& s) { return s.check.kind == StretchKind::Span ? "span" : "overhang"; },
                               "'span' or 'overhang'.")
        .def_property_readonly("start", [](const PythonStretch& s) { return s.check.start; })
        .def_property_readonly("end", [](const PythonStretch& s) { return s.check.end; })
        .def_property_readonly("length", [](const PythonStretch& s) { return s.check.length; }, "The L of L/delta, m.")
        .def_property_readonly("deflection", [](const PythonStretch& s) { return s.check.deflection; })
        .def_property_readonly("at", [](const PythonStretch& s) { return s.check.at; })
        .def_property_readonly("ratio", [](const PythonStretch& s) { return s.check.ratio; }, "L/|delta|; inf for no deflection.")
        .def_property_readonly("limit", [](const PythonStretch& s) { return s.check.limit; })
        .def_property_readonly("met", [](const PythonStretch& s) { return s.check.met; })
        .def_readonly("governed_by", &PythonStretch::governedBy, "The combination that gives it, or None for a case.")
        .def("__repr__", [](const PythonStretch& s) {
            // The governing name goes through Python's repr, so it prints quoted, or as None
            // without quotes for a case.
            return std::string("StretchCheck(kind='") + (s.check.kind == StretchKind::Span ? "span" : "overhang") +
                   "', start=" + Repr(s.check.start) + ", end=" + Repr(s.check.end) + ", deflection=" + Repr(s.check.deflection) +
                   ", at=" + Repr(s.check.at) + ", ratio=" + Repr(s.check.ratio) + ", limit=" + Repr(s.check.limit) +
                   ", met=" + (s.check.met ? "True" : "False") + ", governed_by=" + py::cast<std::string>(py::repr(s.governedBy)) + ")";
        });

    py::class_<PythonCase>(module, "LoadCase",
                           "A load case of a beam (a copy): its name, its action ('permanent' or 'variable') and\n"
                           "whether it is patterned (a variable case applied span by span where it does the most\n"
                           "harm).")
        .def(py::init([](const std::string& name, const std::string& action, bool pattern) {
                 // Called only for its check; the enum is dropped and the word itself is stored.
                 // Whether pattern suits the action is not tested here: that rule belongs to the
                 // document and is applied by add_case and edit_case.
                 ActionArgument(action);
                 return PythonCase{name, action, pattern};
             }),
             py::arg("name"), py::arg("action") = "permanent", py::arg("pattern") = false)
        .def_readonly("name", &PythonCase::name)
        .def_readonly("action", &PythonCase::action)
        .def_readonly("pattern", &PythonCase::pattern)
        .def("__eq__", [](const PythonCase& a, const PythonCase& b) {
            // Compares the same three fields that __hash__ below puts into its tuple. The two must
            // change together, or equal cases could land in different places of a set or dict.
            return a.name == b.name && a.action == b.action && a.pattern == b.pattern;
        })
        .def("__hash__", [](const PythonCase& c) { return py::hash(py::make_tuple(c.name, c.action, c.pattern)); })
        .def("__repr__", [](const PythonCase& c) {
            return "LoadCase(name=" + Quoted(c.name) + ", action=" + Quoted(c.action) + ", pattern=" + (c.pattern ? "True" : "False") +
                   ")";
        });

    py::class_<PythonCombination>(module, "Combination",
                                  "A combination of a beam (a copy): its name, its limit state ('ULS' or 'SLS') and\n"
                                  "the factor of each case it includes, by case name (factors, a dict; a case left out\n"
                                  "has factor 0).")
        .def_readonly("name", &PythonCombination::name)
        .def_readonly("state", &PythonCombination::state)
        .def_property_readonly(
            "factors",
            [](const PythonCombination& c) {
                // Built anew on each access, so changing the returned dict does not change the
                // combination.
                py::dict dict;
                for (const auto& [name, factor] : c.factors) dict[py::str(name)] = factor;
                return dict;
            },
            "The factors by case name, in the beam's order of cases.")
        .def("__eq__", [](const PythonCombination& a, const PythonCombination& b) {
            // Compares the pairs in order and the factors exactly. Two combinations with equal
            // factors from beams that list G and Q in opposite orders are therefore not equal.
            return a.name == b.name && a.state == b.state && a.factors == b.factors;
        })
        .def("__hash__", [](const PythonCombination& c) {
            py::list factors;
            for (const auto& [name, factor] : c.factors) factors.append(py::make_tuple(name, factor));
            // A Python list cannot be hashed, so the pairs are turned into a tuple first. The
            // order of the pairs enters the hash, in line with the equality above.
            return py::hash(py::make_tuple(c.name, c.state, py::tuple(factors)));
        })
        .def("__repr__", [](const PythonCombination& c) {
            std::string text = "Combination(name=" + Quoted(c.name) + ", state=" + Quoted(c.state) + ", factors={";
            for (std::size_t i = 0; i < c.factors.size(); ++i) {
                // Puts the separator before each entry but the first, so an empty combination
                // prints factors={} and two entries print as {'G': 1.35, 'Q': 1.5}.
                text += (i ? ", " : "") + Quoted(c.factors[i].first) + ": " + Repr(c.factors[i].second);
            }
            return text + "})";
        });

    // Local to this function, as are the two structs below, so the envelope methods that create
    // them have to be bound here as well. It is filled by position: the two numbers first, then
    // the two names.
    struct Range {
        double min;
        double max;
        py::object minBy;
        py::object maxBy;
    };
    py::class_<Range>(module, "Range",
                      "The smallest and the largest value of something, each with the name of the combination\n"
                      "that governs it (min_by, max_by).")
        .def_readonly("min", &Range::min)
        .def_readonly("max", &Range::max)
        .def_readonly("min_by", &Range::minBy)
        .def_readonly("max_by", &Range::maxBy)
        .def("__repr__", [](const Range& r) {
            return "Range(min=" + Repr(r.min) + ", max=" + Repr(r.max) + ", min_by=" + py::cast<std::string>(py::repr(r.minBy)) +
                   ", max_by=" + py::cast<std::string>(py::repr(r.maxBy)) + ")";
        });

    // Unlike Range, this lists place and name directly after each value, so an initialiser must
    // follow min, minAt, minBy, max, maxAt, maxBy. The names are already looked up, so the object
    // does not depend on the envelope it came from.
    struct GovernedExtremes {
        double min;
        double minAt;
        py::object minBy;
        double max;
        double maxAt;
        py::object maxBy;
    };
    py::class_<GovernedExtremes>(module, "EnvelopeExtremes",
                                 "The smallest value of an envelope's lower curve and the largest of its upper curve,\n"
                                 "each with its leftmost place (m) and the combination that governs it.")
        .def_readonly("min", &GovernedExtremes::min)
        .def_readonly("min_at", &GovernedExtremes::minAt)
        .def_readonly("min_by", &GovernedExtremes::minBy)
        .def_readonly("max", &GovernedExtremes::max)
        .def_readonly("max_at", &GovernedExtremes::maxAt)
        .def_readonly("max_by", &GovernedExtremes::maxBy)
        .def("__repr__", [](const GovernedExtremes& e) {
            return "EnvelopeExtremes(min=" + Repr(e.min) + ", min_at=" + Repr(e.minAt) +
                   ", min_by=" + py::cast<std::string>(py::repr(e.minBy)) + ", max=" + Repr(e.max) + ", max_at=" + Repr(e.maxAt) +
                   ", max_by=" + py::cast<std::string>(py::repr(e.maxBy)) + ")";
        });

    struct ReactionBounds {
        double position;
        std::string kind;
        // Held by value, so a ReactionRange is complete without its envelope. Python gets a
        // reference to this member, and pybind11 keeps the ReactionRange alive as long as that
        // Range is in use.
        Range force;
        Range moment;
    };
    py::class_<ReactionBounds>(module, "ReactionRange",
                               "What a support carries at least and at most over an envelope: force (kN, positive\n"
                               "upward) and moment (kNm), each a Range with the governing combinations.")
        .def_readonly("position", &ReactionBounds::position)
        .def_readonly("kind", &ReactionBounds::kind)
        .def_readonly("force", &ReactionBounds::force)
        .def_readonly("moment", &ReactionBounds::moment)
        .def("__repr__", [](const ReactionBounds& r) {
            // The inner cast turns each Range into its Python object so that its own __repr__
            // writes the nested part; this works because Range is registered above.
            return "ReactionRange(position=" + Repr(r.position) + ", kind='" + r.kind + "', force=" +
                   py::cast<std::string>(py::repr(py::cast(r.force))) + ", moment=" + py::cast<std::string>(py::repr(py::cast(r.moment))) +
                   ")";
        });

    // The shared_ptr holder has to match the shared_ptr that AnalyseResultSet passes to py::cast.
    // The methods take no lock, since the envelope is a copy that is only read and never refers
    // back to the beam.
    py::class_<PythonEnvelope, std::shared_ptr<PythonEnvelope>>(
        module, "Envelope",
        "The envelope of a limit state's combinations, or of a combination with a patterned case,\n"
        "as it was when Beam.analyse() gave it: at every place the smallest and the largest value\n"
        "of each curve ('shear', 'moment', 'displacement', 'slope') and of each support's force\n"
        "and moment, each with the name of the combination that governs it. Places in m.")
        .def_property_readonly("length", [](const PythonEnvelope& e) { return e.length; }, "The beam's length, m.")
        .def_property_readonly(
            "combinations", [](const PythonEnvelope& e) { return e.names; },
            "The names of the beam's combinations, in order; the governing names are among them.")
        .def_property_readonly(
            "reactions",
            [](const PythonEnvelope& e) {
                py::list list;
                for (const ReactionRange& r : e.envelope.Reactions()) {
                    // Here the governing indexes become names, for force and moment separately,
                    // since different combinations may govern the two at the same support.
                    list.append(ReactionBounds{r.position, KindName(r.kind),
                                               Range{r.force.min, r.force.max, e.Name(r.force.minBy), e.Name(r.force.maxBy)},
                                               Range{r.moment.min, r.moment.max, e.Name(r.moment.minBy), e.Name(r.moment.maxBy)}});
                }
                return list;
            },
            "The supports left to right with the range of what they carry (list of ReactionRange).")
        .def(
            "extremes",
            [](const PythonEnvelope& e, const std::string& curve) {
                const EnvelopeExtremum x = e.envelope.Extremes(QuantityNamed(curve));
                // The smallest and the largest value are looked up separately, so they may lie at
                // different places and be governed by different combinations.
                return GovernedExtremes{x.min, x.minAt, e.Name(x.minBy), x.max, x.maxAt, e.Name(x.maxBy)};
            },
            py::arg("curve"), "The smallest and the largest value of the curve with places and governing names.")
        .def(
            "sample",
            [](const PythonEnvelope& e, const std::string& curve, double x) -> py::object {
                // An empty optional stands for a place outside the beam and becomes None; samples
                // turns the same case into NaN, because its arrays hold numbers only.
                const auto range = e.envelope.SampleAt(QuantityNamed(curve), x);
                if (!range) return py::none();
                return py::cast(Range{range->min, range->max, e.Name(range->minBy), e.Name(range->maxBy)});
            },
            py::arg("curve"), py::arg("x"),
            "Both bounds at x as one number each (at a jump the piece that starts there) with the\n"
            "governing names, as `stavon-cli analyse --at` gives them (Range); None outside the beam.")
        .def(
            "samples",
            [](const PythonEnvelope& e, const std::string& curve, const py::object& x, py::ssize_t count) {
                // Looked up once and before the places are read, so an unknown curve raises
                // without using up an iterator passed as x.
                const EnvelopeQuantity q = QuantityNamed(curve);
                const std::vector<double> places = Places(e.length, x, count);
                std::vector<double> mins(places.size());
                std::vector<double> maxs(places.size());
                for (std::size_t i = 0; i < places.size(); ++i) {
                    const auto range = e.envelope.SampleAt(q, places[i]);
                    // A place outside the beam keeps its slot as NaN, so both outputs stay as long
                    // as the places and match them index by index: x = [-1, 5] on a beam of 10 m
                    // gives NaN and then the value at 5.
                    mins[i] = range ? range->min : std::numeric_limits<double>::quiet_NaN();
                    maxs[i] = range ? range->max : std::numeric_limits<double>::quiet_NaN();
                }
                return py::make_tuple(Numbers(mins), Numbers(maxs));
            },
            py::arg("curve"), py::arg("x") = py::none(), py::kw_only(), py::arg("count") = 101,
            "(smallest, largest): the bounds at the places x (an iterable of m), or at count evenly\n"
            "spaced places from 0 to the length; numpy arrays when numpy is installed, else lists;\n"
            "NaN outside the beam.")
        .def(
            "pieces",
            [](const PythonEnvelope& e, const std::string& curve, const std::string& bound) {
                py::list list;
                // Each piece is converted by pybind11, so CVerlaufsstueck must be registered with
                // the module before this is called; bindings.h assigns Piece to BindResult.
                for (const CVerlaufsstueck& piece : Bound(e, curve, bound).pieces) list.append(piece);
                return list;
            },
            py::arg("curve"), py::arg("bound"),
            "The polynomial pieces of the curve's smallest (bound='min') or largest ('max') values,\n"
            "left to right (list of Piece).")
        .def(
            "governing",
            [](const PythonEnvelope& e, const std::string& curve, const std::string& bound) {
                py::list list;
                // Reads the indexes that lie parallel to the pieces, so entry i names the
                // combination behind entry i of pieces for the same curve and bound. Neighbouring
                // entries may repeat a name.
                for (int by : Bound(e, curve, bound).by) list.append(e.Name(by));
                return list;
            },
            py::arg("curve"), py::arg("bound"), "The name of the combination that governs each of pieces(curve, bound).")
        .def("__repr__", [](const PythonEnvelope& e) {
            return "<stavon.Envelope (" + e.title + ") of a beam of " + Repr(e.length) + " m: " +
                   std::to_string(e.envelope.Reactions().size()) + " reactions>";
        });
}

namespace {

// The check of the result set asked for, as AnalyseResultSet chooses it; AnalysisError for a
// beam that cannot stand.
DeflectionCheck CheckResultSet(PythonBeam& beam, const std::optional<std::string>& caseName,
                               const std::optional<std::string>& combination, const std::optional<std::string>& envelope,
                               const DeflectionLimits& limits, std::vector<std::string>* names)
{
    // The same exclusion as in AnalyseResultSet, made again because this function does not go
    // through that one; a change to how a result set is chosen has to be made in both.
    const int given = (caseName ? 1 : 0) + (combination ? 1 : 0) + (envelope ? 1 : 0);
    if (given > 1) throw py::value_error("give at most one of case, combination and envelope");
    for (double limit : {limits.span, limits.overhang}) {
        // Written as a negation so that NaN is refused along with 0, negative numbers and
        // infinities. It runs before the lock, so a bad limit costs no analysis.
        if (!(std::isfinite(limit) && limit > 0.0)) throw py::value_error("a limit must be a number greater than 0, as 300 for L/300");
    }
    std::optional<LimitState> state;
    if (envelope) state = StateArgument(*envelope);
    DeflectionCheck check;
    std::string refusal;
    std::unique_ptr<AnalysisResult> structure;
    {
        // The same order as in AnalyseResultSet and for the same reason: the GIL goes before the
        // lock is awaited and comes back after it is released. Hence names and refusal are plain
        // strings here.
        py::gil_scoped_release release;
        Lock lock(beam.lock);
        const Document& doc = beam.document;
        // Collected under the same lock as the check, so that governedBy, an index into this list,
        // still fits when the caller looks up the name.
        for (const Combination& c : doc.Combinations()) names->push_back(c.name);
        ResultChoice choice;
        if (caseName) {
            const long index = CaseIndexOfName(doc.Cases(), *caseName);
            if (index < 0) refusal = "the beam has no load case named \"" + *caseName + "\"";
            // For an unknown name the index is -1; raising it to 0 keeps the cast in range. The
            // choice is then not used, because refusal stops the check below.
            choice = {ResultChoice::Kind::Case, static_cast<std::size_t>(std::max(index, 0L))};
        } else if (combination) {
            const long index = CombinationIndexOfName(doc.Combinations(), *combination);
            if (index < 0) refusal = "the beam has no combination named \"" + *combination + "\"";
            choice = {ResultChoice::Kind::Combination, static_cast<std::size_t>(std::max(index, 0L))};
        } else if (state) {
            choice = {ResultChoice::Kind::Envelope, 0, *state};
            if (!doc.CaseResults().HasState(*state)) {
                refusal = "the beam has no " + std::string(StateName(*state)) + " combination to envelope";
            }
        }
        if (refusal.empty()) {
            // With no option given and HasOnlyFirstCase true, the beam's own analysis is checked
            // directly. Otherwise the check works on the case results, with choice as
            // default-constructed when nothing was named.
            check = given == 0 && doc.HasOnlyFirstCase() ? CheckDeflection(doc.Analysis(), limits)
                                                         : CheckDeflection(doc.CaseResults(), choice, limits);
            structure = std::make_unique<AnalysisResult>(doc.Analysis());
        }
    }
    // Must come before the status test: after a refusal structure is still null and check holds no
    // result.
    if (!refusal.empty()) throw py::value_error(refusal);
    ThrowUnlessAnalysedAs(check.status, *structure);
    return check;
}

}  // namespace

// Methods that read or change the document hold b.lock throughout, and deflection_check takes it
// inside CheckResultSet. The lock is a plain std::mutex, which the same thread must not take
// twice, so a method holding it must not call CheckResultSet or AnalyseResultSet.
void BindBeamCases(py::class_<PythonBeam>& beam)
{
    beam.def_property_readonly(
            "cases",
            [](PythonBeam& b) {
                Lock lock(b.lock);
                std::vector<PythonCase> list;
                for (const LoadCase& c : b.document.Cases()) list.push_back(CaseOf(c));
                // Leaves as a vector of copies that pybind11 turns into a new list; editing that
                // list does not edit the beam.
                return list;
            },
            "The load cases in order (copies, list of LoadCase); a new beam has the one permanent case\n"
            "'Case 1'.")
        .def(
            "add_case",
            [](PythonBeam& b, const std::string& name, const std::string& action, bool pattern) {
                const LoadCase values{0, name, ActionArgument(action), pattern};
                Lock lock(b.lock);
                // Passes -1 because the new case has no place in the list yet; edit_case passes
                // the index of the case it changes.
                Refuse(b.document.CaseReason(values, -1));
                b.document.AddCase(values);
                // The appended case is the last, and the lock is still held, so no other thread
                // can have added one in between.
                return b.document.Cases().size() - 1;
            },
            py::arg("name"), py::arg("action") = "permanent", py::arg("pattern") = false,
            "Appends a load case and returns its index. ValueError with the program's reason for an\n"
            "empty or taken name or a patterned permanent case.")
        .def(
            "edit_case",
            [](PythonBeam& b, const py::object& which, const std::optional<std::string>& name,
               const std::optional<std::string>& action, std::optional<bool> pattern) {
                Lock lock(b.lock);
                const std::size_t index = CaseIndex(b.document, which);
                // A copy, so that options left at None keep their old values and the id stays the
                // same. Factors are stored by that id, which is why a rename does not lose them.
                LoadCase values = b.document.Cases()[index];
                if (name) values.name = *name;
                if (action) values.action = ActionArgument(*action);
                if (pattern) values.pattern = *pattern;
                // Nothing changed, so no command is given to the document: renaming a case to the
                // name it already has is a silent success.
                if (values == b.document.Cases()[index]) return;
                Refuse(b.document.CaseReason(values, static_cast<long>(index)));
                b.document.EditCase(index, values);
            },
            py::arg("case"), py::kw_only(), py::arg("name") = py::none(), py::arg("action") = py::none(),
            py::arg("pattern") = py::none(),
            "Renames the case (by name or index), or changes its action or pattern; its loads and\n"
            "factors stay. ValueError with the program's reason when refused.")
        .def(
            "remove_case",
            [](PythonBeam& b, const py::object& which) {
                Lock lock(b.lock);
                const std::size_t index = CaseIndex(b.document, which);
                // RemoveCase reports false when it will not remove the case, which is turned into
                // ValueError. CaseIdArgument relies on the list never being empty.
                if (!b.document.RemoveCase(index)) throw py::value_error("A beam keeps at least one load case.");
            },
            py::arg("case"), "Removes the case with its loads and its factors in the combinations; the last case stays.")
        .def(
            "move_case",
            [](PythonBeam& b, const py::object& which, py::ssize_t to) {
                Lock lock(b.lock);
                const std::size_t from = CaseIndex(b.document, which);
                // Sent through CaseIndex to get the same range rule and the same IndexError as for
                // a case; a target of -1 therefore means the last place, index 2 in a beam with 3
                // cases.
                const std::size_t target = CaseIndex(b.document, py::int_(to));
                if (from != target) b.document.MoveCase(from, target);
            },
            py::arg("case"), py::arg("to"), "Moves the case to the place to in the list of cases.")
        .def_property_readonly(
            "combinations",
            [](PythonBeam& b) {
                Lock lock(b.lock);
                std::vector<PythonCombination> list;
                for (const Combination& c : b.document.Combinations()) list.push_back(CombinationOf(b.document, c));
                return list;
            },
            "The combinations in order (copies, list of Combination).")
        .def(
            "add_combination",
            [](PythonBeam& b, const std::string& name, const py::dict& factors, const std::string& state) {
                Lock lock(b.lock);
                // Runs under the lock because it looks up the cases by name; the ids it stores
                // must still belong to the document when AddCombination follows.
                const Combination c = CombinationArgument(b.document, name, state, factors);
                Refuse(b.document.CombinationReason(c, -1));
                b.document.AddCombination(c);
                return b.document.Combinations().size() - 1;
            },
            py::arg("name"), py::arg("factors"), py::arg("state") = "ULS",
            "Appends a combination with the factors by case name ({'G': 1.35, 'Q': 1.5}) and returns\n"
            "its index. ValueError with the program's reason for an empty or taken name, a factor that\n"
            "is not finite or a case the beam has not.")
        .def(
            "edit_combination",
            [](PythonBeam& b, const py::object& which, const std::optional<std::string>& name, const py::object& factors,
               const std::optional<std::string>& state) {
                Lock lock(b.lock);
                const std::size_t index = CombinationIndex(b.document, which);
                const Combination& old = b.document.Combinations()[index];
                // A given dict replaces the whole set of factors instead of merging: with G 1.35
                // and Q 1.5 stored, passing {'G': 1.0} leaves G alone. Name and state come from
                // the old combination first and are overwritten below if given.
                Combination c = factors.is_none() ? old : CombinationArgument(b.document, old.name, StateName(old.state), factors);
                if (name) c.name = *name;
                if (state) c.state = StateArgument(*state);
                // As in edit_case, an edit that changes nothing returns before the rule check and
                // gives the document no command.
                if (c == old) return;
                Refuse(b.document.CombinationReason(c, static_cast<long>(index)));
                b.document.EditCombination(index, c);
            },
            py::arg("combination"), py::kw_only(), py::arg("name") = py::none(), py::arg("factors") = py::none(),
            py::arg("state") = py::none(),
            "Renames the combination (by name or index), or sets its state or all its factors.")
        .def(
            "remove_combination",
            [](PythonBeam& b, const py::object& which) {
                Lock lock(b.lock);
                b.document.RemoveCombination(CombinationIndex(b.document, which));
            },
            py::arg("combination"), "Removes the combination.")
        .def(
            "case_of",
            [](PythonBeam& b, py::ssize_t index) -> py::object {
                Lock lock(b.lock);
                // EntryIndex raises IndexError for a place outside the list; a negative result
                // from the document then means that the object there belongs to no case.
                const long c = b.document.CaseIndexOfObject(EntryIndex(b.document, index));
                if (c < 0) return py::none();
                return py::str(b.document.Cases()[static_cast<std::size_t>(c)].name);
            },
            py::arg("index"), "The name of the case of the load at index; None for a support or a hinge.")
        .def(
            "set_case",
            [](PythonBeam& b, py::ssize_t index, const py::object& which) {
                Lock lock(b.lock);
                const std::size_t entry = EntryIndex(b.document, index);
                // Borrowed from the document, which goes on owning the object; the pointer is used
                // only while the lock is held.
                const ObjectCast* object = b.document.Objects()[entry].get();
                // Tested before the case is looked up, so a support or a hinge gives this message
                // even when the case name is wrong too.
                if (b.document.CaseIndexOfObject(entry) < 0) throw py::value_error("Only a load belongs to a load case.");
                // The document takes the case's id here, not its position, so the index found by
                // CaseIndex is translated first.
                b.document.SetObjectCase(object, b.document.Cases()[CaseIndex(b.document, which)].id);
            },
            py::arg("index"), py::arg("case"), "Puts the load at index into the case (by name or index).")
        .def(
            "deflection_check",
            [](PythonBeam& b, const std::optional<std::string>& loadCase, const std::optional<std::string>& combination,
               const std::optional<std::string>& envelope, double span, double overhang) {
                std::vector<std::string> names;
                const DeflectionCheck check = CheckResultSet(b, loadCase, combination, envelope, {span, overhang}, &names);
                py::list list;
                for (const StretchDeflection& s : check.stretches) {
                    py::object by = py::none();
                    // Negative when no combination governs, as for a case, which leaves None; the
                    // upper test keeps the lookup inside the names collected with the check.
                    if (s.governedBy >= 0 && static_cast<std::size_t>(s.governedBy) < names.size()) {
                        by = py::str(names[static_cast<std::size_t>(s.governedBy)]);
                    }
                    list.append(PythonStretch{s, std::move(by)});
                }
                return list;
            },
            py::kw_only(), py::arg("case") = py::none(), py::arg("combination") = py::none(),
            py::arg("envelope") = py::none(), py::arg("span") = DeflectionLimits{}.span,
            py::arg("overhang") = DeflectionLimits{}.overhang,
            "The deflection check of each span and overhang, left to right (list of StretchCheck), of\n"
            "the result set chosen as analyse() chooses it: the largest deflection from the chord\n"
            "through the displaced supports of a span (from the support of an overhang), exact from the\n"
            "pieces, and L/delta against L/span or L/overhang. For an envelope each stretch is judged\n"
            "by the combination that deflects it most (governed_by). AnalysisError for a beam that\n"
            "cannot be analysed; ValueError for an unknown name or a limit not greater than 0.");
}

// The id of the case named for a new load: the first case when none is named.
int CaseIdArgument(const Document& document, const py::object& which)
{
    // front() needs at least one case, which remove_case preserves by refusing to remove the last.
    if (which.is_none()) return document.Cases().front().id;
    // Returns the id, not the index. This function takes no lock itself, so the document must not
    // change between this lookup and the use of the id. An unknown name, a bad index or another
    // type raises as in CaseIndex.
    return document.Cases()[CaseIndex(document, which)].id;
}

}  // namespace stavon
