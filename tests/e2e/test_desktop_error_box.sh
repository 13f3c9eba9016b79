# The run-time error box: titled with the error number, Yes (Enter) goes on
# with the next step, No (Esc) ends the program with exit code 0.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
notes=$E2E_DIR/notes

e2e_start "$E2E_TEST_BIN/error_box_driver" "$notes"
box=$(e2e_error_box 258)
e2e_check_eq "first box title" "Unhandled Error #258" "$(e2e_window_title "$box")"
e2e_check "nothing done past the error while the box is up" test ! -e "$notes"
e2e_keys "$box" Return

for _ in $(seq 100); do [ -s "$notes" ] && break; sleep 0.05; done
e2e_check_eq "notes after Yes" "after the first box" "$(cat "$notes")"

# The first box was gone before the program went on, so this is the second.
second=$(e2e_error_box 258)
e2e_keys "$second" Escape

e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code after No" 0 "$E2E_EXIT"
e2e_check_eq "notes after No" "after the first box" "$(cat "$notes")"
