#!/usr/bin/env bash
# Builds the program (release) and starts it; arguments (a house file) pass through.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target yotarimu2012
exec build/yotarimu2012 "$@"
