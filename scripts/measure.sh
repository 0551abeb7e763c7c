#!/usr/bin/env bash
# Whole-process figures of stavon-cli: generates the beam files, then times "analyse --json"
# with hyperfine (median of the runs) and reads the peak memory with /usr/bin/time -v.
#   scripts/measure.sh [BIN_DIR] [GENERATOR_BIN_DIR]
# BIN_DIR holds the stavon-cli to measure (default build/bin); the generator make_beam_file
# comes from GENERATOR_BIN_DIR (default BIN_DIR). hyperfine and GNU time are only needed here:
#   apt-get install hyperfine time
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/bin}
gen=${2:-$bin}
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT

"$gen/make_beam_file" "$files/spans64.stv" --spans 64
"$gen/make_beam_file" "$files/spans10000.stv" --spans 10000
"$gen/make_beam_file" "$files/objects1000000.stv" --spans 500000

median() {  # name, runs, warm-up, command...
  local name=$1 runs=$2 warmup=$3
  shift 3
  hyperfine -N --runs "$runs" --warmup "$warmup" --export-json "$files/t.json" "$*" >/dev/null 2>&1
  python3 -c "import json,sys; r=json.load(open(sys.argv[1]))['results'][0]; \
print(f'{sys.argv[2]:<40} median {r[\"median\"]*1e3:9.2f} ms  (min {r[\"min\"]*1e3:.2f}, max {r[\"max\"]*1e3:.2f}, {len(r[\"times\"])} runs)')" \
    "$files/t.json" "$name"
}

median "64 spans, analyse --json" 100 10 "$bin/stavon-cli" analyse "$files/spans64.stv" --json
median "10,000 spans, analyse --json" 30 3 "$bin/stavon-cli" analyse "$files/spans10000.stv" --json
median "1,000,000 objects, analyse --json" 5 1 "$bin/stavon-cli" analyse "$files/objects1000000.stv" --json

for f in spans10000 objects1000000; do
  /usr/bin/time -v "$bin/stavon-cli" analyse "$files/$f.stv" --json 2>"$files/time.txt" >/dev/null
  printf '%-40s peak memory %s kB\n' "$f, analyse --json" "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$files/time.txt")"
done
