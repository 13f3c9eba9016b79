#!/usr/bin/env bash
# Installs what running needs, builds the programs (not the tests) and starts
# the trainer. When the trainer ends for want of a sound output or of a
# window, one line tells what was missing; the exit code is the trainer's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh run

status=0
build/bin/trainer || status=$?
case $status in
  111) echo "The trainer ended (exit code 111): no sound output device could be opened; see \"What it needs\" in README.md, also for a WAV file instead." >&2 ;;
  222) echo "The trainer ended (exit code 222): the sound device gave no audio context; see \"What it needs\" in README.md, also for a WAV file instead." >&2 ;;
  1) echo "The trainer ended (exit code 1): it found no X11 display with OpenGL for its window; see \"What it needs\" in README.md." >&2 ;;
esac
exit "$status"
