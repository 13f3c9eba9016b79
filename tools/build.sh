#!/usr/bin/env bash
# Installs what is missing and builds into build/, for one of two uses:
#   run   the programs and the files beside them (build/bin/), no tests;
#   test  that and the tests, their drivers and the benchmarks
#         (build/test-bin/); the default.
set -euo pipefail
cd "$(dirname "$0")/.."
use=${1:-test}
bash tools/install-deps.sh "$use"
tests=ON
[ "$use" == run ] && tests=OFF
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOPZENIT_BUILD_TESTS=$tests >/dev/null
cmake --build build -j"$(nproc)"
