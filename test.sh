#!/usr/bin/env bash
# Checks the format of the C++ files, builds the test version (AddressSanitizer + UBSan, warnings
# as errors) and runs every test, then the fuzzers (built with clang in build/fuzz).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Every C++ file as .clang-format has it; checked first, as it takes a second and a build minutes.
scripts/check-format.sh

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_WERROR=ON \
      -DQUORVANE_BUILD_TESTS=ON -DQUORVANE_BUILD_BENCH=ON -DQUORVANE_BUILD_TOOLS=ON
cmake --build build/test -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

# The readers of files from outside, fuzzed for a bounded time (about two minutes in all).
scripts/run-fuzzers.sh
