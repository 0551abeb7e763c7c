"""The type stub beside the module names what the module has, and help(stavon) reads well."""

import ast
import pathlib
import pydoc

import stavon

STUB = pathlib.Path(stavon.__file__).with_name("stavon.pyi")


def stub_tree():
    return ast.parse(STUB.read_text(encoding="utf-8"))


def public(names):
    return {n for n in names if not n.startswith("_") or n in ("__init__", "__version__", "__repr__", "__len__",
                                                                   "__getitem__", "__iter__", "__eq__", "__hash__",
                                                                   "__reduce__")}


def test_the_stub_names_every_class_and_member_of_the_module():
    tree = stub_tree()
    classes = {node.name: node for node in tree.body if isinstance(node, ast.ClassDef)}
    assigned = {node.target.id for node in tree.body if isinstance(node, ast.AnnAssign)}
    module_names = public(n for n in dir(stavon) if not n.startswith("__") or n == "__version__")
    assert module_names == set(classes) | assigned
    for name, node in classes.items():
        cls = getattr(stavon, name)
        if issubclass(cls, BaseException):
            continue  # the exceptions' attributes are set when they are raised
        members = {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
        members |= {item.target.id for item in node.body if isinstance(item, ast.AnnAssign)}
        # A class that Python cannot make has the interpreter's __init__, which refuses.
        bound = {n for n, v in vars(cls).items() if n != "__init__" or type(v).__name__ == "instancemethod"}
        assert members == public(n for n in bound if n not in ("__doc__", "__module__")), name


def test_the_stub_gives_each_kind_its_fields_as_float_arguments():
    classes = {node.name: node for node in stub_tree().body if isinstance(node, ast.ClassDef)}
    for kind in stavon.KINDS:
        init = next(f for f in classes[kind.__name__].body if isinstance(f, ast.FunctionDef) and f.name == "__init__")
        assert [a.arg for a in init.args.args] == ["self", *kind.FIELDS]
        assert all(ast.unparse(a.annotation) == "float" for a in init.args.args[1:])


def test_help_shows_the_example_the_kinds_and_their_fields():
    text = pydoc.render_doc(stavon, renderer=pydoc.plaintext)
    assert "beam.add(stavon.PointLoad(position=5, value=10))" in text
    assert "class VaryingDistributedLoad(BeamObject)" in text
    assert "VaryingDistributedLoad(position: float, length: float, start: float, end: float)" in text
    assert "start: the start value, kN/m, positive downward" in text
    assert "analyse(self: stavon.Beam, *, case: Optional[str] = None, combination: Optional[str] = None, " \
           "envelope: Optional[str] = None)" in text
    assert "class Envelope(" in text and "add_combination(self: stavon.Beam, name: str" in text
