#!/usr/bin/env bash
# Compares benchmark figures of two or more builds on a machine whose speed wanders: the
# builds' runs are interleaved (three rounds of eight repetitions each), and each benchmark's
# median and range over all its repetitions are printed.
#   scripts/bench-compare.sh BENCH_PROGRAM FILTER BIN_DIR...
# e.g. scripts/bench-compare.sh analysis_bench '^Analyse/100000$|FirstAnalysis' OLD/bin build/bin
set -euo pipefail
program=$1
filter=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in 1 2 3; do
  for i in $(seq 1 $#); do
    dir=${!i}
    "$dir/$program" --benchmark_filter="$filter" --benchmark_repetitions=8 --benchmark_format=json \
      >"$work/$i.$round.json" 2>/dev/null
  done
done
for i in $(seq 1 $#); do
  python3 - "${!i}" "$work"/"$i".*.json <<'PY'
import json
import sys

times = {}
for path in sys.argv[2:]:
    for run in json.load(open(path))["benchmarks"]:
        if run.get("run_type") == "iteration":
            times.setdefault(run["run_name"], []).append(run["real_time"] / 1e3)
for name, t in times.items():
    t.sort()
    print(f"{sys.argv[1]:20} {name:60} median {t[len(t) // 2]:8.2f} ms  range {t[0]:.2f}-{t[-1]:.2f}  ({len(t)} repetitions)")
PY
done
