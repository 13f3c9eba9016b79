# Without its icon file the notice shows the same window, with the window
# manager's default icon, says nothing, and ends the same way.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

e2e_start_display
e2e_copy_bin
e2e_without_sound
rm "$E2E_BIN/qx7rvicon.bmp"

veda_start_watched
veda_check_window
e2e_check "the window shows an icon not its own" veda_shows_another_icon
veda_check_times_out
e2e_check_eq "messages" "" "$(veda_watched_messages)"
