#!/bin/sh
# Renders the main pages of the wizard offscreen into OUTDIR/en and OUTDIR/de as pageNN.png,
# each language with a fresh configuration of its own.
set -eu
if [ $# -ne 1 ]; then
    echo "usage: scripts/screenshots.sh OUTDIR" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/screenshots"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvane-screenshots language_files >/dev/null
mkdir -p "$1"
out=$(cd "$1" && pwd)
for language in en:C.UTF-8 de:de_DE.UTF-8; do
    name=${language%%:*}
    config=$(mktemp -d)
    XDG_CONFIG_HOME="$config" LANG="${language#*:}" LC_ALL= LC_MESSAGES= QT_QPA_PLATFORM=offscreen \
        "$build/bin/quorvane-screenshots" "$out/$name"
    rm -rf "$config"
done
