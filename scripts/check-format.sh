#!/usr/bin/env bash
# Fails when a C++ source file differs from what clang-format makes of it with the repository's
# .clang-format, and lists those files. Regions between "// clang-format off" and
# "// clang-format on" are left as written.
# The style is tuned to Debian's clang-format 14; other versions may format a few lines differently.
# Usage: scripts/check-format.sh   (to mend: clang-format -i FILE...)
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(core cli app tests fuzz bench man)
clang_format=${CLANG_FORMAT:-clang-format}

if ! command -v "$clang_format" >/dev/null; then
    echo "No $clang_format to check the format with (Debian: clang-format)." >&2
    exit 1
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    patterns=()
    for folder in "${folders[@]}"; do patterns+=("$folder/*.cpp" "$folder/*.h"); done
    mapfile -t files < <(git ls-files -- "${patterns[@]}")
else
    mapfile -t files < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
fi
[[ ${#files[@]} -eq 0 ]] && exit 0

if output=$(printf '%s\0' "${files[@]}" | xargs -0 "$clang_format" --style=file --dry-run --Werror 2>&1); then
    exit 0
fi

mapfile -t unformatted < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' <<<"$output" |
    sort -u)
if [[ ${#unformatted[@]} -eq 0 ]]; then
    # clang-format itself failed (a broken .clang-format, an unreadable file): show what it said.
    echo "$output" >&2
    exit 1
fi
echo "Not formatted with .clang-format (mend with: clang-format -i FILE...):" >&2
printf '  %s\n' "${unformatted[@]}" >&2
exit 1
