"""What the Python module's tests share: the command-line program to compare with, the
shipped example, and beams written to files for it."""

import json
import math
import os
import pathlib
import subprocess

import pytest

import stavon

SOURCE_DIR = pathlib.Path(os.environ.get("STAVON_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
EXAMPLE = SOURCE_DIR / "examples" / "example.stv"


def cli_path():
    path = os.environ.get("STAVON_CLI")
    if not path:
        pytest.skip("STAVON_CLI names no stavon-cli (ctest sets it)")
    return path


def run_cli(*args):
    """stavon-cli with these arguments: (exit status, stdout, stderr)."""
    done = subprocess.run([cli_path(), *map(str, args)], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout, done.stderr


def cli_analysis(path, at=()):
    """`stavon-cli analyse PATH --json --pieces [--at ...]` read back: JSON numbers are written
    in their shortest round-trip form, so json.loads gives back the very doubles."""
    args = ["analyse", path, "--json", "--pieces"]
    if at:
        args += ["--at", ",".join(repr(float(x)) for x in at)]
    status, out, err = run_cli(*args)
    assert status == 0, err
    return json.loads(out, parse_int=float)


def number(value):
    """A JSON number as the module gives it: null (NaN, an infinity) as NaN."""
    return math.nan if value is None else value


def same(a, b):
    """Equal to the bit as doubles, NaN equal to NaN and -0.0 apart from 0.0."""
    if isinstance(a, float) and isinstance(b, float) and math.isnan(a) and math.isnan(b):
        return True
    return a == b and math.copysign(1.0, a) == math.copysign(1.0, b)


@pytest.fixture
def simple_beam():
    """10 m, hinged at 0, roller at 10, 10 kN at 5 m."""
    return stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                           stavon.PointLoad(position=5, value=10)])
