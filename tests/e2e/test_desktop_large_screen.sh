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

e2e_screen_font_driver_shows_its_frame "$expected"
window=$E2E_WINDOW
e2e_check_eq "smallest and largest size" "1200x880 1200x880" "$(size_limits "$window")"

e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
