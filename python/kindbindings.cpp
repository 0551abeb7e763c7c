// The nine kinds of beam object as Python classes, generated from the kinds' own
// descriptions: their names, their fields in file order, their units. Nothing here knows a
// kind by name except the one list of C++ classes at the end.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/pybind11.h>

#include "document/beamedits.h"
#include "document/fixedsupport.h"
#include "document/hinge.h"
#include "document/hingedsupport.h"
#include "document/kinddescription.h"
#include "document/lineardistributedload.h"
#include "document/objectcast.h"
#include "document/pointload.h"
#include "document/pointmoment.h"
#include "document/rollersupport.h"
#include "document/springsupport.h"
#include "document/varyingdistributedload.h"
#include "python/bindings.h"

namespace py = pybind11;

namespace stavon {

namespace {

// Texts made at import that the interpreter keeps pointers to (docstrings) live as long as
// the module.
const char* Keep(std::string text)
{
    // A deque does not move its elements when it grows at the end, so every pointer handed out
    // earlier stays valid. In a vector, growth would move the strings, and a short text stored
    // inside its string object would leave a dangling pointer. Nothing is ever removed.
    static std::deque<std::string> texts;
    return texts.emplace_back(std::move(text)).c_str();
}

// What a number stands for, for the docstrings.
const char* QuantityWords(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Position: return "m from the left end of the beam";
    case Quantity::Length: return "m along the beam";
    case Quantity::Force: return "kN, positive downward";
    case Quantity::Moment: return "kNm, positive: the bending moment jumps up by it from left to right";
    case Quantity::DistributedLoad: return "kN/m, positive downward";
    case Quantity::Stiffness: return "kN/m";
    case Quantity::RotationalStiffness: return "kNm/rad";
    case Quantity::Elasticity: return "kN/m^2";
    case Quantity::Inertia: return "m^4";
    case Quantity::Area: return "m^2";
    case Quantity::Displacement: return "m, positive downward";
    case Quantity::Slope: return "rad";
    }
    // Reached for a value outside the cases above; the docstring then simply has no unit words.
    return "";
}

const char* RoleWords(KindDescription::Role role)
{
    switch (role) {
    case KindDescription::Role::Support: return "a support";
    case KindDescription::Role::Load: return "a load";
    case KindDescription::Role::Hinge: return "a hinge";
    }
    return "";
}

// One pass over the fields builds two texts: call becomes the signature on the first line and
// fields the indented list at the end. For a kind with the keys position and value, the first line
// reads "PointLoad(position: float, value: float)".
std::string ClassDoc(const KindDescription& kind)
{
    std::string call = std::string(kind.ClassName()) + "(";
    std::string fields;
    for (std::size_t i = 0; i < kind.fields.size(); ++i) {
        const FieldDescription& field = kind.fields[i];
        call += std::string(i ? ", " : "") + field.key + ": float";
        fields += std::string("    ") + field.key + ": the " + field.words + ", " + QuantityWords(field.quantity) + "\n";
    }
    return call + ")\n\n" + kind.title + ", " + RoleWords(kind.role) +
           " on the beam. A value that does not change once made:\n"
           "Beam.move and Beam.replace put a new one in its place. Fields, in the model's units:\n" + fields;
}

// The fields given as keyword or positional arguments, in field order.
template <class T, std::size_t... I>
void DefineInit(py::class_<T, ObjectCast>& type, std::index_sequence<I...>)
{
    const KindDescription& kind = T::kDescription;
    // The decltype turns each index into one parameter of type double, so the indices 0 and 1 give
    // a lambda taking two doubles. The number of parameters is thus fixed at compile time, as
    // pybind11 needs it to be.
    type.def(py::init([](decltype((void)I, double())... values) {
                 const std::array<double, sizeof...(I)> numbers{values...};
                 std::unique_ptr<ObjectCast> made = T::kDescription.make(std::span<const double>(numbers));
                 // The cast is unchecked: it relies on the make function in T's description
                 // building a T and no other class. release() passes the ownership on, so the
                 // object is neither freed twice nor leaked.
                 return std::unique_ptr<T>(static_cast<T*>(made.release()));
             }),
             py::arg(kind.fields[I].key)...,
             Keep(std::string("A new ") + kind.title + " with these numbers (model units)."));
}

template <class T>
void DefineInitForFields(py::class_<T, ObjectCast>& type)
{
    // The number of fields is read at run time, but an index sequence needs it at compile time;
    // the switch bridges the two. All five variants are compiled for every kind and the one that
    // fits is run. A kind with six fields needs a further case here.
    switch (T::kDescription.fields.size()) {
    case 1: DefineInit(type, std::make_index_sequence<1>{}); return;
    case 2: DefineInit(type, std::make_index_sequence<2>{}); return;
    case 3: DefineInit(type, std::make_index_sequence<3>{}); return;
    case 4: DefineInit(type, std::make_index_sequence<4>{}); return;
    case 5: DefineInit(type, std::make_index_sequence<5>{}); return;
    }
    // This runs while the module is being imported, so a kind with no fields or more than five
    // stops the import instead of yielding a class that cannot be constructed.
    throw std::logic_error(std::string("stavon: no constructor for a kind of ") +
                           std::to_string(T::kDescription.fields.size()) + " fields");
}

template <class T>
void BindKind(py::module_& module)
{
    const KindDescription& kind = T::kDescription;
    // ObjectCast has to be registered with pybind11 before this line runs, because a class whose
    // base is unknown is refused. BindKinds therefore defines BeamObject first.
    py::class_<T, ObjectCast> type(module, kind.ClassName(), Keep(ClassDoc(kind)));
    DefineInitForFields(type);
    py::tuple keys(kind.fields.size());
    py::dict units;
    for (std::size_t i = 0; i < kind.fields.size(); ++i) {
        const FieldDescription& field = kind.fields[i];
        // The lambda captures a reference to the description's own field, not to a loop variable,
        // so it stays valid after the loop. The description and its field list must stay in place
        // for as long as the class can be used.
        type.def_property_readonly(
            field.key, [&field](const T& object) { return field.get(object); },
            Keep(std::string("The ") + field.words + ", " + QuantityWords(field.quantity) + "."));
        keys[i] = py::str(field.key);
        units[py::str(field.key)] = py::str(ModelUnit(field.quantity));
    }
    // These are set on the class, so a script can read them without making an object. FIELDS keeps
    // the order that the constructor takes its positional arguments in.
    type.attr("FIELDS") = keys;
    type.attr("UNITS") = units;
    type.attr("TITLE") = py::str(kind.title);
    // Whatever is neither a support nor a load is called a hinge here, so a further role would
    // need its own branch.
    type.attr("ROLE") = py::str(kind.IsSupport() ? "support" : kind.IsLoad() ? "load" : "hinge");
}

// A copy of the object with the given fields changed.
std::unique_ptr<ObjectCast> Changed(const ObjectCast& object, const py::kwargs& changes)
{
    const KindDescription* kind = object.Description();
    if (kind == nullptr) throw py::type_error("an object of no kind has no fields to change");
    // Working on a clone leaves the caller's object as it was, even when a later keyword is
    // refused. With no keywords the result is still a new object.
    std::unique_ptr<ObjectCast> copy = object.Clone();
    for (const auto& [key, value] : changes) {
        const std::string name = py::cast<std::string>(key);
        const int index = kind->FieldIndex(name);
        if (index < 0) {
            throw py::type_error(std::string(kind->ClassName()) + ".changed() got an unexpected keyword argument '" +
                                 name + "'");
        }
        // Each step starts from the previous copy, so several changes add up: position=3, value=7
        // on a load with 5 and 10 gives first 3 and 10, then 3 and 7. The new object is finished
        // before the assignment frees the old one it was made from.
        copy = WithField(*copy, index, NumberArgument(value, name.c_str()));
    }
    return copy;
}

}  // namespace

double NumberArgument(py::handle value, const char* what)
{
    // The cast also converts Python integers, so 3 arrives as 3.0. Without the catch, pybind11
    // would report its cast_error as a RuntimeError; scripts expect a TypeError that names the
    // argument.
    try {
        return py::cast<double>(value);
    } catch (const py::cast_error&) {
        throw py::type_error(std::string(what) + " must be a number, not " +
                             py::cast<std::string>(py::str(value.get_type().attr("__name__"))));
    }
}

const ObjectCast& ObjectArgument(py::handle value, const char* what)
{
    // Checking first gives None and foreign types a TypeError with the argument's name. The
    // reference returned below points into the Python object, so the caller must keep that object
    // alive while using it.
    if (!py::isinstance<ObjectCast>(value)) {
        throw py::type_error(std::string(what) + " must be a beam object, not " +
                             py::cast<std::string>(py::str(value.get_type().attr("__name__"))));
    }
    return py::cast<const ObjectCast&>(value);
}

std::string ObjectRepr(const ObjectCast& object)
{
    // Python's own repr of a float reads back as the same double, so the text of an object with a
    // kind can be used as a constructor call: PointLoad(position=5.0, value=10.0). An object of no
    // kind gives its class name with empty brackets.
    std::string text = std::string(object.ClassName()) + "(";
    if (const KindDescription* kind = object.Description()) {
        for (std::size_t i = 0; i < kind->fields.size(); ++i) {
            const FieldDescription& field = kind->fields[i];
            text += std::string(i ? ", " : "") + field.key + "=" + py::cast<std::string>(py::repr(py::float_(field.get(object))));
        }
    }
    return text + ")";
}

void BindKinds(py::module_& module)
{
    // No constructor is defined for the base class, so scripts cannot call BeamObject()
    // themselves; they make objects through the classes of the kinds.
    py::class_<ObjectCast>(module, "BeamObject",
                           "The common base of the nine kinds of beam object. A beam read from a file can hold\n"
                           "objects of no kind (the base class itself): they have no fields and take no part in\n"
                           "the analysis.")
        .def_property_readonly(
            "kind", [](const ObjectCast& object) { return std::string(object.ClassName()); },
            "The kind's class name, as files and the command line name it: 'PointLoad', ...")
        .def(
            "values",
            [](const ObjectCast& object) {
                py::dict values;
                if (const KindDescription* kind = object.Description()) {
                    for (const FieldDescription& field : kind->fields) values[py::str(field.key)] = field.get(object);
                }
                return values;
            },
            "The fields as a dict, in field order: {'position': 5.0, 'value': 10.0}.")
        .def("changed", &Changed, "A copy with the fields given as keywords changed: load.changed(position=3).")
        .def("__repr__", &ObjectRepr)
        .def(
            "__eq__",
            [](const ObjectCast& a, const py::object& b) {
                // The type test comes first so that comparing with, say, a string gives False
                // instead of a failed cast.
                return py::isinstance<ObjectCast>(b) && SameObjectValues(a, py::cast<const ObjectCast&>(b));
            },
            py::is_operator())
        .def("__hash__", [](const ObjectCast& object) {
            // Objects that compare equal must have equal hashes, so nothing may enter here that
            // SameObjectValues ignores. The class name keeps two kinds with the same numbers
            // apart. With __eq__ alone the class would be unhashable.
            py::list parts;
            parts.append(py::str(std::string(object.ClassName())));
            for (double value : FieldValues(object)) parts.append(value);
            return py::hash(py::tuple(parts));
        })
        .def("__reduce__", [](const py::object& self) {
            // Pickled and copied as the call that makes it: the class and its numbers.
            const ObjectCast& object = py::cast<const ObjectCast&>(self);
            // The numbers go back in as positional arguments, so FieldValues has to give them in
            // the constructor's order: a point load becomes (PointLoad, (5.0, 10.0)).
            py::list values;
            for (double value : FieldValues(object)) values.append(value);
            return py::make_tuple(self.attr("__class__"), py::tuple(values));
        });

    // The one list of the C++ classes; everything else comes from their descriptions.
    BindKind<FixedSupport>(module);
    BindKind<HingedSupport>(module);
    BindKind<RollerSupport>(module);
    BindKind<PointLoad>(module);
    BindKind<LinearDistributedLoad>(module);
    BindKind<VaryingDistributedLoad>(module);
    BindKind<PointMoment>(module);
    BindKind<Hinge>(module);
    BindKind<SpringSupport>(module);

    // The classes in the program's order of the kinds.
    py::list kinds;
    // Each class is looked up under the name BindKind gave it, so this must follow the calls
    // above. A kind in AllKinds() that was not bound there makes the lookup fail and stops the
    // import.
    for (const KindDescription* kind : AllKinds()) kinds.append(module.attr(kind->ClassName()));
    module.attr("KINDS") = py::tuple(kinds);
}

}  // namespace stavon
