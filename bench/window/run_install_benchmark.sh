#!/usr/bin/env bash
# First frame of the installed game against the game in its build folder, under Xvfb, and the
# size of the Debian package. The game's window (bench_firstframe_kolibrix, made as main.cpp makes
# it) is placed beside the installed program, so it finds its score file and cue files the way the
# installed game does. Both run as the unprivileged user nobody, as a player would, alternating.
# Usage (as root): bench/window/run_install_benchmark.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build-test}" && pwd)
runs=${RUNS:-15}
work=$(mktemp -d)
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
installed=$work/stage/usr/$bindir/bench_firstframe_kolibrix
cp "$build/bench/window/bench_firstframe_kolibrix" "$installed"
home=$work/home; mkdir "$home"; chown nobody "$home"

# A display of its own that any user may draw on: the first free one, or BENCH_DISPLAY (e.g. 21).
if [ -n "${BENCH_DISPLAY:-}" ]; then
    Xvfb ":$BENCH_DISPLAY" -ac -nolisten tcp -screen 0 1280x1024x24 2>/dev/null & xvfb=$!
    echo "$BENCH_DISPLAY" >"$work/display"; sleep 1
else
    Xvfb -displayfd 3 -ac -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null & xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
fi
display=:$(cat "$work/display")

first_frame() { # program -> ms
    local start
    start=$(python3 -c 'import time; print(time.clock_gettime_ns(time.CLOCK_MONOTONIC))')
    runuser -u nobody -- env -i HOME="$home" DISPLAY="$display" BENCH_START_NS="$start" "$1" 2>/dev/null
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

here=(); there=()
for _ in $(seq "$runs"); do
    here+=("$(first_frame "$build/bench/window/bench_firstframe_kolibrix")")
    there+=("$(first_frame "$installed")")
done
h=$(printf '%s\n' "${here[@]}" | median); t=$(printf '%s\n' "${there[@]}" | median)
echo "first frame, median of $runs: build folder $h ms, installed $t ms, ratio $(awk "BEGIN{printf \"%.2f\", $t/$h}") (goal <= 1)"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null 2>&1)
deb=$(ls "$work"/deb/*.deb)
echo "Debian package: $(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB"
