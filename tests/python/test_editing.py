"""Making and changing a beam from Python goes through the document: its placement rules,
its reasons in ValueError, and a beam left as it was by a refused change."""

import math

import pytest

import stavon

NAN = math.nan
OUTSIDE = " The beam runs from 0 to 10 m."
REFUSALS = [
    # (objects already on the 10 m beam, the object added, the document's reason)
    ([], stavon.PointLoad(position=10.5, value=1), "Point load not in beam range." + OUTSIDE),
    ([], stavon.PointLoad(position=-1e-9, value=1), "Point load not in beam range." + OUTSIDE),
    ([], stavon.LinearDistributedLoad(position=8, length=3, value=1),
     "Linear distributed load not in beam range. The beam runs from 0 to 10 m, and a load's length is 0 or more."),
    ([], stavon.VaryingDistributedLoad(position=2, length=-1, start=1, end=2),
     "Varying distributed load not in beam range. The beam runs from 0 to 10 m, and a load's length is 0 or more."),
    ([], stavon.RollerSupport(position=11), "Support position not in beam range." + OUTSIDE),
    ([], stavon.Hinge(position=0), "A hinge must stand inside the beam, not at an end."),
    ([], stavon.Hinge(position=10 - 1e-7), "A hinge must stand inside the beam, not at an end."),
    ([stavon.HingedSupport(position=4)], stavon.RollerSupport(position=4 + 1e-7),
     "There is a support at this place already."),
    ([stavon.FixedSupport(position=0)], stavon.SpringSupport(position=0, stiffness=1, rotational_stiffness=0),
     "There is a support at this place already."),
    ([stavon.Hinge(position=4)], stavon.Hinge(position=4), "There is a hinge at this place already."),
    ([stavon.FixedSupport(position=5)], stavon.Hinge(position=5),
     "A hinge cannot stand on a fixed support, on a spring support with rotational stiffness or on a point moment."),
    ([stavon.Hinge(position=5)], stavon.PointMoment(position=5, value=1), "A point moment cannot stand on a hinge."),
    ([stavon.Hinge(position=5)], stavon.FixedSupport(position=5), "A fixed support cannot stand on a hinge."),
    ([stavon.Hinge(position=5)], stavon.SpringSupport(position=5, stiffness=0, rotational_stiffness=3),
     "A spring support with rotational stiffness cannot stand on a hinge."),
    ([], stavon.PointLoad(position=2, value=NAN), "The value must be a finite number."),
    ([], stavon.PointLoad(position=math.inf, value=1), "The position must be a finite number."),
    ([], stavon.SpringSupport(position=2, stiffness=0, rotational_stiffness=0),
     "A spring support needs finite stiffnesses of 0 or more, not both 0."),
    ([], stavon.SpringSupport(position=2, stiffness=-1, rotational_stiffness=5),
     "A spring support needs finite stiffnesses of 0 or more, not both 0."),
]


@pytest.mark.parametrize("before, added, reason", REFUSALS)
def test_a_refused_placement_raises_value_error_with_the_documents_reason(before, added, reason):
    beam = stavon.Beam(length=10, objects=before)
    shown = repr(beam)
    with pytest.raises(ValueError) as refused:
        beam.add(added)
    assert str(refused.value) == reason
    assert repr(beam) == shown
    # The constructor adds through the same rules.
    with pytest.raises(ValueError, match="^" + reason.replace(".", r"\.").replace("(", r"\(") + "$"):
        stavon.Beam(length=10, objects=before + [added])


@pytest.mark.parametrize("before, added, reason", REFUSALS)
def test_a_refused_move_or_replace_leaves_the_beam_as_it_was(before, added, reason):
    beam = stavon.Beam(length=10, objects=before + [stavon.PointLoad(position=0.25, value=3)])
    shown = repr(beam)
    # The load at the end of the list holds no place the refused object needs.
    with pytest.raises(ValueError) as refused:
        beam.replace(-1, added)
    assert str(refused.value) == reason
    with pytest.raises(ValueError):
        beam.move(-1, 10.25)
    assert repr(beam) == shown


def test_add_move_replace_and_remove_change_the_beam_in_place(simple_beam):
    beam = simple_beam
    assert len(beam) == 3 and beam.support_score == 3
    assert beam.add(stavon.PointMoment(position=2, value=4)) == 3
    beam.move(2, 7.5)
    assert beam[2] == stavon.PointLoad(position=7.5, value=10)
    beam.replace(-1, stavon.PointLoad(position=1, value=2))  # another kind in the same place of the list
    assert [o.kind for o in beam] == ["HingedSupport", "RollerSupport", "PointLoad", "PointLoad"]
    assert beam.remove(0) == stavon.HingedSupport(position=0)
    assert len(beam) == 3 and beam.support_score == 1
    assert beam.objects == [stavon.RollerSupport(position=10), stavon.PointLoad(position=7.5, value=10),
                            stavon.PointLoad(position=1, value=2)]


def test_an_object_taken_from_the_beam_is_a_copy(simple_beam):
    load = simple_beam[2]
    simple_beam.move(2, 1)
    assert load.position == 5 and simple_beam[2].position == 1


def test_a_move_onto_its_own_place_is_allowed_and_a_move_keeps_the_other_numbers():
    beam = stavon.Beam(length=10, objects=[stavon.HingedSupport(position=3),
                                           stavon.LinearDistributedLoad(position=1, length=4, value=2)])
    beam.move(0, 3 + 1e-7)  # the support itself is no other support at the place
    beam.move(1, 6)
    assert beam[1] == stavon.LinearDistributedLoad(position=6, length=4, value=2)
    with pytest.raises(ValueError, match="Linear distributed load not in beam range"):
        beam.move(1, 6.5)


@pytest.mark.parametrize("call", [
    lambda b: b[3], lambda b: b[-4], lambda b: b.move(3, 1), lambda b: b.remove(-4),
    lambda b: b.replace(10, stavon.Hinge(position=1)),
])
def test_an_index_past_the_objects_raises_index_error(simple_beam, call):
    with pytest.raises(IndexError, match="the beam has 3 objects"):
        call(simple_beam)


def test_the_section_values_are_the_programs_defaults_and_can_be_set():
    beam = stavon.Beam()
    assert (beam.length, beam.E, beam.I, beam.A) == (10.0, 2.1e8, 8.36e-5, 0.00538)
    beam.E, beam.I, beam.A = 2e8, 1e-4, 0.01
    assert (beam.E, beam.I, beam.A) == (2e8, 1e-4, 0.01)
    assert repr(beam) == "Beam(length=10.0, E=200000000.0, I=0.0001, A=0.01, objects=[])"


def test_a_new_length_goes_through_the_documents_rule(simple_beam):
    shown = repr(simple_beam)
    for length, reason in [(6, "A beam of 6 m would leave outside it"), (0, ""), (float("nan"), "")]:
        with pytest.raises(ValueError, match=reason) as refused:
            simple_beam.length = length
        assert str(refused.value)
        assert repr(simple_beam) == shown
    simple_beam.length = 12
    assert simple_beam.length == 12 and simple_beam.analyse().length == 12


def test_repr_is_the_constructor_call(simple_beam):
    again = eval(repr(simple_beam), vars(stavon))
    assert repr(again) == repr(simple_beam) and again.objects == simple_beam.objects


def test_arguments_of_the_wrong_type_raise_type_error(simple_beam):
    with pytest.raises(TypeError):
        simple_beam.add((1, 2))
    with pytest.raises(TypeError, match="every one of objects must be a beam object, not int"):
        stavon.Beam(objects=[1])
    with pytest.raises(TypeError):
        simple_beam.move(0, "left")
