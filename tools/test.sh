#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, scenario and
# end-to-end; then the fuzz targets, a minute each, when clang is there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
cd ..
if command -v clang++ >/dev/null; then
  bash tools/fuzz.sh 60
fi
