#!/usr/bin/env bash
# Runs the dissolve benchmark on a virtual X display. Usage: run_dissolve_benchmark.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
exec xvfb-run -a -s '-screen 0 1280x1024x24' env -u QT_QPA_PLATFORM "$build/bench/dissolve/bench_dissolve" "${2:-5}"
