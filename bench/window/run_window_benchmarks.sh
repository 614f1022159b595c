#!/usr/bin/env bash
# Window benchmarks under Xvfb: first frame against a bare Qt program, peak memory, idle CPU
# after the intro, and the question clock. Usage: bench/window/run_window_benchmarks.sh BUILD_DIR
# (the first frame's goal is measured held to 2 cores: taskset -c 0,1 bench/window/run_window_benchmarks.sh)
set -euo pipefail
build=${1:-build-test}
runs=${RUNS:-21}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"; fi

first_frame() { # program -> ms
    local start
    start=$(python3 -c 'import time; print(time.clock_gettime_ns(time.CLOCK_MONOTONIC))')
    BENCH_START_NS=$start "$1"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

game=(); bare=()
for i in $(seq "$runs"); do   # side by side, alternating
    game+=("$(first_frame "$build/bench/window/bench_firstframe_kolibrix")")
    bare+=("$(first_frame "$build/bench/window/bench_firstframe_bare")")
done
g=$(printf '%s\n' "${game[@]}" | median); b=$(printf '%s\n' "${bare[@]}" | median)
echo "first frame, median of $runs: Kolibrix $g ms, bare Qt with 150 labels $b ms, ratio $(awk "BEGIN{printf \"%.2f\", $g/$b}") (goal <= 1.3)"

# Peak memory and idle CPU of the real game: through the intro (14 s), then 10 s of idling.
"$build/kolibrix" & pid=$!
sleep 16
cpu() { awk '{print $14+$15}' "/proc/$pid/stat"; }
c0=$(cpu); sleep 10; c1=$(cpu)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true
echo "peak memory (VmHWM): $((hwm / 1024)) MiB (goal <= 60 MiB)"
echo "CPU while idle after the intro: $((c1 - c0)) ticks of 1/$(getconf CLK_TCK) s in 10 s (goal 0)"

"$build/bench/window/bench_question_clock"
