#!/usr/bin/env bash
# Builds the release version and starts the desktop program (or the command line with --cli).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)" >/dev/null

if [[ "${1:-}" == "--cli" ]]; then
    shift
    exec build/release/bin/quorvane-cli "$@"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found for the desktop program; use the command line instead: ./run.sh --cli --help"
    exit 1
fi
exec build/release/bin/quorvane "$@"
