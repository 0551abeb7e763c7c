#!/usr/bin/env python3
"""Compares two outputs of stavon-cli analyse that are not byte for byte the same.

    scripts/compare-output.py json|text OLD NEW

JSON: every number must be equal, except the extreme values of a curve, which may differ by
up to 1e-12 of the curve's scale (the larger of |min| and |max|), and the places of the
extremes, by up to 1e-12 of the beam's length; and the pieces and the samples of the curves:
a piece's start and length by up to 1e-12 of the beam's length, its coefficient k[j] by up to
1e-12 of the curve's scale over the piece's length to the power j (what k[j] t^j adds at
most), a sample by up to 1e-12 of the curve's scale (the slope: of the largest slope
sampled). The pieces' last digits change when a walk starts a span a rounding error away
from where another did. Text: the words must be equal, and numbers
may differ by up to 1e-12 of their own size (stricter than the JSON's bound). Prints each difference with its size against the
scale; exits 0 when all are within the bound, else 1.
"""
import json
import sys

BOUND = 1e-12


def json_differences(old, new):
    scales = {}
    for curve, e in old.get("extrema", {}).items():
        scales[curve] = max(abs(e["min"]), abs(e["max"]))

    def walk(a, b, path):
        if isinstance(a, dict) and isinstance(b, dict) and a.keys() == b.keys():
            for k in a:
                yield from walk(a[k], b[k], path + [k])
        elif isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
            for i, (u, v) in enumerate(zip(a, b)):
                yield from walk(u, v, path + [i])
        elif a != b:
            scale = None
            numbers = isinstance(a, (int, float)) and isinstance(b, (int, float))
            if len(path) == 3 and path[0] == "extrema" and numbers:
                scale = old["length"] if path[2].endswith("_at") else scales[path[1]]
            elif path[0] == "pieces" and numbers and path[1] in scales:
                piece = old["pieces"][path[1]][path[2]]
                if path[3] in ("start", "length"):
                    scale = old["length"]
                elif path[3] == "k" and piece["length"] > 0:
                    scale = scales[path[1]] / piece["length"] ** path[4]
            elif path[0] == "samples" and numbers and len(path) == 3:
                if path[2] in scales:
                    scale = scales[path[2]]
                elif path[2] == "slope":
                    scale = max(abs(sample["slope"]) for sample in old["samples"])
            yield path, a, b, scale

    return walk(old, new, [])


def number(word):
    try:
        return float(word)
    except ValueError:
        return None


def text_differences(old, new):
    a_lines, b_lines = old.splitlines(), new.splitlines()
    if len(a_lines) != len(b_lines):
        yield "line count", len(a_lines), len(b_lines), None
        return
    for n, (a, b) in enumerate(zip(a_lines, b_lines), 1):
        aw, bw = a.split(), b.split()
        if aw == bw:
            continue
        if len(aw) != len(bw):
            yield f"line {n}", a, b, None
            continue
        for u, v in zip(aw, bw):
            if u != v:
                x, y = number(u), number(v)
                yield f"line {n}", u, v, max(abs(x), abs(y)) if x is not None and y is not None else None


def main():
    mode, old_path, new_path = sys.argv[1:4]
    old, new = open(old_path).read(), open(new_path).read()
    found = json_differences(json.loads(old), json.loads(new)) if mode == "json" else text_differences(old, new)
    within = True
    for where, a, b, scale in found:
        if scale is None or scale == 0:
            print(f"  {where}: {a!r} -> {b!r} (must be equal)")
            within = False
            continue
        relative = abs(float(b) - float(a)) / scale
        print(f"  {where}: {a!r} -> {b!r} ({relative:.1e} of its scale)")
        within = within and relative <= BOUND
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())
