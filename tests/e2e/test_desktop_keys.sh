# Real key presses through the window: characters as code page 1250 bytes
# (Hungarian letters included), the control keys as their bytes, the other
# keys (the lock, Windows, Menu, Print Screen and Pause keys too) as 0 and
# their PC scan code, Shift, Ctrl or Alt alone as nothing. Not sent here:
# Print, which openbox takes for its screenshot key, and the right Windows
# key, which xdotool presses only together with the left one.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
keys=$E2E_DIR/keys

e2e_start "$E2E_TEST_BIN/keys_driver" "$keys"
window=$(e2e_window_of_pid "$E2E_PID")
e2e_keys "$window" Return Escape BackSpace Tab ctrl+a ctrl+z Home Up Prior Left Right End Down Next \
  Insert Delete F1 F10 F11 F12 shift ctrl alt a A 1 space odoubleacute udoubleacute aacute eacute \
  udiaeresis Caps_Lock Num_Lock Scroll_Lock Super_L Menu Pause asciitilde
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"

expected=$(cat <<'KEYS'
0d
1b
08
09
01
1a
00 47
00 48
00 49
00 4b
00 4d
00 4f
00 50
00 51
00 52
00 53
00 3b
00 44
00 85
00 86
61
41
31
20
f5
fb
e1
e9
fc
00 3a
00 45
00 46
00 5b
00 5d
00 45
7e
KEYS
)
e2e_check_eq "keys delivered" "$expected" "$(cat "$keys")"
