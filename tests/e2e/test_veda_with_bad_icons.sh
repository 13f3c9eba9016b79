# Icon files that are no icon: a cut PNG (its decoder once read on past the
# end without end, warning all the while), SVG text behind a JPEG mark, a
# BMP whose header declares 30000 x 30000 pixels, and a link to /dev/zero.
# For each the notice shows its window with the window manager's default
# icon, says nothing, and ends by itself after its 3 s with exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

kept=$E2E_LIB_DIR/../fuzz/regressions/image

e2e_start_display
e2e_copy_bin
e2e_without_sound

for icon in "$kept/png-2x2-cut-at-64.png" "$kept/svg-behind-jpeg-mark.jpg" "$kept/bmp-30000x30000.bmp" /dev/zero; do
  e2e_log "icon file: $icon"
  rm -f "$E2E_BIN/qx7rvicon.bmp"
  if [ "$icon" == /dev/zero ]; then
    ln -s /dev/zero "$E2E_BIN/qx7rvicon.bmp"
  else
    cp "$icon" "$E2E_BIN/qx7rvicon.bmp"
  fi
  veda_start_watched
  veda_check_window
  e2e_check "the window shows an icon not its own" veda_shows_another_icon
  veda_check_times_out
  e2e_check_eq "messages" "" "$(veda_watched_messages)"
done
