#!/usr/bin/env bash
# Set up, build everything (program, tests, tools, benchmarks) and run the
# whole test suite (offscreen, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
