# Closing the notice's window while it waits ends it at once with exit code 0.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

e2e_start_display
e2e_copy_bin
e2e_without_sound

veda_start
sleep 0.3
e2e_close_and_check_quick_end "$VEDA_WINDOW" "$E2E_PID"
