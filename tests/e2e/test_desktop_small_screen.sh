# A window too big for the screen: 120 x 55 cells of Cousine (1200 x 880)
# on a 1366 x 768 screen, the most common laptop size. The frame is shown
# scaled down by the largest factor that puts the whole window, frame and
# caption included, inside the screen, aspect kept, so that every row can
# be read; a resize by the user scales the frame with the window. The
# trainer's main menu, prompt row included, shows whole on such a screen.
source "$(dirname "$0")/lib.sh" "$1"

SCREEN_WIDTH=1366
SCREEN_HEIGHT=768
NATURAL_WIDTH=1200
NATURAL_HEIGHT=880
# Root mean square difference, 0 to 1, between a screenshot and the drawn
# frame scaled by ImageMagick. Smooth filters differ in detail (about
# 0.006); a frame scaled by picking pixels (0.02), moved by three pixels
# (0.05) or shown cut off unscaled (0.1) lies beyond it.
MOST_DIFFERENCE=0.015

e2e_start_display "${SCREEN_WIDTH}x${SCREEN_HEIGHT}"
expected=$E2E_DIR/expected.ppm

# True when the window, frame and caption included, lies inside the screen.
inside_screen() {
  local x y left right top bottom width height
  read -r x y <<<"$(e2e_outer_place "$1")"
  read -r left right top bottom <<<"$(e2e_frame_extents "$1")"
  read -r width height <<<"$(e2e_client_size "$1")"
  e2e_log "outer corner $x $y, frame $left $right $top $bottom, client $width x $height"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] &&
    [ $((x + left + width + right)) -le "$SCREEN_WIDTH" ] &&
    [ $((y + top + height + bottom)) -le "$SCREEN_HEIGHT" ]
}

# True when the outer window fills the screen's width or height to a pixel
# or two: no larger factor would fit.
largest_fit() {
  local left right top bottom width height
  read -r left right top bottom <<<"$(e2e_frame_extents "$1")"
  read -r width height <<<"$(e2e_client_size "$1")"
  [ $((left + width + right)) -ge $((SCREEN_WIDTH - 2)) ] ||
    [ $((top + height + bottom)) -ge $((SCREEN_HEIGHT - 2)) ]
}

# True when the client area has the frame's aspect, to a pixel.
frame_aspect() {
  local width height
  read -r width height <<<"$(e2e_client_size "$1")"
  local skew=$((width * NATURAL_HEIGHT - height * NATURAL_WIDTH))
  [ "${skew#-}" -le "$NATURAL_WIDTH" ]
}

# Waits until the client size has stayed the same for half a second.
settled_size() {
  local id=$1 last="" same=0 size
  for _ in $(seq 200); do
    size=$(e2e_client_size "$id")
    if [ "$size" == "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 10 ] && return 0
    else
      same=0
      last=$size
    fi
    sleep 0.05
  done
  return 1
}

# How far the client area's screenshot lies from the drawn frame (a picture
# file) scaled to the client size.
difference_from_scaled_frame() {
  local id=$1 expected=$2 width height
  read -r width height <<<"$(e2e_client_size "$id")"
  convert "$expected" -resize "${width}x${height}!" "$E2E_DIR/scaled.png"
  e2e_screenshot "$id" "$E2E_DIR/screenshot.xwd"
  compare -metric RMSE "$E2E_DIR/screenshot.xwd" "$E2E_DIR/scaled.png" null: 2>&1 |
    sed -n 's/.*(\(.*\)).*/\1/p'
}

e2e_start "$E2E_TEST_BIN/screen_font_driver" "$E2E_SOURCE_BIN/Cousine-Regular.ttf" "$expected"
window=$(e2e_window_of_pid "$E2E_PID")
for _ in $(seq 100); do [ -s "$expected" ] && break; sleep 0.05; done
[ -s "$expected" ] || e2e_fail "the driver wrote no frame"
settled_size "$window" || e2e_fail "the window's size did not settle"

e2e_check "the window lies inside the screen" inside_screen "$window"
e2e_check "the largest factor that fits" largest_fit "$window"
e2e_check "the frame's aspect" frame_aspect "$window"
e2e_check_between "difference from the frame scaled down" "$(difference_from_scaled_frame "$window" "$expected")" 0 "$MOST_DIFFERENCE"

xdotool windowsize "$window" 900 660
settled_size "$window" || e2e_fail "the window's size did not settle after the resize"
e2e_check_eq "client size after the user's resize" "900 660" "$(e2e_client_size "$window")"
e2e_check_between "difference from the frame scaled to the new size" "$(difference_from_scaled_frame "$window" "$expected")" 0 "$MOST_DIFFERENCE"

e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"

e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"
"$E2E_TEST_BIN/readme_pictures" "$E2E_BIN" "$E2E_DIR/main-menu.ppm" "$E2E_DIR/letters-echo.ppm" ||
  e2e_fail "the driver drew no main menu"
rm -f "$E2E_BIN/dodadorur.log"
e2e_start trainer
window=$(e2e_window_of_pid "$E2E_PID")
settled_size "$window" || e2e_fail "the trainer's window size did not settle"
sleep 0.5   # the main menu is drawn
e2e_check "the trainer's window lies inside the screen" inside_screen "$window"
e2e_check_between "the trainer's main menu: difference from its frame scaled down" \
  "$(difference_from_scaled_frame "$window" "$E2E_DIR/main-menu.ppm")" 0 "$MOST_DIFFERENCE"
e2e_close_window "$window"
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "the trainer's exit code after the close" 0 "$E2E_EXIT"
