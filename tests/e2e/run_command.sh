# The run command (tools/run.sh) as the end-to-end tests drive it; sourced
# by the test_run_command*.sh scripts after lib.sh.
#
# The command runs in a copy of the project's sources, as from a fresh
# clone, with everything real but the compiling: a stand-in `cmake` first on
# the PATH passes the configuring through to the real one and, for the
# build step, writes down the targets the configured build has and puts the
# programs the test build made in its place (or, with RUN_TRAINER_EXIT set,
# a trainer that only ends with that code). No package may be installed from
# a test: stand-ins for `apt-get` and `sudo` fail, and a stand-in mousepad
# counts as the editor that copies to the desktop clipboard.
# shellcheck disable=SC2034  # the values serve the test scripts

RUN_PROJECT=$E2E_DIR/project
RUN_TARGETS=$E2E_DIR/targets
RUN_STAND_INS=$E2E_DIR/stand-ins

# Copies the sources, no build folder, and puts the stand-ins first on PATH.
run_prepare_project() {
  local root entry
  root=$(cd "$E2E_LIB_DIR/../.." && pwd)
  mkdir -p "$RUN_PROJECT" "$RUN_STAND_INS"
  for entry in "$root"/* "$root"/.ci; do
    case $(basename "$entry") in build*) continue ;; esac
    [ -e "$entry" ] && cp -a "$entry" "$RUN_PROJECT/"
  done

  cat >"$RUN_STAND_INS/cmake" <<EOF
#!/usr/bin/env bash
set -euo pipefail
if [ "\${1:-}" != --build ]; then
  exec "$(command -v cmake)" "\$@"
fi
folder=\$2
"$(command -v cmake)" --build "\$folder" --target help >"$RUN_TARGETS"
rm -rf "\$folder/bin"
cp -a "$E2E_SOURCE_BIN" "\$folder/bin"
if [ -n "\${RUN_TRAINER_EXIT:-}" ]; then
  printf '#!/bin/sh\nexit %s\n' "\$RUN_TRAINER_EXIT" >"\$folder/bin/trainer"
fi
EOF
  local refused
  for refused in apt-get sudo; do
    printf '#!/bin/sh\necho "a test may install nothing: %s $*" >&2\nexit 100\n' "$refused" >"$RUN_STAND_INS/$refused"
  done
  printf '#!/bin/sh\nexit 0\n' >"$RUN_STAND_INS/mousepad"
  chmod +x "$RUN_STAND_INS"/*
  export PATH=$RUN_STAND_INS:$PATH
}

# The target names that belong to the tests: the test programs, the
# drivers and the benchmarks, from their sources.
run_test_target_names() {
  local source
  echo unit_tests
  echo scenario_tests
  for source in "$E2E_LIB_DIR"/../programs/*.cpp "$E2E_LIB_DIR"/../bench/*.cpp; do
    basename "$source" .cpp
  done
}
