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

# Starts veda from the copied bin folder under window_watch, which sees on
# one clock the moment its window is first mapped and the moment it ends;
# waits until the window has its place and size. Sets VEDA_WINDOW,
# VEDA_WATCH (the watch's lines) and E2E_PID (the watch's). The notice's
# own output goes to window_watch.err and, after the watch's lines, .out.
veda_start_watched() {
  VEDA_WATCH=$E2E_DIR/window_watch.out
  e2e_start "$E2E_TEST_BIN/window_watch" 30 "$E2E_BIN/veda"
  local deadline
  deadline=$(e2e_deadline 10)
  VEDA_WINDOW=
  while [ -z "$VEDA_WINDOW" ] && e2e_before "$deadline"; do
    VEDA_WINDOW=$(awk '$2 ~ /^0x/ { print $2; exit }' "$VEDA_WATCH" 2>/dev/null || true)
    sleep 0.02
  done
  [ -n "$VEDA_WINDOW" ] || e2e_fail "the notice showed no window"
  e2e_wait_window_shape "$VEDA_WINDOW" "$VEDA_SIZE" "$VEDA_PLACE" ||
    e2e_fail "the notice window did not reach its place and size"
}

# What the notice said on its stdout and stderr when watched.
veda_watched_messages() {
  cat "$E2E_DIR/window_watch.err"
  grep -Ev '^[0-9]+ (0x[0-9a-f]+ -?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+|end -?[0-9]+)$' "$VEDA_WATCH" || true
}

# Waits for the watched notice to end by itself and checks its exit code
# and the time its window was up: its 3 s, counted from a window that is
# there, measured from the window's first mapping to the process's end.
veda_check_times_out() {
  e2e_wait_exit "$E2E_PID" 40
  local mapped ended code
  mapped=$(awk '$2 ~ /^0x/ { print $1; exit }' "$VEDA_WATCH")
  read -r ended code <<<"$(awk '$2 == "end" { print $1, $3 }' "$VEDA_WATCH")"
  e2e_check_eq "exit code" 0 "${code:-none}"
  e2e_check_between "seconds from the window's first mapping to the end" \
    "$(awk -v a="$mapped" -v b="${ended:-0}" 'BEGIN { printf "%.3f", (b - a) / 1000 }')" 2.95 4.5
}
