#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: first the normal
# build, then the fuzz targets with clang (where clang is installed, as scripts/setup.sh
# installs it), run once over its seeds and regressions, so that its build cannot break
# unseen, then (unless STAVON_SKIP_SANITIZE=1) a build with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build-fuzz -DSTAVON_BUILD_FUZZ=ON -DSTAVON_BUILD_GUI=OFF -DSTAVON_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$(nproc)" --target stv_reader_fuzz json_reader_fuzz
  # Files, not folders: each input runs once and nothing is written into the corpus (-r:
  # without any file the fuzzer would start fuzzing).
  find fuzz/seeds fuzz/regressions -type f -print0 | xargs -0 -r build-fuzz/bin/stv_reader_fuzz
  find fuzz/json-seeds fuzz/json-regressions -type f -print0 | xargs -0 -r build-fuzz/bin/json_reader_fuzz
fi
if [ "${STAVON_SKIP_SANITIZE:-0}" != 1 ]; then
  scripts/build.sh build-asan -DSTAVON_SANITIZE=ON -DSTAVON_BUILD_BENCH=OFF
  # Leak detection on: a test process that ends with unreachable memory fails.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
