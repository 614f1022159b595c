# Shared set-up of ./run and ./test: installs the Debian packages that are missing.
# Sourced, not run.

# libqt6sql6-sqlite: the SQLite driver of Qt SQL, a plugin that nothing links to, for the history.
# libcsv-dev: the CSV parser of players' question sets, linked in statically.
# mold: a linker many times quicker than GNU ld, which the build takes when it is there.
# pkg-config, libzip-dev, libxlsxwriter-dev: the spreadsheet's own files and the template.
# libqrencode-dev: the Klassenquiz's QR code.
# libicu-dev: answers and names compared as people read them (ICU, which Qt itself uses).
# qt6-image-formats-plugins: WebP pictures in players' sets (PNG and JPEG come with Qt itself).
RUN_PACKAGES=(g++ cmake make qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6dbus6 libqt6sql6-sqlite libgl-dev fonts-liberation2 libcsv-dev
              pkg-config libzip-dev libxlsxwriter-dev libqrencode-dev libicu-dev
              qt6-translations-l10n qt6-image-formats-plugins)
# qt6-websockets-dev: the phones of the room's tests (the game speaks WebSocket itself).
# chromium, chromium-driver, python3-selenium: the phone's page in real browsers.
TEST_PACKAGES=(qt6-websockets-dev xvfb xauth dbus-daemon dbus-bin python3-dbusmock libgtest-dev libbenchmark-dev
               at-spi2-core python3-pyatspi gir1.2-atspi-2.0
               desktop-file-utils appstream lintian dpkg-dev
               clang libclang-rt-14-dev mold
               chromium chromium-driver python3-selenium)

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
    done
}

ensure_packages() {
    local missing
    if ! command -v dpkg-query >/dev/null 2>&1; then
        command -v cmake >/dev/null 2>&1 && return 0
        echo "Bitte installiere: $*" >&2
        return 1
    fi
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Bitte installiere diese Pakete: $missing" >&2
        return 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
            echo "Bitte als root installieren: apt-get install $missing" >&2
            return 1
        fi
    fi
    echo "Installiere: $missing"
    "${sudo[@]}" apt-get update -q
    # Without the recommended packages: they are not needed to build, run or test the game (LLVM's
    # development files, video drivers, GTK, systemd, ...) and would make the download a third larger.
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}
