#!/usr/bin/env bash
# Installs the built programs the three ways a user can, into a temporary folder, and checks
# what the desktop and the package tools will read there:
#   1. `cmake --install` under /usr: programs, language file, launcher, icons, file types, man pages;
#   2. the install for one user (scripts/install-user.sh), and removing it again;
#   3. the Debian package made by cpack: its fields, its files, that its program runs, and
#      what lintian says of it (when lintian is there): no error and no warning.
# Usage: check-install.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
scratch=$(mktemp -d -t quorvane-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
expect_file() { [[ -f $1 ]] || fail "$1 is missing"; }
expect_line() { # FILE LINE
    grep -qxF -- "$2" "$1" || fail "$1 lacks the line \"$2\""
}

echo "== cmake --install under /usr"
root="$scratch/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
for file in bin/quorvane bin/quorvane-cli share/quorvane/quorvane-german.nls \
    share/applications/quorvane.desktop share/mime/packages/quorvane.xml \
    share/icons/hicolor/scalable/apps/quorvane.svg share/man/man1/quorvane.1.gz share/man/man1/quorvane-cli.1.gz \
    share/metainfo/quorvane.metainfo.xml share/doc/quorvane/copyright share/doc/quorvane/changelog.gz; do
    expect_file "$usr/$file"
done
for size in 16 22 24 32 48 64 128 256; do
    expect_file "$usr/share/icons/hicolor/${size}x${size}/apps/quorvane.png"
done
desktop-file-validate "$usr/share/applications/quorvane.desktop" || fail "the launcher does not validate"
expect_line "$usr/share/applications/quorvane.desktop" "Exec=quorvane %f"
expect_line "$usr/share/applications/quorvane.desktop" \
    "MimeType=text/x-sfv;text/x-md5;text/x-sha1;text/x-sha256;text/x-sha512;text/x-blake2b;"
# The file types as the desktop sees them once the database is made from the installed definitions.
update-mime-database "$usr/share/mime" 2>/dev/null
for glob in "text/x-sfv:*.sfv" "text/x-md5:*.md5" "text/x-md5:md5sum.txt" "text/x-sha1:*.sha1" \
    "text/x-sha256:*.sha256" "text/x-sha256:SHA256SUMS" "text/x-sha512:SHA512SUMS" "text/x-blake2b:*.b2" \
    "text/x-blake2b:B2SUMS"; do
    grep -qF ":$glob" "$usr/share/mime/globs2" || fail "the MIME database has no glob $glob"
done
expect_line "$usr/share/mime/subclasses" "text/x-sfv text/plain"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/quorvane.metainfo.xml" >"$scratch/appstream.txt" 2>&1 ||
        fail "the metainfo file does not validate: $(cat "$scratch/appstream.txt")"
else
    echo "appstreamcli is not installed: the metainfo file is not validated"
fi
gzip -t "$usr/share/doc/quorvane/changelog.gz" || fail "the changelog is not a gzip file"
[[ $("$usr/bin/quorvane-cli" --version) == "Quorvane "* ]] || fail "the installed quorvane-cli does not run"
for page in quorvane quorvane-cli; do
    MANWIDTH=80 man -l "$usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
        fail "man does not render the installed page $page.1.gz"
done

echo "== the install for one user, and its removal"
home="$scratch/home"
mkdir -p "$home"
user_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_DATA_DIRS="$home/.local/share" XDG_CURRENT_DESKTOP= DESKTOP_SESSION=)
"${user_env[@]}" "$source/scripts/install-user.sh" install "$build" >/dev/null
launcher="$home/.local/share/applications/quorvane.desktop"
expect_line "$launcher" "Exec=\"$home/.local/bin/quorvane\" %f"
desktop-file-validate "$launcher" || fail "the user's launcher does not validate"
[[ $("${user_env[@]}" xdg-mime query default text/x-sfv) == quorvane.desktop ]] ||
    fail "xdg-mime does not name the launcher as the handler of SFV files"
[[ $("${user_env[@]}" xdg-mime query default text/x-md5) == quorvane.desktop ]] ||
    fail "xdg-mime does not name the launcher as the handler of MD5 files"
[[ $("${user_env[@]}" xdg-mime query default text/x-sha256) == quorvane.desktop ]] ||
    fail "xdg-mime does not name the launcher as the handler of SHA-256 files"
"${user_env[@]}" "$source/scripts/install-user.sh" uninstall >/dev/null
left=$(find "$home/.local" -type f \( -name 'quorvane*' -o -path '*/share/quorvane/*' \))
[[ -z $left ]] || fail "removing the user's copy left: $left"

echo "== the Debian package"
(cd "$scratch" && cpack -G DEB -B "$scratch/package" --config "$build/CPackConfig.cmake" >/dev/null)
package=$(ls "$scratch"/package/quorvane_*.deb)
[[ $(dpkg-deb -f "$package" Package) == quorvane ]] || fail "the package is not named quorvane"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 libssl3; do
    [[ $depends == *"$library"* ]] || fail "the package does not depend on $library ($depends)"
done
[[ $(dpkg-deb -f "$package" Recommends) == *qt6-translations-l10n* ]] ||
    fail "the package does not recommend Qt's translations"
contents=$(dpkg-deb -c "$package")
for file in ./usr/bin/quorvane ./usr/bin/quorvane-cli ./usr/share/applications/quorvane.desktop \
    ./usr/share/mime/packages/quorvane.xml ./usr/share/man/man1/quorvane-cli.1.gz \
    ./usr/share/quorvane/quorvane-german.nls ./usr/share/icons/hicolor/48x48/apps/quorvane.png; do
    [[ $contents == *" $file"* ]] || fail "the package lacks $file"
done
dpkg-deb -x "$package" "$scratch/unpacked"
[[ $("$scratch/unpacked/usr/bin/quorvane-cli" --version) == "Quorvane "* ]] || fail "the packaged quorvane-cli does not run"
if command -v lintian >/dev/null; then
    # lintian warns when run as root, which CI does; that line is no finding about the package.
    lintian "$package" >"$scratch/lintian.txt" 2>&1 || true
    ! grep -E '^[EW]: ' "$scratch/lintian.txt" || fail "lintian reports errors or warnings on the package"
else
    echo "lintian is not installed: the package is not checked by it"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all install checks passed"
