#!/usr/bin/env bash
# Full screen on a 4K screen beside window mode, in one run under Xvfb at 3840 x 2160: clock tick
# and hover repaints, the block dissolve, the switch, peak memory.
# Usage: bench/window/run_fullscreen_benchmark.sh BUILD_DIR
set -euo pipefail
build=${1:-build-test}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s '-screen 0 3840x2160x24' "$0" "$@"; fi
"$build/bench/window/bench_fullscreen_scale"
