#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ -x build/bin/stavon ]; then
  exec build/bin/stavon "$@"
fi
exec build/bin/stavon-cli analyse examples/example.stv
