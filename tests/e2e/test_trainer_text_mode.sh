# A text-mode journey with keys from the keyboard: T, V for a clipboard text
# with Hungarian accented letters and LF line ends, an empty beacon text,
# 12 WPM, T and a key; then K. Checked: the window's title, place, size
# (no font file: the built-in cells) and icon, the send log block byte for
# byte (an earlier log kept), the captured sound of start-up, text and
# sign-off, and exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
rm "$E2E_BIN/Cousine-Regular.ttf"
WAV=$E2E_DIR/sound.wav
e2e_capture_sound "$WAV"
printf 'an earlier run\r\n' >"$TRAINER_LOG"
e2e_set_clipboard $'J\u00f3\n\u00dct'

trainer_start "$TRAINER_BUILT_IN_SIZE"
e2e_check_eq "title" "$TRAINER_TITLE" "$(e2e_window_title "$TRAINER_WINDOW")"
e2e_check_eq "outer top-left corner" "$TRAINER_PLACE" "$(e2e_outer_place "$TRAINER_WINDOW")"
e2e_check_eq "client size" "$TRAINER_BUILT_IN_SIZE" "$(e2e_client_size "$TRAINER_WINDOW")"
e2e_check_eq "window icon: the icon file's 32 x 32 picture" \
  "$(e2e_picture_as_icon "$E2E_BIN/qx7rvicon.bmp")" "$(e2e_window_icon "$TRAINER_WINDOW")"

sleep 1.5   # parts the start-up signal from the text's sound
trainer_keys t v Return 1 2 t
trainer_send_selection_and_quit

equals=$(printf '=%.0s' $(seq 111))
stars=$(printf ' **%.0s' $(seq 7))" "$(printf ' **%.0s' $(seq 19))
{
  printf 'an earlier run\r\n'
  printf '\r\n'
  printf 'Kopzenit - Oktat\xf3 - Beacon program v1.01/2015 by QX7RV\r\n'
  printf '%s\r\n' "$equals"
  printf '\r\n'
  printf 'Opened at HH:MM:SS on MM-DD-YYYY -- Mode:T Text:T Screen:J WPM= 12   f= 800 Hz  Bc id\xf5= 5 sec\r\n'
  printf '\r\n'
  printf 'J\xd3\r\n\xdcT\r\n'
  printf '\r\n'
  printf 'Closed at HH:MM:SS on MM-DD-YYYY%s\r\n' "$stars"
  printf '%s\r\n' "$equals"
  printf '\r\n'
} >"$E2E_DIR/expected.log"
trainer_masked_log >"$E2E_DIR/actual.log"
e2e_check_same_bytes "send log" "$E2E_DIR/expected.log" "$E2E_DIR/actual.log"

e2e_check_eq "stretches of sound" 3 "$(python3 "$E2E_LIB_DIR/wav_segment.py" "$WAV" 1.2)"
trainer_check_sound "start-up signal" "$WAV" 0 "$(trainer_startup_pieces)"
trainer_check_sound "the text at 12 WPM" "$WAV" 1 "$(trainer_keyed_pieces 12 800 .--- --- " " ..-- -)"
trainer_check_sound "sign-off signal" "$WAV" 2 "$(trainer_quit_pieces)"
