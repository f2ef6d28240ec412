#!/usr/bin/env bash
# Set up, build everything (program, tests, tools, benchmarks) and run the
# whole test suite (offscreen, no display needed); then build the whole tree
# once more with clang++, with the same warnings, in build-clang/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ >/dev/null
log=build-clang/build.log
if ! cmake --build build-clang -j"$(nproc)" >"$log" 2>&1; then
  grep -E "error|warning" "$log" || tail -n 40 "$log"
  echo "clang++: the tree does not build"
  exit 1
fi
grep -E "warning:" "$log" || true
echo "clang++: the whole tree builds, $(grep -c "warning:" "$log" || true) warnings"
