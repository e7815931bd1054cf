#!/usr/bin/env bash
# Builds the release version and measures the desktop program's window offscreen: loading a
# checksum file of 100,000 entries, a verify of 20,000 small files against the command line, and
# the longest pause of the window's event handling during a 2 GiB verify.
#   BENCH_DIR=DIR   make the data sets under DIR instead of the system's temp folder (needs
#                   about 3 GiB of free space)
#   --pairs N       only the two verifies against the command line, in N alternating pairs, with
#                   the median ratios
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench-window -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=ON \
      >/dev/null
cmake --build build/bench-window -j"$(nproc)" --target quorvane_window_bench quorvane-cli >/dev/null
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=offscreen
[[ -n "${BENCH_DIR:-}" ]] && export TMPDIR=$BENCH_DIR
build/bench-window/bin/quorvane_window_bench "$@"
