#!/usr/bin/env bash
# Full screen on a 4K screen beside window mode, in one run under Xvfb at 3840 x 2160: clock tick
# and hover repaints, the block dissolve, the switch; then, in a program of its own, the peak
# memory of a player's game: F8 during the intro, the intro to its end, a whole game.
# Usage: bench/window/run_fullscreen_benchmark.sh BUILD_DIR
set -euo pipefail
build=${1:-build-test}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s '-screen 0 3840x2160x24' "$0" "$@"; fi
"$build/bench/window/bench_fullscreen_scale"
"$build/bench/window/bench_fullscreen_game"
