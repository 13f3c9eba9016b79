# The run-time error box: titled with the error number, Yes (Enter) goes on
# with the next step, No (Esc) ends the program with exit code 0. Keys sent
# to the program's window while the box is up are dropped. Closing the
# program's window while the box is up ends the program at once with exit
# code 0, the box with it, and a file it wrote keeps what was written.
# Closing the box itself answers No.
source "$(dirname "$0")/lib.sh" "$1"

e2e_start_display
first_run=$E2E_DIR/first
second_run=$E2E_DIR/second
third_run=$E2E_DIR/third
mkdir "$first_run" "$second_run" "$third_run"
printf 'before the boxes\r\n' >"$E2E_DIR/expected.log"

e2e_start "$E2E_TEST_BIN/error_box_driver" "$first_run"
window=$(e2e_window_of_pid "$E2E_PID")
box=$(e2e_error_box 258)
e2e_check_eq "first box title" "Unhandled Error #258" "$(e2e_window_title "$box")"
e2e_check "nothing done past the error while the box is up" test ! -e "$first_run/notes"
# The box holds the focus, so these go to the program's window directly.
xdotool key --window "$window" a b
sleep 0.3
e2e_keys "$box" Return

for _ in $(seq 100); do [ -s "$first_run/notes" ] && break; sleep 0.05; done
e2e_check_eq "notes after Yes" "after the first box, no key" "$(cat "$first_run/notes")"

# The first box was gone before the program went on, so this is the second.
second=$(e2e_error_box 258)
e2e_keys "$second" Escape

e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code after No" 0 "$E2E_EXIT"
e2e_check_eq "notes after No" "after the first box, no key" "$(cat "$first_run/notes")"
e2e_check_same_bytes "log after No" "$E2E_DIR/expected.log" "$first_run/log"

e2e_start "$E2E_TEST_BIN/error_box_driver" "$second_run"
window=$(e2e_window_of_pid "$E2E_PID")
e2e_error_box 258 >/dev/null
e2e_close_and_check_quick_end "$window" "$E2E_PID"
e2e_check "the box went with the program" e2e_no_error_box_within_a_second 258
e2e_check "nothing done past the error" test ! -e "$second_run/notes"
e2e_check_same_bytes "log after the close" "$E2E_DIR/expected.log" "$second_run/log"

e2e_start "$E2E_TEST_BIN/error_box_driver" "$third_run"
box=$(e2e_error_box 258)
e2e_close_window "$box"
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code after closing the box" 0 "$E2E_EXIT"
e2e_check "nothing done past the error after closing the box" test ! -e "$third_run/notes"
