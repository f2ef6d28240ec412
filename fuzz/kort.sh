#!/bin/sh
# Fuzzes one target for a fixed short time from its seed corpus, growing a
# corpus of its own in a folder that goes away afterwards. A finding is kept
# beside the target (crash-..., timeout-..., oom-...) and fails the run.
# kort.sh <target> <seed corpus> <seconds> [<libFuzzer's limits>...]
# The limits (CMakeLists.txt gives them: the largest allocation and the most
# memory of a run) are those of the target's run over its corpus.
set -u
doel=$1
corpus=$2
seconden=$3
shift 3
map=$(mktemp -d) || exit 1
trap 'rm -rf "$map"' EXIT
"$doel" -max_total_time="$seconden" -timeout=30 "$@" -print_final_stats=1 \
  -artifact_prefix="$(dirname "$doel")/" "$map" "$corpus"
