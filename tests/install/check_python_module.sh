#!/usr/bin/env bash
# Checks that the Python module stands below an installed prefix (ROOT: the staging folder's
# usr, or a package's contents) with its type stub, and that PYTHON imports it from there,
# not from the build, and analyses a beam with it.  Usage: check_python_module.sh PYTHON ROOT
set -euo pipefail
python=$1
root=$2
fail=0
place="$root/lib/python3/dist-packages"
module=$(ls "$place"/stavon.cpython-*.so 2>/dev/null | head -1)
if [ -n "$module" ]; then echo "ok      lib/python3/dist-packages/$(basename "$module")"; else echo "MISSING lib/python3/dist-packages/stavon.*.so"; fail=1; fi
if [ -e "$place/stavon.pyi" ]; then echo "ok      lib/python3/dist-packages/stavon.pyi"; else echo "MISSING lib/python3/dist-packages/stavon.pyi"; fail=1; fi
# A clean environment: no PYTHONPATH but the installed folder, no user site-packages.
env -i PATH=/usr/bin:/bin PYTHONNOUSERSITE=1 PYTHONPATH="$place" "$python" -c "
import stavon, sys
assert stavon.__file__.startswith(sys.argv[1]), stavon.__file__
beam = stavon.Beam(length=10, objects=[stavon.HingedSupport(position=0), stavon.RollerSupport(position=10),
                                       stavon.PointLoad(position=5, value=10)])
assert beam.analyse().extremes('moment').max == 25.0
" "$place" && echo "ok      python3 -c 'import stavon' analyses from $place" || { echo "the installed module does not import"; fail=1; }
exit $fail
