#!/usr/bin/env bash
# Builds the profile fuzz target with clang (in the folder given) and runs it: first on a file
# of 50 MB and on lines of a megabyte, then for the given number of seconds on the corpus.
# Usage: run_fuzz.sh <build folder> <seconds> [more libFuzzer options]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="$2"
shift 2

if [ ! -f "$build/CMakeCache.txt" ]; then
    CXX="${CXX:-clang++}" cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" >/dev/null

# Large inputs are made here rather than kept in the repository. The first two bytes of an
# input choose the section and the entry (see profile_fuzzer.cpp).
big="$build/big"
mkdir -p "$big" "$build/corpus"
if [ ! -f "$big/fifty-megabytes" ]; then
    python3 - "$big" <<'PY'
import sys
d = sys.argv[1]
line = b"[pad]\r\n" + b"x" * 500 + b"=" + b"\0y" * 250 + b"\r\n"
with open(d + "/fifty-megabytes", "wb") as f:
    f.write(b"\x00\x00")
    f.write(line * (50 * 1024 * 1024 // len(line) + 1))
    f.write(b"[97453564785445489451632125489\r\n[97453564785445489451632125489]\n1gbjvdnbkjnbjgfdknujfgfd=1")
with open(d + "/megabyte-lines", "wb") as f:
    f.write(b"\x01\x03[s]\n" + b"k" * (1 << 20) + b"\r\n" + b"=" * (1 << 20) + b"\nk=" + b" " * (1 << 20))
PY
fi
log="$build/last-run.log"
# Inputs given by name run once each; the big ones need more room than libFuzzer's default.
status=0
"$build/profile_fuzzer" -rss_limit_mb=4096 -timeout=120 "$big/fifty-megabytes" "$big/megabyte-lines" \
    >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then cat "$log"; exit "$status"; fi
echo "50 MB file and megabyte lines: clean"

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/profile_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=20 -print_final_stats=1 \
    "$@" "$build/corpus" "$here/corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -n 60 "$log"; exit "$status"; fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$log" || true
