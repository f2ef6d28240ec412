#!/usr/bin/env bash
# Set up, build everything (program, tests, tools, benchmarks) with gcc and run
# the whole test suite (offscreen, no display needed). Then build the whole tree
# once more with clang++, with the same warnings (there must be none), and with
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/, and run
# the whole suite there too: a sanitizer's first report ends its test and fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

san=build-sanitize
cmake -S . -B "$san" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DCARD_SANITIZE=ON >/dev/null
log=$san/build.log
if ! cmake --build "$san" -j"$(nproc)" >"$log" 2>&1; then
  grep -E "error|warning" "$log" || tail -n 40 "$log"
  echo "clang++: the tree does not build"
  exit 1
fi
warnings=$(grep -c "warning:" "$log" || true)
grep -E "warning:" "$log" || true
echo "clang++: the whole tree builds, $warnings warnings"
[ "$warnings" -eq 0 ] || exit 1
QT_QPA_PLATFORM=offscreen ctest --test-dir "$san" --output-on-failure -j"$(nproc)"
echo "clang++ with AddressSanitizer and UndefinedBehaviorSanitizer: the whole suite passes"
