#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, scenario and
# end-to-end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
