#!/usr/bin/env bash
# Set up, build the program with its data (nothing else) and start it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --build build -j"$(nproc)" --target Divudevuvove
exec ./build/Divudevuvove/Divudevuvove "$@"
