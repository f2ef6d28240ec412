#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures the build in
# build/. Building is left to run.sh (the program) and test.sh (everything).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config clang
  # The run-times of clang++'s sanitizers and of libFuzzer; llvm-symbolizer
  # gives their reports' stack traces with source lines.
  libclang-rt-14-dev llvm-14
  qt6-base-dev qt6-base-private-dev libgl-dev qt6-image-formats-plugins qt6-translations-l10n
  libqrencode-dev libfontconfig-dev libjpeg-dev libpng-dev
  fonts-liberation2 fonts-comic-neue
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick poppler-utils zbar-tools
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
