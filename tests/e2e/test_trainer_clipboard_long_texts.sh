# Clipboard texts longer than a pass can hold, handed over in chunks: 1,500,000
# bytes of plain text, and 3 MB of UTF-8 with Hungarian letters. Each is read
# whole: the pass raises error 9 once, at the key beyond its 1,024,000, and
# after Yes it sends and logs the text's first 1,024,000 keys, in code page
# 1250. Closing the window during the pass ends the trainer.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

# The bytes of the log's text line from offset <from>, <count> of them, in
# hexadecimal, once the line holds them (at most 60 s into the pass).
log_text_bytes() {
  local from=$1 count=$2
  for _ in $(seq 1200); do
    [ "$(sed -n '7p' "$TRAINER_LOG" 2>/dev/null | wc -c)" -ge $((from + count)) ] && break
    sleep 0.05
  done
  sed -n '7p' "$TRAINER_LOG" | tail -c +$((from + 1)) | head -c "$count" | od -An -tx1 -v | xargs
}

# One text: its file (UTF-8) on the clipboard, V, an empty beacon text,
# 30 WPM, T. Expected in the log (code page 1250): the first bytes, and the
# last ones before the capacity, after which the pass keys nothing more.
send_long_text() {
  local what=$1 text=$2 start=$3 end=$4
  rm -f "$TRAINER_LOG"
  e2e_set_clipboard_file "$text"
  trainer_start "$TRAINER_COUSINE_SIZE"
  trainer_keys t v Return 3 0 t
  sleep 0.5   # the selection waits for a key pressed after it began
  trainer_keys space
  local box
  box=$(e2e_error_box 9)
  e2e_check_eq "$what: error boxes" 1 "$(e2e_error_boxes 9 | grep -c .)"
  e2e_keys "$box" Return
  e2e_check_eq "$what: the log's first bytes" "$(od -An -tx1 -v "$start" | xargs)" \
    "$(log_text_bytes 0 "$(stat -c %s "$start")")"
  local endBytes
  endBytes=$(stat -c %s "$end")
  e2e_check_eq "$what: the log's last bytes" "$(od -An -tx1 -v "$end" | xargs)" \
    "$(log_text_bytes $((CAPACITY - endBytes)) "$endBytes")"
  sleep 1
  e2e_check_eq "$what: error boxes after Yes" 0 "$(e2e_error_boxes 9 | grep -c .)"
  e2e_check_eq "$what: bytes of the log's text line" "$CAPACITY" "$(sed -n '7p' "$TRAINER_LOG" | wc -c)"
  e2e_close_window "$TRAINER_WINDOW"
  e2e_wait_exit "$TRAINER_PID" 10
  e2e_check_eq "$what: exit code after the close" 0 "$E2E_EXIT"
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

CAPACITY=1024000

# Numbered words, so that every stretch of the text is unlike every other.
python3 - "$E2E_DIR" "$CAPACITY" <<'PY'
import sys
folder, capacity = sys.argv[1], int(sys.argv[2])

def write(name, utf8, logged):
    open(f"{folder}/{name}.txt", "wb").write(utf8)
    open(f"{folder}/{name}.start", "wb").write(logged[:90])
    open(f"{folder}/{name}.end", "wb").write(logged[capacity - 90:capacity])

plain = "".join(f"W{n:07d} " for n in range(200000)).encode()[:1500000]
write("plain", plain, plain)
hungarian = "".join(f"\u00c1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6rf\u00far\u00f3g\u00e9p{n:07d} " for n in range(100000))
write("hungarian", hungarian.encode()[:3000000], hungarian.upper().encode("cp1250"))
PY

send_long_text "1,500,000 plain bytes" "$E2E_DIR/plain.txt" "$E2E_DIR/plain.start" "$E2E_DIR/plain.end"
send_long_text "3 MB of Hungarian UTF-8" "$E2E_DIR/hungarian.txt" "$E2E_DIR/hungarian.start" "$E2E_DIR/hungarian.end"
