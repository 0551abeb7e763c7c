"""The module's answers are the command line's, to the bit: the shipped example and random
beams of all nine kinds, analysed by both."""

import random

import pytest

import stavon
from conftest import EXAMPLE, cli_analysis, number, run_cli, same

CURVES = ("shear", "moment", "displacement")


def random_beam(seed):
    """A beam with supports and loads of every kind at random places and values; objects the
    document refuses are left out, as the window would leave them."""
    rng = random.Random(seed)
    length = rng.choice([rng.uniform(1, 40), float(rng.randint(1, 40))])
    beam = stavon.Beam(length=length, E=rng.uniform(1e7, 3e8), I=rng.uniform(1e-6, 1e-3))

    def place():
        return rng.choice([rng.uniform(0, length), round(rng.uniform(0, length), 1), 0.0, length])

    def value():
        return rng.choice([rng.uniform(-100, 100), float(rng.randint(-20, 20))])

    makers = [
        lambda: stavon.FixedSupport(position=rng.choice([0.0, length, place()])),
        lambda: stavon.HingedSupport(position=place()),
        lambda: stavon.RollerSupport(position=place()),
        lambda: stavon.SpringSupport(position=place(), stiffness=rng.choice([0.0, rng.uniform(1, 1e5)]),
                                     rotational_stiffness=rng.choice([0.0, rng.uniform(1, 1e5)])),
        lambda: stavon.PointLoad(position=place(), value=value()),
        lambda: stavon.LinearDistributedLoad(position=(p := place()), length=rng.uniform(0, length - p), value=value()),
        lambda: stavon.VaryingDistributedLoad(position=(p := place()), length=rng.uniform(0, length - p),
                                              start=value(), end=value()),
        lambda: stavon.PointMoment(position=place(), value=value()),
        lambda: stavon.Hinge(position=place()),
    ]
    if rng.random() < 0.8:
        beam.add(stavon.HingedSupport(position=0))
        beam.add(stavon.RollerSupport(position=length))
    for _ in range(rng.randint(1, 14)):
        try:
            beam.add(rng.choice(makers)())
        except ValueError:
            pass
    return beam


def assert_same_as_cli(beam, path):
    beam.save(path)
    at = [0.0, beam.length / 3, beam.length / 2, beam.length, -1.0, beam.length + 1]
    at += [o.position for o in beam.objects]
    status, _, err = run_cli("analyse", path)
    try:
        result = beam.analyse()
    except stavon.AnalysisError as error:
        assert status == 3
        assert err == f"stavon-cli analyse: {error}\n"
        return False
    assert status == 0, err
    cli = cli_analysis(path, at)

    for key, ours in (("length", beam.length), ("elasticity", beam.E), ("inertia", beam.I), ("EI", result.EI)):
        assert same(ours, cli[key]), key
    assert [{"kind": o.kind, **o.values()} for o in beam.objects] == cli["objects"]

    assert len(result.reactions) == len(cli["reactions"])
    for ours, theirs in zip(result.reactions, cli["reactions"]):
        assert ours.kind == theirs["kind"]
        for key in ("position", "force", "moment"):
            assert same(getattr(ours, key), theirs[key]), (ours, theirs)

    for curve in CURVES:
        extremes, theirs = result.extremes(curve), cli["extrema"][curve]
        for key in ("min", "min_at", "max", "max_at"):
            assert same(getattr(extremes, key), number(theirs[key])), (curve, key)
        pieces = result.pieces(curve)
        assert len(pieces) == len(cli["pieces"][curve])
        for piece, json_piece in zip(pieces, cli["pieces"][curve]):
            assert same(piece.start, json_piece["start"]) and same(piece.length, json_piece["length"])
            k = list(json_piece["k"]) + [0.0] * (6 - len(json_piece["k"]))
            assert all(same(a, b) for a, b in zip(piece.coefficients, k)), (piece, json_piece)

    assert same(result.equilibrium.force, cli["equilibrium"]["force"])
    assert same(result.equilibrium.moment, cli["equilibrium"]["moment"])

    for sample in cli["samples"]:
        for curve in CURVES + ("slope",):
            ours = result.sample(curve, sample["x"])
            assert (ours is None) == (sample[curve] is None), (curve, sample)
            if ours is not None:
                assert same(ours, sample[curve]), (curve, sample)
        values = result.samples("moment", [sample["x"]])
        assert same(float(values[0]), number(sample["moment"]))
    return True


def test_the_example_gives_the_command_lines_numbers(tmp_path):
    beam = stavon.Beam.load(EXAMPLE)
    assert assert_same_as_cli(beam, tmp_path / "example.stv")


def test_random_beams_give_the_command_lines_numbers(tmp_path):
    analysed = 0
    for seed in range(60):
        beam = random_beam(seed)
        analysed += assert_same_as_cli(beam, tmp_path / f"beam{seed}.stv")
    # Most of them stand: the comparison is of curves, not only of refusals.
    assert analysed >= 40


@pytest.mark.parametrize("objects", [
    [],                                                               # no support at all
    [stavon.RollerSupport(position=0), stavon.RollerSupport(position=5)],  # scores 2
    [stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
     stavon.Hinge(position=5)],                                       # a mechanism
])
def test_a_beam_that_cannot_stand_is_refused_in_the_command_lines_words(tmp_path, objects):
    beam = stavon.Beam(length=10, objects=objects)
    assert not assert_same_as_cli(beam, tmp_path / "beam.stv")


@pytest.mark.parametrize("length", [0.0, 5e-7, -0.0])
def test_a_beam_without_curves_is_refused_in_the_command_lines_words(tmp_path, length):
    beam = stavon.Beam(length=length, objects=[stavon.FixedSupport(position=0)])
    assert not assert_same_as_cli(beam, tmp_path / "beam.stv")
