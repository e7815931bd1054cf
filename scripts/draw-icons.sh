#!/bin/sh
# Renders the program's icon from its drawings into the hicolor sizes that are installed:
# data/icons/quorvane-small.svg for the small sizes, data/icons/quorvane.svg for the rest.
# The PNGs are kept in the repository, so building needs no SVG renderer; run this after
# changing a drawing (Debian: librsvg2-bin).
set -eu
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
    drawing=quorvane.svg
    [ "$size" -le 24 ] && drawing=quorvane-small.svg
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$drawing" -o "hicolor/${size}x${size}/apps/quorvane.png"
done
