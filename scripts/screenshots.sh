#!/bin/sh
# Renders the main pages of the wizard offscreen into OUTDIR/en and OUTDIR/de as pageNN.png, the
# pages of the settings dialog as settings-1.png to settings-8.png, the about box and the debug
# window (about.png, debug.png), each language with a fresh configuration of its own. With --english only the English pages
# are drawn, straight into OUTDIR (scripts/screenshots.sh --english docs/screenshots renews the
# pictures of the user guide).
# Where the system allows a mount namespace of our own, the sample folder is shown under /media,
# so that the pictures show no temporary folder of the machine that drew them.
set -eu
usage() {
    echo "usage: scripts/screenshots.sh [--english] OUTDIR" >&2
    exit 2
}
languages="en:C.UTF-8 de:de_DE.UTF-8"
flat=no
if [ $# -eq 2 ] && [ "$1" = "--english" ]; then
    languages="en:C.UTF-8"
    flat=yes
    shift
fi
[ $# -eq 1 ] || usage
case "$1" in -*) usage ;; esac
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/screenshots"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_TOOLS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quorvane-screenshots language_files >/dev/null
mkdir -p "$1"
out=$(cd "$1" && pwd)
for language in $languages; do
    name=${language%%:*}
    target="$out/$name"
    [ "$flat" = yes ] && target="$out"
    config=$(mktemp -d)
    samples=$(mktemp -d)
    export XDG_CONFIG_HOME="$config" LANG="${language#*:}" LC_ALL= LC_MESSAGES= QT_QPA_PLATFORM=offscreen
    if [ "$(id -u)" -eq 0 ]; then own_mounts="unshare --mount"; else own_mounts="unshare --mount --map-root-user"; fi
    if [ -d /media ] && $own_mounts sh -c "mount --bind '$samples' /media" 2>/dev/null; then
        QUORVANE_SCREENSHOT_SAMPLES=/media $own_mounts sh -c 'mount --bind "$1" /media && shift && exec "$@"' \
            sh "$samples" "$build/bin/quorvane-screenshots" "$target"
    else
        "$build/bin/quorvane-screenshots" "$target"
    fi
    rm -rf "$config" "$samples"
done
