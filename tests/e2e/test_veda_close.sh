# Closing the notice's window while it waits ends it at once with exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

e2e_start_display
e2e_copy_bin
e2e_without_sound

veda_start
sleep 0.3
closed=$(e2e_now)
e2e_close_window "$VEDA_WINDOW"
e2e_wait_exit "$E2E_PID" 10
e2e_check_eq "exit code" 0 "$E2E_EXIT"
e2e_check_between "seconds from the close to the end" "$(e2e_seconds "$closed" "$E2E_ENDED")" 0 1
