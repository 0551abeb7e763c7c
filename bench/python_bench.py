#!/usr/bin/python3
"""Speed of the Python module stavon, run by hand (never a test):

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py [--seconds S] [--sympy-runs N]

Figures, each the median of five runs of about S seconds:
  move      a 20-span beam (100 m, a support every 5 m, a uniform load on each span):
            one load moved and the beam analysed again, per second (goal: 20,000)
  build     the same beam made from scratch (Beam, 21 supports, 20 loads) and analysed, per
            second (goal: 5,000)
  sympy     a 4-span beam of the same kind made and solved by the symbolic beam solver that
            Debian ships (python3-sympy, sympy.physics.continuum_mechanics.beam: reactions,
            shear force, bending moment, deflection) and by stavon in the same process: the
            time of one analysis of each and their ratio. The reactions of the two are checked
            to agree first.
"""

import argparse
import statistics
import sys
import time

import stavon

SPAN = 5.0
LOAD = 10.0  # kN/m


def span_beam(spans):
    objects = [stavon.HingedSupport(position=0.0)]
    objects += [stavon.RollerSupport(position=SPAN * i) for i in range(1, spans + 1)]
    objects += [stavon.LinearDistributedLoad(position=SPAN * i, length=SPAN, value=LOAD) for i in range(spans)]
    return stavon.Beam(length=SPAN * spans, objects=objects)


def rate(body, seconds):
    """Calls of body per second: the median of five runs of about seconds each."""
    rates = []
    for _ in range(5):
        count, start = 0, time.perf_counter()
        while True:
            body()
            count += 1
            if count % 256 == 0 and time.perf_counter() - start >= seconds:
                break
        rates.append(count / (time.perf_counter() - start))
    return statistics.median(rates)


def move_and_analyse(seconds):
    beam = span_beam(20)
    first_load = 21  # the load on the first span; it moves between 0 and 0.25 m
    places = [0.25, 0.0]
    state = [0]

    def step():
        state[0] ^= 1
        beam.move(first_load, places[state[0]])
        beam.analyse()
    return rate(step, seconds)


def build_and_analyse(seconds):
    return rate(lambda: span_beam(20).analyse(), seconds)


def sympy_beam(spans, E, I):
    from sympy import symbols
    from sympy.physics.continuum_mechanics.beam import Beam
    # Places as exact numbers: the solver fails on a beam whose places are floats.
    span = int(SPAN)
    beam = Beam(span * spans, E, I)
    for i in range(spans + 1):
        beam.apply_support(span * i, "pin" if i == 0 else "roller")
    for i in range(spans):
        beam.apply_load(int(LOAD), span * i, 0, end=span * (i + 1))
    reactions = symbols(" ".join(f"R_{span * i}" for i in range(spans + 1)))
    beam.solve_for_reaction_loads(*reactions)
    beam.shear_force(), beam.bending_moment(), beam.deflection()
    return beam, reactions


def against_sympy(runs):
    try:
        import sympy
    except ImportError:
        return None
    spans = 4
    ours = span_beam(spans)
    start = time.perf_counter()
    solved, symbols = sympy_beam(spans, ours.E, ours.I)
    first_seconds = time.perf_counter() - start
    # The same beam: sympy's reactions act in its load direction, stavon's against the load.
    for reaction, symbol in zip(ours.analyse().reactions, symbols):
        assert abs(reaction.force + float(solved.reaction_loads[symbol])) < 1e-9, (reaction, symbol)
    start = time.perf_counter()
    for _ in range(runs):
        sympy_beam(spans, ours.E, ours.I)
    sympy_seconds = (time.perf_counter() - start) / runs
    stavon_seconds = 1.0 / rate(lambda: span_beam(spans).analyse(), 0.5)
    return sympy.__version__, first_seconds, sympy_seconds, stavon_seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=1.0)
    parser.add_argument("--sympy-runs", type=int, default=10)
    args = parser.parse_args()
    print(f"stavon {stavon.__version__} from {stavon.__file__}, Python {sys.version.split()[0]}")
    print(f"move one load of a 20-span beam and analyse: {move_and_analyse(args.seconds):10,.0f} per second (goal 20,000)")
    print(f"build a 20-span beam and analyse:            {build_and_analyse(args.seconds):10,.0f} per second (goal 5,000)")
    compared = against_sympy(args.sympy_runs)
    if compared is None:
        print("sympy is not installed (python3-sympy): no comparison")
        return
    version, first_seconds, sympy_seconds, stavon_seconds = compared
    # sympy keeps what it has worked out in a cache: its first run is slower than the later ones.
    print(f"4-span beam, made and analysed: sympy {version} {sympy_seconds * 1e3:.1f} ms "
          f"(first run {first_seconds * 1e3:.0f} ms), stavon {stavon_seconds * 1e6:.1f} us: "
          f"sympy takes {sympy_seconds / stavon_seconds:,.0f} times as long "
          f"({first_seconds / stavon_seconds:,.0f} times on its first run)")


if __name__ == "__main__":
    main()
