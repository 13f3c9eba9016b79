# The run command from a fresh copy of the sources: the build it configures
# has the programs and the files beside them but no test program, driver or
# benchmark; when the trainer ends for want of a display (exit code 1) or of
# a sound device (111), its own line, which says what was missing and where
# the README tells more, is the last line, and the command adds none of its
# own; it ends with the trainer's code.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/run_command.sh"

run_prepare_project

# Runs the command, without a display unless one is started; sets RUN_EXIT
# and RUN_LAST_LINE (the last line of its error output).
run_command() {
  RUN_EXIT=0
  (cd "$RUN_PROJECT" && bash tools/run.sh) >"$E2E_DIR/run.out" 2>"$E2E_DIR/run.err" || RUN_EXIT=$?
  RUN_LAST_LINE=$(tail -n1 "$E2E_DIR/run.err")
}

has_target() { grep -qx "\.\.\. $1" "$RUN_TARGETS"; }
lacks_target() { ! has_target "$1"; }
readme_lines() { grep -c 'README' "$E2E_DIR/run.err" || true; }

# The trainer's own line, when given, is the last line of the error output
# and the only one that names the README.
check_run() {
  local what=$1 code=$2 line=${3:-}
  e2e_check_eq "$what: exit code" "$code" "$RUN_EXIT"
  if [ -n "$line" ]; then
    e2e_check_eq "$what: the trainer's line" "$line" "$RUN_LAST_LINE"
    e2e_check_eq "$what: lines naming the README" 1 "$(readme_lines)"
  else
    e2e_check_eq "$what: lines naming the README" 0 "$(readme_lines)"
  fi
}

# Sound into a file, so the display is what is missing.
e2e_capture_sound "$E2E_DIR/sound.wav"
unset DISPLAY WAYLAND_DISPLAY
run_command
check_run "no display" 1 'trainer: cannot open a window: no X display (DISPLAY is not set); see "What it needs" in README.md'
[ -s "$RUN_TARGETS" ] || e2e_fail "the run command did not get to its build step"
for target in trainer veda program_files; do
  e2e_check "target $target configured" has_target "$target"
done
while read -r target; do
  e2e_check "no target $target" lacks_target "$target"
done < <(run_test_target_names)
e2e_check "no tests for CTest" test ! -e "$RUN_PROJECT/build/CTestTestfile.cmake"

e2e_start_display
e2e_without_sound
run_command
check_run "no sound device" 111 'trainer: no sound: OpenAL Soft can open no sound output; see "What it needs" in README.md, also for a WAV file instead'

for code in 222 1 0 42; do
  export RUN_TRAINER_EXIT=$code
  run_command
  check_run "a trainer that ends with $code" "$code"
done

e2e_check "the README has the section the lines name" grep -qx '## What it needs' "$RUN_PROJECT/README.md"
