# The trainer idle at its main menu, once the start-up signal has sounded,
# sleeps until something happens, as a bare window does: none of its
# threads wakes while nothing happens. Then a key still wakes it, and the
# menu answers it. Sound goes to OpenAL Soft's null output, which sleeps
# while the trainer's output is suspended, as a sound card's does.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

QUIET_SECONDS=3

# The context switches of each of the process's threads, "tid count" a line.
thread_wake_ups() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status" 2>/dev/null)"
  done
}

# The threads that woke between two lists of thread_wake_ups, with how often.
threads_woken() {
  awk 'NR == FNR { before[$1] = $2; next } $2 != before[$1] { print $1 ": " $2 - before[$1] }' "$1" "$2"
}

e2e_start_display
e2e_copy_bin
cat >"$E2E_DIR/alsoft.conf" <<CONF
[general]
drivers=null
CONF
export ALSOFT_CONF=$E2E_DIR/alsoft.conf ALSOFT_DRIVERS=null

trainer_start "$TRAINER_COUSINE_SIZE"
sleep 2   # the start-up signal sounds, then the sound device's output is suspended

thread_wake_ups "$TRAINER_PID" >"$E2E_DIR/before"
sleep "$QUIET_SECONDS"
thread_wake_ups "$TRAINER_PID" >"$E2E_DIR/after"
e2e_check_eq "threads woken in $QUIET_SECONDS s at the main menu (thread: wake-ups)" "" \
  "$(threads_woken "$E2E_DIR/before" "$E2E_DIR/after" | paste -sd ' ')"

# The menu's picture changes once T is answered.
answered() {
  e2e_screenshot "$TRAINER_WINDOW" "$E2E_DIR/now.xwd"
  [ "$(e2e_pixels_differing "$E2E_DIR/menu.xwd" "$E2E_DIR/now.xwd")" != 0 ]
}
e2e_screenshot "$TRAINER_WINDOW" "$E2E_DIR/menu.xwd"
trainer_keys t
deadline=$(e2e_deadline 5)
until answered || ! e2e_before "$deadline"; do sleep 0.05; done
e2e_check "the menu answers T after the quiet" answered

e2e_close_window "$TRAINER_WINDOW"
e2e_wait_exit "$TRAINER_PID" 10
e2e_check_eq "exit code after the close" 0 "$E2E_EXIT"
