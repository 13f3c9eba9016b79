#!/usr/bin/env bash
# Installs what is missing, builds, runs the fuzz targets a minute each
# (when clang is there), then every test: unit, scenario and end-to-end, so
# the test run's summary is the last word.
# A compiler warning fails it, in the usual build and in a Release build
# (build-release/) of the same code, which is only compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DKOPZENIT_WERROR=ON >/dev/null
bash tools/build.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DKOPZENIT_WERROR=ON >/dev/null
cmake --build build-release -j"$(nproc)"
if command -v clang++ >/dev/null; then
  bash tools/fuzz.sh 60
fi
cd build
ctest --output-on-failure -j"$(nproc)"
