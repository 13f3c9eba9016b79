# The notice program's window as the end-to-end tests expect it; sourced by
# the test_veda_*.sh scripts after lib.sh.
# shellcheck disable=SC2034  # the values serve the test scripts

VEDA_TITLE=' VEDAÜZENET!'
VEDA_SIZE='352 80'
VEDA_PLACE='500 500'

# The icon the build puts beside the programs; the tests may remove the
# copy, never this one.
VEDA_ICON_FILE=$E2E_SOURCE_BIN/qx7rvicon.bmp

# Starts veda from the copied bin folder and waits until its window has taken
# its place and size, which it takes just before its wait begins; sets
# VEDA_WINDOW, VEDA_SHAPED (the time it took them), E2E_PID and E2E_STARTED.
veda_start() {
  e2e_start veda "$@"
  VEDA_WINDOW=$(e2e_window_of_pid "$E2E_PID")
  e2e_wait_window_shape "$VEDA_WINDOW" "$VEDA_SIZE" "$VEDA_PLACE" ||
    e2e_fail "the notice window did not reach its place and size"
  VEDA_SHAPED=$(e2e_now)
}

# The frame the drawing code makes of the notice's screen, as veda_frame
# writes it.
veda_expected_frame() {
  local picture=$E2E_DIR/expected.ppm
  [ -f "$picture" ] || "$E2E_TEST_BIN/veda_frame" "$picture" || e2e_fail "veda_frame failed"
  echo "$picture"
}

# Everything the notice shows, checked from outside. The notice is up for
# 3 s only, so all is read first and compared afterwards; the screen is
# taken twice (the later one counts) in case the first frame came late.
# Sets VEDA_ICON to the window's icon.
veda_check_window() {
  local title place size first=$E2E_DIR/screen1.xwd last=$E2E_DIR/screen2.xwd
  sleep 0.3
  title=$(e2e_window_title "$VEDA_WINDOW")
  place=$(e2e_outer_place "$VEDA_WINDOW")
  size=$(e2e_client_size "$VEDA_WINDOW")
  VEDA_ICON=$(e2e_window_icon "$VEDA_WINDOW")
  e2e_screenshot "$VEDA_WINDOW" "$first"
  sleep 0.3
  e2e_screenshot "$VEDA_WINDOW" "$last" 2>/dev/null || last=$first

  e2e_check_eq "title" "$VEDA_TITLE" "$title"
  e2e_check_eq "outer top-left corner" "$VEDA_PLACE" "$place"
  e2e_check_eq "client size" "$VEDA_SIZE" "$size"
  e2e_check_eq "pixels differing from the drawn frame" 0 "$(e2e_pixels_differing "$(veda_expected_frame)" "$last")"
}

veda_shows_the_icon_file() {
  [ "$VEDA_ICON" == "$(e2e_picture_as_icon "$VEDA_ICON_FILE")" ]
}

veda_shows_another_icon() { ! veda_shows_the_icon_file; }

# Waits for the notice to end by itself and checks the time it was up. Its
# wait of 3 s begins just before the window is seen in shape; on a busy
# machine that sight may come late, so the lower bound leaves room.
veda_check_times_out() {
  e2e_wait_exit "$E2E_PID" 10
  e2e_check_eq "exit code" 0 "$E2E_EXIT"
  e2e_check_between "seconds from the start to the end" "$(e2e_seconds "$E2E_STARTED" "$E2E_ENDED")" 2.95 10
  e2e_check_between "seconds from the set-up to the end" "$(e2e_seconds "$VEDA_SHAPED" "$E2E_ENDED")" 2 4.5
}
