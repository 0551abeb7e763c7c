#!/usr/bin/env bash
# Compares what two builds of stavon-cli print for the shipped example and for random beams:
# every analysis (table and JSON, with pieces and values at a few positions), its messages
# and its exit status must be the same. Outputs that are not byte for byte the same are
# shown number by number (scripts/compare-output.py) and pass when they differ only in the
# last digits of the extremes, pieces and samples (within 1e-12 of each curve's scale): the
# search for the extremes may land on another place within the rounding of a flat maximum,
# and a walk may start a span a rounding error away from where another started it.
#   scripts/compare-cli.sh OLD_BIN_DIR NEW_BIN_DIR [BEAMS]
# The beams come from NEW_BIN_DIR/make_beam_file --random SEED, SEED = 1 .. BEAMS (300).
set -euo pipefail
cd "$(dirname "$0")/.."
old=$1
new=$2
count=${3:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

files=(examples/example.stv fuzz/seeds/*.stv)
for seed in $(seq 1 "$count"); do
  "$new/make_beam_file" "$work/random$seed.stv" --random "$seed"
  files+=("$work/random$seed.stv")
done

differ=0
last=0
for f in "${files[@]}"; do
  for args in "--json --pieces --at 0,0.5,1,2.75,3,7.25,10,12.5" "--pieces --at 1,4.5"; do
    case $args in --json*) mode=json ;; *) mode=text ;; esac
    # shellcheck disable=SC2086
    "$old/stavon-cli" analyse "$f" $args >"$work/old.out" 2>"$work/old.err" && s_old=0 || s_old=$?
    # shellcheck disable=SC2086
    "$new/stavon-cli" analyse "$f" $args >"$work/new.out" 2>"$work/new.err" && s_new=0 || s_new=$?
    if [ "$s_old" != "$s_new" ] || ! cmp -s "$work/old.err" "$work/new.err"; then
      echo "differs: $f $args (status $s_old / $s_new)"
      differ=$((differ + 1))
    elif ! cmp -s "$work/old.out" "$work/new.out"; then
      if scripts/compare-output.py "$mode" "$work/old.out" "$work/new.out" >"$work/diff.txt"; then
        echo "last digits: $f $args"
        last=$((last + 1))
      else
        echo "differs: $f $args"
        differ=$((differ + 1))
      fi
      cat "$work/diff.txt"
    fi
  done
done
echo "${#files[@]} files, $((2 * ${#files[@]})) runs each build, $differ differ, $last differ in last digits within 1e-12"
[ "$differ" -eq 0 ]
