# The notice from the bin folder, with its icon and without any audio device:
# title, place, size, the exact picture, the icon, and its end after 3 s.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

e2e_start_display
e2e_copy_bin
e2e_without_sound

veda_start_watched
veda_check_window
e2e_check "the window shows the icon file" veda_shows_the_icon_file
veda_check_times_out
