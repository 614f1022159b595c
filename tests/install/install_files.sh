#!/usr/bin/env bash
# `cmake --install` into a staging folder: the program, its data, and a launcher, icons, metadata
# and manual page that the desktop's own checkers accept.
# Usage: install_files.sh BUILD-FOLDER BINDIR APP-ID
source "$(dirname "$0")/common.sh"
build=$1 bindir=$2 id=$3
stage=$(mktemp -d); trap 'rm -rf "$stage"' EXIT
install_into "$build" "$stage"
usr=$stage/usr

check "the program in $bindir" test -x "$usr/$bindir/kolibrix"
for f in intro.vkx richtig.vkx falsch.vkx fertig.vkx hilfe.html; do
    check "share/kolibrix/$f" test -s "$usr/share/kolibrix/$f"
done

# The sound cues' player is a module of its own: the program starts without Qt Multimedia and
# finds the module in lib/kolibrix.
needs_multimedia() { objdump -p "$1" | awk '$1 == "NEEDED" {print $2}' | grep -qx 'libQt6Multimedia.so.6'; }
module=$usr/lib/kolibrix/kolibrix-sound.so
check "the sound module in lib/kolibrix" test -s "$module"
check "the sound module brings Qt Multimedia" needs_multimedia "$module"
check "the program starts without Qt Multimedia" eval '! needs_multimedia "$usr/$bindir/kolibrix"'

launcher=$usr/share/applications/$id.desktop
check "the launcher passes desktop-file-validate" desktop-file-validate "$launcher"
for line in "Name=Kolibrix" "Icon=$id" "Exec=kolibrix" "Categories=Game;LogicGame;" \
            "Comment[de]=Allgemeinwissen-Quiz: 20 Runden, 30 Sekunden je Frage, zwei 50/50-Joker"; do
    check "the launcher says $line" grep -qxF "$line" "$launcher"
done
check "the launcher has German keywords" grep -q '^Keywords\[de\]=.*Quiz;' "$launcher"

png_size() { # width and height from the PNG header
    local hex; hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
for size in 16 32 48 64 128 256 512; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ -f "$icon" ]; then
        check "the ${size} px icon is ${size}x${size}" test "$(png_size "$icon")" = "${size}x${size}"
    else
        fail "no ${size} px icon"
    fi
done
check "the scalable icon is SVG" grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$id.svg"

metainfo=$usr/share/metainfo/$id.metainfo.xml
check "the metadata passes appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
check "the metadata launches the launcher" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
check "the metadata has a German summary" grep -q '<summary xml:lang="de">' "$metainfo"

man=$usr/share/man/man6/kolibrix.6.gz
check "the manual page names F8" sh -c "zcat '$man' | grep -q '^\.B F8'"
check "the manual page says where scores are kept" sh -c "zcat '$man' | grep -q 'local/share/kolibrix/VKKolibrix.vkx'"
finish
