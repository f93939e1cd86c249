#!/usr/bin/env bash
# Configures and builds into build/ with Ninja.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
