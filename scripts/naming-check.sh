#!/usr/bin/env bash
# Checks the names of every source file of the project with clang-tidy's
# readability-identifier-naming (the rules in .clang-tidy and the folders' own .clang-tidy).
# Usage: scripts/naming-check.sh BUILD_DIR   (a build configured with compile_commands.json)
# Prints each name that breaks a rule and fails; prints nothing and succeeds when all hold.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: naming-check.sh BUILD_DIR}
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "naming-check: $commands not found" >&2; exit 2; }
command -v clang-tidy >/dev/null || { echo "naming-check: clang-tidy not installed" >&2; exit 2; }
# The project's own translation units (not the generated ones of the build folder).
mapfile -t files < <(python3 - "$commands" "$root" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
root = sys.argv[2] + "/"
seen = set()
for entry in entries:
    path = entry["file"]
    if path.startswith(root) and not path[len(root):].startswith("build") and path not in seen:
        seen.add(path)
        print(path)
PY
)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# g++ allows sized deallocation by default; clang 14 needs to be told.
# At most four at a time (NAMING_CHECK_JOBS to change): each clang-tidy holds a few hundred MB,
# and ctest runs the other tests beside it.
jobs=${NAMING_CHECK_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 \
  clang-tidy -p "$build" --quiet --extra-arg=-fsized-deallocation \
  --header-filter="^$root/(engine|platform|document|view|report|app|cli|python|tests|bench|fuzz)/" \
  >"$out" 2>/dev/null || true
# Only findings in the project's files count (clang-tidy 14 also reports a name it makes up
# inside the standard library's headers, without a place).
findings=$(grep -E "^$root/[^:]+:[0-9]+:[0-9]+: (warning|error):" "$out" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings" | sed "s#^$root/##"
  echo "naming-check: $(echo "$findings" | wc -l) finding(s) in ${#files[@]} files" >&2
  exit 1
fi
echo "naming-check: ${#files[@]} files, every name keeps the rules"
