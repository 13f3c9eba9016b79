# Both programs' windows appear once: watched from the moment the process
# starts, every sight of the window has its final place and size, never the
# default grid's size, the built-in font's size or another place first.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"
source "$(dirname "$0")/veda.sh"

# Every place and size the program's window is seen with in <seconds> from
# the start, one "x y width height" a line (the outer corner, the client area).
sights_of_window() {
  local seconds=$1 program=$2
  "$E2E_TEST_BIN/window_watch" "$seconds" "$E2E_BIN/$program" | awk '$2 != "end" { print $3, $4, $5, $6 }'
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

e2e_check_eq "the trainer's window, every sight from the start" \
  "$TRAINER_PLACE $TRAINER_COUSINE_SIZE" "$(sights_of_window 6 trainer)"
e2e_check_eq "the notice's window, every sight from the start" \
  "$VEDA_PLACE $VEDA_SIZE" "$(sights_of_window 6 veda)"
