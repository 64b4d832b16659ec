#!/usr/bin/env bash
# Builds every fuzz target of tests/fuzz/ with clang, libFuzzer, ASan and UBSan, and fuzzes each for the given
# number of seconds (default 60), starting from our own fixtures in tests/data/. Findings go to build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYOTA_FUZZ=ON >/dev/null
targets=()
for src in tests/fuzz/*Fuzz.cpp; do
    targets+=("$(basename "$src" .cpp)")
done
cmake --build build-fuzz -j4 --target "${targets[@]}"

# The fixtures each reader starts from.
seeds_of() {
    case "$1" in
    YousoFileFuzz) echo zd1 ;;
    OldDataFileFuzz) echo kz3 ;;
    DataFileFuzz) echo kzm ;;
    HouseChainFuzz) echo "kzm kz3" ;;
    *) echo "" ;;
    esac
}

# One line per target: its speed, its runs, what it covered and its memory.
summary() {
    awk '/stat::average_exec_per_sec/ { speed = $2 }
         /stat::number_of_executed_units/ { runs = $2 }
         /stat::peak_rss_mb/ { rss = $2 }
         /\t(DONE|INITED) / { for (i = 1; i < NF; ++i) { if ($i == "cov:") cov = $(i + 1); if ($i == "ft:") ft = $(i + 1) } }
         END { printf "   %s exec/s, %s runs, cov %s, ft %s, peak rss %s MB\n", speed, runs, cov, ft, rss }' "$1"
}

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
for t in "${targets[@]}"; do
    corpus="build-fuzz/corpus/$t"
    mkdir -p "$corpus" build-fuzz/findings
    for ext in $(seeds_of "$t"); do
        find tests/data -name "*.$ext" -exec cp {} "$corpus/" \;
    done
    echo "== $t: ${seconds}s from $(ls "$corpus" | wc -l) inputs"
    if build-fuzz/"$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" \
        "$corpus" >"build-fuzz/$t.log" 2>&1; then
        summary "build-fuzz/$t.log"
    else
        failed=1
        echo "!! $t failed; see build-fuzz/$t.log and build-fuzz/findings/"
        grep -E 'ERROR|SUMMARY|runtime error' "build-fuzz/$t.log" | head -5 || true
    fi
done
exit "$failed"
