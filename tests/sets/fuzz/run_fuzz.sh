#!/usr/bin/env bash
# Builds the set fuzz targets with clang (in the folder given) and runs them: the CSV target first
# once on each of the badly shaped files of 5 MB, then each target for the given number of seconds
# on its corpus. Each check has the game's budget as its limit; libFuzzer's time limit for an
# input is a few times that, as the sanitizers slow the reading before the budget's first look.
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

# The shapes of 5 MB are made here rather than kept in the repository.
big="$build/big"
mkdir -p "$big" "$build/corpus"
if [ ! -f "$big/multi-line-cells" ]; then
    python3 - "$big" <<'PY'
import sys
d = sys.argv[1]
size = 5 * 1024 * 1024 - 100
head = b"Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n"
def fill(row):
    return head + row * ((size - len(head)) // len(row))
shapes = {
    "separators-only": head + b";" * (size - len(head)),
    "separator-lines": fill(b";\n"),
    "one-huge-cell": head + b"1;;" + b"x" * (size - len(head) - 20) + b";a;b;c;d\n",
    "one-huge-cell-blanks": head + b"1;;" + b"ab " * ((size - len(head) - 20) // 3) + b";a;b;c;d\n",
    "faulty-rows": fill(b"0;;A?;a;a;;d\n"),
    "long-texts": fill(b"1;" + b"k" * 140 + b";" + b"f" * 300 + b";" + b"r" * 130 + b";" + b"w" * 130 + b";x;y\n"),
    "multi-line-cells": fill(b'1;;"a\nb\nc\nd";a;b;c;d\n'),
    "megabyte-round": head + b"9" * (1 << 20) + b";;A?;a;b;c;d\n",
}
for name, content in shapes.items():
    open(d + "/" + name, "wb").write(content[:5 * 1024 * 1024])
PY
fi
log="$build/last-run.log"
status=0
"$build/set_fuzzer" -rss_limit_mb=3072 -timeout=30 "$big"/* >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -n 60 "$log"; exit "$status"; fi
echo "files of 5 MB in bad shapes: clean"

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/set_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    "$@" "$build/corpus" "$here/corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -n 60 "$log"; exit "$status"; fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$log" || true

mkdir -p "$build/sheet-corpus"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/sheet_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 \
    "$@" "$build/sheet-corpus" "$here/sheet-corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then tail -n 60 "$log"; exit "$status"; fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$log" || true
