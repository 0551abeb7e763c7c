"""The nine kinds as Python values: made from keywords in the model's units, shown and
pickled as the call that makes them, compared by value."""

import copy
import pickle

import pytest

import stavon

KINDS = stavon.KINDS


def sample_object(kind, start=1.0):
    return kind(**{key: start + i for i, key in enumerate(kind.FIELDS)})


def test_there_are_nine_kinds_each_a_beam_object():
    assert [k.__name__ for k in KINDS] == [
        "FixedSupport", "HingedSupport", "RollerSupport", "PointLoad", "LinearDistributedLoad",
        "VaryingDistributedLoad", "PointMoment", "Hinge", "SpringSupport"]
    assert all(issubclass(k, stavon.BeamObject) for k in KINDS)
    assert {k.ROLE for k in KINDS} == {"support", "load", "hinge"}


@pytest.mark.parametrize("kind", KINDS, ids=lambda k: k.__name__)
def test_a_kind_is_made_from_its_fields_and_shows_that_call(kind):
    obj = sample_object(kind)
    assert obj.kind == kind.__name__
    assert kind.FIELDS[0] == "position"
    assert list(obj.values()) == list(kind.FIELDS)
    for i, key in enumerate(kind.FIELDS):
        assert getattr(obj, key) == 1.0 + i
    assert set(kind.UNITS) == set(kind.FIELDS)
    # The repr is the call that makes an equal object; positional arguments go in field order.
    assert eval(repr(obj), vars(stavon)) == obj
    assert kind(*[1.0 + i for i in range(len(kind.FIELDS))]) == obj
    assert obj != sample_object(kind, start=2.0)
    assert hash(obj) == hash(sample_object(kind))
    assert pickle.loads(pickle.dumps(obj)) == obj and copy.deepcopy(obj) == obj
    moved = obj.changed(position=7.5)
    assert moved.position == 7.5 and obj.position == 1.0 and type(moved) is kind


def test_objects_of_different_kinds_are_never_equal():
    assert stavon.HingedSupport(position=1) != stavon.RollerSupport(position=1)
    assert stavon.PointLoad(position=1, value=2) != (1, 2)


def test_repr_keeps_every_bit():
    obj = stavon.PointLoad(position=0.1 + 0.2, value=-0.0)
    assert repr(obj) == "PointLoad(position=0.30000000000000004, value=-0.0)"


@pytest.mark.parametrize("call, words", [
    (lambda: stavon.PointLoad(position=1), "value"),                       # missing field
    (lambda: stavon.PointLoad(position=1, value=2, length=3), "length"),  # unknown field
    (lambda: stavon.PointLoad(position="a", value=2), "position"),        # not a number
    (lambda: stavon.Hinge(1, 2), "Hinge"),                                # too many
    (lambda: stavon.PointLoad(position=1, value=2).changed(length=3), "length"),
    (lambda: stavon.PointLoad(position=1, value=2).changed(value="x"), "value must be a number, not str"),
    (lambda: stavon.BeamObject(), "constructor"),
])
def test_wrong_arguments_raise_type_error(call, words):
    with pytest.raises(TypeError, match=words):
        call()


def test_numbers_that_are_not_finite_are_values_until_placed():
    obj = stavon.PointLoad(position=float("nan"), value=float("inf"))
    assert repr(obj) == "PointLoad(position=nan, value=inf)"
