#!/usr/bin/env bash
# `cpack -G DEB` in the build folder: a package named after the game, with the project's version,
# in the games section, that holds the program, launcher, icons and metadata, names what it
# depends on, and that lintian finds no error in.
# Usage: install_deb.sh BUILD-FOLDER APP-ID
source "$(dirname "$0")/common.sh"
build=$1 id=$2
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack"; finish; }
debs=("$out"/*.deb)
deb=${debs[0]}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

field() { dpkg-deb -f "$deb" "$1"; }
check "the package is named kolibrix" test "$(field Package)" = kolibrix
check "its version is the project's ($version)" test "$(field Version)" = "$version"
check "its section is games" test "$(field Section)" = games
depends=$(field Depends)
echo "Depends: $depends"
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6dbus6 libqt6sql6 libqt6sql6-sqlite fonts-liberation2; do
    check "it depends on $package" grep -qxF "$package" <<<"$depended"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/kolibrix ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/man/man6/kolibrix.6.gz \
            ./usr/share/kolibrix/intro.vkx ./usr/share/kolibrix/hilfe.html ./usr/lib/kolibrix/kolibrix-sound.so; do
    check "it holds $path" grep -qxF "$path" <<<"$contents"
done
for size in 16 32 48 64 128 256 512; do
    check "it holds the ${size} px icon" grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png" <<<"$contents"
done
echo "installed size: $(field Installed-Size) KiB"

lintian --fail-on error "$deb" >"$out/lintian.log" 2>&1 \
    && pass "lintian finds no error" || fail "lintian finds errors"
cat "$out/lintian.log"
finish
