"""Load cases, combinations and envelopes from Python: the beam's cases and combinations go
through the program's rules, files keep them, and every result set is the command line's, to
the bit, governing names included."""

import json
import math
import random

import pytest

import stavon
from conftest import number, run_cli, same
from test_against_cli import random_beam

CURVES = ("shear", "moment", "displacement")


def three_spans():
    """Three spans of 6 m: G 5 kN/m over all, Q 10 kN/m over all (patterned), W 20 kN at
    4 m; ULS and SLS rows."""
    beam = stavon.Beam(length=18, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=6),
                                           stavon.RollerSupport(position=12), stavon.RollerSupport(position=18)])
    beam.edit_case(0, name="G")
    beam.add_case("Q", action="variable", pattern=True)
    beam.add_case("W", action="variable")
    beam.add(stavon.LinearDistributedLoad(position=0, length=18, value=5))
    beam.add(stavon.LinearDistributedLoad(position=0, length=18, value=10), case="Q")
    beam.add(stavon.PointLoad(position=4, value=20), case="W")
    beam.add_combination("ULS Q", {"G": 1.35, "Q": 1.5, "W": 1.05})
    beam.add_combination("ULS W", {"G": 1.35, "Q": 1.05, "W": 1.5})
    beam.add_combination("SLS", {"G": 1.0, "W": 1.0}, state="SLS")
    return beam


def cli_json(path, *options, at=()):
    args = ["analyse", path, *options, "--json", "--pieces"]
    if at:
        args += ["--at", ",".join(repr(float(x)) for x in at)]
    status, out, err = run_cli(*args)
    assert status == 0, err
    return json.loads(out, parse_int=float)


def assert_pieces(pieces, json_pieces):
    assert len(pieces) == len(json_pieces)
    for piece, theirs in zip(pieces, json_pieces):
        assert same(piece.start, theirs["start"]) and same(piece.length, theirs["length"])
        k = list(theirs["k"]) + [0.0] * (6 - len(theirs["k"]))
        assert all(same(a, b) for a, b in zip(piece.coefficients, k)), (piece, theirs)


def assert_result_as_cli(result, cli):
    assert len(result.reactions) == len(cli["reactions"])
    for ours, theirs in zip(result.reactions, cli["reactions"]):
        assert same(ours.force, theirs["force"]) and same(ours.moment, theirs["moment"])
    for curve in CURVES:
        extremes, theirs = result.extremes(curve), cli["extrema"][curve]
        for key in ("min", "min_at", "max", "max_at"):
            assert same(getattr(extremes, key), number(theirs[key])), (curve, key)
        assert_pieces(result.pieces(curve), cli["pieces"][curve])
    for sample in cli.get("samples", []):
        for curve in CURVES + ("slope",):
            ours = result.sample(curve, sample["x"])
            assert (ours is None) == (sample[curve] is None)
            if ours is not None:
                assert same(ours, sample[curve]), (curve, sample)


def assert_envelope_as_cli(envelope, cli):
    assert len(envelope.reactions) == len(cli["reactions"])
    for ours, theirs in zip(envelope.reactions, cli["reactions"]):
        assert ours.kind == theirs["kind"] and same(ours.position, theirs["position"])
        for part in ("force", "moment"):
            bounds = getattr(ours, part)
            assert same(bounds.min, theirs[part + "_min"]) and same(bounds.max, theirs[part + "_max"]), (ours, theirs)
            assert bounds.min_by == theirs[part + "_min_by"] and bounds.max_by == theirs[part + "_max_by"]
    for curve in CURVES:
        extremes, theirs = envelope.extremes(curve), cli["extrema"][curve]
        for key in ("min", "min_at", "max", "max_at"):
            assert same(getattr(extremes, key), number(theirs[key])), (curve, key)
        assert extremes.min_by == theirs["min_by"] and extremes.max_by == theirs["max_by"]
        assert_pieces(envelope.pieces(curve, "min"), cli["pieces"][curve]["min"])
        assert_pieces(envelope.pieces(curve, "max"), cli["pieces"][curve]["max"])
    for sample in cli.get("samples", []):
        for curve in CURVES + ("slope",):
            ours, theirs = envelope.sample(curve, sample["x"]), sample[curve]
            assert (ours is None) == (theirs is None)
            if ours is not None:
                assert same(ours.min, theirs["min"]) and same(ours.max, theirs["max"]), (curve, sample)
                assert (ours.min_by, ours.max_by) == (theirs["min_by"], theirs["max_by"])


def test_every_result_set_is_the_command_lines(tmp_path):
    beam = three_spans()
    path = tmp_path / "three.json"
    beam.save(path)
    at = [0.0, 3.0, 4.0, 6.0, 9.0, 12.0, 17.5, 18.0, -1.0]
    for name in ("G", "Q", "W"):
        cli = cli_json(path, "--case", name, at=at)
        assert cli["result"] == {"case": name}
        assert_result_as_cli(beam.analyse(case=name), cli)
    # A combination with a patterned case is an envelope; the SLS row has none.
    for name in ("ULS Q", "ULS W"):
        envelope = beam.analyse(combination=name)
        assert isinstance(envelope, stavon.Envelope)
        assert_envelope_as_cli(envelope, cli_json(path, "--combination", name, at=at))
    sls = beam.analyse(combination="SLS")
    assert isinstance(sls, stavon.Result)
    assert_result_as_cli(sls, cli_json(path, "--combination", "SLS", at=at))
    for state in ("ULS", "SLS"):
        envelope = beam.analyse(envelope=state)
        assert envelope.combinations == ["ULS Q", "ULS W", "SLS"]
        assert_envelope_as_cli(envelope, cli_json(path, "--envelope", state, at=at))
    # Without a choice: the first case, as the command line without options.
    assert_result_as_cli(beam.analyse(), cli_json(path, "--case", "G"))


def test_the_worked_example_gives_minus_seven_sixtieths_over_an_inner_support():
    beam = stavon.Beam(length=18, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=6),
                                           stavon.RollerSupport(position=12), stavon.RollerSupport(position=18)])
    beam.edit_case("Case 1", name="Q", action="variable", pattern=True)
    beam.add(stavon.LinearDistributedLoad(position=0, length=18, value=10))
    beam.add_combination("Q", {"Q": 1})
    envelope = beam.analyse(envelope="ULS")
    at_support = envelope.sample("moment", 6)
    assert at_support.min == pytest.approx(-7 / 60 * 360, rel=1e-12)
    assert at_support.min_by == "Q"
    assert envelope.extremes("moment").max == pytest.approx(0.1013 * 360, rel=1e-3)
    assert set(envelope.governing("moment", "max")) == {"Q"}
    mins, maxs = envelope.samples("moment", [6.0, 3.0])
    assert float(mins[0]) == at_support.min and float(maxs[1]) > 0


def test_random_beams_with_cases_give_the_command_lines_numbers(tmp_path):
    compared = 0
    for seed in range(25):
        rng = random.Random(1000 + seed)
        beam = random_beam(seed)
        beam.edit_case(0, name="G")
        beam.add_case("Q", action="variable", pattern=rng.random() < 0.7)
        beam.add_case("W", action="variable")
        for index in range(len(beam)):
            if beam.case_of(index) is not None:
                beam.set_case(index, rng.choice(["G", "Q", "W"]))
        beam.add_combination("U1", {"G": 1.35, "Q": 1.5, "W": rng.choice([0.0, 0.9])})
        beam.add_combination("U2", {"G": 1.0, "Q": rng.uniform(-2, 2), "W": 1.5})
        beam.add_combination("S", {"G": 1.0, "Q": 1.0, "W": 0.6}, state="SLS")
        path = tmp_path / f"cases{seed}.json"
        try:
            beam.save(path)
        except stavon.FileError:
            continue  # a number JSON cannot hold
        at = [0.0, beam.length / 3, beam.length] + [o.position for o in beam.objects]
        try:
            beam.analyse(case="G")
        except stavon.AnalysisError as error:
            status, _, err = run_cli("analyse", path, "--envelope", "ULS")
            assert status == 3 and err == f"stavon-cli analyse: {error}\n"
            with pytest.raises(stavon.AnalysisError):
                beam.analyse(envelope="ULS")
            continue
        for name in ("G", "Q", "W"):
            assert_result_as_cli(beam.analyse(case=name), cli_json(path, "--case", name, at=at))
        for name in ("U1", "U2", "S"):
            got = beam.analyse(combination=name)
            cli = cli_json(path, "--combination", name, at=at)
            if isinstance(got, stavon.Envelope):
                assert_envelope_as_cli(got, cli)
            else:
                assert_result_as_cli(got, cli)
        for state in ("ULS", "SLS"):
            assert_envelope_as_cli(beam.analyse(envelope=state), cli_json(path, "--envelope", state, at=at))
        compared += 1
    assert compared >= 12


def test_cases_and_combinations_follow_the_programs_rules():
    beam = three_spans()
    before = beam.to_json()
    refusals = [
        (lambda: beam.add_case(""), ValueError, "name"),
        (lambda: beam.add_case("Q"), ValueError, '"Q"'),
        (lambda: beam.add_case("P", action="permanent", pattern=True), ValueError, "permanent"),
        (lambda: beam.add_case("P", action="sometimes"), ValueError, "'permanent' or 'variable'"),
        (lambda: beam.edit_case("W", name="G"), ValueError, '"G"'),
        (lambda: beam.edit_case("X", name="Y"), ValueError, 'no load case named "X"'),
        (lambda: beam.edit_case(7, name="Y"), IndexError, "3 load cases"),
        (lambda: beam.add_combination("SLS", {"G": 1}), ValueError, '"SLS"'),
        (lambda: beam.add_combination("X", {"G": math.nan}), ValueError, "finite"),
        (lambda: beam.add_combination("X", {"G": math.inf}), ValueError, "finite"),
        (lambda: beam.add_combination("X", {"Z": 1}), ValueError, 'no load case named "Z"'),
        (lambda: beam.add_combination("X", {"G": 1}, state="ALS"), ValueError, "'ULS' or 'SLS'"),
        (lambda: beam.add_combination("X", [("G", 1)]), TypeError, "dict"),
        (lambda: beam.edit_combination("SLS", name="ULS Q"), ValueError, '"ULS Q"'),
        (lambda: beam.remove_combination("nope"), ValueError, "no combination"),
        (lambda: beam.set_case(0, "G"), ValueError, "Only a load"),
        (lambda: beam.add(stavon.PointLoad(position=1, value=1), case="Z"), ValueError, 'no load case named "Z"'),
        (lambda: beam.analyse(case="Z"), ValueError, 'no load case named "Z"'),
        (lambda: beam.analyse(case="G", envelope="ULS"), ValueError, "at most one"),
        (lambda: beam.analyse(envelope="XLS"), ValueError, "'ULS' or 'SLS'"),
    ]
    for call, error, words in refusals:
        with pytest.raises(error) as raised:
            call()
        assert words in str(raised.value), (words, str(raised.value))
        assert beam.to_json() == before
    one = stavon.Beam()
    with pytest.raises(ValueError, match="at least one load case"):
        one.remove_case(0)
    with pytest.raises(ValueError, match="no SLS combination"):
        three_spans_without_sls().analyse(envelope="SLS")


def three_spans_without_sls():
    beam = three_spans()
    beam.remove_combination("SLS")
    return beam


def test_editing_cases_keeps_the_loads_and_factors_by_name():
    beam = three_spans()
    beam.edit_case("Q", name="Imposed")
    assert [c.name for c in beam.cases] == ["G", "Imposed", "W"]
    assert beam.case_of(5) == "Imposed"
    assert beam.combinations[0].factors == {"G": 1.35, "Imposed": 1.5, "W": 1.05}
    beam.move_case("W", 0)
    assert [c.name for c in beam.cases] == ["W", "G", "Imposed"]
    # The factors list the cases in the beam's order.
    assert list(beam.combinations[0].factors) == ["W", "G", "Imposed"]
    beam.edit_combination("ULS W", factors={"G": 2.0}, state="SLS")
    assert (beam.combinations[1].factors, beam.combinations[1].state) == ({"G": 2.0}, "SLS")
    beam.remove_case("W")
    assert len(beam) == 6 and [c.name for c in beam.cases] == ["G", "Imposed"]
    assert all("W" not in c.factors for c in beam.combinations)
    assert beam.cases[1] == stavon.LoadCase("Imposed", action="variable", pattern=True)
    assert hash(beam.cases[1]) == hash(stavon.LoadCase("Imposed", "variable", True))
    assert repr(beam.cases[0]) == "LoadCase(name='G', action='permanent', pattern=False)"


@pytest.mark.parametrize("format", ["json", "stv"])
def test_files_keep_cases_combinations_and_the_case_of_each_load(tmp_path, format):
    beam = three_spans()
    path = tmp_path / f"three.{format}"
    beam.save(path)
    back = stavon.Beam.load(path)
    assert back.cases == beam.cases and back.combinations == beam.combinations
    assert [back.case_of(i) for i in range(len(back))] == [None, None, None, None, "G", "Q", "W"]
    assert back.to_bytes(format) == beam.to_bytes(format)
    assert stavon.Beam.from_bytes(beam.to_bytes(format)).to_json() == beam.to_json()
    # The command line reads what the module wrote, with the same cases.
    status, out, err = run_cli("analyse", path, "--json")
    assert status == 0, err
    assert [o.get("case") for o in json.loads(out)["objects"]] == [None, None, None, None, "G", "Q", "W"]


def test_a_beam_with_its_one_first_case_keeps_its_bytes():
    plain = stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                            stavon.PointLoad(position=5, value=10)])
    original = plain.to_bytes("stv"), plain.to_json()
    plain.add_case("Q", action="variable")
    plain.add_combination("C", {"Q": 1})
    assert plain.to_json() != original[1]
    plain.remove_combination("C")
    plain.remove_case("Q")
    assert (plain.to_bytes("stv"), plain.to_json()) == original
    assert plain.cases == [stavon.LoadCase("Case 1")]


def test_the_deflection_check_of_a_simple_beam_is_the_textbook_one():
    beam = stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                           stavon.LinearDistributedLoad(position=0, length=10, value=10)])
    ei = beam.analyse().EI
    [span] = beam.deflection_check()
    assert span.kind == "span" and (span.start, span.end, span.length) == (0.0, 10.0, 10.0)
    assert span.deflection == pytest.approx(5 * 10 * 10**4 / (384 * ei), rel=1e-12)
    assert span.at == pytest.approx(5.0, abs=1e-6)
    assert span.ratio == pytest.approx(10 / span.deflection, rel=1e-15)
    assert (span.limit, span.met, span.governed_by) == (300.0, False, None)
    assert beam.deflection_check(span=span.ratio)[0].met
    assert not beam.deflection_check(span=math.nextafter(span.ratio, math.inf))[0].met
    # An overhang is judged against its own limit, measured from its support.
    beam.add(stavon.PointLoad(position=10, value=1))
    beam.length = 12
    beam.move(1, 9)
    kinds = [(s.kind, s.limit) for s in beam.deflection_check(span=250, overhang=120)]
    assert kinds == [("span", 250.0), ("overhang", 120.0)]


def test_the_deflection_check_of_an_envelope_names_the_governing_combination():
    beam = three_spans()
    checks = {name: beam.deflection_check(combination=name) for name in ("ULS Q", "ULS W")}
    envelope = beam.deflection_check(envelope="ULS")
    assert len(envelope) == 3
    for i, stretch in enumerate(envelope):
        worst = max(checks.values(), key=lambda c: abs(c[i].deflection))[i]
        assert stretch.governed_by == worst.governed_by and stretch.deflection == worst.deflection
        assert stretch.governed_by in ("ULS Q", "ULS W")
    assert beam.deflection_check(case="W")[0].governed_by is None
    for call, error, words in [
        (lambda: beam.deflection_check(span=0), ValueError, "greater than 0"),
        (lambda: beam.deflection_check(overhang=math.nan), ValueError, "greater than 0"),
        (lambda: beam.deflection_check(case="Z"), ValueError, 'no load case named "Z"'),
        (lambda: three_spans_without_sls().deflection_check(envelope="SLS"), ValueError, "no SLS combination"),
        (lambda: beam.deflection_check(case="G", combination="ULS Q"), ValueError, "at most one"),
        (lambda: stavon.Beam(objects=[stavon.RollerSupport(position=0)]).deflection_check(), stavon.AnalysisError,
         "score 1"),
    ]:
        with pytest.raises(error, match=words):
            call()
