# Clipboard texts longer than a pass can hold, handed over in chunks: 1,500,000
# bytes of plain text, and 3 MB of UTF-8 with Hungarian letters. Each is read
# whole: the pass raises error 9 once, at the key beyond its 1,024,000, and
# after Yes it sends the text from its first key on, in code page 1250 in
# the send log. Closing the window during the pass ends the trainer.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

# The first bytes of the log's text line, at most 10 s after the pass began.
log_text_start() {
  local bytes=$1
  for _ in $(seq 200); do
    [ "$(sed -n '7p' "$TRAINER_LOG" 2>/dev/null | head -c "$bytes" | wc -c)" -ge "$bytes" ] && break
    sleep 0.05
  done
  sed -n '7p' "$TRAINER_LOG" | head -c "$bytes" | od -An -tx1 -v | xargs
}

# One text: its file (UTF-8) on the clipboard, V, an empty beacon text,
# 30 WPM, T; the expected log start as a file of code page 1250 bytes.
send_long_text() {
  local what=$1 text=$2 expected=$3
  rm -f "$TRAINER_LOG"
  e2e_set_clipboard_file "$text"
  trainer_start "$TRAINER_COUSINE_SIZE"
  trainer_keys t v Return 3 0 t
  sleep 0.5   # the selection waits for a key pressed after it began
  trainer_keys space
  local box
  box=$(e2e_error_box 9)
  e2e_check_eq "$what: error boxes" 1 "$(e2e_error_boxes 9)"
  e2e_keys "$box" Return
  e2e_check_eq "$what: the log's first bytes" "$(od -An -tx1 -v "$expected" | xargs)" \
    "$(log_text_start "$(stat -c %s "$expected")")"
  sleep 2
  e2e_check_eq "$what: error boxes after Yes" 0 "$(e2e_error_boxes 9)"
  e2e_close_window "$TRAINER_WINDOW"
  e2e_wait_exit "$TRAINER_PID" 10
  e2e_check_eq "$what: exit code after the close" 0 "$E2E_EXIT"
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

python3 - "$E2E_DIR" <<'PY'
import sys
folder = sys.argv[1]
plain = "".join(f"W{n:07d} " for n in range(200000)).encode()[:1500000]
open(f"{folder}/plain.txt", "wb").write(plain)
open(f"{folder}/plain.expected", "wb").write(plain[:90])
words = "\u00c1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p "
hungarian = (words * (3000000 // len(words.encode()) + 1)).encode()[:3000000]
open(f"{folder}/hungarian.txt", "wb").write(hungarian)
open(f"{folder}/hungarian.expected", "wb").write((words * 4).upper().encode("cp1250"))
PY

send_long_text "1,500,000 plain bytes" "$E2E_DIR/plain.txt" "$E2E_DIR/plain.expected"
send_long_text "3 MB of Hungarian UTF-8" "$E2E_DIR/hungarian.txt" "$E2E_DIR/hungarian.expected"
