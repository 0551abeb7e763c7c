#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: first the normal
# build, then (unless STAVON_SKIP_SANITIZE=1) a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${STAVON_SKIP_SANITIZE:-0}" != 1 ]; then
  scripts/build.sh build-asan -DSTAVON_SANITIZE=ON -DSTAVON_BUILD_BENCH=OFF
  # Leak detection on: a test process that ends with unreachable memory fails.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
