# A key pressed while the notice waits ends it at once with exit code 0; a
# lone Shift counts as a key, and so do Caps Lock and Menu, which type no
# character. Arguments given to it change nothing.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/veda.sh"

e2e_start_display
e2e_copy_bin
e2e_without_sound

for key in a shift Return Caps_Lock Menu; do
  veda_start --ignored-argument
  sleep 0.3
  pressed=$(e2e_now)
  e2e_keys "$VEDA_WINDOW" "$key"
  e2e_wait_exit "$E2E_PID" 10
  e2e_check_eq "exit code after $key" 0 "$E2E_EXIT"
  e2e_check_between "seconds from $key to the end" "$(e2e_seconds "$pressed" "$E2E_ENDED")" 0 1
  e2e_check_between "seconds from the set-up to the end with $key" "$(e2e_seconds "$VEDA_SHAPED" "$E2E_ENDED")" 0 2
done
