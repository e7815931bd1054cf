#!/usr/bin/env bash
# Builds the release version and starts the desktop program, or:
#   ./run.sh --cli ARGS...   runs the command line program
#   ./run.sh --install       installs both programs for this user under ~/.local (no root needed)
#   ./run.sh --uninstall     removes what --install put there
#   ./run.sh --package       writes the Debian package build/release/quorvane_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

build=build/release

build_release() {
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
}

case "${1:-}" in
--install)
    build_release
    exec scripts/install-user.sh install "$build"
    ;;
--uninstall)
    exec scripts/install-user.sh uninstall
    ;;
--package)
    ensure_packages "${PACKAGE_PACKAGES[@]}"
    build_release
    (cd "$build" && cpack >/dev/null)
    ls "$build"/quorvane_*.deb
    exit 0
    ;;
esac

build_release
if [[ "${1:-}" == "--cli" ]]; then
    shift
    exec "$build"/bin/quorvane-cli "$@"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found for the desktop program; use the command line instead: ./run.sh --cli --help"
    exit 1
fi
exec "$build"/bin/quorvane "$@"
