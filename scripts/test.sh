#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYOTA_SANITIZE=ON -DYOTA_BENCH=ON >/dev/null
cmake --build build-asan
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# A test that fails is run once more: LeakSanitizer's own thread stop at the exit of a Qt program has crashed now
# and then ("Tracer caught signal 11") after every check had passed. A test that fails twice fails the run.
ctest --test-dir build-asan --output-on-failure --repeat until-pass:2 -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
