#!/usr/bin/env bash
# Builds the release benchmarks and runs them: our CRC-32 and MD5 against zlib and OpenSSL on the
# same buffers, and whole files through the program's file routines against reading alone.
# Extra arguments go to Google Benchmark (e.g. --benchmark_filter=File).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_APP=OFF -DQUORVANE_BUILD_TESTS=OFF \
      -DQUORVANE_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target quorvane_bench >/dev/null
exec build/bench/bin/quorvane_bench "$@"
