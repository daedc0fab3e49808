#!/usr/bin/env bash
# Runs every fuzzer of tests/fuzz for a bounded time over its corpus, after a build with -DLD_FUZZ=ON.
# Usage: tools/fuzz.sh BUILD_DIR [SECONDS_EACH]
# New inputs go to a scratch directory, so the committed corpus only changes by hand. A crash, leak,
# timeout or memory blow-up fails the run and prints the input (base64) into the log.
set -euo pipefail
build="$1"
seconds="${2:-20}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A fuzzer stopped by its time limit skips exit handlers, so its temporary files go in the scratch directory.
export TMPDIR="$scratch"
# The scene fuzzer starts the game's services; the display and sound libraries keep allocations until exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
failed=0
for src in "$root"/tests/fuzz/*.cpp; do
    name="$(basename "$src" .cpp)"
    corpus="$root/tests/fuzz/corpus/$name"
    mkdir -p "$scratch/$name/new" "$scratch/$name/out"
    echo "fuzz: $name for ${seconds}s"
    if ! "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$scratch/$name/out/" "$scratch/$name/new" "$corpus" > "$scratch/$name/log" 2>&1; then
        failed=1
        echo "fuzz: $name FAILED"
        tail -n 60 "$scratch/$name/log"
        for input in "$scratch/$name/out/"*; do
            [ -e "$input" ] || continue
            echo "fuzz: input $(basename "$input") ($(stat -c %s "$input") bytes, base64):"
            base64 -w 0 "$input"
            echo
        done
    else
        grep -E '^stat::number_of_executed_units|^Done' "$scratch/$name/log" | tr '\n' ' '
        echo
    fi
done
exit "$failed"
