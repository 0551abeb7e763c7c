"""What an analysis gives in Python: reactions, extremes, values on both sides of a jump,
samples, pieces, equilibrium; and the AnalysisError of a beam that cannot stand."""

import math
import os
import subprocess
import sys
import textwrap
import threading

import pytest

import stavon


def test_a_simply_supported_beam_with_a_point_load(simple_beam):
    result = simple_beam.analyse()
    assert [(r.kind, r.position, r.force, r.moment) for r in result.reactions] == [
        ("HingedSupport", 0.0, 5.0, 0.0), ("RollerSupport", 10.0, 5.0, 0.0)]
    moment = result.extremes("moment")
    assert (moment.max, moment.max_at, moment.min) == (25.0, 5.0, 0.0)
    assert math.isclose(result.extremes("displacement").max_at, 5.0)
    # The shear jumps by the load at 5 m: its two sides, and the piece that starts there.
    assert result.value("shear", 5, side="left") == 5.0
    assert result.value("shear", 5) == result.value("shear", 5, side="right") == -5.0
    assert result.sample("shear", 5) == -5.0
    assert result.value("shear", 11) == 0.0 and result.sample("shear", 11) is None
    assert (result.equilibrium.force, result.equilibrium.moment) == (0.0, 0.0)
    assert result.length == 10.0 and result.EI == simple_beam.E * simple_beam.I
    assert result.support_score == 3


def test_a_result_is_the_beam_as_it_was(simple_beam):
    before = simple_beam.analyse()
    simple_beam.move(2, 2)
    after = simple_beam.analyse()
    assert before.extremes("moment").max_at == 5.0 and after.extremes("moment").max_at == 2.0


def test_the_pieces_give_the_sampled_values():
    beam = stavon.Beam(length=8, objects=[stavon.FixedSupport(position=0),
                                          stavon.VaryingDistributedLoad(position=1, length=6, start=2, end=9)])
    result = beam.analyse()
    for curve in ("shear", "moment", "displacement", "slope"):
        pieces = result.pieces(curve)
        assert pieces[0].start == 0.0 and math.isclose(pieces[-1].end, 8.0)
        for piece in pieces:
            x = piece.start + piece.length / 2
            assert piece.value(x) == result.sample(curve, x)
    assert any(p.coefficients[5] != 0.0 for p in result.pieces("displacement"))
    assert result.extremes("slope").max > 0.0


def test_samples_are_numpy_arrays_at_given_or_even_places(simple_beam):
    numpy = pytest.importorskip("numpy")
    result = simple_beam.analyse()
    places = result.positions(5)
    assert isinstance(places, numpy.ndarray) and places.tolist() == [0.0, 2.5, 5.0, 7.5, 10.0]
    moments = result.samples("moment", count=5)
    assert isinstance(moments, numpy.ndarray) and moments.tolist() == [0.0, 12.5, 25.0, 12.5, 0.0]
    assert result.samples("moment", numpy.array([[2.5], [5.0]], dtype=numpy.float32)).tolist() == [[12.5], [25.0]]
    shear = result.samples("shear", [5, -1, 10])
    assert shear[0] == -5.0 and math.isnan(shear[1]) and shear[2] == -5.0


def test_without_numpy_samples_are_lists():
    # A fresh interpreter in which numpy cannot be imported.
    script = textwrap.dedent("""
        import sys
        sys.modules["numpy"] = None
        import stavon
        beam = stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                               stavon.PointLoad(position=5, value=10)])
        result = beam.analyse()
        print(type(result.samples("moment", count=3)).__name__, result.samples("moment", count=3),
              type(result.positions(3)).__name__, result.samples("shear", (5, 11)))
    """)
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=os.environ, check=True)
    assert done.stdout == "list [0.0, 25.0, 0.0] list [-5.0, nan]\n"


@pytest.mark.parametrize("call, error, words", [
    (lambda r: r.extremes("bending"), ValueError, "curve must be 'shear', 'moment', 'displacement' or 'slope'"),
    (lambda r: r.value("moment", 1, side="both"), ValueError, "side must be 'left' or 'right', not 'both'"),
    (lambda r: r.samples("moment", count=1), ValueError, "count must be at least 2"),
    (lambda r: r.positions(0), ValueError, "count must be at least 2"),
    (lambda r: r.samples("moment", ["a"]), TypeError, "every place of x must be a number, not str"),
    (lambda r: r.samples("moment", 3.0), TypeError, "x must be an iterable of numbers"),
    (lambda r: r.value("moment", "x"), TypeError, ""),
])
def test_wrong_questions_raise(simple_beam, call, error, words):
    with pytest.raises(error, match=words):
        call(simple_beam.analyse())


@pytest.mark.parametrize("beam, status, words", [
    (stavon.Beam(length=10, objects=[stavon.RollerSupport(position=0)]), "too_few_supports",
     "the beam cannot be analysed: the supports score 1, and at least 3 are needed (a fixed support counts 3, "
     "a hinged support 2, a roller support 1)"),
    (stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                     stavon.Hinge(position=4)]), "cannot_stand",
     "the beam cannot be analysed: The beam cannot stand: it needs more supports."),
    (stavon.Beam(length=10, E=0, objects=[stavon.FixedSupport(position=0)]), "no_stiffness",
     "the beam cannot be analysed: The beam's stiffness must be positive."),
    (stavon.Beam(length=10, E=1e-300, I=1e-300, objects=[stavon.FixedSupport(position=0),
                                                         stavon.PointLoad(position=10, value=1e300)]),
     "no_stiffness", "the beam cannot be analysed: The beam's stiffness must be positive."),
    (stavon.Beam(length=10, E=1e-200, I=1e-100, objects=[stavon.FixedSupport(position=0),
                                                         stavon.PointLoad(position=10, value=1e300)]),
     "too_large", "the beam cannot be analysed: The beam's numbers are too large to analyse."),
    (stavon.Beam(length=0, objects=[stavon.FixedSupport(position=0)]), "no_length",
     "the beam cannot be analysed: its length 0 m gives no curves"),
])
def test_a_beam_that_cannot_be_analysed_raises_analysis_error(beam, status, words):
    with pytest.raises(stavon.AnalysisError) as failed:
        beam.analyse()
    assert str(failed.value) == words
    assert failed.value.status == status
    assert not isinstance(failed.value, (ValueError, OSError))


def test_an_analysis_lets_other_threads_run():
    # With the switch interval far beyond the test, the interpreter's lock changes hands
    # only where a thread gives it up: the main thread gets it while the analysis runs only
    # if the analysis gives it up.
    beam = stavon.Beam(length=1000, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=1000)])
    for i in range(1, 40000):
        beam.add(stavon.PointLoad(position=i / 40, value=1))
    started, finished, seen_running = threading.Event(), [], []

    def analyse():
        started.set()
        beam.analyse()
        finished.append(True)

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        worker = threading.Thread(target=analyse)
        worker.start()
        started.wait()
        seen_running.append(not finished)
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert seen_running == [True] and finished == [True]
