# A TrueType screen font: the window takes the font's cell size (Cousine at
# 16 pixels is 10 x 16) keeping its outer corner, and shows exactly the
# frame the drawing code makes.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
expected=$E2E_DIR/expected.ppm

e2e_screen_font_driver_shows_its_frame "$expected"
window=$E2E_WINDOW

e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
