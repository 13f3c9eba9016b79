# Screen fonts that are no fonts: one whose W is 65535 units wide at 16
# units to the em (cells of 65535 x 16 pixels), and Cousine cut short after
# 100,000 bytes (its tables read, its glyphs running past the end). For
# each the trainer shows one 258 box, goes on after Yes with the built-in
# font (960 x 440 for its 120 x 55 cells of 8 x 8), says nothing, and E
# ends it with exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"   # the trainer needs a sound device
fonts=$E2E_DIR/fonts
mkdir -p "$fonts"
cp "$E2E_LIB_DIR/../fuzz/regressions/font/w-advance-65535-at-16-units.ttf" "$fonts/"
head -c 100000 "$E2E_SOURCE_BIN/Cousine-Regular.ttf" >"$fonts/cousine-cut-at-100000.ttf"

for font in "$fonts"/*.ttf; do
  e2e_log "font file: $font"
  cp "$font" "$E2E_BIN/Cousine-Regular.ttf"
  e2e_start trainer
  TRAINER_PID=$E2E_PID
  box=$(e2e_error_box 258)
  e2e_keys "$box" Return
  sleep 1.5   # time for a second box, were there one
  e2e_check_eq "error boxes after Yes" "" "$(e2e_error_boxes 258)"

  TRAINER_WINDOW=$(e2e_window_of_pid "$TRAINER_PID")
  e2e_check "client size of the built-in font" \
    e2e_wait_window_shape "$TRAINER_WINDOW" "$TRAINER_BUILT_IN_SIZE" "$TRAINER_PLACE"
  sleep 0.5
  trainer_keys e
  e2e_wait_exit "$TRAINER_PID" 15
  e2e_check_eq "exit code after E" 0 "$E2E_EXIT"
  e2e_check_eq "messages" "" "$(cat "$E2E_DIR/trainer.err")"
done
