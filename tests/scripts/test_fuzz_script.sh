#!/usr/bin/env bash
# The fuzz step says what it does before its first quiet step: a line
# naming the fuzzing and its time comes before the fuzz targets are built,
# so the test command is never silent while they build and run. Stand-ins
# for cmake (which writes down what was said so far) and for the fuzz
# targets (which end at once) take the place of the real ones.
source "$(dirname "$0")/lib.sh" fuzz_script

project=$work/project
mkdir -p "$project/tools" "$project/tests/fuzz/seeds" "$work/path"
cp "$root/tools/fuzz.sh" "$project/tools/"
output=$work/output
cat >"$work/path/cmake" <<EOF
#!/bin/sh
[ -f "$work/said-before-cmake" ] || cp "$output" "$work/said-before-cmake"
if [ "\$1" = --build ]; then
  for kind in image font clipboard; do
    printf '#!/bin/sh\necho "Done 7 runs in 1 second(s)"\n' >"\$2/\${kind}_fuzzer"
    chmod +x "\$2/\${kind}_fuzzer"
  done
else
  mkdir -p "$project/build-fuzz"
fi
EOF
chmod +x "$work/path/cmake"

status=0
(cd "$project" && PATH=$work/path:$PATH bash tools/fuzz.sh 3) >"$output" 2>&1 || status=$?
cat "$output"
check "the fuzz step ends well" test "$status" -eq 0
check "a line on the fuzzing and its time before the build" \
  grep -q '^fuzzing .*3 s' "$work/said-before-cmake"
check "a line for each fuzz target after the run" test "$(grep -c '^fuzzing [a-z]*: nothing found' "$output")" -eq 3
script_tests_end
