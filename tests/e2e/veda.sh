# The notice program's window as the end-to-end tests expect it; sourced by
# the test_veda_*.sh scripts after lib.sh.

VEDA_TITLE=' VEDAÜZENET!'
VEDA_SIZE='352 80'
VEDA_PLACE='500 500'
VEDA_SECONDS=3

# Starts veda from the copied bin folder and waits until its window has taken
# its place and size; sets VEDA_WINDOW (and E2E_PID, E2E_STARTED).
veda_start() {
  e2e_start veda "$@"
  VEDA_WINDOW=$(e2e_window_of_pid "$E2E_PID")
  e2e_wait_window_shape "$VEDA_WINDOW" "$VEDA_SIZE" "$VEDA_PLACE" ||
    e2e_fail "the notice window did not reach its place and size"
}

# The frame the drawing code makes of the notice's screen, as veda_frame
# writes it.
veda_expected_frame() {
  local picture=$E2E_DIR/expected.ppm
  [ -f "$picture" ] || "$E2E_TEST_BIN/veda_frame" "$picture" || e2e_fail "veda_frame failed"
  echo "$picture"
}

# Screenshots of the client area until one equals the expected frame (the
# first frames may come before the message is drawn); prints the number of
# differing pixels of the last one.
veda_screen_difference() {
  local expected shot difference
  expected=$(veda_expected_frame)
  shot=$E2E_DIR/screenshot.png
  for _ in $(seq 20); do
    e2e_screenshot "$VEDA_WINDOW" "$shot"
    difference=$(e2e_pixels_differing "$expected" "$shot")
    [ "$difference" == 0 ] && break
    sleep 0.05
  done
  echo "$difference"
}

# Everything the notice shows, checked from outside.
veda_check_window() {
  e2e_check_eq "title" "$VEDA_TITLE" "$(e2e_window_title "$VEDA_WINDOW")"
  e2e_check_eq "outer top-left corner" "$VEDA_PLACE" "$(e2e_outer_place "$VEDA_WINDOW")"
  e2e_check_eq "client size" "$VEDA_SIZE" "$(e2e_client_size "$VEDA_WINDOW")"
  e2e_check_eq "pixels differing from the drawn frame" 0 "$(veda_screen_difference)"
}

veda_has_icon() {
  xprop -id "$VEDA_WINDOW" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = '
}

veda_has_no_icon() { ! veda_has_icon; }

# Waits for the notice to end by itself and checks the time it was up.
veda_check_times_out() {
  e2e_wait_exit "$E2E_PID" 10
  e2e_check_eq "exit code" 0 "$E2E_EXIT"
  e2e_check_between "seconds up" "$(e2e_since "$E2E_STARTED")" 2.9 4.5
}
