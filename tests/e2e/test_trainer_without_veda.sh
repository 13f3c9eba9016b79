# Both texts left empty with no notice program beside the trainer: the
# command that starts it fails, and silently, so nothing reaches the
# trainer's stdout or stderr.
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/trainer.sh"

e2e_start_display
e2e_copy_bin
rm "$E2E_BIN/veda"
e2e_capture_sound "$E2E_DIR/sound.wav"

trainer_start "$TRAINER_COUSINE_SIZE"
trainer_keys t Return Return Return
sleep 1   # the shell has looked for the notice program and given up
e2e_check "the trainer still runs" kill -0 "$TRAINER_PID"

e2e_close_window "$TRAINER_WINDOW"
e2e_wait_exit "$TRAINER_PID" 10
e2e_check_eq "exit code after the close" 0 "$E2E_EXIT"
e2e_check_eq "the trainer's stderr" "" "$(cat "$E2E_DIR/trainer.err")"
e2e_check_eq "the trainer's stdout" "" "$(cat "$E2E_DIR/trainer.out")"
