# The clipboard through the desktop window: UTF-8 with any line ends comes in
# as code page 1250 with CR LF, and the program's text goes out as UTF-8
# with LF, served while the program runs. The program reads its own
# clipboard too: emptied, it is the empty text; offered, the same bytes. An
# owner that offers no UTF-8 is read in ISO 8859-1.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
read_file=$E2E_DIR/read.bin

e2e_set_clipboard $'\xc5\x90r\xc3\xbcl\nline 2\r\nline 3\rend'
e2e_start "$E2E_TEST_BIN/clipboard_driver" "$read_file"
window=$(e2e_window_of_pid "$E2E_PID")
for _ in $(seq 100); do [ -s "$read_file.offered" ] && break; sleep 0.05; done

e2e_check_eq "text read, as bytes" \
  "d5 72 fc 6c 0d 0a 6c 69 6e 65 20 32 0d 0a 6c 69 6e 65 20 33 0d 0a 65 6e 64" \
  "$(od -An -tx1 -v "$read_file" | xargs)"
e2e_check "the emptied clipboard read back, empty" test -e "$read_file.emptied" -a ! -s "$read_file.emptied"
e2e_check_eq "the offered text read back, as bytes" \
  "d5 72 fc 6c f5 0d 0a 6c 69 6e 65 20 32 0d 0a" "$(od -An -tx1 -v "$read_file.offered" | xargs)"
e2e_check_eq "text offered" $'\xc5\x90r\xc3\xbcl\xc5\x91\nline 2' "$(e2e_get_clipboard)"

e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"

# An owner with no UTF-8, only STRING (ISO 8859-1): o with tilde, which code
# page 1250 lacks, becomes o; u with diaeresis stays.
latin1_file=$E2E_DIR/latin1.bin
printf '\xf5r\xfcl' | xclip -selection clipboard -target STRING -i >/dev/null 2>&1
e2e_start "$E2E_TEST_BIN/clipboard_driver" "$latin1_file"
window=$(e2e_window_of_pid "$E2E_PID")
for _ in $(seq 100); do [ -s "$latin1_file.offered" ] && break; sleep 0.05; done
e2e_check_eq "a STRING text read, as bytes" "6f 72 fc 6c" "$(od -An -tx1 -v "$latin1_file" | xargs)"
e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"

# 64 MiB, the most the reader keeps, from a working owner in chunks: read
# whole within the whole transfer's deadline, however long it takes.
big_text=$E2E_DIR/big.txt
big_file=$E2E_DIR/big.bin
head -c $((64 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$big_text"
e2e_set_clipboard_file "$big_text"
e2e_start "$E2E_TEST_BIN/clipboard_driver" "$big_file"
window=$(e2e_window_of_pid "$E2E_PID" 120)
for _ in $(seq 1200); do [ -s "$big_file.offered" ] && break; sleep 0.05; done
e2e_check "the 64 MiB text read whole" cmp -s "$big_text" "$big_file"
e2e_keys "$window" space
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
