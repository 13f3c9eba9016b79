# A window that fits the screen (1200 x 880 on a 1920 x 1080 screen) keeps
# its natural size, its place and its fixed size, and shows the drawn frame
# pixel for pixel.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display 1920x1080
expected=$E2E_DIR/expected.ppm

# The size hints the window manager gets: "min max" as WIDTHxHEIGHT each.
size_limits() {
  xprop -id "$1" WM_NORMAL_HINTS | awk '
    /program specified minimum size:/ { min = $5 "x" $7 }
    /program specified maximum size:/ { max = $5 "x" $7 }
    END { print min, max }'
}

e2e_start "$E2E_TEST_BIN/screen_font_driver" "$E2E_SOURCE_BIN/Cousine-Regular.ttf" "$expected"
window=$(e2e_window_of_pid "$E2E_PID")
e2e_wait_window_shape "$window" "1200 880" "40 30" || e2e_fail "the window did not reach its place and size"
for _ in $(seq 100); do [ -s "$expected" ] && break; sleep 0.05; done

shot=$E2E_DIR/screenshot.xwd
for _ in $(seq 20); do
  e2e_screenshot "$window" "$shot"
  difference=$(e2e_pixels_differing "$expected" "$shot")
  [ "$difference" == 0 ] && break
  sleep 0.05
done
e2e_check_eq "pixels differing from the drawn frame" 0 "$difference"
e2e_check_eq "smallest and largest size" "1200x880 1200x880" "$(size_limits "$window")"

e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
