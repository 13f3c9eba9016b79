#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for the
# given seconds (60 when not given), all at once. A find is kept in
# build-fuzz/finds/<kind>/; copy it into tests/fuzz/regressions/<kind>/, where
# the unit tests replay it on every run, and mend the loader.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Building and fuzzing print nothing until the end, so this is said first.
echo "fuzzing the icon, screen font and clipboard loaders, all three at once for $seconds s, once they are built ..."
CC=clang CXX=clang++ cmake -S tests/fuzz -B build-fuzz "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null

seeds() {
  case $1 in
    font) echo build-fuzz/seeds/font ;;
    *) echo "tests/fuzz/seeds/$1" ;;
  esac
}

pids=()
kinds=(image font clipboard)
for kind in "${kinds[@]}"; do
  mkdir -p "build-fuzz/corpus/$kind" "build-fuzz/finds/$kind"
  inputs=("build-fuzz/corpus/$kind" "$(seeds "$kind")")
  [ -d "tests/fuzz/regressions/$kind" ] && inputs+=("tests/fuzz/regressions/$kind")
  # A single allocation past 128 MB, or an input taking 10 s, is a find too.
  "build-fuzz/${kind}_fuzzer" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=128 \
    -artifact_prefix="build-fuzz/finds/$kind/" "${inputs[@]}" >"build-fuzz/$kind.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!kinds[@]}"; do
  kind=${kinds[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzzing $kind: nothing found in $seconds s ($(grep -o 'Done [0-9]* runs' "build-fuzz/$kind.log" | tail -n1))"
  else
    echo "fuzzing $kind: FOUND a fault; the input is in build-fuzz/finds/$kind/" >&2
    tail -n 40 "build-fuzz/$kind.log" >&2
    failed=1
  fi
done
exit "$failed"
