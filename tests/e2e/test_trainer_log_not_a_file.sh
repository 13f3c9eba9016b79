# A send log that is a FIFO (with no reader) or a socket is not a file the
# trainer can write: opening it at the pass's start gives the 53 box at
# once, and after Yes the pass goes on with a 52 box for its next log step.
# Nothing waits on the FIFO: closing the window while a box is up, or
# SIGTERM, ends the trainer within a second.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

# From the main menu to the start of a pass of the typed text "E".
start_a_pass() {
  trainer_keys t Return e Return Return 3 0 t
  sleep 0.5
  trainer_keys space
}

e2e_start_display
e2e_copy_bin
e2e_capture_sound "$E2E_DIR/sound.wav"

for kind in fifo socket; do
  e2e_log "send log: a $kind"
  rm -f "$TRAINER_LOG"
  if [ "$kind" == fifo ]; then
    mkfifo "$TRAINER_LOG"
  else
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$TRAINER_LOG"
  fi
  trainer_start "$TRAINER_COUSINE_SIZE"
  start_a_pass
  box=$(e2e_error_box 53)
  e2e_keys "$box" Return
  box=$(e2e_error_box 52)
  e2e_close_and_check_quick_end "$TRAINER_WINDOW" "$TRAINER_PID"
done

e2e_log "SIGTERM while the box for the FIFO is up"
rm -f "$TRAINER_LOG"
mkfifo "$TRAINER_LOG"
trainer_start "$TRAINER_COUSINE_SIZE"
start_a_pass
box=$(e2e_error_box 53)
signalled=$(e2e_now)
kill -TERM "$TRAINER_PID"
e2e_wait_exit "$TRAINER_PID" 10
e2e_check_eq "exit code after SIGTERM" 0 "$E2E_EXIT"
e2e_check_between "seconds from SIGTERM to the end" "$(e2e_seconds "$signalled" "$E2E_ENDED")" 0 1
