"""Writes the type stub stavon.pyi from the built module.

Every signature comes from the module itself (the signature line pybind11 puts at the top
of each docstring), so the stub follows the bindings and the nine kinds' own descriptions
without a second list of them. Only the types that a signature line gives as a bare
container or object are made precise here, by name (TYPES).

Usage: make_stub.py OUT.pyi   (with the built module on PYTHONPATH)
"""

import inspect
import re
import sys

import stavon

# Annotations more precise than the bindings' signature lines: "Class.member" for a return
# type, "Class.member.parameter" for a parameter.
TYPES = {
    "Beam.__init__.objects": "Iterable[BeamObject]",
    "Beam.objects": "list[BeamObject]",
    "Beam.load.path": "str | os.PathLike[str]",
    "Beam.save.path": "str | os.PathLike[str]",
    "Beam.save.format": "Literal['stv', 'json'] | None",
    "Beam.to_bytes.format": "Literal['stv', 'json']",
    "Beam.__iter__": "Iterator[BeamObject]",
    "BeamObject.values": "dict[str, float]",
    "BeamObject.changed.**kwargs": "float",
    "BeamObject.__eq__.arg0": "object",
    "BeamObject.__reduce__": "tuple[type[BeamObject], tuple[float, ...]]",
    "Result.reactions": "list[Reaction]",
    "Result.pieces": "list[Piece]",
    "Result.samples": "NDArray[numpy.float64] | list[float]",
    "Result.samples.x": "Iterable[float] | NDArray[numpy.float64] | None",
    "Result.positions": "NDArray[numpy.float64] | list[float]",
    "Result.extremes.curve": "CurveName",
    "Result.value.curve": "CurveName",
    "Result.value.side": "Literal['left', 'right']",
    "Result.sample.curve": "CurveName",
    "Result.samples.curve": "CurveName",
    "Result.pieces.curve": "CurveName",
    "Piece.coefficients": "tuple[float, float, float, float, float, float]",
    "Beam.analyse": "Result | Envelope",
    "Beam.add.case": "str | int | None",
    "Beam.cases": "list[LoadCase]",
    "Beam.combinations": "list[Combination]",
    "Beam.add_case.action": "Literal['permanent', 'variable']",
    "Beam.edit_case.case": "str | int",
    "Beam.edit_case.action": "Literal['permanent', 'variable'] | None",
    "Beam.remove_case.case": "str | int",
    "Beam.move_case.case": "str | int",
    "Beam.add_combination.factors": "dict[str, float]",
    "Beam.add_combination.state": "Literal['ULS', 'SLS']",
    "Beam.edit_combination.combination": "str | int",
    "Beam.edit_combination.factors": "dict[str, float] | None",
    "Beam.edit_combination.state": "Literal['ULS', 'SLS'] | None",
    "Beam.remove_combination.combination": "str | int",
    "Beam.case_of": "str | None",
    "Beam.set_case.case": "str | int",
    "Beam.analyse.envelope": "Literal['ULS', 'SLS'] | None",
    "LoadCase.__init__.action": "Literal['permanent', 'variable']",
    "LoadCase.__eq__.arg0": "object",
    "Combination.__eq__.arg0": "object",
    "Combination.factors": "dict[str, float]",
    "Range.min_by": "str | None",
    "Range.max_by": "str | None",
    "EnvelopeExtremes.min_by": "str | None",
    "EnvelopeExtremes.max_by": "str | None",
    "Envelope.combinations": "list[str]",
    "Envelope.reactions": "list[ReactionRange]",
    "Envelope.extremes.curve": "CurveName",
    "Envelope.sample": "Range | None",
    "Envelope.sample.curve": "CurveName",
    "Envelope.samples": "tuple[NDArray[numpy.float64] | list[float], NDArray[numpy.float64] | list[float]]",
    "Envelope.samples.curve": "CurveName",
    "Envelope.samples.x": "Iterable[float] | None",
    "Envelope.pieces": "list[Piece]",
    "Envelope.pieces.curve": "CurveName",
    "Envelope.pieces.bound": "Literal['min', 'max']",
    "Envelope.governing": "list[str | None]",
    "Envelope.governing.curve": "CurveName",
    "Envelope.governing.bound": "Literal['min', 'max']",
    "Beam.deflection_check": "list[StretchCheck]",
    "Beam.deflection_check.envelope": "Literal['ULS', 'SLS'] | None",
    "StretchCheck.kind": "Literal['span', 'overhang']",
    "StretchCheck.governed_by": "str | None",
}

HEADER = '''"""{doc}"""
# Written by python/make_stub.py from the built module; do not edit.

import os
from typing import ClassVar, Iterable, Iterator, Literal

import numpy
from numpy.typing import NDArray

CurveName = Literal["shear", "moment", "displacement", "slope"]

__version__: str
KINDS: tuple[type[BeamObject], ...]

class AnalysisError(Exception):
{analysis_doc}    status: str

class FileError(OSError):
{file_doc}'''


def split_parameters(text):
    """The parameters of a signature line, split at the commas outside brackets."""
    parts, depth, current = [], 0, ""
    for char in text:
        if char in "[(":
            depth += 1
        elif char in "])":
            depth -= 1
        if char == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        parts.append(current.strip())
    return parts


def plain(type_text):
    text = re.sub(r"\bstavon\.", "", type_text.strip())
    return re.sub(r"^Optional\[(.*)\]$", r"\1 | None", text)


def signature_line(function):
    doc = inspect.getdoc(function) or ""
    return doc.splitlines()[0] if doc else ""


def quoted(doc, indent):
    if not doc:
        return ""
    body = doc.replace('"""', "'''").replace("\\", "\\\\")
    lines = body.splitlines()
    text = lines[0] + "".join("\n" + (indent + line if line else "") for line in lines[1:])
    return f'{indent}"""{text}"""\n'


def method_stub(class_name, name, function, static):
    line = signature_line(function)
    match = re.match(r"^\w*\((.*)\)\s*->\s*(.+)$", line)
    if not match:
        raise SystemExit(f"no signature for {class_name}.{name}: {line!r}")
    parameters = []
    for index, parameter in enumerate(split_parameters(match.group(1))):
        if parameter in ("*", "/"):
            parameters.append(parameter)
            continue
        if parameter.startswith("**") or parameter.startswith("*"):
            annotation = TYPES.get(f"{class_name}.{name}.{parameter}", "float")
            parameters.append(f"{parameter}: {annotation}")
            continue
        key, _, default = parameter.partition("=")
        pname, _, ptype = key.partition(":")
        pname = pname.strip()
        if index == 0 and not static:
            parameters.append("self")
            continue
        annotation = TYPES.get(f"{class_name}.{name}.{pname}", plain(ptype))
        parameters.append(f"{pname}: {annotation}" + (" = ..." if default else ""))
    returns = TYPES.get(f"{class_name}.{name}", plain(match.group(2)))
    doc = "\n".join((inspect.getdoc(function) or "").splitlines()[2:])
    text = "    @staticmethod\n" if static else ""
    text += f"    def {name}({', '.join(parameters)}) -> {returns}:"
    return text + ("\n" + quoted(doc, "        ") + "        ...\n" if doc else " ...\n")


def property_stub(class_name, name, prop):
    match = re.match(r"^\(.*\)\s*->\s*(.+)$", signature_line(prop.fget))
    annotation = TYPES.get(f"{class_name}.{name}", plain(match.group(1)))
    doc = inspect.getdoc(prop) or ""
    if prop.fset is None:
        text = f"    @property\n    def {name}(self) -> {annotation}:"
        return text + ("\n" + quoted(doc, "        ") + "        ...\n" if doc else " ...\n")
    text = f"    @property\n    def {name}(self) -> {annotation}:"
    text += ("\n" + quoted(doc, "        ") + "        ...\n" if doc else " ...\n")
    return text + f"    @{name}.setter\n    def {name}(self, value: {annotation}) -> None: ...\n"


def class_stub(cls):
    bases = [b.__name__ for b in cls.__bases__ if b.__module__ == "stavon"]
    text = f"class {cls.__name__}{'(' + ', '.join(bases) + ')' if bases else ''}:\n"
    text += quoted(inspect.getdoc(cls), "    ")
    for name, member in cls.__dict__.items():
        if name in ("__doc__", "__module__"):
            continue
        if isinstance(member, property):
            text += property_stub(cls.__name__, name, member)
        elif isinstance(member, staticmethod):
            text += method_stub(cls.__name__, name, getattr(cls, name), static=True)
        elif isinstance(member, (tuple, str, dict)):
            kind = {tuple: "tuple[str, ...]", str: "str", dict: "dict[str, str]"}[type(member)]
            text += f"    {name}: ClassVar[{kind}]\n"
        elif type(member).__name__ == "instancemethod":
            text += method_stub(cls.__name__, name, member, static=False)
    return text


def main(out_path):
    classes = [v for v in vars(stavon).values() if isinstance(v, type) and v.__module__ == "stavon"
               and not issubclass(v, BaseException)]
    # Bases before the classes that derive from them.
    classes.sort(key=lambda c: (len(c.__mro__), list(vars(stavon).values()).index(c)))
    text = HEADER.format(doc=inspect.getdoc(stavon).replace('"""', "'''"),
                         analysis_doc=quoted(inspect.getdoc(stavon.AnalysisError), "    "),
                         file_doc=quoted(inspect.getdoc(stavon.FileError), "    "))
    for cls in classes:
        text += "\n" + class_stub(cls)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(sys.argv[1])
