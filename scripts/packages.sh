# Shared by run.sh and test.sh: installs the Debian packages the build needs.
# Usage: ensure_packages PKG... (installs only what dpkg reports missing).

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages (${missing[*]}) and no sudo to install them; please install them as root." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What the program itself needs to build and run.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libssl-dev)
# Qt's own texts (file choosers, standard buttons) in the language of a language file.
BUILD_PACKAGES+=(qt6-translations-l10n)
# The icon themes the built-in icon sets are taken from when building; Adwaita for the
# system set the tests build.
BUILD_PACKAGES+=(oxygen-icon-theme tango-icon-theme lxde-icon-theme elementary-xfce-icon-theme adwaita-icon-theme)
# What the tests and benchmarks need on top.
TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev zlib1g-dev libssl-dev)
# Other checksum tools that the command line round-trips with.
TEST_PACKAGES+=(cksfv rhash)
# What the install checks read: the launcher and MIME tools of a desktop, and the package tools.
TEST_PACKAGES+=(desktop-file-utils shared-mime-info xdg-utils dpkg-dev file)
# ... the software centre's check of the metainfo file, and Debian's check of the package.
TEST_PACKAGES+=(appstream lintian)
# The fuzzers: clang and libFuzzer's runtime, which clang's packages only recommend.
TEST_PACKAGES+=(clang libclang-rt-14-dev)
# The format check: Debian's clang-format (version 14, the one .clang-format is tuned to).
TEST_PACKAGES+=(clang-format)
# The manual pages' check renders them with groff; man shows them.
TEST_PACKAGES+=(groff-base man-db)
# The desktop notices are tested on a session bus of the test's own.
TEST_PACKAGES+=(dbus)
# What ./run.sh --package needs to make the Debian package: dpkg-shlibdeps and file.
PACKAGE_PACKAGES=(dpkg-dev file)
