#!/usr/bin/env bash
# Installs a built copy for the current user under ~/.local, where the desktop finds its
# launcher, icon and file types without root, or removes that copy again.
# Usage: scripts/install-user.sh install BUILD_FOLDER
#        scripts/install-user.sh uninstall
set -euo pipefail

prefix="$HOME/.local"
data="$prefix/share"
# The files an install put in place, kept with the copy so that removing it needs no build folder.
record="$data/quorvane/installed-files.txt"
launcher="$data/applications/quorvane.desktop"
types=(text/x-sfv text/x-md5 text/x-sha1 text/x-sha256 text/x-sha512 text/x-blake2b)

refresh_databases() {
    if command -v update-mime-database >/dev/null && [[ -d $data/mime ]]; then
        update-mime-database "$data/mime"
    fi
    if command -v update-desktop-database >/dev/null && [[ -d $data/applications ]]; then
        update-desktop-database "$data/applications"
    fi
}

# ~/.local/bin is not on the PATH of every desktop session, so the launcher names the program by
# its full path (quoted as launchers quote arguments).
point_launcher_at_program() {
    local program="$prefix/bin/quorvane"
    local quoted=$program
    for special in '\' '"' '`' '$'; do quoted=${quoted//"$special"/\\$special}; done
    local line lines=()
    while IFS= read -r line; do
        case $line in
        Exec=quorvane\ *) line="Exec=\"$quoted\" ${line#Exec=quorvane }" ;;
        TryExec=quorvane) line="TryExec=$program" ;;
        esac
        lines+=("$line")
    done <"$launcher"
    printf '%s\n' "${lines[@]}" >"$launcher"
}

install_copy() {
    local build=$1
    cmake --install "$build" --prefix "$prefix" >/dev/null
    # CMake's list ends without a line break.
    { cat "$build/install_manifest.txt" && echo && echo "$record"; } | grep -v '^$' >"$record.new"
    mv "$record.new" "$record"
    point_launcher_at_program
    refresh_databases
    # The checksum files open here on a double click, unless the user has chosen another program.
    if command -v xdg-mime >/dev/null; then
        local type
        for type in "${types[@]}"; do
            if [[ -z $(xdg-mime query default "$type" 2>/dev/null) ]]; then
                xdg-mime default quorvane.desktop "$type"
            fi
        done
    fi
    echo "Installed under $prefix: quorvane and quorvane-cli in $prefix/bin, the launcher \"Quorvane\","
    echo "the file types of SFV and MD5 files, and the manual pages quorvane(1) and quorvane-cli(1)."
    case ":$PATH:" in
    *":$prefix/bin:"*) ;;
    *) echo "Note: $prefix/bin is not on your PATH; add it to run quorvane-cli by name and read its man page." ;;
    esac
}

uninstall_copy() {
    if [[ ! -f $record ]]; then
        echo "No copy installed by ./run.sh --install was found under $prefix."
        return 0
    fi
    local file
    while IFS= read -r file || [[ -n $file ]]; do
        # Only what the install wrote, and only under the prefix, whatever the record says.
        [[ $file == "$prefix"/* && $file != *"/../"* ]] && rm -f -- "$file"
    done <"$record"
    rmdir --ignore-fail-on-non-empty "$data/quorvane"
    refresh_databases
    local choices="${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list"
    if [[ -f $choices ]]; then
        sed -i -E '/^text\/x-(sfv|md5)=quorvane\.desktop;?$/d' "$choices"
    fi
    echo "Removed the copy under $prefix; your settings in ${XDG_CONFIG_HOME:-$HOME/.config} are kept."
}

case "${1:-}" in
install) install_copy "${2:?usage: scripts/install-user.sh install BUILD_FOLDER}" ;;
uninstall) uninstall_copy ;;
*)
    echo "usage: scripts/install-user.sh install BUILD_FOLDER | uninstall" >&2
    exit 2
    ;;
esac
