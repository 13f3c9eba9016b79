# Both windows' titles in WM_NAME as Latin-1 text (type STRING), which every
# X client shows with its accents, beside _NET_WM_NAME in UTF-8.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"
source "$(dirname "$0")/veda.sh"

# The type of WM_NAME and its bytes in hexadecimal.
wm_name() {
  local type bytes
  type=$(xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME(\([A-Z_]*\)).*/\1/p')
  bytes=$(xprop -id "$1" -notype -f WM_NAME 8x '$0+' WM_NAME | sed 's/^WM_NAME//; s/0x//g; s/[ ,]//g')
  echo "$type $bytes"
}

latin1_hex() { printf '%s' "$1" | iconv -f UTF-8 -t ISO-8859-1 | od -An -tx1 -v | tr -d ' \n'; }

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

veda_start
e2e_check_eq "the notice's WM_NAME" "STRING $(latin1_hex "$VEDA_TITLE")" "$(wm_name "$VEDA_WINDOW")"
e2e_check_eq "the notice's _NET_WM_NAME" "$VEDA_TITLE" "$(e2e_window_title "$VEDA_WINDOW")"

trainer_start "$TRAINER_COUSINE_SIZE"
e2e_check_eq "the trainer's WM_NAME" "STRING $(latin1_hex "$TRAINER_TITLE")" "$(wm_name "$TRAINER_WINDOW")"
e2e_check_eq "the trainer's _NET_WM_NAME" "$TRAINER_TITLE" "$(e2e_window_title "$TRAINER_WINDOW")"
e2e_close_and_check_quick_end "$TRAINER_WINDOW" "$TRAINER_PID"
