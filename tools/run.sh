#!/usr/bin/env bash
# Installs what running needs, builds the programs (not the tests) and starts
# the trainer. When the trainer ends for want of a window or of a sound
# output, its own last line says what was missing; the exit code is the
# trainer's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh run
exec build/bin/trainer
